// A finished regular-season game in both teams' records: the result with its
// splits, the run of the last ten, the streak and the percentage, the home
// crowd, and the team season totals summed from the players' game lines.
#include <algorithm>

#include "game/Game.h"
#include "game/PostGame.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

template <typename Count>
void Add(Count& field, int value) {
    field = static_cast<Count>(field + value);
}

void ShiftLastTen(CTeam& team, bool won) {
    std::copy(std::begin(team.LastTen) + 1, std::end(team.LastTen), std::begin(team.LastTen));
    team.LastTen[9] = won ? 2 : 1;
}

bool StarterThrowsRight(const CGame& game, int side) {
    const auto& pitchers = game.PitchersUsed[side];
    return !pitchers.empty() && pitchers.front() && pitchers.front()->Throws == 'R';
}

void AddBattingTotals(CTeam& team) {
    CTeamBatting& t = team.Batting;
    for (const CPlayer* p : PlayersIn(team.Players)) {
        if (!p) continue;
        const SplitBattingLine& g = p->GameBattingLine;
        Add(t.AtBats, g.AtBats);
        Add(t.Hits, g.Hits);
        Add(t.Strikeouts, g.Strikeouts);
        Add(t.Doubles, g.Doubles);
        Add(t.Triples, g.Triples);
        Add(t.HomeRuns, g.HomeRuns);
        Add(t.Runs, g.Runs);
        Add(t.RunsBattedIn, g.RunsBattedIn);
        Add(t.StolenBases, g.StolenBases);
        Add(t.CaughtStealing, g.CaughtStealing);
        Add(t.Walks, g.Walks);
        Add(t.HitByPitch, g.HitByPitch);
        Add(t.PlateAppearances, g.PlateAppearances);
        // Averages of a team without an at-bat yet stay 0.
        team.TeamAverage = t.AtBats ? static_cast<double>(t.Hits) / t.AtBats : 0.0;
        team.TeamOnBase =
            t.PlateAppearances ? static_cast<double>(t.Hits + t.Walks + t.HitByPitch) / t.PlateAppearances : 0.0;
        team.TeamSlugging =
            t.AtBats ? static_cast<double>(t.Hits + t.Doubles + 2 * t.Triples + 3 * t.HomeRuns) / t.AtBats : 0.0;
    }
}

void AddPitchingTotals(CTeam& team, const std::vector<CPlayer*>& pitchers) {
    CTeamPitching& t = team.Pitching;
    for (const CPlayer* p : pitchers) {
        if (!p) continue;
        const SplitPitchingLine& g = p->GamePitchingLine;
        Add(t.InningsPitched, g.Innings);
        Add(t.InningThirds, g.Thirds);
        if (t.InningThirds > 2) {
            Add(t.InningsPitched, 1);
            Add(t.InningThirds, -3);
        }
        Add(t.HitsAllowed, g.Hits);
        Add(t.RunsAllowed, g.Runs);
        Add(t.EarnedRuns, g.EarnedRuns);
        Add(t.Walks, g.Walks);
        Add(t.Wins, g.Wins);
        Add(t.Losses, g.Losses);
        Add(t.Saves, g.Saves);
        Add(t.HitBatsmen, g.HitBatsmen);
        Add(t.DoublesAllowed, g.Doubles);
        Add(t.TriplesAllowed, g.Triples);
        Add(t.HomeRunsAllowed, g.HomeRuns);
        Add(t.CompleteGames, g.CompleteGames);
        Add(t.Shutouts, g.Shutouts);
        Add(t.Strikeouts, g.Strikeouts);
        Add(t.BattersFaced, g.BattersFaced);
        Add(t.OpponentAtBats, g.AtBats);
        team.TeamOpponentAverage = t.OpponentAtBats ? static_cast<double>(t.HitsAllowed) / t.OpponentAtBats : 0.0;
        // The team ERA divides by thirds of 0.33333, as it always has.
        const double innings = t.InningsPitched + t.InningThirds * 0.33333;
        team.TeamEra = innings > 0 ? t.EarnedRuns * 9 / innings : 0.0;
    }
}

} // namespace

void UpdateTeamRecords(CGame& game) {
    CTeam* away = game.AwayTeam();
    CTeam* home = game.HomeTeam();
    if (!away || !home) return;
    home->TotalAttendance += game.Attendance;

    const int winnerSide = game.IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME;
    const int loserSide = 1 - winnerSide;
    CTeam& winner = *game.TeamOfSide(winnerSide);
    CTeam& loser = *game.TeamOfSide(loserSide);

    if (winnerSide == SIDE_AWAY) {
        ++winner.AwayWins;
        ++loser.HomeLosses;
    } else {
        ++winner.HomeWins;
        ++loser.AwayLosses;
    }
    if (std::uint8_t* wins = winner.WinsAgainstTeam(loser.TeamNumber)) ++*wins;
    if (std::uint8_t* losses = loser.LossesAgainstTeam(winner.TeamNumber)) ++*losses;

    ShiftLastTen(*away, winnerSide == SIDE_AWAY);
    ShiftLastTen(*home, winnerSide == SIDE_HOME);

    if (game.InningsPlayed > 9) {
        ++winner.ExtraInningWins;
        ++loser.ExtraInningLosses;
    }
    if (game.GetLead(winnerSide) < 2) {
        ++winner.OneRunWins;
        ++loser.OneRunLosses;
    }
    if (StarterThrowsRight(game, loserSide))
        ++winner.WinsVsRight;
    else
        ++winner.WinsVsLeft;
    if (StarterThrowsRight(game, winnerSide))
        ++loser.LossesVsRight;
    else
        ++loser.LossesVsLeft;

    winner.Streak = static_cast<std::int16_t>(winner.Streak <= 0 ? 1 : winner.Streak + 1);
    loser.Streak = static_cast<std::int16_t>(loser.Streak >= 0 ? -1 : loser.Streak - 1);

    ++winner.Wins;
    ++winner.GamesPlayed;
    ++loser.Losses;
    ++loser.GamesPlayed;
    loser.WinningPercentage = static_cast<double>(loser.Wins) / loser.GamesPlayed;
    winner.WinningPercentage = static_cast<double>(winner.Wins) / winner.GamesPlayed;

    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam& team = *game.TeamOfSide(side);
        game.WorkTeam = &team;
        AddBattingTotals(team);
        AddPitchingTotals(team, game.PitchersUsed[side]);
    }
}
