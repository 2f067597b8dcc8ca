/*
 * Appends one line per feat to six fixed text lists in the league's news folder; each public
 * function only picks a file name and hands the caller's line to one shared appender, which opens
 * in append mode so earlier lines stay.
 */
#include "season/LeagueHistoryLogs.h"

#include <cstdio>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

// A list that cannot be opened drops the line.
void AppendListLine(const char* name, const std::string& line) {
    plat::TextFile file = plat::OpenTextFile(LeagueSubPath(fname::kNewsFolder, name), "a");
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    // The newline is added here, so callers pass lines without one.
    std::fputc('\n', file.get());
}

} // namespace

void AppendNoHitterLog(const std::string& line) { AppendListLine("lnohit.txt", line); }
void AppendThreeHomerLog(const std::string& line) { AppendListLine("l3hr.txt", line); }
void AppendSixHitLog(const std::string& line) { AppendListLine("l6h.txt", line); }
void AppendFifteenStrikeoutLog(const std::string& line) { AppendListLine("l15k.txt", line); }
void AppendFiftyHomerLog(const std::string& line) { AppendListLine("l50hr.txt", line); }
void AppendTwentyWinLog(const std::string& line) { AppendListLine("l20w.txt", line); }
