/*
 * Schedules tie-break games at the end of the season. ScheduleTieBreaks computes each division's
 * standings and, for every division whose top two teams are level, calls AddTieBreakGame.
 * AddTieBreakGame puts the game into the first free slot of the current day and marks the day as
 * extra. With two sub-leagues of three divisions, a tie for the best record among non-leaders is
 * also played off.
 */
#include "season/TieBreaks.h"

#include <array>
#include <vector>

#include "records/League.h"
#include "records/PostseasonSeries.h"
#include "records/ScheduleDay.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "season/LeagueTeams.h"
#include "season/Standings.h"

namespace {

constexpr int kWildCardDivisions = 3;
constexpr int kTieBreakSlots = 10;

// The sub-league's teams that neither lead nor share the lead of their
// division, best first.
void LoadOutsideTeams(const CLeague& league, int s, COwnedTeamList& outside) {
    outside.Clear();
    for (int n : SubLeagueTeamNumbers(league, s)) {
        auto team = LoadLeagueTeam(n);
        // Relies on the DivisionPosition values stored by an earlier finalised standings pass.
        if (team->DivisionPosition > 1) outside.Add(std::move(team));
    }
    // Sorting without finalise orders the outside teams and sets their games behind, without
    // saving them.
    ComputeDivisionStandings(outside.List, false);
}

} // namespace

bool ScheduleTieBreaks(CLeague& league) {
    bool scheduled = false;
    std::array<bool, kMaxSubLeagues> wildCardSettled{};
    // The format is read from sub-league 0 alone.
    const bool wildCardFormat = DivisionCountOf(league, 0) == kWildCardDivisions;
    g_SortDescending = 1;
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        COwnedTeamList outside;
        LoadOutsideTeams(league, s, outside);
        for (int d = 0; d < DivisionCountOf(league, s); ++d) {
            COwnedTeamList division;
            division.AddNumbers(DivisionTeamNumbers(league, s, d));
            ComputeDivisionStandings(division.List, true);
            // Only a second team at 0 games behind is level with the leader.
            if (division.Size() < 2 || division[1]->GamesBehind != 0) continue;
            const CTeam& first = *division[0];
            const CTeam& second = *division[1];
            // The level team with more wins than any team outside the
            // division leads reaches the postseason as the wild card anyway.
            if (wildCardFormat && outside.Size() > 0 && second.Wins > outside[0]->Wins) {
                wildCardSettled[s] = true;
                continue;
            }
            scheduled |= AddTieBreakGame(league, first.TeamNumber, second.TeamNumber);
        }
    }
    // Sub-leagues whose level team already takes the wild card are skipped here.
    if (league.SubLeagueCount == 2 && wildCardFormat) {
        for (int s = 0; s < kMaxSubLeagues; ++s) {
            if (wildCardSettled[s]) continue;
            COwnedTeamList outside;
            LoadOutsideTeams(league, s, outside);
            // A second outside team at 0 games behind ties the first for the wild card.
            if (outside.Size() < 2 || outside[1]->GamesBehind != 0) continue;
            scheduled |= AddTieBreakGame(league, outside[0]->TeamNumber, outside[1]->TeamNumber);
        }
    }
    return scheduled;
}

bool AddTieBreakGame(CLeague& league, int first, int second) {
    const int d = league.CurrentDay;
    // A day outside the year has no schedule record, so no game is added.
    if (d < 1 || d > kDaysPerYear) return false;
    CScheduleDay day;
    day.Load(d);
    for (int i = 0; i < kTieBreakSlots; ++i) {
        CGameSlot& slot = day.Games[i];
        // GameId 0 marks a free slot; only the first kTieBreakSlots slots are tried.
        if (slot.GameId != 0) continue;
        slot = CGameSlot{};
        slot.HomeTeam = static_cast<std::uint8_t>(second);
        slot.AwayTeam = static_cast<std::uint8_t>(first);
        slot.GameId = TakeNextGameId(league);
        // The day is saved only once a slot has been filled.
        day.ExtraDay = 1;
        day.Save(d);
        return true;
    }
    return false;
}
