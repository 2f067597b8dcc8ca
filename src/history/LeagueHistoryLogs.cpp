/*
 * Appends single lines to the league's history and to six feat lists in the league's news folder,
 * and composes those lines. Each Append function names one fixed file, and every composer builds a
 * line beginning "1 " from its fields, so a caller composes a line here and hands it to the
 * matching Append function.
 */
#include "history/LeagueHistoryLogs.h"


#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

namespace {

// A list that cannot be opened drops the line. Within a league step the
// line goes to the step (platform/FileStep.h).
void AppendListLine(const char* name, const std::string& line) {
    // The line end is added here, so callers pass lines without one; the path is formed anew on
    // every call.
    plat::AppendToTextFile(LeagueSubPath(fname::kNewsFolder, name), line + '\n');
}

// std::to_string gives plain decimal digits, with a leading minus sign for a negative value.
std::string N(int value) { return std::to_string(value); }

} // namespace

void AppendNoHitterLog(const std::string& line) { AppendListLine("lnohit.txt", line); }
void AppendThreeHomerLog(const std::string& line) { AppendListLine("l3hr.txt", line); }
void AppendSixHitLog(const std::string& line) { AppendListLine("l6h.txt", line); }
void AppendFifteenStrikeoutLog(const std::string& line) { AppendListLine("l15k.txt", line); }
void AppendFiftyHomerLog(const std::string& line) { AppendListLine("l50hr.txt", line); }
void AppendTwentyWinLog(const std::string& line) { AppendListLine("l20w.txt", line); }
void CLeague::AppendHistory(const std::string& line) { AppendListLine("lhistory.txt", line); }

std::string NoHitterLine(const std::string& date, const std::string& name, const std::string& team,
                         int strikeouts, int walks, bool perfect) {
    // With 9 strikeouts, 0 walks and perfect set, the line ends ", 9 K, 0 BB (PERFECT GAME!)";
    // otherwise it ends at " BB".
    return "1 " + date + ", " + name + " (" + team + "), " + N(strikeouts) + " K, " + N(walks) +
           (perfect ? " BB (PERFECT GAME!)" : " BB");
}

std::string ThreeHomerLine(const std::string& date, int homeRuns, const std::string& name,
                           const std::string& team, int runsBattedIn) {
    return "1 " + date + ", " + N(homeRuns) + " HR, " + name + " (" + team + "), " + N(runsBattedIn) + " RBI";
}

std::string SixHitLine(const std::string& date, int hits, int atBats, const std::string& name,
                       const std::string& team, int homeRuns, int runsBattedIn) {
    return "1 " + date + ", " + N(hits) + " H in " + N(atBats) + " AB, " + name + " (" + team + "), " +
           N(homeRuns) + " HR, " + N(runsBattedIn) + " RBI";
}

std::string FifteenStrikeoutLine(const std::string& date, int strikeouts, const std::string& name,
                                 const std::string& team, int innings, int thirds, int hitsAllowed,
                                 int earnedRuns, int walks) {
    // Innings and thirds are written side by side: 8 and 2 give "8.2 IP", meaning eight innings
    // and two thirds, not a decimal.
    return "1 " + date + ", " + N(strikeouts) + " Ks, " + name + " (" + team + "), " + N(innings) + "." +
           N(thirds) + " IP, " + N(hitsAllowed) + " HA, " + N(earnedRuns) + " ER, " + N(walks) + " BB";
}

std::string FiftyHomerLine(int year, const std::string& name, const std::string& teamName, int homeRuns,
                           int runsBattedIn, double average) {
    // The season lines carry the year instead of a date; the average is formatted with three
    // decimals, and the ERA below with two.
    return "1 " + N(year) + ", " + name + " (" + teamName + "), " + N(homeRuns) + " Homeruns, " +
           N(runsBattedIn) + " RBI, " + FormatDecimal(average, 3) + " AVG";
}

std::string TwentyWinLine(int year, const std::string& name, const std::string& teamName, int wins, int losses,
                          double era) {
    return "1 " + N(year) + ", " + name + " (" + teamName + "), " + N(wins) + " Wins, " + N(losses) +
           " Losses, " + FormatDecimal(era, 2) + " ERA";
}
