// Carrying out a drawn outcome in a farm game: bunts, the count and the
// pitch count, the handler of the outcome, free bases, the runs of the play
// and the hit; the base-running primitives every play rests on; the hit and
// strikeout handlers and the runners' extra-base attempts.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Turns a fielding rating into a catch threshold that callers compare with a random roll: 5 gives
// 85, 4 gives 42, and anything lower gives 0, so only the top two ratings can ever take a hit
// away.
int CatchChance(int rating) { return rating == 5 ? 85 : rating == 4 ? 42 : 0; }

} // namespace

// ---- Base running ----

void CMinorLeagueGame::ScoreFromThird() {
    if (!RunnerOnThird) return;
    // In a last inning nobody scores once the winning run is in.
    const int pending = ScoredCount - CreditedCount;
    if (Inning >= 9 && BattingSide == 1 && Runs[1] + pending > Runs[0]) return;
    // ScoredRuns is a fixed-size buffer, so the append is bounded by its size; RunnerOnThird is
    // cleared below whether or not the runner was appended.
    if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnThird;
    RunnerOnThird = nullptr;
}

void CMinorLeagueGame::AdvanceFromSecond(int bases) {
    if (!RunnerOnSecond) return;
    // One base moves this runner to third, so third is emptied first. Any other count sends him
    // home after the runner on third has scored, which keeps ScoredRuns in the order the runners
    // crossed the plate.
    if (bases == 1) {
        ScoreFromThird();
        RunnerOnThird = RunnerOnSecond;
    } else {
        if (RunnerOnThird) ScoreFromThird();
        if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnSecond;
    }
    RunnerOnSecond = nullptr;
}

void CMinorLeagueGame::AdvanceFromFirst(int bases) {
    if (!RunnerOnFirst) return;
    // Lead runners are moved before this one is written into their slot, so nobody is overwritten.
    // Example: runners on first and second with bases == 1 give second to third, then first to
    // second.
    if (bases == 1) {
        if (RunnerOnSecond) AdvanceFromSecond(1);
        RunnerOnSecond = RunnerOnFirst;
    } else if (bases == 2) {
        if (RunnerOnThird) ScoreFromThird();
        if (RunnerOnSecond) AdvanceFromSecond(2);
        RunnerOnThird = RunnerOnFirst;
    } else {
        // Three or more bases clear the whole field ahead of the runner; ScoreFromThird and
        // AdvanceFromSecond return at once on an empty base.
        ScoreFromThird();
        AdvanceFromSecond(2);
        if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnFirst;
    }
    RunnerOnFirst = nullptr;
}

void CMinorLeagueGame::CreditRuns(bool withRbi) {
    // Only runs between CreditedCount and ScoredCount are new, so calling this again in the same
    // play adds nothing twice.
    const int n = ScoredCount - CreditedCount;
    if (n <= 0) return;
    Runs[BattingSide] += n;
    RunsByInning[LineScoreRow(Inning)][BattingSide] += n;
    for (; CreditedCount < ScoredCount; ++CreditedCount) {
        CPlayer* runner = ScoredRuns[static_cast<std::size_t>(CreditedCount)];
        // A run counts as scored on the play unless an error that is not a two-out error was made.
        if (!ErrorOnPlay || TwoOutError) RunScoredOnPlay = true;
        RecordRunOrSteal(runner, 1, 0, 0);
        // The RBI is withheld when the play had an error, unless it was a two-out error, or when
        // NoRbiOnPlay is set.
        const bool rbi = withRbi && !((ErrorOnPlay && !TwoOutError) || NoRbiOnPlay);
        if (rbi) RecordBattingEvent(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        // A run is earned only if the play had no error of either kind and the runner did not
        // reach on an error; it is charged to the runner's ResponsiblePitcher, and no pitcher
        // entry is written when that is null.
        const bool earned = !TwoOutError && !ErrorOnPlay && !runner->ReachedOnError;
        if (runner->ResponsiblePitcher)
            RecordPitchingEvent(runner->ResponsiblePitcher, 0, 0, 0, 0, 0, 0, 0, 1, earned ? 1 : 0, 0, 0, 0, 0, 0);
    }
}

void CMinorLeagueGame::Convert(int outcome, int fielder, int spot, int air, int fromDouble) {
    // Convert only stores the replacement play. ApplyOutcome sees ConversionPending after the
    // first handler returns and runs the handler again, and that handler reads the stored fielder,
    // spot and air flag in place of rolling new ones.
    ConversionPending = true;
    PendingOutcome = outcome;
    PendingFielder = fielder;
    PendingSpot = spot;
    PendingAirBall = air;
    PendingFromDouble = fromDouble;
}

// ---- Dispatch ----

void CMinorLeagueGame::ApplyOutcome(int outcome) {
    Outcome = outcome;
    if (OffensiveTactic == TACTIC_BUNT) {
        // Fewer than two outs with runners on first and/or second and third empty, or runners on
        // the corners only, gives a sacrifice bunt (mode 0). Bases empty or two outs gives mode 1.
        // Any other base state, such as second and third with one out, drops the bunt and draws a
        // new outcome.
        const bool lessThanTwo = Outs < 2;
        if ((!RunnerOnThird && (RunnerOnFirst || RunnerOnSecond) && lessThanTwo) ||
            (RunnerOnFirst && RunnerOnThird && !RunnerOnSecond && lessThanTwo)) {
            PlayBunt(0);
            return;
        }
        if (AreBasesEmpty() || Outs == 2) {
            PlayBunt(1);
            return;
        }
        Outcome = DrawPlateAppearanceOutcome();
    }
    // The count is drawn before the squeeze check, so a squeeze returns before any pitches are
    // added to the pitcher.
    DrawFinalCount(Outcome);
    if (OffensiveTactic == TACTIC_SQUEEZE) {
        PlayBunt(2);
        return;
    }
    // An intentional walk adds three balls plus any drawn strikes to the pitch count. The final
    // pitch is added separately after the handlers, so a 3-2 count becomes six pitches.
    if (PitchingTactic == TACTIC_INTENTIONAL_WALK) Balls = 3;
    CPlayer& pitcher = *CurrentPitcher;
    pitcher.PitchesThrown = static_cast<std::uint16_t>(pitcher.PitchesThrown + Balls + Strikes);

    switch (Outcome) {
        case PA_SINGLE: PlaySingle(); break;
        case PA_DOUBLE: PlayDouble(); break;
        case PA_TRIPLE: PlayTriple(); break;
        case PA_HOME_RUN: PlayHomeRun(); break;
        case PA_BALL_IN_PLAY: PlayBallInPlay(); break;
        default: break;
    }
    // The second dispatch replays a converted play. A single or double goes back to its own
    // handler, and any other pending outcome becomes a ball in play.
    if (ConversionPending) {
        Outcome = PendingOutcome;
        switch (Outcome) {
            case PA_SINGLE: PlaySingle(); break;
            case PA_DOUBLE: PlayDouble(); break;
            default: PlayBallInPlay(); break;
        }
    }
    // LastOutcome is saved after any conversion, so it holds the outcome that was actually played.
    LastOutcome = Outcome;
    ++pitcher.PitchesThrown;

    switch (Outcome) {
        case PA_WALK:
        case PA_HIT_BY_PITCH: {
            const bool walk = Outcome == PA_WALK;
            // Only forced runners move: AdvanceFromFirst does nothing when first is empty, so a
            // lone runner on second or third stays put.
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
            RecordBattingEvent(1, 0, 0, 0, 0, 0, 0, 0, walk, 0, !walk, 0, 0);
            RecordPitchingEvent(&pitcher, 1, 0, 0, 0, 0, 0, 0, 0, 0, walk, 0, !walk, 0, 0);
            break;
        }
        case PA_CATCHER_INTERFERENCE:
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
            // The batter is marked as reaching on an error and ErrorOnPlay is set, so a run forced
            // in by catcher interference is unearned and, through CreditRuns, carries no RBI.
            Batter->ReachedOnError = 1;
            ErrorOnPlay = true;
            RecordBattingEvent(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            RecordPitchingEvent(&pitcher, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            RecordFielding(POS_CATCHER, 1);
            break;
        default: break;
    }
    // Runs are credited once, after every handler and base award has placed its runners, so all
    // runs of the play share the same error and RBI flags.
    CreditRuns(true);
    if (Outcome == PA_STRIKEOUT) PlayStrikeout();

    // A single is skipped when HitAlreadyCounted is set, which only PlayBatterThrownOut(1) does.
    // The flag is cleared below so it never carries into the next plate appearance.
    const bool hit = (Outcome == PA_SINGLE && !HitAlreadyCounted) || Outcome == PA_DOUBLE || Outcome == PA_TRIPLE ||
                     Outcome == PA_HOME_RUN;
    if (hit) {
        ++Hits[BattingSide];
        const int s = Outcome == PA_SINGLE, d = Outcome == PA_DOUBLE, t = Outcome == PA_TRIPLE,
                  h = Outcome == PA_HOME_RUN;
        RecordBattingEvent(1, 1, 1, s, d, t, h, 0, 0, 0, 0, 0, 0);
        RecordPitchingEvent(&pitcher, 1, 1, 0, 1, d, t, h, 0, 0, 0, 0, 0, 0, 0);
    }
    HitAlreadyCounted = false;
}

// ---- Hits ----

void CMinorLeagueGame::PlaySingle() {
    // FlyDepth defaults to 2 for a single. SendRunnerFromThird reads it only on flies, and the
    // outfield branch overwrites it.
    FlyDepth = 2;
    int r = RandomInt(100);
    // A converted single skips the roll: an air ball forces the outfield branch (55), and a
    // grounder forces the infield branch (1).
    if (ConversionPending) r = PendingAirBall ? 55 : 1;
    const bool lefty = !BatsFromRight;

    if (r < 55) {
        // Through the infield.
        int fielderPos = 0;
        if (ConversionPending) {
            fielderPos = PendingFielder;
            GroundSpot = PendingSpot;
        } else {
            const int g = RandomInt(100);
            const int spotsLeft[5] = {9, 7, 5, 3, 1};
            const int spotsRight[5] = {1, 3, 5, 7, 9};
            // The roll g picks a band (under 5, up to 44, up to 74, up to 94, otherwise), and the
            // band picks a spot mirrored for the batter's side. Example: g = 50 for a right-handed
            // batter gives band 2 and spot 5, which a coin flip gives to second base or shortstop.
            const int band = g < 5 ? 0 : g <= 44 ? 1 : g <= 74 ? 2 : g <= 94 ? 3 : 4;
            GroundSpot = lefty ? spotsLeft[band] : spotsRight[band];
            switch (GroundSpot) {
                case 1: fielderPos = POS_THIRD_BASE; break;
                case 3: fielderPos = RandomInt(100) < 60 ? POS_SHORTSTOP : POS_THIRD_BASE; break;
                case 5: fielderPos = CoinFlip() ? POS_SECOND_BASE : POS_SHORTSTOP; break;
                case 7: fielderPos = RandomInt(100) < 60 ? POS_SECOND_BASE : POS_FIRST_BASE; break;
                default: fielderPos = POS_FIRST_BASE; break;
            }
            const CPlayer* f = GetFielder(fielderPos);
            // The fielder's actual GamePosition is used when a player is found, so the rating and
            // any conversion refer to where that player is playing.
            BallFielder = f ? f->GamePosition : fielderPos;
            const int chance = f ? CatchChance(GetFieldingRating(*f, BallFielder)) : 0;
            // With guard-the-lines alignment, every grounder at spot 1 or 9 becomes a ball in
            // play, whatever the roll.
            if (RandomInt(500) + 1 <= chance || (DefensiveAlignment == TACTIC_GUARD_LINES && (GroundSpot == 1 || GroundSpot == 9))) {
                Convert(PA_BALL_IN_PLAY, BallFielder, GroundSpot, 0);
                return;
            }
        }
        BallFielder = fielderPos;
        BallType = 1;
        const CPlayer* f = GetFielder(BallFielder);
        const bool firstBaseman = f && f->GamePosition == POS_FIRST_BASE;
        // An infield hit needs a roll at most Speed * 7 + 5 (26 for speed 3) and is never given
        // when the first baseman fields the ball.
        const bool infieldHit = RandomInt(200) <= Batter->Speed * 7 + 5 && !firstBaseman;
        if (infieldHit)
            BallCode = CoinFlip() ? RandomInt(4) + 3 : RandomInt(4) + 7;
        else
            BallCode = RandomInt(4) + 3;
        const int outfielder = GroundSpot == 5 ? POS_CENTER_FIELD : GroundSpot < 5 ? POS_LEFT_FIELD : POS_RIGHT_FIELD;
        // The infield single moves every runner exactly one base and puts the batter on first. An
        // infield hit stops here, and the extra-base chances below apply only to balls reaching
        // the outfield.
        ScoreFromThird();
        AdvanceFromSecond(1);
        AdvanceFromFirst(1);
        RunnerOnFirst = Batter;
        if (infieldHit) return;
        // After the one-base advance, the runner on third is the one who started on second. He
        // scores on a hit-and-run, on a two-out full count, or with two outs when his speed is
        // above 3.
        if (OffensiveTactic == TACTIC_HIT_AND_RUN) ScoreFromThird();
        if (Outs == 2 && Balls == 3 && Strikes == 2) ScoreFromThird();
        if (Outs == 2 && RunnerOnThird && RunnerOnThird->Speed > 3) ScoreFromThird();
        // Any runner left on third who has two outs or speed above 3 is sent home on a coin flip,
        // against a throw from the outfielder chosen by ground spot.
        if (RunnerOnThird && (Outs == 2 || RunnerOnThird->Speed > 3) && CoinFlip()) {
            BallFielder = outfielder;
            SendRunnerFromThird(false);
            return;
        }
        if (OffensiveTactic == TACTIC_HIT_AND_RUN) {
            AdvanceFromSecond(1);
        } else if ((GroundSpot == 1 || GroundSpot == 9) && CoinFlip()) {
            BallFielder = outfielder;
            SendRunnerFromThird(false);
        } else if ((GroundSpot == 7 || GroundSpot == 9) && RunnerOnSecond && RunnerOnSecond->Speed > 3) {
            BallFielder = outfielder;
            SendRunnerFromSecond(false);
        }
        return;
    }

    // To the outfield.
    int outfielder = 0;
    if (ConversionPending) {
        outfielder = PendingFielder;
        AirSpot = PendingSpot;
    } else {
        // Bands split d at 3 and 7. A right-handed batter goes to left, center, right in that
        // order, and the order is mirrored for a left-handed one. Each outfielder then maps the
        // second roll to a spot in his own zone.
        const int d = RandomInt(10) - 1;
        const int band = d <= 3 ? 0 : d <= 7 ? 1 : 2;
        const int left[3] = {POS_RIGHT_FIELD, POS_CENTER_FIELD, POS_LEFT_FIELD};
        const int right[3] = {POS_LEFT_FIELD, POS_CENTER_FIELD, POS_RIGHT_FIELD};
        outfielder = lefty ? left[band] : right[band];
        const int e = RandomInt(10) - 1;
        if (outfielder == POS_LEFT_FIELD)
            AirSpot = e <= 2 ? 1 : e <= 4 ? 2 : e <= 7 ? 3 : 8;
        else if (outfielder == POS_CENTER_FIELD)
            AirSpot = e <= 1 ? 8 : e <= 3 ? 3 : e <= 5 ? 4 : e <= 7 ? 5 : 9;
        else
            AirSpot = e <= 2 ? 7 : e <= 4 ? 5 : e <= 7 ? 6 : 9;
    }
    BallFielder = outfielder;
    const CPlayer* of = GetFielder(outfielder);
    if (!ConversionPending) {
        int chance = of ? CatchChance(GetFieldingRating(*of, outfielder)) : 0;
        // The spot scales the catch threshold: spot 8 by 0.8, spot 7 by 1.15 and spot 9 by 1.3.
        // Example: rating 5 at spot 7 gives 85 * 1.15 = 97.75, rounded to 98.
        if (AirSpot == 8) chance = RoundToInt(chance * 0.8);
        if (AirSpot == 7) chance = RoundToInt(chance * 1.15);
        if (AirSpot == 9) chance = RoundToInt(chance * 1.3);
        if (RandomInt(500) <= chance) {
            Convert(PA_BALL_IN_PLAY, of ? of->GamePosition : outfielder, AirSpot, 1);
            return;
        }
    }
    BallType = 2;
    FlyDepth = RandomInt(2);
    const int arm = of ? of->OutfieldArm : 0;
    const int d = RandomInt(1000);
    // A rare play throws a slow batter out at first on a single from spot 6 or 7 by an arm rated
    // 5. Kind 1 keeps the hit off the stats, and the batter is never put on base, but the runners
    // still move up one base if the inning goes on.
    if (Batter->Speed < 3 && arm == 5 && (AirSpot == 6 || AirSpot == 7) && RandomInt(1000) == 1) {
        PlayBatterThrownOut(1);
        if (Outs < 3) {
            ScoreFromThird();
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
        }
        return;
    }
    // This throws the batter out trying to stretch the hit while first is empty. Only the runner
    // on second moves, and he scores on the play.
    if (d < arm * 20 && (AirSpot == 1 || AirSpot > 6) && BallCode == 9 && !RunnerOnFirst) {
        PlayBatterThrownOut(2);
        AdvanceFromSecond(2);
        return;
    }
    ScoreFromThird();
    AdvanceFromSecond(1);
    AdvanceFromFirst(1);
    RunnerOnFirst = Batter;
    // On a hit-and-run the runner now on third scores, and the runner from first continues to
    // third.
    if (OffensiveTactic == TACTIC_HIT_AND_RUN) {
        ScoreFromThird();
        AdvanceFromSecond(1);
        return;
    }
    if (RunnerOnThird && (CoinFlip() || RunnerOnThird->Speed > 2) && (BallCode == 9 || Outs == 2 || CoinFlip())) {
        SendRunnerFromThird(false);
        return;
    }
    // SendRunnerFromSecond returns on an empty second base, so the two-out clause only matters
    // when a runner is there.
    if ((RunnerOnSecond && AirSpot > 4 && AirSpot != 8 && (Outs == 2 || RunnerOnSecond->Speed > 2)) ||
        (Outs == 2 && BallCode != 9))
        SendRunnerFromSecond(false);
}

void CMinorLeagueGame::PlayDouble() {
    int r = RandomInt(100);
    if (ConversionPending) r = PendingAirBall ? 1 : 71;
    const bool lefty = !BatsFromRight;
    // finish returns false when the batter is thrown out stretching; all runners score in that
    // case. Otherwise it returns true: the runner from second scores, the runner from first scores
    // with two outs or on a hit-and-run and otherwise stops at third, and the batter takes second.
    auto finish = [this](int limit) {
        const int d = RandomInt(1000);
        if (d < limit) {
            PlayBatterThrownOut(3);
            ScoreFromThird();
            AdvanceFromSecond(2);
            AdvanceFromFirst(3);
            return false;
        }
        FlyDepth = 3;
        ScoreFromThird();
        AdvanceFromSecond(2);
        if (Outs == 2 || OffensiveTactic == TACTIC_HIT_AND_RUN)
            AdvanceFromFirst(3);
        else
            AdvanceFromFirst(2);
        RunnerOnSecond = Batter;
        return true;
    };

    // A converted double skips the roll: an air ball forces the gap branch (r = 1), and a grounder
    // forces the line branch (r = 71).
    if (r < 70) {
        int fielderPos = 0;
        if (ConversionPending) {
            fielderPos = PendingFielder;
            AirSpot = PendingSpot;
            FlyDepth = 3;
        } else {
            const int a = RandomInt(100);
            const int spotsLeft[8] = {7, 9, 8, 5, 1, 4, 6, 2};
            const int spotsRight[8] = {1, 8, 9, 3, 7, 4, 2, 6};
            // The roll a splits into eight uneven bands that index the spot tables. Example: a =
            // 40 for a right-handed batter gives band 1 and spot 8, which a coin flip gives to
            // center or left.
            const int band = a < 30 ? 0 : a <= 64 ? 1 : a <= 74 ? 2 : a <= 79 ? 3 : a <= 84 ? 4 : a <= 91 ? 5 : a <= 96 ? 6 : 7;
            AirSpot = lefty ? spotsLeft[band] : spotsRight[band];
            const bool coin = CoinFlip();
            switch (AirSpot) {
                case 1: fielderPos = POS_LEFT_FIELD; BallCode = coin ? 9 : RandomInt(2) + 1; FlyDepth = 0; break;
                case 2: fielderPos = POS_LEFT_FIELD; BallCode = RandomInt(2) + 3; FlyDepth = 3; break;
                case 3: fielderPos = coin ? POS_CENTER_FIELD : POS_LEFT_FIELD; BallCode = CoinFlip() ? 9 : RandomInt(2) + 1; FlyDepth = CoinFlip() ? 0 : 3; break;
                case 4: fielderPos = POS_CENTER_FIELD; BallCode = RandomInt(2) + 2; FlyDepth = 3; break;
                case 5:
                case 6: fielderPos = POS_RIGHT_FIELD; BallCode = RandomInt(2) + 2; FlyDepth = 3; break;
                case 7: fielderPos = POS_RIGHT_FIELD; BallCode = coin ? 9 : RandomInt(2) + 1; FlyDepth = 0; break;
                case 8: fielderPos = coin ? POS_CENTER_FIELD : POS_LEFT_FIELD; BallCode = CoinFlip() ? 9 : RandomInt(2) + 1; FlyDepth = CoinFlip() ? 0 : 3; break;
                default: fielderPos = coin ? POS_CENTER_FIELD : POS_RIGHT_FIELD; BallCode = CoinFlip() ? 9 : RandomInt(2) + 2; FlyDepth = CoinFlip() ? 0 : 3; break;
            }
            const CPlayer* of = GetFielder(fielderPos);
            const int rating = of ? GetFieldingRating(*of, of->GamePosition) : 0;
            // A double is harder to catch than a single: 55 or 22 for ratings 5 or 4. The
            // threshold is scaled by 1.2 in left field and 1.4 in right, so 55 in right becomes
            // 77.
            int chance = rating == 5 ? 55 : rating == 4 ? 22 : 0;
            if (fielderPos == POS_LEFT_FIELD) chance = RoundToInt(chance * 1.2);
            if (fielderPos == POS_RIGHT_FIELD) chance = RoundToInt(chance * 1.4);
            if (RandomInt(500) + 1 <= chance) {
                Convert(PA_BALL_IN_PLAY, of ? of->GamePosition : fielderPos, AirSpot, 1, 1);
                return;
            }
        }
        BallFielder = fielderPos;
        BallType = RandomInt(2) + 1;
        const CPlayer* of = GetFielder(fielderPos);
        // Each arm point adds 10 to the out-stretching threshold, and the corner outfielders get
        // 10 more; arm 3 in left gives 40 out of the 1000 roll.
        int limit = (of ? of->OutfieldArm : 0) * 10;
        if (fielderPos == POS_RIGHT_FIELD || fielderPos == POS_LEFT_FIELD) limit += 10;
        // After finish, the runner on third is the one who started on first, so this may send him
        // home on a coin flip.
        if (finish(limit) && RunnerOnThird && CoinFlip()) SendRunnerFromThird(false);
        return;
    }

    // Down a line.
    bool thirdBaseLine = false;
    if (ConversionPending)
        thirdBaseLine = PendingFielder == POS_THIRD_BASE;
    else {
        const int x = RandomInt(10);
        // A left-handed batter goes down the third-base line only when x is below 2, and a
        // right-handed batter only when x is 2 or more.
        thirdBaseLine = (lefty && x < 2) || (!lefty && x >= 2);
    }
    GroundSpot = thirdBaseLine ? 1 : 9;
    BallCode = RandomInt(4) + 3;
    BallFielder = thirdBaseLine ? POS_LEFT_FIELD : POS_RIGHT_FIELD;
    if (!ConversionPending) {
        const CPlayer* corner = GetFielder(thirdBaseLine ? POS_THIRD_BASE : POS_FIRST_BASE);
        const int chance = corner ? CatchChance(GetFieldingRating(*corner, BallFielder)) : 0;
        // With guard-the-lines alignment, every line double becomes a ball in play fielded by the
        // corner infielder.
        if (RandomInt(400) <= chance || DefensiveAlignment == TACTIC_GUARD_LINES) {
            const int cornerPos = thirdBaseLine ? POS_THIRD_BASE : POS_FIRST_BASE;
            Convert(PA_BALL_IN_PLAY, corner ? static_cast<int>(corner->GamePosition) : cornerPos, GroundSpot, 0);
            return;
        }
    }
    const CPlayer* of = GetFielder(BallFielder);
    const int arm = of ? of->OutfieldArm : 0;
    // Throws from left field (third-base line) subtract 10 and those from right field add 10. Arm
    // 4 gives 50 or 70.
    int limit = arm * 15 + (thirdBaseLine ? -10 : 10);
    // The send home is rarer the stronger the arm: RandomInt(5) must be at least the arm, and a
    // runner with speed 2 or less also needs a coin flip.
    if (finish(limit) && RunnerOnThird && RandomInt(5) >= arm && (RunnerOnThird->Speed > 2 || CoinFlip()))
        SendRunnerFromThird(false);
}

void CMinorLeagueGame::PlayTriple() {
    // Runners are cleared from third backward, so each base is empty before the trailing runner
    // moves into or past it.
    ScoreFromThird();
    AdvanceFromSecond(2);
    AdvanceFromFirst(3);
    RunnerOnThird = Batter;
}

void CMinorLeagueGame::PlayHomeRun() {
    ScoreFromThird();
    AdvanceFromSecond(2);
    AdvanceFromFirst(3);
    // The batter is appended after the runners, so he is credited last in CreditRuns.
    if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = Batter;
}

void CMinorLeagueGame::PlayStrikeout() {
    // A rare dropped third strike that gets away is allowed only with first and third empty and
    // fewer than three balls. No out and no strikeout is recorded, and a runner on second moves to
    // third.
    if (RandomInt(900) == 1 && !RunnerOnFirst && !RunnerOnThird && Balls < 3) {
        // The third strike gets away.
        AdvanceFromSecond(1);
        RunnerOnFirst = Batter;
        return;
    }
    // The second rare case writes the same pitcher entry as RecordRunnerOut and nothing for the
    // batter, so it is not recorded as a strikeout.
    if (RandomInt(500) == 1 && Outs < 2 && !RunnerOnFirst && !RunnerOnThird && Balls < 3) {
        // Dropped, and the batter thrown out at first.
        ++Outs;
        RecordPitchingEvent(CurrentPitcher, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return;
    }
    RecordBattingEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    RecordPitchingEvent(CurrentPitcher, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    ++Outs;
}

void CMinorLeagueGame::RecordRunnerOut() {
    ++Outs;
    RecordPitchingEvent(CurrentPitcher, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// ---- Runners against the throw ----

void CMinorLeagueGame::SendRunnerFromThird(bool onFly) {
    if (!RunnerOnThird) return;
    const CPlayer* thrower = GetFielder(BallFielder);
    const int arm = thrower ? thrower->OutfieldArm : 0;
    const int d = RandomInt(1000);
    // The out threshold grows by 35 per arm point and shrinks by 20 per speed point, and it is
    // floored at 0. Example: arm 4 and speed 3 give 135 from left field and 110 from right. The
    // threshold never exceeds 230, so an out (d < limit) and a throw (d > 600) can never both
    // hold.
    int limit = arm * 35 + 55 - RunnerOnThird->Speed * 20;
    if (BallFielder == POS_CENTER_FIELD) limit -= 5;
    if (BallFielder == POS_RIGHT_FIELD) limit -= 25;
    limit = std::max(limit, 0);
    int result = d > 600 ? 1 : 0;
    if (d < limit) result = 2;
    // On a fly, a deep ball (FlyDepth 3), a non-zero BallType unless FlyDepth is 1, or a shallow
    // ball on a coin flip all force result 0: the runner scores with no throw.
    if (onFly && (FlyDepth == 3 || (BallType != 0 && FlyDepth != 1) || (CoinFlip() && FlyDepth == 0))) result = 0;
    // When TryFieldingError reports an error on the throw, the method returns without moving any
    // runner.
    if (result == 1 && TryFieldingError(BallFielder, false, 4)) return;
    if (!onFly) {
        if (result == 2)
            RecordRunnerOut();
        else if (ScoredCount < static_cast<int>(ScoredRuns.size()))
            ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnThird;
        RunnerOnThird = nullptr;
        // Only a throw home (result 1) lets the trailing runners move: first may try for second,
        // and a runner on first advances one base.
        if (result == 1) PlayTrailingRunnerOnThrow(1);
        if (Outs < 3 && result != 0) AdvanceFromFirst(1);
        return;
    }
    if (result == 2) {
        RecordRunnerOut();
    } else {
        if (ScoredCount < static_cast<int>(ScoredRuns.size())) ScoredRuns[static_cast<std::size_t>(ScoredCount++)] = RunnerOnThird;
        // A sacrifice fly: no at-bat for the batter nor against the pitcher.
        RecordBattingEvent(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        RecordPitchingEvent(CurrentPitcher, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    RunnerOnThird = nullptr;
    // After a sacrifice fly with a throw, the runner from second tags up to third unless that
    // throw ended the inning.
    if (Outs < 3 && result != 0) AdvanceFromSecond(1);
}

void CMinorLeagueGame::SendRunnerFromSecond(bool onFly) {
    // The runner tries for third only when it is open. On a ball to left field the attempt is
    // dropped half the time.
    if (!RunnerOnSecond || RunnerOnThird) return;
    if (BallFielder == POS_LEFT_FIELD && CoinFlip()) return;
    const CPlayer* thrower = GetFielder(BallFielder);
    const int arm = thrower ? thrower->OutfieldArm : 0;
    const int speed = RunnerOnSecond->Speed;
    const int d = RandomInt(1000);
    // The out threshold is arm * 23 + 60 - speed * 10, minus 20 in center or 60 in right, and
    // floored at 0. Example: arm 3 and speed 2 in center give 89. The threshold is at most 175, so
    // it never overlaps the throw range above 700.
    int limit = arm * 23 + 60 - speed * 10;
    if (BallFielder == POS_CENTER_FIELD) limit -= 20;
    if (BallFielder == POS_RIGHT_FIELD) limit -= 60;
    limit = std::max(limit, 0);
    int result = d > 700 ? 1 : 0;
    if (d < limit) result = 2;
    if (onFly && BallType != 0) result = 0;
    if (result == 1 && TryFieldingError(BallFielder, false, 3)) return;
    if (!onFly) {
        if (result == 2)
            RecordRunnerOut();
        else
            RunnerOnThird = RunnerOnSecond;
        // RunnerOnSecond is cleared before AdvanceFromFirst runs. Otherwise that call would push
        // the lead runner on again and score the runner just placed on third. A runner on first
        // with speed above 3 follows on the throw one time in four.
        if (Outs < 3 && RunnerOnFirst && RunnerOnFirst->Speed > 3 && CoinFlip() && CoinFlip() && result != 0) {
            RunnerOnSecond = nullptr;
            AdvanceFromFirst(1);
        } else {
            RunnerOnSecond = nullptr;
        }
        return;
    }
    // On a fly, a runner with speed 2 or less sometimes holds, and only a runner with speed above
    // 3 tags on a fly to left.
    const bool goes = (speed > 2 || RandomInt(speed + 1) != 1) && (speed > 3 || BallFielder != POS_LEFT_FIELD);
    if (!goes) return;
    if (result == 2)
        RecordRunnerOut();
    else
        RunnerOnThird = RunnerOnSecond;
    RunnerOnSecond = nullptr;
    if (Outs < 3 && result != 0 && CoinFlip() && CoinFlip()) AdvanceFromFirst(1);
}

void CMinorLeagueGame::PlayTrailingRunnerOnThrow(int result) {
    // Only after a throw home (result 1), with second open and a runner on first, does that runner
    // try for second: a one-in-four chance, then a coin flip between safe and out.
    if (RandomInt(4) == 1 && !RunnerOnSecond && result == 1 && RunnerOnFirst) {
        if (CoinFlip()) {
            RunnerOnSecond = RunnerOnFirst;
        } else {
            RecordRunnerOut();
        }
        RunnerOnFirst = nullptr;
    }
}

void CMinorLeagueGame::PlayBatterThrownOut(int kind) {
    RecordRunnerOut();
    // Kind 1 marks the single as already handled so ApplyOutcome records no hit. Kinds 2 and 3
    // still count the single or double.
    if (kind == 1) HitAlreadyCounted = true;
}
