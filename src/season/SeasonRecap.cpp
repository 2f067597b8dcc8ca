// The season's recap in the league history: division standings, the
// playoff results, six top-five lists and the heading of the next year's
// block; and each team's final record in its own history.
#include <algorithm>
#include <string>

#include "game/boxscore/BoxScoreText.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "season/LeagueTeams.h"
#include "season/SeasonRecords.h"
#include "teams/TeamLookups.h"

namespace {

// Games behind to one decimal with a trailing ".0" cut, so 3.0 prints as "3" and 2.5 stays "2.5";
// the leader's 0 prints as "--".
std::string GamesBehindText(double gamesBehind) {
    if (gamesBehind == 0) return "--";
    std::string text = FormatDecimal(gamesBehind, 1);
    if (text.ends_with('0') && text.size() >= 2) text.resize(text.size() - 2);
    return text;
}

// The team's own history gets its final record; the division leader's line ends with a period, and
// any other team's line adds games behind untrimmed, such as 3.0.
void WriteFinalRecord(CTeam& team) {
    const std::string pct = FormatDecimal(team.WinningPercentage, 3);
    std::string line = "1       Wins : " + IntToString(team.Wins) + ", Losses : " + IntToString(team.Losses) +
                       ", Pct. : " + pct + ", Position in Division : " + IntToString(team.DivisionPosition);
    line += team.DivisionPosition == 1 ? "." : ", " + FormatDecimal(team.GamesBehind, 1) + " games behind leader.";
    team.AppendHistory("");
    team.AppendHistory("6  Final Record : ");
    team.AppendHistory(line);
    team.AppendHistory("");
}

// One fixed-width standings row: the name padded to 20, then wins, losses, percentage, games
// behind, average and ERA, right-aligned under the heading WriteStandings writes.
std::string StandingsLine(const CTeam& team) {
    return "3   " + PadRight(ReadFixedBuffer(team.Name), 20) + RightAlign(IntToString(team.Wins), 3) + " " +
           RightAlign(IntToString(team.Losses), 3) + " " + RightAlign(FormatDecimal(team.WinningPercentage, 3), 4) +
           "  " + RightAlign(GamesBehindText(team.GamesBehind), 4) + "  " +
           RightAlign(FormatDecimal(team.TeamAverage, 3), 4) + " " + RightAlign(FormatDecimal(team.TeamEra, 2), 5) +
           " ";
}

// For each sub-league and each of its divisions, the teams are sorted by winning percentage,
// highest first, and each team writes a standings row here and its final record in its own
// history.
void WriteStandings(CLeague& league) {
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = league.SubLeagues[s];
        league.AppendHistory("");
        league.AppendHistory("6  " + ReadFixedBuffer(sub.Name) + " Standings :");
        league.AppendHistory("3  (Name              W  L   PCT    GB   AVG  ERA)");
        league.AppendHistory("");
        for (int d = 0; d < DivisionCountOf(league, s); ++d) {
            COwnedTeamList division;
            division.AddNumbers(DivisionTeamNumbers(league, s, d));
            // The sort direction is a global that ShellSortArray's comparisons read, so it is set
            // before every sort.
            g_SortDescending = 1;
            ShellSortArray(division.List, CompareTeamsByWinningPct);
            league.AppendHistory("6   " + ReadFixedBuffer(sub.DivisionNames[d]));
            for (int i = 0; i < division.Size(); ++i) {
                league.AppendHistory(StandingsLine(*division[i]));
                WriteFinalRecord(*division[i]);
            }
        }
    }
}

void WritePlayoffs(CLeague& league) {
    league.AppendHistory("6  Playoffs :");
    // Clamping keeps r inside the round arrays: a negative count writes no rounds, and a larger
    // one stops at kMaxPlayoffRounds.
    const int rounds = std::clamp<int>(league.PlayoffRoundCount, 0, kMaxPlayoffRounds);
    for (int r = 0; r < rounds; ++r) {
        league.AppendHistory("");
        league.AppendHistory("6   " + ReadFixedBuffer(league.PlayoffRoundNames[r]) + " :");
        league.AppendHistory("");
        for (int s = 0; s < kPlayoffSeries; ++s) {
            const int first = league.PlayoffTeams[s][0][r];
            // A series slot whose first team is 0 writes no line.
            if (first == 0) continue;
            league.AppendHistory("1       " + GetTeamNameById(first) + " (" + IntToString(league.PlayoffWins[s][0][r]) +
                                 ") against " + GetTeamNameById(league.PlayoffTeams[s][1][r]) + " (" +
                                 IntToString(league.PlayoffWins[s][1][r]) + ")");
        }
    }
}

enum class Candidates { Batters, Pitchers, Closers };

// A list's heading, its candidate pool, its sort predicate, whether the lowest values rank first,
// and how a player's value is printed.
struct STopFiveList {
    const char* Heading;
    Candidates From;
    TSortPredicate<CPlayer> Order;
    bool LowestFirst;
    std::string (*Value)(const CPlayer&);
};

const STopFiveList kTopFiveLists[] = {
    {"6  TOP 5 in BATTING AVG :", Candidates::Batters, ComparePlayersByBattingAverage, false,
     [](const CPlayer& p) { return FormatDecimal(p.SeasonBatting.Average, 3); }},
    {"6  TOP 5 in HOMERUNS :", Candidates::Batters, ComparePlayersByHomeRuns, false,
     [](const CPlayer& p) { return IntToString(p.SeasonBatting.HomeRuns); }},
    {"6  TOP 5 in RBI :", Candidates::Batters, ComparePlayersByRunsBattedIn, false,
     [](const CPlayer& p) { return IntToString(p.SeasonBatting.RunsBattedIn); }},
    {"6  TOP 5 in ERA :", Candidates::Pitchers, ComparePlayersByEarnedRunAverage, true,
     [](const CPlayer& p) { return FormatDecimal(p.SeasonPitching.Era, 2); }},
    {"6  TOP 5 in WINS :", Candidates::Pitchers, ComparePlayersByWins, false,
     [](const CPlayer& p) { return IntToString(p.SeasonPitching.Wins); }},
    {"6  TOP 5 in SAVES :", Candidates::Closers, ComparePlayersBySaves, false,
     [](const CPlayer& p) { return IntToString(p.SeasonPitching.Saves); }},
};

// Batters need RecapQualifyingAtBats (502 for 162 games), pitchers one inning per team game, and
// closers one save; empty player slots never qualify.
bool IsCandidate(const CPlayer& p, Candidates from, const CLeague& league) {
    if (p.HoldsNoPlayer()) return false;
    switch (from) {
    case Candidates::Batters: return p.SeasonBatting.AtBats >= RecapQualifyingAtBats(league);
    case Candidates::Pitchers: return p.SeasonPitching.Innings >= league.GamesPerTeam;
    case Candidates::Closers: return p.SeasonPitching.Saves >= 1;
    }
    return false;
}

// The team of the season now ending, written into the first unused history
// entry at the last change of year; "" without one.
std::string SeasonTeam(const CPlayer& p, bool pitching) {
    const int slot = pitching ? p.FirstFreePitchingHistorySlot() : p.FirstFreeBattingHistorySlot();
    if (slot < 0) return "";
    return pitching ? ReadFixedBuffer(p.PitchingHistory[slot].Teams) : ReadFixedBuffer(p.BattingHistory[slot].Teams);
}

// Gathers the qualifiers from g_Players and sorts them by the list's predicate and direction, then
// writes at most five rows. Each row gives the value, the name and the season's team, taken from
// the pitching history for ERA, wins and saves.
void WriteTopFive(CLeague& league, const STopFiveList& list) {
    CPlayerArray candidates;  // refers into g_Players
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]; p && IsCandidate(*p, list.From, league)) candidates.Add(p);
    g_SortDescending = list.LowestFirst ? 0 : 1;
    ShellSortArray(candidates, list.Order);
    // The direction goes back to descending for later sorts.
    g_SortDescending = 1;
    league.AppendHistory("");
    league.AppendHistory(list.Heading);
    for (int i = 0; i < std::min(5, candidates.GetSize()); ++i) {
        const CPlayer& p = *candidates[i];
        league.AppendHistory("3   " + list.Value(p) + "  " + ReadFixedBuffer(p.FirstName) + " " +
                             ReadFixedBuffer(p.LastName) + "(" + SeasonTeam(p, list.From != Candidates::Batters) + ")");
    }
    candidates.RemoveAll();
}

} // namespace

// Writes in a fixed order: standings, playoffs (only with exactly two sub-leagues), the six
// top-five lists, then a "~" line and the heading of year Year + 1.
void WriteSeasonRecap(CLeague& league) {
    WriteStandings(league);
    league.AppendHistory("");
    if (league.SubLeagueCount == 2) WritePlayoffs(league);
    league.AppendHistory("");
    league.AppendHistory("");
    for (const STopFiveList& list : kTopFiveLists) WriteTopFive(league, list);
    league.AppendHistory("");
    league.AppendHistory("~");
    league.AppendHistory("6 " + IntToString(league.Year + 1) + " RECAP:");
    league.AppendHistory("");
}
