// Balls in play in a farm game: the kind of ball and the fielder, drop-ins,
// fly and line outs with tag-ups, ground outs, force plays, double and triple
// plays, and the fielding errors any catch or throw may bring.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Position numbers 1 to 6 count as infield here, and 7 to 9 as outfield.
bool IsInfielder(int position) { return position >= 1 && position <= 6; }
bool IsOutfielder(int position) { return position >= 7 && position <= 9; }

} // namespace

// The batter gets the same batting event as any out, the current pitcher is charged the given
// outs, and Outs rises by that many. Called bare, it uses the declared default.
void CMinorLeagueGame::RecordOut(int outs) {
    RecordBattingEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    RecordPitchingEvent(CurrentPitcher, 1, 1, outs, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Outs += outs;
}

// Decides air or ground, then the fielder, type, depth or spot, and BallCode. It then hands the
// play to a conversion into a hit, an error, a double or triple play, or a force, and every branch
// returns once the play is settled.
void CMinorLeagueGame::PlayBallInPlay() {
    const bool lefty = !BatsFromRight;
    // A pending conversion forces r: 1 is always at or under the threshold and sends the ball to
    // the ground, while 100 sends it to the air as long as the threshold is below 100.
    int r = RandomInt(100) + 1;
    if (ConversionPending) r = PendingAirBall ? 100 : 1;
    // The pitcher's groundball share is floored at 40.
    const int g = std::max<int>(CurrentPitcher->GroundballPct, 40);
    const bool batterIsPitcherSpot = BatterIndex[BattingSide] == PitcherBattingSpot[BattingSide];
    // With a runner on third, fewer than two outs, and a batter who is not in the pitcher's spot
    // with BattingRatings[3] above 3, the threshold drops to g - 13, for more air balls. E.g. g =
    // 50 gives 37 instead of 54.
    const int threshold = (RunnerOnThird && Outs < 2 && !batterIsPitcherSpot && Batter->BattingRatings[3] > 3) ? g - 13 : g + 4;

    if (threshold < r) {
        // ---- In the air ----
        const int t = RandomInt(20);
        // t in 1..20: 1 gives BallType 2 (1 in 20), 2 to 17 give 0 (16 in 20), 18 to 20 give 1 (3
        // in 20).
        BallType = t == 1 ? 2 : t <= 17 ? 0 : 1;
        if (BallType == 0) {
            const int f = RandomInt(8);
            // For type 0: FlyDepth 3 one in eight, 0 five in eight, 1 and 2 one in eight each. For
            // other types: 3 four in seven, 1 two in seven, 2 one in seven.
            FlyDepth = f == 1 ? 3 : f <= 6 ? 0 : f == 7 ? 1 : 2;
        } else {
            const int f = RandomInt(7);
            FlyDepth = f <= 4 ? 3 : f <= 6 ? 1 : 2;
        }
        // For a left-handed batter, d 0..25 gives 9, 26..54 gives 8 and 55..75 gives 7; the other
        // 24 draws go to the infield and catcher. A right-handed batter's bands put 7 first.
        const int d = RandomInt(100) - 1;
        if (lefty)
            BallFielder = d <= 25 ? 9 : d <= 54 ? 8 : d <= 75 ? 7 : d <= 77 ? 2 : d <= 82 ? 5 : d <= 88 ? 6 : d <= 92 ? 4 : d <= 98 ? 3 : 1;
        else
            BallFielder = d <= 23 ? 7 : d <= 53 ? 8 : d <= 75 ? 9 : d <= 77 ? 2 : d <= 82 ? 5 : d <= 86 ? 6 : d <= 89 ? 4 : d <= 98 ? 3 : 1;
        if (IsOutfielder(BallFielder)) {
            const bool fly = BallType == 0;
            if (BallFielder == POS_LEFT_FIELD) {
                // AirSpot is drawn per outfielder and per type: e.g. a fly to left gets 2 for e
                // 0..6, seven in ten, and 3 otherwise.
                const int e = RandomInt(10) - 1;
                AirSpot = fly ? (e < 7 ? 2 : 3) : (e <= 2 ? 1 : e <= 4 ? 2 : e <= 7 ? 3 : 8);
            } else if (BallFielder == POS_CENTER_FIELD) {
                const int e = RandomInt(10) - 1;
                AirSpot = fly ? (e <= 2 ? 3 : e <= 6 ? 4 : 5) : (e <= 1 ? 8 : e <= 3 ? 3 : e <= 5 ? 4 : e <= 7 ? 5 : 9);
            } else {
                const int e = RandomInt(10);
                AirSpot = fly ? (e <= 6 ? 5 : 6) : (e <= 2 ? 7 : e <= 4 ? 5 : e <= 7 ? 6 : 9);
            }
        }
        if (BallType == 0) {
            // A fly gets BallCode 4..6, replaced after two coin flips by 0 or 1.
            BallCode = RandomInt(3) + 3;
            if (CoinFlip() && CoinFlip()) BallCode = RandomInt(2) - 1;
        } else if (BallType == 1) {
            BallCode = (FlyDepth == 3 || FlyDepth == 0) ? RandomInt(4) - 1 : (CoinFlip() ? 9 : RandomInt(2) + 5);
        } else if (FlyDepth == 3) {
            BallCode = RandomInt(2) + 1;
        } else {
            const int f = RandomInt(12) - 1;
            BallCode = f <= 2 ? 9 : f <= 4 ? (CoinFlip() ? 6 : 7) : RandomInt(2) + 2;
        }
        // Balls to an infielder or the catcher are recast. BallCode is 9 for four draws in ten and
        // 8 otherwise, always 8 for the catcher and always 9 for the pitcher; depth and spot are
        // cleared, and one in four of the rest become type 1 with a spot set by fielder.
        if (IsInfielder(BallFielder) || BallFielder == POS_CATCHER) {
            BallCode = RandomInt(10) - 1 < 4 ? 9 : 8;
            if (BallFielder == POS_CATCHER) BallCode = 8;
            if (BallFielder == POS_PITCHER) BallCode = 9;
            BallType = (RandomInt(4) == 1 && BallCode != 8 && BallFielder != POS_PITCHER) ? 1 : 0;
            FlyDepth = 0;
            AirSpot = 0;
            if (BallType == 1) {
                const bool c = CoinFlip();
                switch (BallFielder) {
                    case POS_FIRST_BASE: AirSpot = c ? 7 : 9; break;
                    case POS_SECOND_BASE: AirSpot = c ? 5 : 7; break;
                    case POS_THIRD_BASE: AirSpot = c ? 3 : 1; break;
                    case POS_SHORTSTOP: AirSpot = c ? 5 : 3; break;
                    default: break;
                }
            }
        }
        // A pending conversion keeps type 2 with the pending fielder and spot; BallCode is 1 or 2
        // when PendingFromDouble is set, else 7 or 9.
        if (ConversionPending) {
            BallType = 2;
            BallFielder = PendingFielder;
            AirSpot = PendingSpot;
            BallCode = PendingFromDouble ? RandomInt(2) + 1 : (CoinFlip() ? 7 : 9);
        }
        const CPlayer* fielder = GetFielder(BallFielder);
        // A type 1 or 2 ball to an outfielder may drop in. Rating 0, or no fielder, gives chance
        // 350, so RandomInt(500) - 1 <= 350 succeeds 351 times in 500; rating 1 gives 85, rating 2
        // gives 42, higher ratings 0, which still drops at the one draw of 0. Center scales the
        // chance by 0.8, left by 1.2, right by 1.4.
        if (!ConversionPending && (BallType == 1 || BallType == 2) && IsOutfielder(BallFielder)) {
            const int rating = fielder ? GetFieldingRating(*fielder, BallFielder) : 0;
            int chance = rating == 0 ? 350 : rating == 1 ? 85 : rating == 2 ? 42 : 0;
            if (BallFielder == POS_CENTER_FIELD) chance = RoundToInt(chance * 0.8);
            if (BallFielder == POS_LEFT_FIELD) chance = RoundToInt(chance * 1.2);
            if (BallFielder == POS_RIGHT_FIELD) chance = RoundToInt(chance * 1.4);
            if (RandomInt(500) - 1 <= chance) {
                Convert(RandomInt(3) == 1 ? PA_DOUBLE : PA_SINGLE, BallFielder, AirSpot, 1);
                return;
            }
        }
        // With the outfield in, every FlyDepth 3 air ball not already converted becomes a double.
        if (DefensiveAlignment == TACTIC_OUTFIELD_IN && FlyDepth == 3 && !ConversionPending) {
            Convert(PA_DOUBLE, BallFielder, AirSpot, 1);
            return;
        }
        // An outfielder may drop the catch, but TryFieldingError returns false for any BallType
        // other than 0.
        if (IsOutfielder(BallFielder) && TryFieldingError(BallFielder, true, 0)) return;

        const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
        const bool shallow = IsOutfielder(BallFielder) && (FlyDepth == 1 || FlyDepth == 2);
        // A line triple play needs a BallCode 9 to an infielder, first and second occupied, third
        // empty and none out: one draw in three on a hit-and-run, else one in thirty and only for
        // types above 0.
        if (BallCode == 9 && IsInfielder(BallFielder) && RunnerOnFirst && RunnerOnSecond && !RunnerOnThird && Outs == 0 &&
            (hitAndRun ? RandomInt(3) == 1 : (RandomInt(30) == 1 && BallType > 0))) {
            PlayLineTriplePlay();
            return;
        }
        // Line double plays are tried in order: the runner on second, then third, then first. A
        // hit-and-run makes each one certain once BallCode 9, its runner and fewer than two outs
        // are there.
        if (BallCode == 9 && RunnerOnSecond && Outs < 2 &&
            (((BallFielder == POS_SECOND_BASE || BallFielder == POS_SHORTSTOP) && RandomInt(10) - 1 < 3) ||
             (BallType > 0 && CoinFlip()) || hitAndRun)) {
            PlayLineDoublePlay(2);
            return;
        }
        if (BallCode == 9 && RunnerOnThird && Outs < 2 &&
            ((BallFielder == POS_THIRD_BASE && RandomInt(10) - 1 < 2) || hitAndRun)) {
            PlayLineDoublePlay(3);
            return;
        }
        if (BallCode == 9 && RunnerOnFirst && Outs < 2 &&
            ((BallFielder == POS_FIRST_BASE && RandomInt(10) - 1 < 5) || hitAndRun)) {
            PlayLineDoublePlay(1);
            return;
        }
        // A shallow outfield catch can also triple off two runners, or double off the lead runner,
        // third before second before first.
        if (RunnerOnFirst && RunnerOnSecond && !RunnerOnThird && shallow && Outs == 0 &&
            (hitAndRun ? RandomInt(3) == 1 : (RandomInt(30) == 1 && BallType > 0))) {
            PlayLineTriplePlay();
            return;
        }
        if (shallow && Outs < 2 && (hitAndRun ? CoinFlip() == 1 : (RandomInt(15) == 1 && BallType > 0))) {
            if (RunnerOnThird) {
                PlayLineDoublePlay(3);
                return;
            }
            if (RunnerOnSecond) {
                PlayLineDoublePlay(2);
                return;
            }
            if (RunnerOnFirst) {
                PlayLineDoublePlay(1);
                return;
            }
        }
        // An ordinary air out, with the tag-ups.
        ++Outs;
        // Tag-ups happen only before the third out: from third on FlyDepth 3 or 0, otherwise from
        // second on FlyDepth 3.
        if (IsOutfielder(BallFielder) && Outs < 3) {
            if ((FlyDepth == 3 || FlyDepth == 0) && RunnerOnThird)
                SendRunnerFromThird(true);
            else if (FlyDepth == 3 && RunnerOnSecond)
                SendRunnerFromSecond(true);
        }
        // Outs has already gone up, so the events are recorded directly; RecordOut would add a
        // second out.
        RecordBattingEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        RecordPitchingEvent(CurrentPitcher, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return;
    }

    // ---- On the ground ----
    const int d = RandomInt(100) - 1;
    // For a right-handed batter: 0..24 gives 5, 25..51 gives 6, 52..75 gives 4, 76..86 gives 3, 87
    // gives 2, 88..99 gives 1. A pending conversion keeps its own fielder.
    if (ConversionPending)
        BallFielder = PendingFielder;
    else if (lefty)
        BallFielder = d == 0 ? 2 : d <= 17 ? 3 : d <= 47 ? 4 : d <= 74 ? 6 : d <= 88 ? 5 : 1;
    else
        BallFielder = d <= 24 ? 5 : d <= 51 ? 6 : d <= 75 ? 4 : d <= 86 ? 3 : d == 87 ? 2 : 1;
    // Each fielder starts from his own spot (2, 4, 6, 8); the pitcher and the catcher start at 5.
    switch (BallFielder) {
        case POS_THIRD_BASE: GroundSpot = 2; break;
        case POS_SHORTSTOP: GroundSpot = 4; break;
        case POS_SECOND_BASE: GroundSpot = 6; break;
        case POS_FIRST_BASE: GroundSpot = 8; break;
        default: GroundSpot = 5; break;
    }
    if (!ConversionPending) {
        // With the corners in, a ball at spot 2 or 8 becomes a single on a coin flip, converted at
        // spot 3 or 7.
        if (DefensiveAlignment == TACTIC_CORNERS_IN && (GroundSpot == 2 || GroundSpot == 8) && CoinFlip()) {
            Convert(PA_SINGLE, BallFielder, GroundSpot == 2 ? 3 : 7, 0);
            return;
        }
        // On a hit-and-run, a grounder to the second baseman at his spot becomes a single.
        if (OffensiveTactic == TACTIC_HIT_AND_RUN && (GroundSpot == 6 || GroundSpot == 7) && BallFielder == POS_SECOND_BASE) {
            Convert(PA_SINGLE, BallFielder, GroundSpot, 0);
            return;
        }
    }
    // RandomInt(100) < 20 holds for 1..19, so type 1 comes 19 times in 100. It moves the spot one
    // way or the other, except for the pitcher and the catcher.
    BallType = RandomInt(100) < 20 ? 1 : 0;
    if (BallType == 1 && BallFielder != POS_PITCHER && BallFielder != POS_CATCHER)
        GroundSpot += CoinFlip() ? -1 : 1;
    if (ConversionPending) {
        BallType = 1;
        GroundSpot = PendingSpot;
    }
    // Type 1 gets BallCode 4..11; type 0 gets 0..7 or 0..3 on a coin flip.
    if (BallType == 1)
        BallCode = RandomInt(8) + 3;
    else
        BallCode = CoinFlip() ? RandomInt(8) - 1 : RandomInt(4) - 1;
    // rangeFielder keeps the fielder who was drawn. With the bases loaded and fewer than two outs,
    // a catcher's ball is handed to the pitcher, so the catcher branch below is taken only
    // otherwise.
    int rangeFielder = BallFielder;
    if (AreBasesLoaded() && Outs < 2 && BallFielder == POS_CATCHER) BallFielder = POS_PITCHER;
    if (BallFielder == POS_CATCHER) {
        BallCode = 11;
        PlayGroundOut();
        return;
    }
    // D starts at 300 at first, 220 at third, 130 for the pitcher with the bases loaded, 200
    // otherwise. Speed and a left-handed bat raise it, range lowers it, and it is floored at 1. A
    // double play comes when RandomInt(D) < 96: Speed 5 and range 5 give D = 200 + 50 - 25 = 225,
    // so 95 in 225.
    int D = BallFielder == POS_FIRST_BASE ? 300 : BallFielder == POS_THIRD_BASE ? 220
            : (BallFielder == POS_PITCHER && AreBasesLoaded()) ? 130 : 200;
    D += Batter->Speed * 10 + (Batter->Bats == 'L' ? 10 : 0);
    const CPlayer* rangeOf = GetFielder(rangeFielder);
    D -= 5 * (rangeOf ? rangeOf->FieldingRange[BallFielder] : 0);
    D = std::max(D, 1);

    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    // A ground triple play comes one time in 500, with first and third taken, second empty, none
    // out, type 0 and no hit-and-run.
    if (RandomInt(500) == 1 && Outs == 0 && RunnerOnFirst && RunnerOnThird && !RunnerOnSecond && BallType == 0 && !hitAndRun) {
        PlayGroundTriplePlay();
        return;
    }
    // With no runner on first there is no force, so the ground out handles the runners.
    if (!RunnerOnFirst) {
        PlayGroundOut();
        return;
    }
    // The order of the cases matters: two-out forces come before the double play, and a
    // hit-and-run never gets the double play.
    if (AreBasesLoaded() && BallFielder != POS_PITCHER && Outs < 2 && DefensiveAlignment == TACTIC_INFIELD_IN) {
        PlayForceAtHome();
    } else if (RunnerOnSecond && GroundSpot < 3 && Outs == 2) {
        PlayForceAtThird(true);
    } else if (Outs == 2 && (BallFielder == POS_SECOND_BASE || BallFielder == POS_SHORTSTOP || BallFielder == POS_THIRD_BASE)) {
        PlayForceAtSecond(true);
    } else if (Outs == 2) {
        PlayGroundOut();
    } else if (RandomInt(D) < 96 && !hitAndRun) {
        PlayDoublePlay();
    } else if (RunnerOnSecond && GroundSpot < 3 && BallFielder == POS_THIRD_BASE) {
        PlayForceAtThird(false);
    } else if (AreBasesLoaded() && BallFielder == POS_PITCHER) {
        PlayForceAtHome();
    } else {
        PlayForceAtSecond(false);
    }
}

// BallCode is redrawn; a catcher's ball is set to code 11, type 0 and spot 5.
void CMinorLeagueGame::PlayGroundOut() {
    BallCode = BallType == 1 ? RandomInt(8) + 3 : RandomInt(4) - 1;
    if (BallFielder == POS_CATCHER) {
        BallCode = 11;
        BallType = 0;
        GroundSpot = 5;
    }
    if (BallType == 1 && BallFielder != POS_CATCHER && !ConversionPending) {
        const CPlayer* f = GetFielder(BallFielder);
        const int rating = f ? GetFieldingRating(*f, BallFielder) : 0;
        const int chance = rating == 0 ? 350 : rating == 1 ? 85 : rating == 2 ? 42 : 0;
        // A type 1 ball can still go through. Rating 0 gives chance 350, above anything
        // RandomInt(180) returns, so it is always a hit; rating 1 gives 85 in 180.
        if (RandomInt(180) <= chance) {
            const bool corner = BallFielder == POS_FIRST_BASE || BallFielder == POS_THIRD_BASE;
            Convert(corner && RandomInt(3) == 1 ? PA_DOUBLE : PA_SINGLE, BallFielder, GroundSpot, 0);
            return;
        }
    }
    if (TryFieldingError(BallFielder, false, 1)) return;
    // One time in 500 the batted ball hits a runner at spot 7 (on first) or spot 3 (on second);
    // that runner is removed as the out.
    if (Outs < 2 && RandomInt(500) == 1 && ((GroundSpot == 7 && RunnerOnFirst) || (GroundSpot == 3 && RunnerOnSecond))) {
        // A runner hit by the batted ball is out; the batter reaches.
        if (GroundSpot == 7 && RunnerOnFirst)
            RunnerOnFirst = nullptr;
        else
            RunnerOnSecond = nullptr;
        // The other runners move up one base and the batter takes first; only the pitcher is
        // charged the out here.
        ScoreFromThird();
        AdvanceFromSecond(1);
        AdvanceFromFirst(1);
        RunnerOnFirst = Batter;
        ++Outs;
        RecordPitchingEvent(CurrentPitcher, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return;
    }
    // With the bases loaded, the runner from third is removed. Under two outs, the runner on first
    // moves up and the batter takes first before the out is recorded.
    if (BallFielder == POS_CATCHER && AreBasesLoaded()) {
        const int outsBefore = Outs;
        RunnerOnThird = nullptr;
        if (outsBefore < 2) {
            AdvanceFromFirst(1);
            RunnerOnFirst = Batter;
        }
        RecordOut();
        return;
    }
    if (Outs < 2) {
        const bool infieldIn = DefensiveAlignment == TACTIC_INFIELD_IN;
        const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
        // The runner on third is held on a ball to the pitcher, with the infield in, or on a ball
        // to the third baseman unless it is type 1 with code under 8; a hit-and-run sends him
        // anyway.
        const bool held = BallFielder == POS_PITCHER || infieldIn ||
                          (BallFielder == POS_THIRD_BASE && !(BallType == 1 && BallCode < 8));
        if (!held || hitAndRun) ScoreFromThird();
        // On a forced-only play, only the runner from first moves; otherwise second and first both
        // move up.
        const bool forcedOnly = (BallFielder == POS_THIRD_BASE || BallFielder == POS_SHORTSTOP || BallFielder == POS_PITCHER ||
                                 BallFielder == POS_CATCHER || infieldIn) &&
                                (GroundSpot != 5 || BallFielder == POS_PITCHER || infieldIn || RunnerOnThird) && !hitAndRun;
        if (forcedOnly) {
            AdvanceFromFirst(1);
        } else {
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
        }
    }
    RecordOut();
}

void CMinorLeagueGame::PlayForceAtSecond(bool twoOuts) {
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    if (twoOuts) {
        // With two outs, the play falls back to a plain ground out for the catcher, on a
        // hit-and-run, for the second baseman away from spot 5, and on a coin flip for the third
        // baseman or shortstop.
        if (BallFielder == POS_CATCHER || hitAndRun || (BallFielder == POS_SECOND_BASE && GroundSpot != 5) ||
            ((BallFielder == POS_THIRD_BASE || BallFielder == POS_SHORTSTOP) && CoinFlip())) {
            PlayGroundOut();
            return;
        }
        if (BallCode < 8) {
            if (GroundSpot == 7) {
                PlayGroundOut();
                return;
            }
            // Unless an error intervenes, the force at second is the third out.
            if (!TryFieldingError(BallFielder, true, 2)) RecordOut();
            return;
        }
        PlayGroundOut();
        return;
    }
    // Under two outs, BallCode 8 or higher, the catcher or a hit-and-run means a plain ground out.
    if (BallFielder == POS_CATCHER || hitAndRun || BallCode >= 8) {
        PlayGroundOut();
        return;
    }
    if (TryFieldingError(BallFielder, true, 2)) return;
    // The runner from first is the out; then third scores, second moves up and the batter takes
    // first.
    RunnerOnFirst = nullptr;
    RecordOut();
    ScoreFromThird();
    AdvanceFromSecond(1);
    RunnerOnFirst = Batter;
}

void CMinorLeagueGame::PlayForceAtThird(bool twoOuts) {
    if (twoOuts) {
        // With two outs, BallCode is redrawn in 0..7 or 0..11 on a coin flip; only the wider draw
        // can pass 7, in 4 of its 12 values, to become a ground out.
        BallCode = CoinFlip() ? RandomInt(8) - 1 : RandomInt(12) - 1;
        if (BallCode > 7) {
            PlayGroundOut();
            return;
        }
        if (!TryFieldingError(BallFielder, true, 0)) {
            RunnerOnSecond = nullptr;
            RecordOut();
        }
        return;
    }
    if (BallCode > 7) {
        PlayGroundOut();
        return;
    }
    if (TryFieldingError(BallFielder, false, 1)) return;
    RunnerOnSecond = nullptr;
    ScoreFromThird();
    AdvanceFromFirst(1);
    RunnerOnFirst = Batter;
    RecordOut();
}

// The force at home passes playCode 4, so an infield throwing error there moves the runners two
// bases.
void CMinorLeagueGame::PlayForceAtHome() {
    BallCode = RandomInt(12) - 1;
    if (TryFieldingError(BallFielder, false, 4)) return;
    RunnerOnThird = nullptr;
    AdvanceFromFirst(1);
    RunnerOnFirst = Batter;
    RecordOut();
}

void CMinorLeagueGame::PlayGroundTriplePlay() {
    if (BallFielder == POS_CATCHER) {
        PlayGroundOut();
        return;
    }
    BallCode = RandomInt(4) + 3;
    // First and third are cleared, and three outs end the half-inning.
    RunnerOnFirst = RunnerOnThird = nullptr;
    RecordOut(3);
}

// The catcher, and the second baseman at spot 7, give a plain ground out instead.
void CMinorLeagueGame::PlayDoublePlay() {
    if (BallFielder == POS_CATCHER || (BallFielder == POS_SECOND_BASE && GroundSpot == 7)) {
        PlayGroundOut();
        return;
    }
    NoRbiOnPlay = true;
    // Home to first: the runner from third and the batter are out, and under three outs the runner
    // from first moves up. NoRbiOnPlay was set above.
    if ((BallFielder == POS_PITCHER || DefensiveAlignment == TACTIC_INFIELD_IN) && AreBasesLoaded()) {
        // Home to first.
        BallType = 0;
        BallCode = RandomInt(3) + 3;
        RunnerOnThird = nullptr;
        RecordOut(2);
        if (Outs < 3) AdvanceFromFirst(1);
        return;
    }
    // The third baseman at spot 0 or 1 may start on the lead runner on second (on a coin flip);
    // then that runner is out and the runner from first moves up, instead of first being out and
    // second moving up.
    const bool leadFromSecond = BallFielder == POS_THIRD_BASE && GroundSpot < 2 && RunnerOnSecond && CoinFlip();
    BallCode = BallType == 1 ? RandomInt(3) + 3 : RandomInt(8) - 1;
    if (TryFieldingError(BallFielder, true, 0)) return;
    RecordOut(2);
    if (leadFromSecond)
        RunnerOnSecond = nullptr;
    else
        RunnerOnFirst = nullptr;
    // A run scores only when the double play leaves fewer than three outs.
    if (Outs < 3) {
        ScoreFromThird();
        if (leadFromSecond)
            AdvanceFromFirst(1);
        else
            AdvanceFromSecond(1);
    }
}

void CMinorLeagueGame::PlayLineDoublePlay(int base) {
    // Removing the runner doubled off, plus the batter, makes two outs.
    if (base == 1) RunnerOnFirst = nullptr;
    if (base == 2) RunnerOnSecond = nullptr;
    if (base == 3) RunnerOnThird = nullptr;
    RecordOut(2);
}

void CMinorLeagueGame::PlayLineTriplePlay() {
    // The third out ends the half-inning, so the bases empty whoever caught it.
    RunnerOnFirst = RunnerOnSecond = nullptr;
    RecordOut(3);
}

// Only type-0 balls with no pending conversion can bring an error. False means the caller goes on
// with the play; true means the error and the runners' moves are done.
bool CMinorLeagueGame::TryFieldingError(int position, bool catching, int playCode) {
    if (BallType != 0 || ConversionPending) return false;
    const CPlayer* f = GetFielder(position);
    if (!f) return false;
    // The rating is read only for positions 1 to 9; any other position uses 0.
    const double pct = position >= 1 && position <= 9 ? f->FieldingPct[position] : 0.0;
    // A two-out error also marks no RBI on the play; any other error clears TwoOutError.
    auto chargeError = [this, position]() {
        RecordFielding(position, 1);
        ++Errors[FieldingSide];
        ErrorOnPlay = true;
        if (Outs == 2) {
            TwoOutError = true;
            NoRbiOnPlay = true;
        } else {
            TwoOutError = false;
        }
    };
    // The batter takes first or second and is marked as reached on error. He gets the same batting
    // event as an out, and the pitcher is charged 0 outs.
    auto batterReaches = [this](int base) {
        (base == 2 ? RunnerOnSecond : RunnerOnFirst) = Batter;
        Batter->ReachedOnError = 1;
        RecordBattingEvent(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        RecordPitchingEvent(CurrentPitcher, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    };

    if (IsInfielder(position)) {
        // The chance is E in 1000: 1019 minus pct in thousandths, times 1.6 at first, minus 5 at
        // second. E.g. pct .970 gives 49, or 78 at first.
        int E = 1019 - RoundToInt(pct * 1000);
        if (position == POS_FIRST_BASE) E = RoundToInt(E * 1.6);
        if (position == POS_SECOND_BASE) E -= 5;
        if (RandomInt(1000) > E) return false;
        // A throwing error needs RandomInt(100) < 41 (1..40), not the first baseman, and not a
        // catch. It moves everyone two bases when playCode is 4, or on a coin flip when playCode
        // is 1.
        const bool throwing = RandomInt(100) < 41 && position != POS_FIRST_BASE && !catching;
        const bool twoBase = throwing && (playCode == 4 || (playCode == 1 && CoinFlip()));
        chargeError();
        ScoreFromThird();
        AdvanceFromSecond(twoBase ? 2 : 1);
        AdvanceFromFirst(twoBase ? 2 : 1);
        batterReaches(twoBase ? 2 : 1);
        return true;
    }
    if (!IsOutfielder(position)) return false;
    // A misplay that is not a catch raises only the error count and ErrorOnPlay. Runners move by
    // playCode (3 or 4), and the batter is not placed.
    if (!catching) {
        const int E = pct == 0.0 ? 150 : RoundToInt(320 / pct) - (position == POS_CENTER_FIELD ? 60 : 0);
        if (RandomInt(1000) > E) return false;
        ++Errors[FieldingSide];
        ErrorOnPlay = true;
        if (playCode == 3) {
            AdvanceFromSecond(2);
            AdvanceFromFirst(1);
        } else if (playCode == 4) {
            ScoreFromThird();
            AdvanceFromSecond(1);
            AdvanceFromFirst(1);
        }
        return true;
    }
    // 996 minus pct in thousandths; below 1 it is raised to 1 on a coin flip. E.g. pct 1.000 gives
    // -4, no error at all, or 1 in 1000 after the flip.
    int E = 996 - RoundToInt(pct * 1000);
    if (E < 1 && CoinFlip()) E = 1;
    if (RandomInt(1000) > E) return false;
    // Two coin flips must both pass for the batter to reach second and the runners to take extra
    // bases.
    const bool twoBase = CoinFlip() && CoinFlip();
    const bool twoOutsBefore = Outs == 2;
    chargeError();
    if (twoBase) {
        ScoreFromThird();
        AdvanceFromSecond(2);
        AdvanceFromFirst(3);
        batterReaches(2);
    } else {
        ScoreFromThird();
        AdvanceFromSecond(1);
        AdvanceFromFirst(1);
        // With two outs before the error, third and second are moved once more, so a runner who
        // started on first ends on third.
        if (twoOutsBefore) {
            ScoreFromThird();
            AdvanceFromSecond(1);
        }
        batterReaches(1);
    }
    return true;
}
