/*
 * Tallies the whole year's day records and formats them as report text. CountSchedule reads every
 * day and counts, per team number, games, home and away games and meetings with each opponent;
 * BuildScheduleReport prints those counts under the team names, and WriteScheduleReport saves the
 * text.
 */
#include "setup/ScheduleReport.h"

#include <array>
#include <vector>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "records/TextHelpers.h"
#include "teams/TeamLookups.h"

namespace {

// Team numbers as a slot can hold them; the report prints 1..TeamCount.
constexpr int kTeamNumbers = 256;

struct ScheduleCounts {
    int total = 0;
    std::array<int, kTeamNumbers> games{}, home{}, away{};
    // The 256 by 256 meeting table lives in the vector's heap storage, not in the struct itself.
    std::vector<std::array<int, kTeamNumbers>> meetings = std::vector<std::array<int, kTeamNumbers>>(kTeamNumbers);
};

ScheduleCounts CountSchedule() {
    ScheduleCounts c;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            // Only slots with a positive game number add to the total; the team tallies count
            // every slot, and the report prints only teams 1..teams.
            if (slot.GameId > 0) ++c.total;
            ++c.games[slot.HomeTeam];
            ++c.games[slot.AwayTeam];
            ++c.home[slot.HomeTeam];
            ++c.away[slot.AwayTeam];
            ++c.meetings[slot.HomeTeam][slot.AwayTeam];
            ++c.meetings[slot.AwayTeam][slot.HomeTeam];
        }
    }
    return c;
}

} // namespace

std::string BuildScheduleReport(const CLeague& league) {
    const ScheduleCounts c = CountSchedule();
    const int teams = league.ValidTeamCount();
    std::vector<std::string> names(teams + 1);
    for (int t = 1; t <= teams; ++t) names[t] = GetTeamNameById(t);

    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\n"; };
    line("");
    line("6 SCHEDULE REPORT");
    line("");
    line("");
    line("6  Number of total games:");
    line("1     " + IntToString(c.total));
    line("");
    line("6  Number of scheduled games by team:");
    line("");
    for (int t = 1; t <= teams; ++t)
        line("1     " + names[t] + ": " + IntToString(c.games[t]) + " (Home: " + IntToString(c.home[t]) +
             ", Away:" + IntToString(c.away[t]) + ") ");
    line("");
    line("");
    // An opponent is listed only when the two teams met at least once.
    for (int t = 1; t <= teams; ++t) {
        line("6  " + names[t] + " games by opponents:");
        for (int u = 1; u <= teams; ++u)
            if (c.meetings[t][u] > 0) line("1     " + names[u] + ": " + IntToString(c.meetings[t][u]) + " ");
        line("");
    }
    return text;
}

std::string WriteScheduleReport(const CLeague& league) {
    const std::string path = LeagueSubPath(fname::kNewsFolder, "schedule.txt");
    return plat::SaveFileAtomically(path, BuildScheduleReport(league)) ? path : std::string();
}
