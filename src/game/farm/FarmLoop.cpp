// The step loop of a farm game and its plate-appearance model: managers'
// changes, tactics, pre-pitch plays, one plate appearance, the batting order
// and the ends of half-innings and of the game.
#include <algorithm>
#include <utility>

#include "game/EventCodes.h"
#include "game/farm/MinorLeagueGame.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

// Returns at once unless the game can be played with both a batter and a pitcher set. Each pass of
// the loop is one step: managers' changes, tactics, then either a pre-pitch play or one plate
// appearance, then the bookkeeping of runs and pitchers of record. The loop ends only once
// GameOver is set, and RecordGameEnd then runs once.
void CMinorLeagueGame::Play() {
    if (!IsPlayable || !Batter || !CurrentPitcher) return;
    while (!GameOver) {
        ScoredCount = CreditedCount = 0;
        // PrePitchPlayDone still holds the previous step's value here, so no changes are made
        // right after a pre-pitch play unless a third out has reset it.
        if (!PrePitchPlayDone) {
            if (WantsPitchingChange(FieldingSide)) {
                ChangePitcher(FieldingSide);
                // The pending pick is dropped after each change so that it can't reach the next
                // decision.
                PendingChoice = false;
                PendingPlayer = nullptr;
            }
            if (WantsPinchHitter(BattingSide)) {
                PinchHit(BattingSide);
                PendingChoice = false;
                PendingPlayer = nullptr;
            }
            if (WantsPinchRunner(BattingSide)) PinchRun(BattingSide);
        }
        // The per-slot counts kept by PutPlayerInLineup are cleared once the changes are made and
        // before tactics are chosen.
        for (int& c : ChangedSlots) c = 0;
        PrePitchPlayDone = false;

        ChooseComputerTactics(1);
        ChooseComputerTactics(2);
        ChooseComputerTactics(3);

        // An intentional walk rules out every offensive pre-pitch play. With swing away, the three
        // loose-ball checks run in order and stop at the first one that happens.
        if (PitchingTactic != TACTIC_INTENTIONAL_WALK) {
            switch (OffensiveTactic) {
                case TACTIC_HIT_AND_RUN: PrePitchPlayDone = PlayHitAndRun(); break;
                case TACTIC_STEAL_SECOND: PrePitchPlayDone = PlayStealSecond(); break;
                case TACTIC_STEAL_THIRD: PrePitchPlayDone = PlayStealThird(false); break;
                case TACTIC_DOUBLE_STEAL: PrePitchPlayDone = PlayStealThird(true); break;
                case TACTIC_SWING_AWAY:
                    PrePitchPlayDone = PlayLooseBall(0) || PlayLooseBall(1) || PlayLooseBall(2);
                    break;
                default: break;
            }
        }
        // Pitchers of record are brought up to date after a pre-pitch play and again after the
        // plate appearance, since either can change the score.
        UpdatePitchersOfRecord();

        if (!PrePitchPlayDone) {
            ApplyOutcome(DrawPlateAppearanceOutcome());
            UpdatePitchersOfRecord();
            // The flag is read again after ApplyOutcome; if it is set by then, the plate
            // appearance is not closed here.
            if (!PrePitchPlayDone) EndPlateAppearance();
        }
        // A home lead in the ninth or later after a pre-pitch play ends the game: KeepBatter makes
        // EndPlateAppearance run without moving the order on, and its walk-off check then sets
        // GameOver.
        if (Inning >= 9 && BattingSide == 1 && Runs[1] > Runs[0] && PrePitchPlayDone) KeepBatter = true;
        if (KeepBatter) EndPlateAppearance();

        // Runs of a play that no handler booked still count, without RBI.
        CreditRuns(false);
        UpdatePitchersOfRecord();
        ScoredCount = CreditedCount = 0;
        if (StepObserver) StepObserver(*this, StepObserverData);
    }
    RecordGameEnd();
}

// Clears the per-plate-appearance flags, moves the order on and, on a third out, turns the
// half-inning over; it then loads the next batter with a fresh count.
void CMinorLeagueGame::EndPlateAppearance() {
    ErrorOnPlay = false;
    ConversionPending = false;
    NoRbiOnPlay = false;
    PrePitchBalls = PrePitchStrikes = 0;
    StealTried = false;
    // The order wraps after the ninth slot, so index 8 goes back to 0.
    if (!KeepBatter) BatterIndex[BattingSide] = (BatterIndex[BattingSide] + 1) % 9;
    KeepBatter = false;
    if (Inning >= 9 && BattingSide == 1 && Runs[1] > Runs[0]) GameOver = true;
    RunScoredOnPlay = false;
    if (GameOver) ReportEvent(EVT_GAME_END * 10000);

    if (Outs >= 3) {
        PrePitchPlayDone = false;
        // The home side trailing after its third out in the ninth or later ends the game; a tie
        // plays on.
        if (Inning >= 9 && BattingSide == 1 && Runs[1] < Runs[0]) GameOver = true;
        if (!GameOver) ReportEvent(EVT_HALF_INNING_END * 10000);
        if (BattingSide == 1) ++Inning;
        std::swap(BattingSide, FieldingSide);
        // After the swap, a home lead as the home side comes to bat in the ninth or later ends the
        // game without that half: home up 4 to 2 after the top of the ninth leaves Inning at 9,
        // makes BattingSide 1 and sets GameOver.
        if (Inning >= 9 && BattingSide == 1 && Runs[1] > Runs[0]) {
            GameOver = true;
            ReportEvent(EVT_GAME_END * 10000);
        }
        TwoOutError = false;
        LastOutcome = PA_BALL_IN_PLAY;
        Outs = 0;
        RunnerOnFirst = RunnerOnSecond = RunnerOnThird = nullptr;
        CurrentPitcher = Teams[FieldingSide]->GameFielders[POS_PITCHER];
        if (GameOver) return;
        CTeam& team = *Teams[FieldingSide];
        // The strict check fails on pinch positions; clearing them to POS_NONE keeps those slots
        // incomplete, so RepairDefense then runs before the late changes.
        if (!IsLineupComplete(team, true)) {
            for (CLineupSpot& s : team.GameLineup)
                if (s.Position == POS_PINCH_HITTER || s.Position == POS_PINCH_RUNNER) s.Position = POS_NONE;
            if (!IsLineupComplete(team, true)) RepairDefense(FieldingSide);
            LateDefensiveChanges(FieldingSide);
        }
    }
    Batter = PlayerInSlot(BattingSide, BatterIndex[BattingSide]);
    Balls = Strikes = 0;
    if (Batter) {
        Batter->ReachedOnError = 0;
        Batter->ResponsiblePitcher = nullptr;
    }
    BallType = 0;
}

// Sets the count the plate appearance ended on, before its last pitch: a walk leaves 3 balls, a
// strikeout 2 strikes. For a walk, a draw of 9 gives 0 strikes, 30 gives 1 and 75 gives 2.
void CMinorLeagueGame::DrawFinalCount(int outcome) {
    if (outcome == PA_WALK) {
        Balls = 3;
        const int r = RandomInt(100);
        Strikes = r <= 9 ? 0 : r <= 59 ? 1 : 2;
    } else if (outcome == PA_STRIKEOUT) {
        Strikes = 2;
        const int r = RandomInt(100);
        Balls = r <= 24 ? 0 : r <= 59 ? 1 : r <= 84 ? 2 : 3;
    } else {
        if (RandomInt(100) < 60) {
            Balls = RandomInt(4) - 1;
            Strikes = RandomInt(3) - 1;
        } else {
            Balls = RandomInt(3) - 1;
            Strikes = RandomInt(2) - 1;
        }
        // A 3-0 count is cut to 2-0 unless the batter's BattingRatings[3] is at least 9 in a close
        // game.
        if (Balls == 3 && Strikes == 0 && !(Batter && Batter->BattingRatings[3] >= 9 && IsCloseGame())) Balls = 2;
    }
    // Pre-pitch balls and strikes are added and capped: 2 drawn balls plus 2 pre-pitch balls give
    // 3.
    Balls = std::min(Balls + PrePitchBalls, 3);
    Strikes = std::min(Strikes + PrePitchStrikes, 2);
}

namespace {

// Batting and pitching lines are laid into the same field order so ComputeOutcomeWeights can weigh
// batter and pitcher alike; for the pitcher, batters faced stand in for plate appearances.
SMatchupCounts CountsOf(const SplitBattingLine& l) {
    return SMatchupCounts{l.Average, l.AtBats, l.PlateAppearances, l.Hits, l.Doubles,
                          l.Triples, l.HomeRuns, l.Strikeouts, l.Walks, l.HitByPitch};
}

SMatchupCounts CountsOf(const SplitPitchingLine& l) {
    return SMatchupCounts{l.OpponentAverage, l.AtBats, l.BattersFaced, l.Hits, l.Doubles,
                          l.Triples, l.HomeRuns, l.Strikeouts, l.Walks, l.HitBatsmen};
}

} // namespace

int CMinorLeagueGame::DrawPlateAppearanceOutcome() {
    NoRbiOnPlay = false;
    CPlayer& batter = *Batter;
    CPlayer& pitcher = *CurrentPitcher;
    batter.ResponsiblePitcher = &pitcher;

    // The batter's lines are taken against the pitcher's hand; a switch hitter bats left against a
    // right-hander, and the pitcher's lines are taken against the side the batter uses.
    matchups_.Compute(batter, pitcher.Throws == 'L');
    const bool batsLeft = batter.Bats == 'L' || (batter.Bats == 'S' && pitcher.Throws == 'R');
    matchups_.Compute(pitcher, batsLeft);
    BatsFromRight = !batsLeft;

    double b = batter.SplitBatting.Average;
    double p = pitcher.SplitPitching.OpponentAverage;
    // Each point of EffectivenessLoss moves an average by 0.0015: a loss of 10 turns a .250 batter
    // into .235.
    if (pitcher.PlayingHurt) p += pitcher.EffectivenessLoss * 0.0015;
    if (batter.PlayingHurt) b -= batter.EffectivenessLoss * 0.0015;
    // Empty matchup lines and norms count as 1 in a divisor.
    SOutcomeWeights w = ComputeOutcomeWeights(CountsOf(batter.SplitBatting), b, CountsOf(pitcher.SplitPitching), p,
                                              norms_);
    if (DrawCatcherInterference()) return PA_CATCHER_INTERFERENCE;

    if (PitchingTactic == TACTIC_PITCH_AROUND) {
        // Rounded after scaling: walks of 40 become 52 and hits of 100 become 95.
        w.Walks = RoundToInt(w.Walks * 1.3);
        w.Hits = RoundToInt(w.Hits * 0.95);
    } else if (PitchingTactic == TACTIC_HOLD_RUNNER) {
        w.Walks = RoundToInt(w.Walks * 1.2);
        w.Hits = RoundToInt(w.Hits * 0.9);
    }
    if (OffensiveTactic == TACTIC_HIT_AND_RUN) w.Walks = 0;
    // A PitchLimit of 0 sets no limit; past it the pitcher is marked tired and the excess goes
    // into the weights, 5 for 95 pitches on a limit of 90.
    if (pitcher.PitchLimit != 0 && pitcher.PitchesThrown > pitcher.PitchLimit) {
        pitcher.GameStatus = GAMESTATUS_TIRED;
        ApplyFatigueToWeights(w, pitcher.PitchesThrown - pitcher.PitchLimit);
    }
    // The shared draw lowers the hit odds to 0.6 on a two-strike count; here
    // that happens after two pre-pitch balls, so it is handed that count.
    const SOutcomeDraw draw = DrawOutcomeFromWeights(w, OffensiveTactic, 0, PrePitchBalls == 2 ? 2 : 0);
    int result = draw.Outcome;
    if (PitchingTactic == TACTIC_INTENTIONAL_WALK) result = PA_WALK;
    // With the home side tied in the ninth or later and a runner in scoring position, a drawn
    // double or triple becomes a single.
    if (Inning >= 9 && BattingSide == 1 && IsScoreTied() && (RunnerOnSecond || RunnerOnThird) &&
        (draw.HitKindDrawn == PA_DOUBLE || draw.HitKindDrawn == PA_TRIPLE))
        result = PA_SINGLE;
    return result;
}
