// The site's pages of recent box scores, stored news stories and the games
// of the next days.
#include <algorithm>
#include <cstdint>
#include <map>

#include "news/StoryCount.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/StoryIndex.h"
#include "reports/ReportFile.h"
#include "reports/site/SitePages.h"
#include "reports/site/SiteWriters.h"
#include "teams/TeamLookups.h"

namespace {

// The page title at WriteUpcomingSchedulePage spells the ten out separately, so the two must
// change together.
constexpr int kUpcomingDays = 10;

// Team names read once per page, however many games name a team.
class CTeamNames {
public:
    // try_emplace adds an empty entry only on a team's first lookup, and only then is
    // GetTeamNameById called. The returned reference stays valid while this object lives, because
    // std::map nodes do not move.
    const std::string& operator()(int team) {
        auto [at, added] = names_.try_emplace(team);
        if (added) at->second = GetTeamNameById(team);
        return at->second;
    }

private:
    std::map<int, std::string> names_;
};

// Builds the weekday name, then afterWeekday, then month/day/year as plain decimals without
// leading zeros.
std::string DateText(const CScheduleDay& day, const char* afterWeekday) {
    return GetWeekdayName(day.Weekday) + afterWeekday + Count(day.Month) + "/" + Count(day.Day) + "/" + Count(day.Year);
}

// Gives the three pages their common head: the title, a blank line, a rule and another blank line.
void WriteTitle(CReportText& page, const std::string& title) {
    page.Line(title);
    page.Line();
    page.Rule();
    page.Line();
}

} // namespace

// gameIds is cleared first, so the caller gets only the games listed on this page.
bool WriteBoxScoresPage(std::vector<int>& gameIds) {
    gameIds.clear();
    // A negative HtmlBoxScoreDays counts as zero.
    const int days = std::max(0, g_League.HtmlBoxScoreDays);
    CReportText page;
    WriteTitle(page, "2  BOX SCORES, LAST " + Count(days) + " DAYS");
    CTeamNames names;
    // The most recent day first; only days of the year exist.
    const int last = std::max(1, g_League.CurrentDay - days);
    // Walks from the day before CurrentDay down to last. For example, CurrentDay 20 with 7 days
    // covers days 19 to 13. CurrentDay 3 covers days 2 and 1 only. With 0 days the start is below
    // last and nothing is listed.
    for (int d = std::min<int>(g_League.CurrentDay - 1, kDaysPerYear); d >= last; --d) {
        CScheduleDay day;
        day.Load(d);
        page.Line();
        page.Line("6  " + DateText(day, ", "));
        for (const CGameSlot& game : day.Games) {
            if (!game.Played) continue;
            // The runs are cast to std::int8_t before Count, so each stored value is read as a
            // signed 8-bit number.
            page.Line(SiteLinkLine(BoxScorePageName(game.GameId), kSiteLinkWidth,
                                   "   " + names(game.AwayTeam) + " " + Count(static_cast<std::int8_t>(game.AwayRuns)) +
                                       " @ " + names(game.HomeTeam) + " " +
                                       Count(static_cast<std::int8_t>(game.HomeRuns))));
            // Each played game gets two links, the score line to its box score and this one to its
            // game log. Its id is handed back so the export can convert both files.
            page.Line(SiteLinkLine(GameLogPageName(game.GameId), kSiteLinkWidth, "    (Game Log)"));
            gameIds.push_back(game.GameId);
        }
    }
    return page.Save();
}

bool WriteBreakingNewsPage() {
    CReportText page;
    WriteTitle(page, "2 BREAKING NEWS");
    // Stories are numbered from 1 up to the stored count, so counting down puts the newest first.
    for (int n = ReadStoryCount(); n >= 1; --n) {
        std::string text;
        // A story whose file is missing is left out.
        if (!plat::ReadSmallFile(LeagueSubPath(fname::kNewsFolder, "story" + Count(n) + ".txt"), plat::kMaxTextFileSize,
                                 text))
            continue;
        std::int32_t storyDay = 0;
        // storyDay starts at 0. A value outside 1..kDaysPerYear leaves day unloaded, and the
        // default CScheduleDay's date is printed instead.
        ReadRecordAt(LeaguePath(fname::kStories), n * kStoryEntrySize, &storyDay, sizeof storyDay);
        CScheduleDay day;
        if (storyDay >= 1 && storyDay <= kDaysPerYear) day.Load(storyDay);
        page.Line("3  " + DateText(day, " "));
        std::size_t start = 0;
        // The loop always runs once, so the headline line ("6  ") is written even for empty text.
        // After that, each line gets "3  " while text remains. For example, "Head\r\nBody\n" gives
        // "6  Head" and "3  Body". The trailing newline ends the loop without adding an empty
        // line.
        for (bool headline = true; headline || start < text.size(); headline = false) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            page.Line((headline ? "6  " : "3  ") + line);
            start = end + 1;
        }
        page.Line();
        page.Rule();
        page.Line();
    }
    return page.Save();
}

bool WriteUpcomingSchedulePage() {
    CReportText page;
    WriteTitle(page, "2  UPCOMING SCHEDULE NEXT 10 DAYS");
    CTeamNames names;
    // The range is CurrentDay through CurrentDay + 9, capped at kDaysPerYear. With CurrentDay 0 it
    // starts at day 1 and still ends before day 10, so only nine days appear.
    const int first = std::max<int>(1, g_League.CurrentDay);
    for (int d = first; d < g_League.CurrentDay + kUpcomingDays && d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        page.Line();
        page.Line("6  " + DateText(day, ", "));
        for (const CGameSlot& game : day.Games) {
            // Slots with id 0 are skipped as empty. The all-star game has no league teams to name,
            // so it gets a fixed line.
            if (game.Played || game.GameId == 0) continue;
            if (game.GameId == GAME_KEY_ALL_STAR) page.Line("   VELK ALLSTAR GAME");
            else page.Line("   " + names(game.AwayTeam) + " @ " + names(game.HomeTeam) + " ");
        }
    }
    return page.Save();
}
