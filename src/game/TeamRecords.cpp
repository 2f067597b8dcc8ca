// A finished regular-season game in both teams' records: the result with its
// splits, the run of the last ten, the streak and the percentage, the home
// crowd, and the team season totals summed from the players' game lines.
#include <algorithm>

#include "game/Game.h"
#include "game/PostGame.h"
#include "records/CountFields.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"

namespace {

// LastTen is oldest first. The entries slide one place toward index 0, dropping the oldest, and
// this game lands at index 9 as 2 for a win or 1 for a loss.
void ShiftLastTen(CTeamRecord& team, bool won) {
    std::copy(std::begin(team.LastTen) + 1, std::end(team.LastTen), std::begin(team.LastTen));
    team.LastTen[9] = won ? 2 : 1;
}

// The side's first pitcher used counts as the starter. An empty list or a null first entry counts
// as not right-handed.
bool StarterThrowsRight(const CGame& game, int side) {
    const auto& pitchers = game.PitchersUsed[side];
    return !pitchers.empty() && pitchers.front() && pitchers.front()->Throws == 'R';
}

} // namespace

// Adds one player's game batting counts to the team totals, then recomputes the rates from the
// totals. The slugging numerator is total bases: 10 hits with 2 doubles, 1 triple and 1 homer give
// 10+2+2+3 = 17.
void AddTeamBattingLine(CTeamRecord& team, const SplitBattingLine& g) {
    CTeamBatting& t = team.Batting;
    AddToCount(t.AtBats, g.AtBats);
    AddToCount(t.Hits, g.Hits);
    AddToCount(t.Strikeouts, g.Strikeouts);
    AddToCount(t.Doubles, g.Doubles);
    AddToCount(t.Triples, g.Triples);
    AddToCount(t.HomeRuns, g.HomeRuns);
    AddToCount(t.Runs, g.Runs);
    AddToCount(t.RunsBattedIn, g.RunsBattedIn);
    AddToCount(t.StolenBases, g.StolenBases);
    AddToCount(t.CaughtStealing, g.CaughtStealing);
    AddToCount(t.Walks, g.Walks);
    AddToCount(t.HitByPitch, g.HitByPitch);
    AddToCount(t.PlateAppearances, g.PlateAppearances);
    // Averages of a team without an at-bat yet stay 0.
    team.TeamAverage = t.AtBats ? static_cast<double>(t.Hits) / t.AtBats : 0.0;
    team.TeamOnBase =
        t.PlateAppearances ? static_cast<double>(t.Hits + t.Walks + t.HitByPitch) / t.PlateAppearances : 0.0;
    team.TeamSlugging =
        t.AtBats ? static_cast<double>(t.Hits + t.Doubles + 2 * t.Triples + 3 * t.HomeRuns) / t.AtBats : 0.0;
}

void AddTeamPitchingLine(CTeamRecord& team, const SplitPitchingLine& g) {
    CTeamPitching& t = team.Pitching;
    AddToCount(t.InningsPitched, g.Innings);
    AddToCount(t.InningThirds, g.Thirds);
    // Thirds carry into whole innings at most once per call: 10.2 plus 3.2 gives 13 innings and 4
    // thirds, which becomes 14.1.
    if (t.InningThirds > 2) {
        AddToCount(t.InningsPitched, 1);
        AddToCount(t.InningThirds, -3);
    }
    AddToCount(t.HitsAllowed, g.Hits);
    AddToCount(t.RunsAllowed, g.Runs);
    AddToCount(t.EarnedRuns, g.EarnedRuns);
    AddToCount(t.Walks, g.Walks);
    AddToCount(t.Wins, g.Wins);
    AddToCount(t.Losses, g.Losses);
    AddToCount(t.Saves, g.Saves);
    AddToCount(t.HitBatsmen, g.HitBatsmen);
    AddToCount(t.DoublesAllowed, g.Doubles);
    AddToCount(t.TriplesAllowed, g.Triples);
    AddToCount(t.HomeRunsAllowed, g.HomeRuns);
    AddToCount(t.CompleteGames, g.CompleteGames);
    AddToCount(t.Shutouts, g.Shutouts);
    AddToCount(t.Strikeouts, g.Strikeouts);
    AddToCount(t.BattersFaced, g.BattersFaced);
    AddToCount(t.OpponentAtBats, g.AtBats);
    team.TeamOpponentAverage = t.OpponentAtBats ? static_cast<double>(t.HitsAllowed) / t.OpponentAtBats : 0.0;
    const double innings = ExactInnings(t.InningsPitched, t.InningThirds);
    // The ERA divisor comes from ExactInnings of the whole innings and thirds; with no innings
    // yet, the ERA stays 0.
    team.TeamEra = innings > 0 ? t.EarnedRuns * 9 / innings : 0.0;
}

// Books one result into both records. There is no tie case: when AwayWon is false, the home team
// is the winner. The home team always takes the attendance, whoever wins.
void BookTeamResult(CTeamRecord& away, CTeamRecord& home, const STeamBooking& b) {
    AddToCount(home.TotalAttendance, b.Attendance);
    CTeamRecord& winner = b.AwayWon ? away : home;
    CTeamRecord& loser = b.AwayWon ? home : away;

    if (b.AwayWon) {
        BumpCount(winner.AwayWins);
        BumpCount(loser.HomeLosses);
    } else {
        BumpCount(winner.HomeWins);
        BumpCount(loser.AwayLosses);
    }
    // Head-to-head counts are kept only for team numbers 1 to 40; other numbers are skipped.
    if (loser.TeamNumber >= 1 && loser.TeamNumber <= 40) BumpCount(winner.WinsAgainst[loser.TeamNumber]);
    if (winner.TeamNumber >= 1 && winner.TeamNumber <= 40) BumpCount(loser.LossesAgainst[winner.TeamNumber - 1]);

    ShiftLastTen(away, b.AwayWon);
    ShiftLastTen(home, !b.AwayWon);

    if (b.Innings > 9) {
        BumpCount(winner.ExtraInningWins);
        BumpCount(loser.ExtraInningLosses);
    }
    // A winning lead below 2 counts as a one-run game.
    if (b.WinningLead < 2) {
        BumpCount(winner.OneRunWins);
        BumpCount(loser.OneRunLosses);
    }
    // Each team's vs-hand split uses the throwing hand of the opposing starter.
    const bool loserStarterRight = b.AwayWon ? b.HomeStarterThrowsRight : b.AwayStarterThrowsRight;
    const bool winnerStarterRight = b.AwayWon ? b.AwayStarterThrowsRight : b.HomeStarterThrowsRight;
    if (loserStarterRight)
        BumpCount(winner.WinsVsRight);
    else
        BumpCount(winner.WinsVsLeft);
    if (winnerStarterRight)
        BumpCount(loser.LossesVsRight);
    else
        BumpCount(loser.LossesVsLeft);

    // A streak is positive for wins and negative for losses. A win after losses restarts it at 1
    // (-3 becomes 1), and another win adds one (3 becomes 4).
    if (winner.Streak <= 0)
        winner.Streak = 1;
    else
        BumpCount(winner.Streak);
    if (loser.Streak >= 0)
        loser.Streak = -1;
    else
        AddToCount(loser.Streak, -1);

    BumpCount(winner.Wins);
    BumpCount(winner.GamesPlayed);
    BumpCount(loser.Losses);
    BumpCount(loser.GamesPlayed);
    // The rates use totals that already include this game: 50 wins in 81 games gives about .617.
    loser.WinningPercentage = static_cast<double>(loser.Wins) / loser.GamesPlayed;
    winner.WinningPercentage = static_cast<double>(winner.Wins) / winner.GamesPlayed;
}

// Does nothing when either team is missing. Otherwise it books the result, then adds every roster
// player's game batting line and every used pitcher's game pitching line into that side's team
// totals.
void UpdateTeamRecords(CGame& game) {
    CTeam* away = game.AwayTeam();
    CTeam* home = game.HomeTeam();
    if (!away || !home) return;
    STeamBooking booking;
    booking.AwayWon = game.IsLeading(SIDE_AWAY);
    booking.Innings = game.InningsPlayed;
    // The lead is taken from the winning side.
    booking.WinningLead = game.GetLead(booking.AwayWon ? SIDE_AWAY : SIDE_HOME);
    booking.AwayStarterThrowsRight = StarterThrowsRight(game, SIDE_AWAY);
    booking.HomeStarterThrowsRight = StarterThrowsRight(game, SIDE_HOME);
    booking.Attendance = game.Attendance;
    BookTeamResult(*away, *home, booking);

    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam& team = *game.TeamOfSide(side);
        game.WorkTeam = &team;
        for (const CPlayer* p : PlayersIn(team.Players))
            if (p) AddTeamBattingLine(team, p->GameBattingLine);
        for (const CPlayer* p : game.PitchersUsed[side])
            if (p) AddTeamPitchingLine(team, p->GamePitchingLine);
    }
}
