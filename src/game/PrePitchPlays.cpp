// Plays before the pitch that settles a plate appearance: the steals and the
// hit and run chosen by the offense, and the wild pitch, passed ball and balk
// that happen to the defense. A play that happens ends the step; the batter
// stays at the plate with the count it left.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Batting rating entries of the overall line.
constexpr int kAverage = 0;
constexpr int kStrikeouts = 4;

// The pitch thrown during a steal: with three balls it is a strike, a pitch
// out counts no pitch, otherwise a high draw is a ball.
void SetStealPitch(CGame& g, int draw, int ballAbove) {
    // Both pitch parts are cleared first, so a pitch out adds nothing to the count; three balls
    // force a strike, so the steal pitch never walks the batter.
    g.PitchBalls = g.PitchStrikes = 0;
    if (g.PitchingTactic == TACTIC_PITCH_OUT) return;
    if (g.Balls == 3 || draw <= ballAbove)
        g.PitchStrikes = 1;
    else
        g.PitchBalls = 1;
}

void AddStealPitch(CGame& g) { g.AddToCount(g.PitchBalls, g.PitchStrikes); }

// The catcher's line against base stealers, kept outside the postseason.
void CountStealAttempt(const CGame& g, CPlayer* catcher, bool thrownOut) {
    if (!catcher || g.IsPostseason()) return;
    FieldingLine& line = catcher->FieldingByPosition[POS_CATCHER];
    ++line.StolenBaseAttempts;
    if (thrownOut) ++line.RunnersThrownOut;
    if (line.RunnersThrownOut != 0)
        line.ThrowOutPct = static_cast<double>(line.RunnersThrownOut) / line.StolenBaseAttempts;
}

// A stolen base of third (and the trailing runner's of a double steal): it
// goes into the runner's game and season (or postseason) lines only, not his
// week, month or split lines nor the pitcher's steals against, yet it passes
// the record checks every steal passes.
void CountStolenBaseDirectly(CGame& g, CPlayer& runner) {
    ++runner.GameBattingLine.StolenBases;
    if (g.IsPostseason()) {
        ++runner.PostseasonBatting.StolenBases;
        return;
    }
    ++runner.SeasonBatting.StolenBases;
    g.CheckRunAndStealRecords(0, 1, &runner);
}

int StealChance(const CGame& g, const CPlayer& runner, const CPlayer& catcher, int base) {
    // For example, stealing ability 6 against catcher arm 4 with base 47 gives 60 - 20 + 47 = 87;
    // holding the runner makes it 77, and a hit and run 62.
    int s = 10 * runner.StealingAbility - 5 * catcher.CatcherArm + base;
    if (g.PitchingTactic == TACTIC_HOLD_RUNNER) s -= 10;
    if (g.OffensiveTactic == TACTIC_HIT_AND_RUN) s -= 15;
    return s;
}

// The runner caught: the out, for the pitcher too, and the half-inning may end.
void RecordCaughtStealing(CGame& g) {
    // The caught runner is an out for the pitcher; a third out ends the half-inning without the
    // batter's plate appearance.
    ++g.Outs;
    g.RecordPitching(SPitchingEvent{.outs = 1});
    if (g.Outs >= 3) g.EndWithoutPlateAppearance = true;
}

} // namespace

bool CGame::StealSecond() {
    // No steal of second with second occupied or first empty, nor once StealDecided is set unless
    // a hit and run is on.
    if (RunnerOnSecond || !RunnerOnFirst) return false;
    if (StealDecided && OffensiveTactic != TACTIC_HIT_AND_RUN) return false;
    CPlayer* runner = RunnerOnFirst;
    LastMovedRunner = runner;
    // The fielder covering second depends on the batter's side and, for any other batter, on the
    // pitcher's arm.
    if (Batter && Batter->Bats == 'R')
        CoveringFielder = POS_SECOND_BASE;
    else if (Batter && Batter->Bats == 'L')
        CoveringFielder = CoinFlip() ? POS_SHORTSTOP : POS_SECOND_BASE;
    else
        CoveringFielder = Pitcher && Pitcher->Throws == 'L' ? POS_SECOND_BASE : POS_SHORTSTOP;
    SetStealPitch(*this, RandomInt(100), 64);

    // Jump is the runner's chance to go: speed 4 against holding 2 gives 60 + 3 - 10 = 53, or 43
    // for a human offense. A hit and run sets the draw to -100, so the runner goes unless jump is
    // below it.
    int jump = 15 * runner->Speed + 3 - 5 * (Pitcher ? Pitcher->HoldingRunners : 0);
    if (HumanOffense[BattingSide] && jump > 15) jump -= 10;
    int f = RandomInt(100) - 1;
    if (OffensiveTactic == TACTIC_HIT_AND_RUN) f = -100;
    // No jump: the steal is decided and the pitch still counts, but only a human offense gets the
    // report and true, so a computer offense may try another play.
    if (f > jump) {
        StealDecided = true;
        if (HumanOffense[BattingSide]) ReportEvent(MakeEventCode(EVT_STEAL_SECOND));
        AddStealPitch(*this);
        return HumanOffense[BattingSide];
    }

    CPlayer* catcher = GetFielder(POS_CATCHER);
    const CPlayer& arm = FielderOrBlank(POS_CATCHER);
    // A fielding pct of .980 makes t 98, so draws under 95 are clean throws and the rest get away.
    const int t = RoundToInt(100 * arm.FieldingPct[POS_CATCHER]);
    if (RandomInt(100) < t - 3) {
        int s = StealChance(*this, *runner, arm, 47);
        if (PitchingTactic == TACTIC_PITCH_OUT) s -= 40;
        if (RandomInt(100) < s) {
            CountStealAttempt(*this, catcher, false);
            RecordRunOrSteal(0, 1, 0, runner);
            ReportEvent(MakeEventCode(EVT_STEAL_SECOND, 1));
            RunnerOnSecond = runner;
        } else {
            CountStealAttempt(*this, catcher, true);
            RecordRunOrSteal(0, 0, 1, runner);
            RecordFielding(POS_CATCHER, 1, 0, 0, 0);
            RecordFielding(CoveringFielder, 0, 1, 0, 0);
            ReportEvent(MakeEventCode(EVT_STEAL_SECOND, 2));
            RecordCaughtStealing(*this);
        }
        RunnerOnFirst = nullptr;
    } else {
        // The throw gets away and the runner goes on to third.
        CountStealAttempt(*this, catcher, false);
        RecordRunOrSteal(0, 1, 0, runner);
        RecordFielding(POS_CATCHER, 0, 0, 1, 0);
        ReportEvent(MakeEventCode(EVT_STEAL_SECOND, 1, 0, 0, 1));
        RunnerOnSecond = runner;
        runner->ReachedOnError = 1;
        RunnerOnFirst = nullptr;
        ++ErrorsOf(FieldingSide);
        ErrorOnPlay = true;
        // ErrorOnPlay stays set while the runner moves on and runs are credited, then clears
        // before the pitch counts.
        MoveRunnerFromSecond(1);
        CreditRuns(false);
        ErrorOnPlay = false;
        StealDecided = true;
    }
    AddStealPitch(*this);
    return true;
}

bool CGame::StealThird(bool doubleSteal) {
    if (RunnerOnThird || !RunnerOnSecond) return false;
    if (StealDecided && OffensiveTactic != TACTIC_HIT_AND_RUN) return false;
    if (doubleSteal && !RunnerOnFirst) return false;
    SetStealPitch(*this, RandomInt(100), 69);
    CPlayer* lead = RunnerOnSecond;
    CPlayer* trailing = doubleSteal ? RunnerOnFirst : nullptr;
    LastMovedRunner = lead;

    // The runner goes unless five times his speed is below the draw of 150, so speed 6 gives 30; a
    // hit and run or double steal forces the draw to -150.
    int c = RandomInt(150);
    if (OffensiveTactic == TACTIC_HIT_AND_RUN || doubleSteal) c = -150;
    if (5 * lead->Speed < c) {
        StealDecided = true;
        if (HumanOffense[BattingSide]) ReportEvent(MakeEventCode(EVT_STEAL_THIRD));
        AddStealPitch(*this);
        return HumanOffense[BattingSide];
    }

    CPlayer* catcher = GetFielder(POS_CATCHER);
    const CPlayer& arm = FielderOrBlank(POS_CATCHER);
    const int tens = doubleSteal ? 1 : 0;
    // A draw under 6 is a throw that gets away.
    if (RandomInt(100) >= 6) {
        if (RandomInt(100) < StealChance(*this, *lead, arm, 50)) {
            CountStealAttempt(*this, catcher, false);
            CountStolenBaseDirectly(*this, *lead);
            ReportEvent(MakeEventCode(EVT_STEAL_THIRD, 1, 0, tens));
            RunnerOnThird = lead;
            RunnerOnSecond = nullptr;
            if (trailing) {
                CountStolenBaseDirectly(*this, *trailing);
                RunnerOnSecond = trailing;
                RunnerOnFirst = nullptr;
            }
        } else {
            CountStealAttempt(*this, catcher, true);
            RecordRunOrSteal(0, 0, 1, lead);
            ReportEvent(MakeEventCode(EVT_STEAL_THIRD, 2, 0, tens));
            RecordFielding(POS_CATCHER, 1, 0, 0, 0);
            RecordFielding(POS_THIRD_BASE, 0, 1, 0, 0);
            RunnerOnSecond = nullptr;
            // Even when the lead runner is caught, the trailing runner takes second.
            if (trailing) {
                RunnerOnSecond = trailing;
                RunnerOnFirst = nullptr;
            }
            RecordCaughtStealing(*this);
        }
    } else {
        // The throw gets away: the lead runner scores.
        CountStealAttempt(*this, catcher, false);
        RecordRunOrSteal(0, 1, 0, lead);
        RecordFielding(POS_CATCHER, 0, 0, 1, 0);
        lead->ReachedOnError = 1;
        ReportEvent(MakeEventCode(EVT_STEAL_THIRD, 1, 0, 0, 1));
        // The lead runner scores unearned; listing him in ScoredRunners lets CreditRuns count him
        // while ErrorOnPlay is set, after the trailing runner takes second.
        lead->EarnedRunner = 0;
        ScoredRunners.push_back(lead);
        RunnerOnSecond = nullptr;
        ErrorOnPlay = true;
        ++ErrorsOf(FieldingSide);
        if (trailing) {
            RecordRunOrSteal(0, 1, 0, trailing);
            RunnerOnSecond = trailing;
            RunnerOnFirst = nullptr;
        }
        CreditRuns(false);
        ErrorOnPlay = false;
        StealDecided = true;
    }
    AddStealPitch(*this);
    return true;
}

bool CGame::HitAndRun() {
    StealDecided = false;
    if (!Batter) return false;
    const int r = RandomInt(100);
    // The batter makes contact, and nothing happens here, when the draw falls below five times his
    // average and strikeout ratings plus 10: ratings 8 and 6 give 80.
    if (r < 5 * Batter->BattingRatings[kAverage] + 5 * Batter->BattingRatings[kStrikeouts] + 10) return false;
    HitAndRunMissed = true;
    // With runners on second and third, the runner from third is tagged, the others move up a
    // base, and the missed pitch is a strike.
    if (RunnerOnSecond && RunnerOnThird) {
        // The runner from third is hung up and tagged.
        RecordFielding(POS_CATCHER, 0, 1, 0, 0);
        RecordFielding(POS_PITCHER, 1, 0, 0, 0);
        LastMovedRunner = RunnerOnThird;
        ReportEvent(MakeEventCode(EVT_HIT_AND_RUN_MISSED));
        RunnerOnThird = nullptr;
        RecordCaughtStealing(*this);
        MoveRunnerFromSecond(1);
        MoveRunnerFromFirst(1);
        AddToCount(0, 1);
        return true;
    }
    if (RunnerOnFirst && !RunnerOnSecond) {
        StealSecond();
        return true;
    }
    if (RunnerOnSecond && !RunnerOnFirst) {
        StealThird(false);
        return true;
    }
    if (RunnerOnFirst && RunnerOnSecond) {
        StealThird(true);
        return true;
    }
    // Any other base state makes no play, though HitAndRunMissed stays set.
    return false;
}

bool CGame::TryComputerPrePitchPlay(int kind) {
    // Kind 0 is a wild pitch, 1 a passed ball and 2 a balk; none happens with the bases empty,
    // three balls or no pitcher.
    if (AreBasesEmpty() || Balls == 3 || !Pitcher) return false;
    MatchupMemo.Compute(*Pitcher, 1, 0, &MatchupPark);
    const SplitPitchingLine& rates = Pitcher->SplitPitching;
    CPlayer* catcher = GetFielder(POS_CATCHER);

    // The count is simulated before the play with balls capped at 2, so the ball added for a wild
    // pitch or passed ball never makes four.
    auto buildCount = [this] {
        SimulateCount(PA_BALL_IN_PLAY);
        if (Balls == 3) Balls = 2;
        View->DrawLineScore(*this);
    };
    switch (kind) {
        case 0:
            // Seven wild pitches give 7 / 0.7 = 10, so the play happens only on draws of 500 that
            // are 10 or less.
            if (RoundToInt(rates.WildPitches / 0.7) < RandomInt(500)) return false;
            buildCount();
            RecordPitching(SPitchingEvent{.wp = 1});
            ReportEvent(MakeEventCode(EVT_WILD_PITCH));
            AddToCount(1, 0);
            break;
        case 1:
            // The catcher's passed-ball rating must reach a draw of 450.
            if (!catcher || catcher->PassedBalls < RandomInt(450)) return false;
            buildCount();
            if (!IsPostseason()) ++catcher->FieldingByPosition[POS_CATCHER].PassedBalls;
            ReportEvent(MakeEventCode(EVT_PASSED_BALL));
            AddToCount(1, 0);
            PitchBalls = Balls;
            PitchStrikes = Strikes;
            break;
        case 2:
            // Balks are set against a draw up to batters faced; max keeps the range at least 1 for
            // a pitcher who has faced no one.
            if (rates.Balks < RandomInt(std::max<int>(rates.BattersFaced, 1))) return false;
            buildCount();
            RecordPitching(SPitchingEvent{.bk = 1});
            ReportEvent(MakeEventCode(EVT_BALK));
            break;
        default: return false;
    }
    // Each of the three plays moves every runner one base and credits runs without an error.
    AdvanceAllRunners(1);
    CreditRuns(false);
    return true;
}
