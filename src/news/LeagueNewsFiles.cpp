// The league's dated news logs: the league news with its copy of today's
// headlines for the ticker, the injury log and the transaction log. Each
// keeps its own day marker in the league object; the first item of another
// day than the marker's opens a day block.
#include <cstdio>
#include <string>

#include "news/NewsDayHeader.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/RecordIo.h"

namespace {

constexpr const char* kLeagueNews = "lnews.txt";
constexpr const char* kTodayNews = "today.txt";
constexpr const char* kInjuryNews = "linj.txt";
constexpr const char* kTransactions = "ltrans.txt";

std::string NewsFilePath(const char* name) { return LeagueSubPath(fname::kNewsFolder, name); }

// Opens a day block first when the day of the league's date differs from
// the marker; the marker moves to that day even when the file cannot be
// opened. Returns whether the item was written. The block and the item go
// out in one append.
bool AppendDatedItem(const CLeague& league, const char* name, std::int32_t& marker, const std::string& item) {
    std::string text;
    if (const int day = NewsDayOf(league); marker != day) {
        marker = day;
        text = NewsDayHeader(league);
    }
    text.append(item).push_back('\n');
    return plat::AppendToTextFile(NewsFilePath(name), text);
}

// The ticker's first line for today: the league's own date, never the date
// a game of another day's card has set.
std::string TickerHeading(const CLeague& league) {
    const SLeagueDate today = league.TodaysDate();
    return "News from " + GetWeekdayName(today.Weekday) + " " + std::to_string(today.Month) + "/" +
           std::to_string(today.Day) + "/" + std::to_string(today.Year) + " :";
}

// Whether the ticker's first line is the heading, as the league leaves the
// file: within a league step, the step's copy (an emptying or an append of
// the step). Only the heading's bytes are read: a missing ticker, a short
// one, or anything but a regular file is not headed so.
bool TickerHeadedWith(const std::string& heading) {
    std::string start(heading.size() + 1, '\0');
    ReadRecordAt(NewsFilePath(kTodayNews), 0, start.data(), start.size());
    return start == heading + '\n';
}

} // namespace

// The ticker holds today's league news under today's heading. It starts
// again only when it is not headed with today (the league's own day moved
// on, a ticker from before, none), whatever day the league log's item
// stands under: a game of another day's card adds to today's.
void CLeague::AppendNews(const std::string& line) {
    if (const std::string heading = TickerHeading(*this); !TickerHeadedWith(heading)) {
        ClearTodayNews();
        AppendTodayNews(" " + heading + "\n");
    }
    if (AppendDatedItem(*this, kLeagueNews, LastNewsDay, line)) AppendTodayNews(line);
}

void CLeague::AppendInjuryNews(const std::string& line) {
    AppendDatedItem(*this, kInjuryNews, LastInjuryNewsDay, line);
}

void CLeague::AppendTransaction(const std::string& line) {
    AppendDatedItem(*this, kTransactions, LastTransactionDay, line);
}

// Emptied by a whole save, which a league step (records/LeagueCommit.h)
// takes with its other files. A league without its news folder keeps none,
// and anything but a regular file at the name (a FIFO) is refused as the
// appends refuse it, never replaced.
void CLeague::ClearTodayNews() {
    const std::string path = NewsFilePath(kTodayNews);
    if (!plat::FolderExists(LeagueSubPath(fname::kNewsFolder, ""))) return;
    if (plat::RegularFileSize(path) < 0 && (plat::FileExists(path) || plat::FolderExists(path))) return;
    plat::SaveFileAtomically(path, "");
}

// The ticker shows plain sentences: the style digit and the blanks after
// it are dropped.
void CLeague::AppendTodayNews(const std::string& text) {
    std::string shown = text;
    if (!shown.empty()) shown.erase(0, 1);
    const std::size_t start = shown.find_first_not_of(' ');
    shown.erase(0, start == std::string::npos ? shown.size() : start);
    shown.push_back('\n');
    plat::AppendToTextFile(NewsFilePath(kTodayNews), shown);
}
