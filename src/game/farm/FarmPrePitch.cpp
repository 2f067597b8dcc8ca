// Plays before the deciding pitch of a farm plate appearance (steals, the
// hit-and-run, wild pitches, passed balls, balks) and the bunts.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// The pitch a runner goes on: a strike 70 times in 100.
void DrawStealPitch(int& prePitchBalls, int& prePitchStrikes) {
    // Only one of the two counters is written, to 1; the other keeps whatever value the caller's
    // field already held.
    if (RandomInt(100) < 70)
        prePitchStrikes = 1;
    else
        prePitchBalls = 1;
}

} // namespace

// Does nothing and returns false unless first is occupied, second is open and no steal has been
// tried yet. A true result means the runner went and the play settled the base: safe, caught, or
// safe on a throwing error.
bool CMinorLeagueGame::PlayStealSecond() {
    if (RunnerOnSecond || !RunnerOnFirst || StealTried) return false;
    DrawStealPitch(PrePitchBalls, PrePitchStrikes);
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    // On the hit-and-run, d is -100, so the runner goes unless his go score below is itself under
    // -100.
    const int d = hitAndRun ? -100 : RandomInt(100) - 1;
    CPlayer* runner = RunnerOnFirst;
    // The runner goes when speed*15 + 3 - holding*5 is at least d. For example, Speed 3 against
    // HoldingRunners 2 gives 45+3-10 = 38, so he goes on any d up to 38.
    if (runner->Speed * 15 + 3 - CurrentPitcher->HoldingRunners * 5 < d) {
        // The runner stayed, so the drawn pitch counts as an ordinary ball or strike. StealTried
        // keeps a later call in this plate appearance from trying again.
        StealTried = true;
        Balls += PrePitchBalls;
        Strikes += PrePitchStrikes;
        return false;
    }
    const CPlayer* catcher = GetFielder(POS_CATCHER);
    const double pct = catcher ? catcher->FieldingPct[POS_CATCHER] : 0.0;
    // A clean throw needs a roll under the catcher's rounded fielding percentage minus 4; .980
    // gives a threshold of 94. With no catcher the threshold is -4. Any other roll is a throwing
    // error.
    if (RandomInt(100) < RoundToInt(pct * 100) - 4) {
        // The success threshold is StealingAbility*10 + 47 - CatcherArm*5. Ability 4 against arm 3
        // gives 40+47-15 = 72. Holding the runner lowers it to 62, and the hit-and-run lowers it
        // by another 15.
        int T = runner->StealingAbility * 10 + 47 - (catcher ? catcher->CatcherArm : 0) * 5;
        if (PitchingTactic == TACTIC_HOLD_RUNNER) T -= 10;
        if (hitAndRun) T -= 15;
        if (RandomInt(100) < T) {
            RecordRunOrSteal(runner, 0, 1, 0);
            RunnerOnSecond = runner;
            RunnerOnFirst = nullptr;
        } else {
            // The runner is taken off first before RecordRunnerOut, so the out is recorded with
            // the base already empty.
            RecordRunOrSteal(runner, 0, 0, 1);
            RunnerOnFirst = nullptr;
            RecordRunnerOut();
            if (Outs >= 3) KeepBatter = true;
        }
        return true;
    }
    // The throw gets away.
    RecordRunOrSteal(runner, 0, 1, 0);
    RecordFielding(POS_CATCHER, 1);
    ++Errors[FieldingSide];
    ErrorOnPlay = true;
    runner->ReachedOnError = 1;
    RunnerOnFirst = nullptr;
    RunnerOnSecond = runner;
    // The runner is placed on second before AdvanceFromSecond, so that call carries him one more
    // base on the wild throw.
    AdvanceFromSecond(1);
    // ErrorOnPlay is raised only around the advance and the crediting of runs, and is lowered
    // again right after.
    CreditRuns(false);
    ErrorOnPlay = false;
    StealTried = true;
    return true;
}

// For a double steal the runner on first must be present as well, or nothing happens and false is
// returned.
bool CMinorLeagueGame::PlayStealThird(bool doubleSteal) {
    if (RunnerOnThird || !RunnerOnSecond || StealTried || (doubleSteal && !RunnerOnFirst)) return false;
    DrawStealPitch(PrePitchBalls, PrePitchStrikes);
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    // Third is harder to reach than second: the go roll is out of 150 against Speed*5. Speed 4
    // gives 20, so the runner goes only on d up to 20, unless the hit-and-run forces d to -100.
    const int d = hitAndRun ? -100 : RandomInt(150);
    CPlayer* runner = RunnerOnSecond;
    if (runner->Speed * 5 < d) {
        StealTried = true;
        Balls += PrePitchBalls;
        Strikes += PrePitchStrikes;
        return false;
    }
    // On a double steal, moves the trailing runner from first to second with a stolen base. It is
    // called only after the lead runner has left second, so the base is free for him.
    auto trailerTakesSecond = [this, doubleSteal]() {
        if (!doubleSteal || !RunnerOnFirst) return;
        RecordRunOrSteal(RunnerOnFirst, 0, 1, 0);
        RunnerOnSecond = RunnerOnFirst;
        RunnerOnFirst = nullptr;
    };
    const CPlayer* catcher = GetFielder(POS_CATCHER);
    // About one try in twenty ends in a throwing error, and the lead runner comes all the way
    // home.
    if (RandomInt(100) - 1 < 5) {
        RecordRunOrSteal(runner, 0, 1, 0);
        RecordFielding(POS_CATCHER, 1);
        ++Errors[FieldingSide];
        ErrorOnPlay = true;
        runner->ReachedOnError = 1;
        RunnerOnSecond = nullptr;
        RunnerOnThird = runner;
        trailerTakesSecond();
        // The throw goes into left field and the runner comes home.
        if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = runner;
        RunnerOnThird = nullptr;
        CreditRuns(false);
        ErrorOnPlay = false;
        StealTried = true;
        Balls += PrePitchBalls;
        Strikes += PrePitchStrikes;
        return true;
    }
    // The threshold here starts at 50 rather than 47. Ability 4 against arm 3 gives 40+50-15 = 75,
    // before the hold-runner and hit-and-run reductions.
    int T = runner->StealingAbility * 10 + 50 - (catcher ? catcher->CatcherArm : 0) * 5;
    if (PitchingTactic == TACTIC_HOLD_RUNNER) T -= 10;
    if (hitAndRun) T -= 15;
    // Second is cleared before the roll so that the trailing runner can move up whether the lead
    // runner is safe or out.
    RunnerOnSecond = nullptr;
    if (RandomInt(100) < T) {
        RecordRunOrSteal(runner, 0, 1, 0);
        RunnerOnThird = runner;
        trailerTakesSecond();
    } else {
        RecordRunOrSteal(runner, 0, 0, 1);
        RecordRunnerOut();
        // On a double steal the trailer still takes second when the lead runner is thrown out.
        trailerTakesSecond();
        if (Outs >= 3) KeepBatter = true;
    }
    return true;
}

// Clearing StealTried first lets the steal calls below act even if a steal was already tried
// earlier in this plate appearance.
bool CMinorLeagueGame::PlayHitAndRun() {
    StealTried = false;
    // The batter makes contact, and no pre-pitch play happens, on a roll under BattingRatings[0]*5
    // + 10 + BattingRatings[4]*5. Ratings 5 and 4 give 25+10+20 = 55.
    if (RandomInt(100) < Batter->BattingRatings[0] * 5 + 10 + Batter->BattingRatings[4] * 5) return false;
    // The batter missed with a runner going from third, so that runner is out. If the inning goes
    // on, the runners on second and first move up, second first so the base ahead is empty.
    if (RunnerOnThird) {
        RunnerOnThird = nullptr;
        RecordRunnerOut();
        if (Outs >= 3) {
            KeepBatter = true;
        } else {
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
        }
        return true;
    }
    if (RunnerOnFirst && !RunnerOnSecond) {
        // The hit-and-run tactic makes the steal calls use d = -100, so the runner all but surely
        // goes. The result is true whatever the steal call returned.
        PlayStealSecond();
        return true;
    }
    if (RunnerOnSecond && !RunnerOnFirst) {
        PlayStealThird(false);
        return true;
    }
    if (RunnerOnFirst && RunnerOnSecond) {
        PlayStealThird(true);
        return true;
    }
    return false;
}

// Kind 0 draws from the pitcher's wild pitches, kind 1 from the catcher's passed balls, and any
// other kind from balks. With the bases empty none can happen.
bool CMinorLeagueGame::PlayLooseBall(int kind) {
    if (AreBasesEmpty()) return false;
    CPlayer& pitcher = *CurrentPitcher;
    // The pitcher's split line is computed first, because the rates below are read from
    // SplitPitching.
    matchups_.Compute(pitcher, true);
    const SplitPitchingLine& line = pitcher.SplitPitching;
    bool happens = false;
    if (kind == 0) {
        // Wild pitches are scaled by 1/0.7 and rounded before being compared to a roll out of 500;
        // 7 wild pitches give 10, so the roll must be at most 10.
        happens = RandomInt(500) <= RoundToInt(line.WildPitches / 0.7);
    } else if (kind == 1) {
        const CPlayer* catcher = GetFielder(POS_CATCHER);
        happens = RandomInt(450) <= (catcher ? catcher->PassedBalls : 0);
    } else {
        // Balks are drawn once per batter faced. The max with 1 keeps the range from being zero
        // for a pitcher who has faced no one.
        happens = RandomInt(std::max<int>(line.BattersFaced, 1)) <= line.Balks;
    }
    if (!happens) return false;
    DrawFinalCount(8);
    if (kind == 2) {
        // A balk adds only the pitches of the drawn count and records the balk. No ball is added.
        pitcher.PitchesThrown = static_cast<std::uint16_t>(pitcher.PitchesThrown + Balls + Strikes);
        RecordPitchingEvent(&pitcher, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    } else {
        // A count of three balls is first cut back to two, so the loose pitch leaves it at three
        // balls: 3-1 becomes 2-1 and then 3-1, never a walk.
        if (Balls == 3) Balls = 2;
        // Only a wild pitch goes on the pitcher's line; a passed ball changes the count but
        // records nothing on him.
        if (kind == 0) RecordPitchingEvent(&pitcher, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        ++Balls;
        // The extra 1 is the loose pitch itself, which is counted after the ball is added.
        pitcher.PitchesThrown = static_cast<std::uint16_t>(pitcher.PitchesThrown + Balls + Strikes + 1);
    }
    PrePitchBalls = Balls;
    PrePitchStrikes = Strikes;
    // Every runner moves up one base, third first and then second and first, so each runner lands
    // on a base just emptied.
    ScoreFromThird();
    AdvanceFromSecond(1);
    AdvanceFromFirst(1);
    CreditRuns(false);
    return true;
}

// Kind 0 is a sacrifice, kind 1 is a bunt for a hit, and any other kind is a squeeze. Each kind
// returns true, including a bunt fouled off to two strikes.
bool CMinorLeagueGame::PlayBunt(int kind) {
    if (Balls == 0 && Strikes == 0) {
        Balls = RandomInt(2) - 1;
        Strikes = RandomInt(2) - 1;
    }
    CPlayer& pitcher = *CurrentPitcher;
    pitcher.PitchesThrown = static_cast<std::uint16_t>(pitcher.PitchesThrown + Balls + Strikes);
    // The corners are treated as playing back unless the defense is set to corners in or infield
    // in.
    const bool cornersBack = DefensiveAlignment != TACTIC_CORNERS_IN && DefensiveAlignment != TACTIC_INFIELD_IN;
    auto rangeOf = [this](int position) {
        // GetFielder falls back to the pitcher for an empty position, so an empty position is read
        // from the pitcher's range there. With no fielder at all the range is 0.
        const CPlayer* f = GetFielder(position);
        return f ? f->FieldingRange[position] : 0;
    };
    // A bunt attempt that is fouled off ends the pre-pitch play at two strikes, with no out and no
    // runner moving.
    auto twoFouls = [this]() {
        PrePitchStrikes = 2;
        Strikes = 2;
        PrePitchPlayDone = true;
    };

    if (kind == 0) {
        const int x = RandomInt(100);
        // For the sacrifice, the ball goes to the catcher, the pitcher, third base or first base,
        // in that order of the thresholds, with the pitcher taking the largest share.
        const int fielder = x < 20 ? POS_CATCHER : x <= 59 ? POS_PITCHER : x <= 84 ? POS_THIRD_BASE : POS_FIRST_BASE;
        const int r = RandomInt(100);
        // T decides whether the runners are moved up. SacrificeBunt 3 against a fielder's range of
        // 4 gives 15+75-12 = 78; with runners on first and second it drops to 63.
        int T = Batter->SacrificeBunt * 5 + 75 - rangeOf(fielder) * 3;
        if (RunnerOnFirst && RunnerOnSecond) T -= 15;
        int S = Batter->Speed * 2;
        if (cornersBack && (fielder == POS_THIRD_BASE || fielder == POS_FIRST_BASE)) {
            T += 10;
            S += 5;
        }
        // The bunt is put in play on a roll up to SacrificeBunt*8 + 30, which is 54 for a rating
        // of 3. Otherwise it is fouled off.
        if (Batter->SacrificeBunt * 8 + 30 < RandomInt(100)) {
            twoFouls();
            return true;
        }
        // The lead runner is forced out and the batter takes first. With a runner only on first,
        // the batter simply replaces him.
        if (T < r) {
            // The lead runner is forced.
            if (RunnerOnSecond && RunnerOnFirst) {
                RunnerOnSecond = RunnerOnFirst;
            } else if (RunnerOnSecond) {
                RunnerOnSecond = nullptr;
            }
            RunnerOnFirst = Batter;
            RecordOut();
        } else {
            // The same roll r that was tested against T is now tested against S. The batter beats
            // the throw for a single only if r is above S, which is twice his speed plus 5 when a
            // corner fielded the ball while playing back.
            const bool sacrifice = S <= r;
            // Runners move only into open bases: second goes to third only if third is empty, and
            // then first goes to second only if second is now empty.
            if (RunnerOnSecond && !RunnerOnThird) {
                RunnerOnThird = RunnerOnSecond;
                RunnerOnSecond = nullptr;
            }
            if (RunnerOnFirst && !RunnerOnSecond) {
                RunnerOnSecond = RunnerOnFirst;
                RunnerOnFirst = nullptr;
            }
            if (sacrifice) {
                // A sacrifice counts as a plate appearance and a sacrifice hit but not an at-bat.
                // The out is added to Outs directly, rather than through RecordOut.
                ++Outs;
                RecordBattingEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
                RecordPitchingEvent(&pitcher, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            } else {
                RunnerOnFirst = Batter;
                ++Hits[BattingSide];
                RecordBattingEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                RecordPitchingEvent(&pitcher, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            }
        }
        CreditRuns(false);
        return true;
    }

    if (kind == 1) {
        const int x = RandomInt(100);
        // On a bunt for a hit, third base takes the largest share of the balls fielded and the
        // pitcher a smaller one than on a sacrifice.
        const int fielder = x < 20 ? POS_CATCHER : x <= 39 ? POS_PITCHER : x <= 84 ? POS_THIRD_BASE : POS_FIRST_BASE;
        const int r = RandomInt(100);
        // BuntForHit 4 against a range of 3 gives 20+10-9 = 21, or 41 when a corner playing back
        // fields it.
        int T = Batter->BuntForHit * 5 + 10 - rangeOf(fielder) * 3;
        if (cornersBack && (fielder == POS_THIRD_BASE || fielder == POS_FIRST_BASE)) T += 20;
        // Whether the ball is put in play rests on the sacrifice rating, at 7 per point here
        // rather than 8.
        if (Batter->SacrificeBunt * 7 + 30 < RandomInt(100)) {
            twoFouls();
            return true;
        }
        if (T < r) {
            RecordOut();
            // After the batter is out, a runner on first still moves up unless that out ended the
            // inning.
            if (Outs < 3) AdvanceFromFirst(1);
        } else {
            ++Hits[BattingSide];
            RecordBattingEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            RecordPitchingEvent(&pitcher, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            // The runner on first moves before the batter is placed there, so first is empty when
            // the batter arrives.
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
        }
        CreditRuns(false);
        return true;
    }

    // Squeeze.
    if (!RunnerOnThird) {
        // Nobody to squeeze home: the batter swings away after all.
        return true;
    }
    const int x = RandomInt(100);
    // On a squeeze, the catcher never fields the ball: it goes to the pitcher, third base or first
    // base.
    const int fielder = x < 20 ? POS_PITCHER : x <= 64 ? POS_THIRD_BASE : POS_FIRST_BASE;
    const int r = RandomInt(100);
    // T is the chance that everyone is safe. A runner with Speed 4, a batter with SacrificeBunt 3
    // and a fielder with range 3 give 12+70+12-9 = 85.
    int T = RunnerOnThird->Speed * 3 + 70 + Batter->SacrificeBunt * 4 - rangeOf(fielder) * 3;
    // T is cut by 15 when the corners are in, when the infield is in and a corner fields the ball,
    // or when the pitcher fields it.
    if (DefensiveAlignment == TACTIC_CORNERS_IN ||
        (DefensiveAlignment == TACTIC_INFIELD_IN && (fielder == POS_THIRD_BASE || fielder == POS_FIRST_BASE)) ||
        fielder == POS_PITCHER)
        T -= 15;
    // The runner from third is out at home. If the inning goes on, the other runners move up and
    // the batter reaches first.
    auto runnerOut = [this]() {
        RunnerOnThird = nullptr;
        RecordOut();
        if (Outs < 3) {
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
        }
    };
    // A single roll r settles both tests. It must be above SacrificeBunt*7 + 30 (51 for a rating
    // of 3) and also no more than T; with T at 85, only rolls from 52 to 85 score the run with a
    // hit.
    if (Batter->SacrificeBunt * 7 + 30 < r) {
        if (T < r) {
            runnerOut();
        } else {
            ++Hits[BattingSide];
            RecordBattingEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            RecordPitchingEvent(&pitcher, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            // The runner from third is home before anyone moves.
            CPlayer* fromThird = RunnerOnThird;
            RunnerOnThird = nullptr;
            if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = fromThird;
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
            // A runner who reached third from second on this play also scores, and is queued after
            // the first one.
            if (RunnerOnThird) {
                if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnThird;
                RunnerOnThird = nullptr;
            }
        }
    } else {
        runnerOut();
    }
    CreditRuns(false);
    return true;
}
