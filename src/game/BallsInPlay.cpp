// An out drawn as a ball in play: in the air or on the ground, and for a
// ball in the air the catch, the tag-ups and the line drives that double or
// triple runners off.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {
bool IsOutfielder(int position) { return position >= POS_LEFT_FIELD && position <= POS_RIGHT_FIELD; }
} // namespace

// Chooses between an air ball and a ground ball. The draw u is compared with a threshold built
// from the pitcher's GroundballPct: u above the threshold gives PlayAirBall, and anything else
// gives PlayGroundBall.
void CGame::PlayBallInPlay() {
    const bool replay = ReplayingConversion;
    // During a replay, u is pinned to 100 or 1 so that the stored ConvertedOutfieldBall steers the
    // branch. Otherwise u is RandomInt(100) + 1. Since rate is at least 40, the threshold is at
    // least 27, so a pinned 1 always goes to the ground.
    const int u = replay ? (ConvertedOutfieldBall ? 100 : 1) : RandomInt(100) + 1;
    // GroundballPct is floored at 40. Example: a pitcher at 30 gets rate 40 and threshold 44, so
    // any u above 44 makes an air ball.
    const int rate = std::max<int>(Pitcher->GroundballPct, 40);
    int threshold = rate + 4;
    // This raises the share of air balls. It applies with a runner on third, fewer than two outs,
    // a batting slot other than PitcherSpot, and BattingRatings[3] above 3. The threshold then
    // drops to rate − 13, which is 27 at rate 40.
    if (RunnerOnThird && Outs < 2 && BattingOrderIndex[BattingSide] != PitcherSpot[BattingSide] &&
        Batter->BattingRatings[3] > 3)
        threshold = rate - 13;
    if (u > threshold)
        PlayAirBall();
    else
        PlayGroundBall();
}

void CGame::PlayAirBall() {
    const bool replay = ReplayingConversion;
    int fielder = 0;
    int zone = 0;
    // A replay takes the fielder and zone from the stored conversion and fixes the difficulty at
    // 2, so none of the draws below are made.
    if (replay) {
        PlayDifficulty = 2;
        fielder = ConvertedFielderPosition;
        zone = ConvertedZone;
        if (ConvertedGapDouble) {
            CoinFlip();  // drawn, not used
            BattedBallKind = RandomInt(2) + 1;
        } else {
            BattedBallKind = CoinFlip() ? 9 : 7;
        }
    } else {
        // RandomInt(20) sets the difficulty: a draw of 1 gives 2, draws of 2 to 17 give 0, and
        // draws of 18 to 20 give 1.
        const int e = RandomInt(20);
        PlayDifficulty = e == 1 ? 2 : (e <= 17 ? 0 : 1);
        if (PlayDifficulty == 0) {
            // For difficulty 0, one draw in eight gives depth 3, five give depth 0, and one each
            // gives depth 1 and depth 2.
            const int f = RandomInt(8);
            FlyBallDepth = f == 1 ? 3 : (f <= 6 ? 0 : (f == 7 ? 1 : 2));
        } else {
            // Here f runs from 0 to 6: four values give depth 3, two give depth 1 and one gives
            // depth 2.
            const int f = RandomInt(7) - 1;
            FlyBallDepth = f <= 3 ? 3 : (f <= 5 ? 1 : 2);
        }
        // r runs from 0 to 99, so each band's width is its percent. When BatterHitsRight, the
        // first three bands take 24, 30 and 22. Otherwise they take 26, 29 and 21.
        const int r = RandomInt(100) - 1;
        if (BatterHitsRight)
            fielder = r <= 23 ? 7 : r <= 53 ? 8 : r <= 75 ? 9 : r <= 77 ? 2 : r <= 82 ? 5 : r <= 86 ? 6 : r <= 89 ? 4
                    : r <= 98 ? 3 : 1;
        else
            fielder = r <= 25 ? 9 : r <= 54 ? 8 : r <= 75 ? 7 : r <= 77 ? 2 : r <= 82 ? 5 : r <= 88 ? 6 : r <= 92 ? 4
                    : r <= 98 ? 3 : 1;
        // Only the three outfield positions pick a zone here. Every other fielder keeps zone 0
        // until the infield branch below.
        if (fielder == POS_LEFT_FIELD) {
            const int z = RandomInt(10) - 1;
            zone = PlayDifficulty == 0 ? (z <= 6 ? 2 : 3) : (z <= 2 ? 1 : z <= 4 ? 2 : z <= 7 ? 3 : 8);
        } else if (fielder == POS_CENTER_FIELD) {
            const int z = RandomInt(10) - 1;
            zone = PlayDifficulty == 0 ? (z <= 2 ? 3 : z <= 6 ? 4 : 5) : (z <= 1 ? 8 : z <= 3 ? 3 : z <= 5 ? 4 : z <= 7 ? 5 : 9);
        } else if (fielder == POS_RIGHT_FIELD) {
            const int z = RandomInt(10);
            zone = PlayDifficulty == 0 ? (z < 7 ? 5 : 6) : (z <= 2 ? 7 : z <= 4 ? 5 : z <= 7 ? 6 : 9);
        }
        // BattedBallKind 9 is the liner that TryRunOffPlays looks for. Difficulty 0 gives a kind
        // of 4 to 6, which is replaced by 0 or 1 when two CoinFlip calls both succeed.
        if (PlayDifficulty == 0) {
            BattedBallKind = RandomInt(3) + 3;
            if (CoinFlip() && CoinFlip()) BattedBallKind = RandomInt(2) - 1;
        } else if (PlayDifficulty == 1) {
            if (FlyBallDepth == 3 || FlyBallDepth == 0)
                BattedBallKind = RandomInt(4) - 1;
            else
                BattedBallKind = CoinFlip() ? RandomInt(2) + 5 : 9;
        } else if (FlyBallDepth == 3) {
            BattedBallKind = RandomInt(2) + 1;
        } else {
            // h runs from 0 to 11. Values 0 to 2 make a liner, 3 and 4 give 7 or 6 by coin, and 5
            // to 11 give 3 or 4.
            const int h = RandomInt(12) - 1;
            if (h < 3) {
                BattedBallKind = 9;
            } else {
                const bool coin = h <= 5 ? CoinFlip() : false;
                BattedBallKind = h <= 4 ? (coin ? 7 : 6) : RandomInt(2) + 2;
            }
        }
        // A fielder numbered up to POS_SHORTSTOP overrides everything drawn above, and both k and
        // hard are always drawn. The pitcher gets kind 9 and the catcher kind 8; anyone else gets
        // 9 when k is 1 to 4, otherwise 8. Difficulty becomes 1 only on a hard draw of 1, for a
        // kind other than 8 and a fielder other than the pitcher, and only then is a side zone
        // picked.
        if (fielder <= POS_SHORTSTOP) {
            const int k = RandomInt(10);
            const int hard = RandomInt(4);
            BattedBallKind = fielder == POS_PITCHER ? 9 : (fielder == POS_CATCHER ? 8 : (k - 1 < 4 ? 9 : 8));
            PlayDifficulty = hard == 1 && BattedBallKind != 8 && fielder != POS_PITCHER ? 1 : 0;
            zone = 0;
            if (PlayDifficulty == 1) {
                const bool coin = CoinFlip();
                switch (fielder) {
                    case POS_FIRST_BASE: zone = coin ? 9 : 7; break;
                    case POS_SECOND_BASE: zone = coin ? 7 : 5; break;
                    case POS_THIRD_BASE: zone = coin ? 1 : 3; break;
                    default: zone = coin ? 3 : 5; break;
                }
            }
            FlyBallDepth = 0;
        }
    }
    // PlayFielder and FlyBallDirection are read later by the run-off plays, the catch and the
    // runners' throw chances.
    PlayFielder = fielder;
    FlyBallDirection = zone;
    const bool outfielder = IsOutfielder(fielder);

    // A hard outfield chance, when not replaying, may go to ConvertOutcome instead of becoming an
    // out. The draw runs from 0 to 499 and succeeds when it is at most c, so the chance is (c +
    // 1)/500. At rating 1, c is 85: center gives 85 − 17 = 68, left gives 102 and right gives 119.
    // A missing fielder counts as rating 0, which gives 350.
    if (!replay && outfielder && PlayDifficulty > 0) {
        const CPlayer* p = GetFielder(fielder);
        const int rating = p ? GetFieldingRating(*p, fielder) : 0;
        int c = rating <= 0 ? 350 : (rating == 1 ? 85 : (rating == 2 ? 42 : 0));
        if (fielder == POS_CENTER_FIELD) c -= RoundToInt(c * 0.2);
        if (fielder == POS_LEFT_FIELD) c += RoundToInt(c * 0.2);
        if (fielder == POS_RIGHT_FIELD) c += RoundToInt(c * 0.4);
        if (RandomInt(500) - 1 <= c) {
            ConvertOutcome(RandomInt(3) == 1 ? 2 : 1, fielder, zone, 1);
            return;
        }
    }
    // With TACTIC_OUTFIELD_IN, a depth-3 fly that is not a replay always goes to ConvertOutcome
    // with kind 2.
    if (!replay && DefensiveAlignment == TACTIC_OUTFIELD_IN && FlyBallDepth == 3) {
        ConvertOutcome(2, fielder, zone, 1);
        return;
    }
    // Only outfielders can make an error at this point. A true return means TryFieldingError has
    // already settled the play.
    if (outfielder && TryFieldingError(fielder, true, 0)) return;
    if (TryRunOffPlays(!outfielder, outfielder)) return;
    CatchAirBall(outfielder);
}

// The checks run in a fixed order and the first success ends the play with true. Infield plays
// need a liner (kind 9). The outfield plays instead need a fly of depth 1 or 2 and never check the
// kind.
bool CGame::TryRunOffPlays(bool infielder, bool outfielder) {
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    const bool liner = BattedBallKind == 9;
    const int f = PlayFielder;
    const bool shortFly = FlyBallDepth == 1 || FlyBallDepth == 2;

    // The infield triple play needs first and second occupied, third empty and no outs. It then
    // succeeds one time in three on a hit-and-run, or one in thirty on a hard play.
    if (!RunnerOnThird && RunnerOnFirst && RunnerOnSecond && liner && infielder && Outs == 0 &&
        ((hitAndRun && RandomInt(3) == 1) || (RandomInt(30) == 1 && PlayDifficulty > 0))) {
        LineTriplePlay();
        return true;
    }
    // Doubling off second is tried before third and first, so with several runners on, a liner
    // that qualifies for more than one catches the runner off second.
    if ((((f == POS_SECOND_BASE || f == POS_SHORTSTOP) && RandomInt(10) - 1 < 3) || (PlayDifficulty > 0 && CoinFlip()) ||
         (hitAndRun && Outs < 2)) &&
        liner && Outs < 2 && RunnerOnSecond) {
        LineDoublePlay(2);
        return true;
    }
    if (((Outs < 2 && f == POS_THIRD_BASE && RandomInt(10) - 1 < 2) || (hitAndRun && Outs < 2)) && liner && Outs < 2 &&
        RunnerOnThird) {
        LineDoublePlay(3);
        return true;
    }
    if (((f == POS_FIRST_BASE && Outs < 2 && RandomInt(10) - 1 < 5) || (hitAndRun && Outs < 2)) && liner && Outs < 2 &&
        RunnerOnFirst) {
        LineDoublePlay(1);
        return true;
    }
    if (!RunnerOnThird && RunnerOnFirst && RunnerOnSecond && outfielder && shortFly && Outs == 0 &&
        ((hitAndRun && RandomInt(3) == 1) || (RandomInt(30) == 1 && PlayDifficulty > 0))) {
        LineTriplePlay();
        return true;
    }
    // Bases are scanned from third down to first. Each occupied base gets fresh draws, so the lead
    // runner is tried first, and more runners raise the chance of some double-off.
    for (int base = 3; base >= 1; --base) {
        const CPlayer* runner = base == 3 ? RunnerOnThird : (base == 2 ? RunnerOnSecond : RunnerOnFirst);
        if (!runner) continue;
        if (outfielder && shortFly && Outs < 2 &&
            ((hitAndRun && CoinFlip()) || (RandomInt(15) == 1 && PlayDifficulty > 0))) {
            LineDoublePlay(base);
            return true;
        }
    }
    return false;
}

// The out is counted before any tag-up, so the check Outs < 3 means the inning is still alive. A
// runner from second is only tried when third is empty, because an occupied third with a depth
// other than 3 or 0 cannot have depth 3.
void CGame::CatchAirBall(bool outfielder) {
    ReportEvent(MakeEventCode(EVT_AIR_OUT));
    RecordFielding(PlayFielder, 0, 1, 0, 0);
    ++Outs;
    bool sacrificeFly = false;
    if (Outs < 3 && outfielder) {
        if (RunnerOnThird && (FlyBallDepth == 3 || FlyBallDepth == 0))
            sacrificeFly = RunnerFromThirdTriesToScore(true);
        else if (RunnerOnSecond && FlyBallDepth == 3)
            RunnerFromSecondTriesForThird(true);
    }
    // A true return from RunnerFromThirdTriesToScore means a sacrifice fly, so the batter is
    // charged no at bat.
    const int atBat = sacrificeFly ? 0 : 1;
    RecordBatting(SBattingEvent{.pa = 1, .ab = atBat});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = atBat, .outs = 1});
    // Only catches of difficulty 2 by a fielder other than the pitcher roll for an injury.
    if (PlayFielder != POS_PITCHER && PlayDifficulty == 2 &&
        RollInjury(GetFielder(PlayFielder), INJURY_SITUATION_CATCH, INJURY_PART_CATCHING_FIELDER))
        HandleFieldInjury(INJURY_SITUATION_CATCH, &CGame::ReplaceInjuredFielder);
}

void CGame::LineDoublePlay(int base) {
    const int f = PlayFielder;
    if (IsOutfielder(f)) {
        // For an outfielder, the fielder who covers is the one at the base the runner is doubled
        // off.
        const int cover = base == 1 ? POS_FIRST_BASE : (base == 2 ? POS_SECOND_BASE : POS_THIRD_BASE);
        // The catch is a putout too, so each out has its putout.
        RecordFielding(f, 1, 1, 0, 1);
        RecordFielding(cover, 0, 1, 0, 1);
        ReportEvent(MakeEventCode(EVT_LINE_DOUBLE_PLAY, base, 0, 0, 3));
    } else if (base != 2) {
        RecordFielding(f, 0, 2, 0, 1);
        ReportEvent(MakeEventCode(EVT_LINE_DOUBLE_PLAY, base));
    } else if (CoinFlip() && CoinFlip() && CoinFlip()) {
        RecordFielding(f, 0, 2, 0, 1);
        ReportEvent(MakeEventCode(EVT_LINE_DOUBLE_PLAY, 2, 0, 0, 2));
    } else {
        // The second baseman covers when the shortstop fields the ball. Otherwise the shortstop
        // covers, even when the second baseman fields it.
        const int cover = f == POS_SHORTSTOP ? POS_SECOND_BASE : POS_SHORTSTOP;
        CoveringFielder = cover;
        RecordFielding(f, 1, 1, 0, 1);
        RecordFielding(cover, 0, 1, 0, 1);
        ReportEvent(MakeEventCode(EVT_LINE_DOUBLE_PLAY, 2, 0, 0, 1));
    }
    if (base == 1) RunnerOnFirst = nullptr;
    if (base == 2) RunnerOnSecond = nullptr;
    if (base == 3) RunnerOnThird = nullptr;
    // The two outs are the batter and the doubled-off runner, and the batter is charged an at bat.
    Outs += 2;
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 2});
}

// This is reached only with no outs, so Outs ends at 3.
void CGame::LineTriplePlay() {
    const int f = PlayFielder;
    if (IsOutfielder(f)) {
        const int cover = CoinFlip() ? POS_SECOND_BASE : POS_SHORTSTOP;
        CoveringFielder = cover;
        RecordFielding(f, 1, 1, 0, 1);
        RecordFielding(cover, 1, 1, 0, 1);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 1);
        ReportEvent(MakeEventCode(EVT_TRIPLE_PLAY, 0, 0, 0, 4));
    } else {
        // A liner into FlyBallDirection 5 that also wins a coin is unassisted. Any other infield
        // triple play goes through a middle infielder to first base.
        if (FlyBallDirection == 5 && CoinFlip()) {
            RecordFielding(f, 0, 3, 0, 1);
            ReportEvent(MakeEventCode(EVT_TRIPLE_PLAY, 0, 0, 0, 2));
        } else {
            const int cover = f == POS_SECOND_BASE ? POS_SHORTSTOP : POS_SECOND_BASE;
            CoveringFielder = cover;
            RecordFielding(f, 1, 1, 0, 1);
            RecordFielding(cover, 1, 1, 0, 1);
            RecordFielding(POS_FIRST_BASE, 0, 1, 0, 1);
            ReportEvent(MakeEventCode(EVT_TRIPLE_PLAY, 0, 0, 0, 3));
        }
        RunnerOnFirst = RunnerOnSecond = nullptr;
    }
    Outs += 3;
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 3});
}
