// Singles, doubles, triples and home runs: where the ball goes, who fields
// it, whether a fielder turns it into an out after all, how far the runners
// go, the throws on the batter, misplays, and home-run distances.
#include <algorithm>
#include <string>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Fence distances of a park without a record, left-field line to right-field line.
constexpr int kStandardFences[7] = {330, 370, 395, 405, 395, 370, 330};

int RangeChanceForRating(int rating) { return rating == 5 ? 85 : (rating == 4 ? 42 : 0); }

bool IsCornerOutfielder(int position) { return position == POS_LEFT_FIELD || position == POS_RIGHT_FIELD; }

} // namespace

// Judges the player at position by his rating at ratingPosition, which PlayDouble sets to an
// outfield spot for a corner infielder; an empty position gives 0.
int CGame::RangeChance(int position, int ratingPosition) const {
    const CPlayer* fielder = GetFielder(position);
    return fielder ? RangeChanceForRating(GetFieldingRating(*fielder, ratingPosition)) : 0;
}

// This only stores the outcome. Every caller returns right after, recording nothing. The plays
// read the fielder, zone and outfield-ball fields back when ReplayingConversion is set.
void CGame::ConvertOutcome(int code, int fielder, int zone, int outfieldBall, int gapDouble) {
    ConvertedOutcome = true;
    ConvertedOutcomeCode = code;
    ConvertedFielderPosition = fielder;
    ConvertedZone = zone;
    ConvertedOutfieldBall = outfieldBall;
    ConvertedGapDouble = gapDouble;
}

// Fills the row indexed by count in the batter's per-game table for that hit kind: pitcher id,
// outs, runners on base and inning. Counts outside 0 to 4 are ignored. Every caller logs before
// runners advance, so the runner count is the one at the swing.
void CGame::LogExtraBaseHit(int kind) {
    std::int32_t(*details)[4] = nullptr;
    int count = 0;
    switch (kind) {
        case PA_DOUBLE: details = Batter->GameDoubleDetails; count = Batter->GameBattingLine.Doubles; break;
        case PA_TRIPLE: details = Batter->GameTripleDetails; count = Batter->GameBattingLine.Triples; break;
        case PA_HOME_RUN: details = Batter->GameHomeRunDetails; count = Batter->GameBattingLine.HomeRuns; break;
        default: return;
    }
    if (count < 0 || count >= 5) return;
    details[count][0] = Pitcher ? Pitcher->PlayerId : 0;
    details[count][1] = Outs;
    details[count][2] = CountRunners();
    details[count][3] = Inning;
}

// A fence of 0 or less in the park falls back to the standard table, so zone 4 with no park gives
// 405; zones outside 1 to 7 give 0.
int CGame::GetHomeRunZoneDistance(int zone) const {
    if (zone < 1 || zone > 7) return 0;
    const int fence = Park ? Park->FenceDistance[zone - 1] : 0;
    return fence > 0 ? fence : kStandardFences[zone - 1];
}

// Zones 8 and 9 take the heights of 3 and 5. Without a park, or outside 1 to 7, the height is 8; a
// park's own height is returned even when it is 0.
int CGame::GetWallHeight(int zone) const {
    if (zone == 8) zone = 3;
    if (zone == 9) zone = 5;
    if (zone < 1 || zone > 7 || !Park) return 8;
    return Park->WallHeight[zone - 1];
}

// ---- Singles ----

void CGame::PlaySingle() {
    const bool replay = ReplayingConversion;
    FlyBallDepth = 2;
    // A replay picks the branch by ConvertedOutfieldBall: 55 leads to the outfield single and 1 to
    // the infield single.
    const int r = replay ? (ConvertedOutfieldBall ? 55 : 1) : RandomInt(100);
    if (r < 55) {
        int direction = 0;
        int fielder = 0;
        if (replay) {
            direction = ConvertedZone;
            fielder = ConvertedFielderPosition;
        } else {
            const int d = RandomInt(100);
            // d under 5 gives 1, under 45 gives 3, under 75 gives 5, under 95 gives 7, and
            // anything else 9. A left-handed hitter mirrors this as 10 - direction, so d = 80
            // gives 7 or 3.
            direction = d < 5 ? 1 : (d < 45 ? 3 : (d < 75 ? 5 : (d < 95 ? 7 : 9)));
            if (!BatterHitsRight) direction = 10 - direction;
            switch (direction) {
                case 1: fielder = POS_THIRD_BASE; break;
                case 3: fielder = RandomInt(100) < 60 ? POS_SHORTSTOP : POS_THIRD_BASE; break;
                case 5: fielder = CoinFlip() ? POS_SHORTSTOP : POS_SECOND_BASE; break;
                case 7: fielder = RandomInt(100) < 60 ? POS_SECOND_BASE : POS_FIRST_BASE; break;
                default: fielder = POS_FIRST_BASE; break;
            }
        }
        PlayFielder = fielder;
        PlayDirection = direction;
        if (!replay) {
            const bool guarded = DefensiveAlignment == TACTIC_GUARD_LINES && (direction == 1 || direction == 9);
            // Guarding the lines always converts a ball at 1 or 9. Otherwise a fielder rated 5
            // converts when RandomInt(500) + 1 is at most 85.
            if (guarded || RandomInt(500) + 1 <= RangeChance(fielder, fielder)) {
                ConvertOutcome(10, fielder, direction, 0);
                return;
            }
        }
        PlayDifficulty = 1;
        // A first baseman's ball always counts as through. Example: batter Speed 4 gives 33, so a
        // RandomInt(200) draw above 33 puts the ball through; anything lower is an infield hit
        // with thousands 3.
        const bool through = 7 * Batter->Speed + 5 < RandomInt(200) || fielder == POS_FIRST_BASE;
        int thousands = 1;
        if (through) {
            BattedBallKind = RandomInt(4) + 3;
        } else {
            thousands = 3;
            BattedBallKind = CoinFlip() ? RandomInt(4) + 7 : RandomInt(4) + 3;
        }
        CoveringFielder = direction == 5 ? POS_CENTER_FIELD : (direction < 5 ? POS_LEFT_FIELD : POS_RIGHT_FIELD);
        const bool pitcherHurt =
            !through && RollInjury(Pitcher, INJURY_SITUATION_PITCHER_ON_INFIELD_HIT, INJURY_PART_PITCHER_HIT_BACK);
        ReportEvent(pitcherHurt ? MakeEventCode(EVT_SINGLE, 3, 0, 0, 9)
                                : MakeEventCode(EVT_SINGLE, thousands, 0, fielder, 0));
        AdvanceAllRunners(1);
        RunnerOnFirst = Batter;
        PitcherHurtOnInfieldHit = pitcherHurt;
        if (!through) return;

        // Extra bases on a ball through the infield.
        const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
        // After AdvanceAllRunners(1), the man on third is the one who began on second. He scores
        // here always on hit-and-run, with two outs on a full count, and with two outs if he is
        // fast enough.
        if (hitAndRun) ScoreRunnerFromThird();
        if (Outs == 2 && Balls == 3 && Strikes == 2) ScoreRunnerFromThird();
        if (Outs == 2 && RunnerOnThird &&
            (RunnerOnThird->Speed > 3 || (RunnerOnThird->Speed == 3 && DefensiveAlignment != TACTIC_OUTFIELD_IN)))
            ScoreRunnerFromThird();
        // PlayFielder switches to the outfielder set as CoveringFielder before the runner from
        // third is handled.
        if (RunnerOnThird && Outs == 2 && (FielderOrBlank(fielder).Speed > 1 || CoinFlip())) {
            PlayFielder = CoveringFielder;
            ScoreRunnerFromThird();
            return;
        }
        if (RunnerOnThird && (Outs == 2 || RunnerOnThird->Speed > 3 || CoinFlip())) {
            PlayFielder = CoveringFielder;
            RunnerFromThirdTriesToScore(false);
            return;
        }
        if (hitAndRun) {
            MoveRunnerFromSecond(1);
        } else if ((direction == 1 || direction == 9) && CoinFlip()) {
            PlayFielder = CoveringFielder;
            RunnerFromThirdTriesToScore(false);
        } else if (direction >= 5 && RunnerOnSecond && Outs == 2) {
            MoveRunnerFromSecond(1);
        } else if (direction > 4 && RunnerOnSecond && RunnerOnSecond->Speed > 2 &&
                   (RunnerOnSecond->Speed > 3 || CoinFlip())) {
            RunnerFromSecondTriesForThird(false);
        }
        return;
    }

    // Outfield single.
    int fielder = 0;
    if (replay && ConvertedFielderPosition >= POS_LEFT_FIELD) {
        fielder = ConvertedFielderPosition;
    } else {
        const int f = RandomInt(10) - 1;
        fielder = f <= 3 ? POS_LEFT_FIELD : (f <= 7 ? POS_CENTER_FIELD : POS_RIGHT_FIELD);
        if (!BatterHitsRight && fielder != POS_CENTER_FIELD)
            fielder = fielder == POS_LEFT_FIELD ? POS_RIGHT_FIELD : POS_LEFT_FIELD;
    }
    int zone = 0;
    if (replay && ConvertedZone > 0) {
        zone = ConvertedZone;
    } else {
        // By outfielder: left field gives zone 1, 2, 3 or 8; centre field gives 8, 3, 4, 5 or 9;
        // right field gives 7, 5, 6 or 9.
        const int z = RandomInt(10) - 1;
        if (fielder == POS_LEFT_FIELD)
            zone = z <= 2 ? 1 : (z <= 4 ? 2 : (z <= 7 ? 3 : 8));
        else if (fielder == POS_CENTER_FIELD)
            zone = z <= 1 ? 8 : (z <= 3 ? 3 : (z <= 5 ? 4 : (z <= 7 ? 5 : 9)));
        else
            zone = z <= 2 ? 7 : (z <= 4 ? 5 : (z <= 7 ? 6 : 9));
    }
    PlayFielder = fielder;
    FlyBallDirection = zone;
    // A fresh outfield single has no line-drive kind of its own; a replayed
    // air ball keeps the kind it was hit with.
    if (!replay) BattedBallKind = 0;
    // The catch chance is scaled by zone. For a rating of 4, q = 42 becomes 33.6 in zone 8, 48.3
    // in zone 7 and 54.6 in zone 9 before RoundToInt, compared with RandomInt(500).
    if (!replay) {
        const int q = RangeChance(fielder, fielder);
        int chance = q;
        if (zone == 8) chance = RoundToInt(q - 0.2 * q);
        if (zone == 7) chance = RoundToInt(q + 0.15 * q);
        if (zone == 9) chance = RoundToInt(q + 0.3 * q);
        if (RandomInt(500) <= chance) {
            ConvertOutcome(10, fielder, zone, 1);
            return;
        }
    }
    PlayDifficulty = 2;
    FlyBallDepth = RandomInt(2);
    const int t = RandomInt(1000);
    const int arm = FielderOrBlank(fielder).OutfieldArm;
    if (TryMisplay()) return;
    // A 1-in-1000 chance that a batter of Speed below 3 is thrown out at first by an arm-5 fielder
    // in zone 6 or 7. Runners still move up unless that was the third out.
    if (Batter->Speed < 3 && arm == 5 && (zone == 6 || zone == 7) && RandomInt(1000) == 1) {
        ThrowOutBatter(1);
        if (Outs < 3) AdvanceAllRunners(1);
        return;
    }
    // A fresh outfield single set BattedBallKind to 0 above. So this throw-out at second, and the
    // kind-9 tests below, apply only to a replayed ball of kind 9.
    if (t < 10 * arm && (zone == 1 || zone > 6) && BattedBallKind == 9 && !RunnerOnFirst) {
        ThrowOutBatter(2);
        MoveRunnerFromSecond(2);
        return;
    }
    ReportEvent(MakeEventCode(EVT_SINGLE, 2));
    AdvanceAllRunners(1);
    RunnerOnFirst = Batter;
    // After the advance, the runner from second stands on third and the runner from first on
    // second; hit-and-run carries each one base further.
    if (OffensiveTactic == TACTIC_HIT_AND_RUN) {
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(1);
        return;
    }
    if (Outs == 2 && RunnerOnThird && RunnerOnThird->Speed > 1) {
        ScoreRunnerFromThird();
    } else if (RunnerOnThird && (CoinFlip() || RunnerOnThird->Speed > 2) &&
               (BattedBallKind == 9 || Outs == 2 || CoinFlip())) {
        RunnerFromThirdTriesToScore(false);
        return;
    }
    if ((RunnerOnSecond && zone > 4 && zone != 8 && (Outs == 2 || RunnerOnSecond->Speed > 2)) ||
        (Outs == 2 && BattedBallKind != 9))
        RunnerFromSecondTriesForThird(false);
}

// The chance out of 1000 is 995 minus the fielding percentage in thousandths. A .980 fielder gives
// 15 and misplays when RandomInt(1000) is at most 15. A .995 or better fielder gives 0 or less,
// raised to 1 on a coin flip. A position outside 1 to 9 reads as 0.
bool CGame::TryMisplay() {
    const CPlayer& fielder = FielderOrBlank(PlayFielder);
    const double pct = PlayFielder >= 1 && PlayFielder <= 9 ? fielder.FieldingPct[PlayFielder] : 0.0;
    int c = 995 - RoundToInt(1000 * pct);
    if (c <= 0 && CoinFlip()) c = 1;
    if (c < RandomInt(1000)) return false;
    ReportEvent(MakeEventCode(EVT_MISPLAYED_HIT, 1));
    AdvanceAllRunners(1);
    RunnerOnFirst = Batter;
    // The runner on third after the first advance is marked ReachedOnError before the second
    // advance moves everyone, the batter included, one more base.
    if (RunnerOnThird) RunnerOnThird->ReachedOnError = 1;
    ReportEvent(MakeEventCode(EVT_MISPLAYED_HIT, 2));
    AdvanceAllRunners(1);
    RecordFielding(PlayFielder, 0, 0, 1, 0);
    ++ErrorsOf(FieldingSide);
    return true;
}

// kind 1 is out at first and sets HitAlreadyCounted. kind 2 is out at second, with the shortstop
// covering from zone 6 up. kind 3 is out at third, with a relay man for centre or right field and
// none for left. Each records only the pitcher's out.
void CGame::ThrowOutBatter(int kind) {
    if (kind == 1) {
        RecordFielding(PlayFielder, 1, 0, 0, 0);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 0);
        CoveringFielder = POS_FIRST_BASE;
        ReportEvent(MakeEventCode(EVT_STRETCH_OUT, 1));
        ++Outs;
        RecordPitching(SPitchingEvent{.outs = 1});
        HitAlreadyCounted = true;
    } else if (kind == 2) {
        RecordFielding(PlayFielder, 1, 0, 0, 0);
        int cover = POS_SECOND_BASE;
        if (FlyBallDirection >= 6)
            cover = POS_SHORTSTOP;
        else if (FlyBallDirection == 5)
            cover = CoinFlip() ? POS_SHORTSTOP : POS_SECOND_BASE;
        RecordFielding(cover, 0, 1, 0, 0);
        CoveringFielder = cover;
        ReportEvent(MakeEventCode(EVT_STRETCH_OUT, 2));
        ++Outs;
        RecordPitching(SPitchingEvent{.outs = 1});
    } else {
        int relay = 0;
        if (PlayFielder == POS_CENTER_FIELD)
            relay = CoinFlip() ? POS_SHORTSTOP : POS_SECOND_BASE;
        else if (PlayFielder == POS_RIGHT_FIELD)
            relay = POS_SECOND_BASE;
        RecordFielding(PlayFielder, 1, 0, 0, 0);
        RecordFielding(POS_THIRD_BASE, 0, 1, 0, 0);
        if (relay) RecordFielding(relay, 1, 0, 0, 0);
        CoveringFielder = relay;
        ReportEvent(MakeEventCode(EVT_STRETCH_OUT, 3));
        ++Outs;
        RecordPitching(SPitchingEvent{.outs = 1});
    }
}

// ---- Doubles and triples ----

void CGame::SetExtraBaseZone(int zone) {
    // Zones 1 and 7 get depth 0, and zones 2, 4 and 6 depth 3, each going to one outfielder. Zones
    // 3, 8, 5 and any other zone split between two outfielders by coin flip and take depth 3 or 0.
    auto lineOrFly = [] { return CoinFlip() ? RandomInt(2) + 1 : 9; };
    auto deepOrShort = [] { return CoinFlip() ? 3 : 0; };
    switch (zone) {
        case 1:
            PlayFielder = POS_LEFT_FIELD;
            BattedBallKind = lineOrFly();
            FlyBallDepth = 0;
            break;
        case 2:
            PlayFielder = POS_LEFT_FIELD;
            BattedBallKind = RandomInt(2) + 3;
            FlyBallDepth = 3;
            break;
        case 3:
        case 8:
            PlayFielder = CoinFlip() ? POS_LEFT_FIELD : POS_CENTER_FIELD;
            BattedBallKind = lineOrFly();
            FlyBallDepth = deepOrShort();
            break;
        case 4:
            PlayFielder = POS_CENTER_FIELD;
            BattedBallKind = RandomInt(2) + 2;
            FlyBallDepth = 3;
            break;
        case 5:
            // Right-centre: the mirror of zone 3.
            PlayFielder = CoinFlip() ? POS_RIGHT_FIELD : POS_CENTER_FIELD;
            BattedBallKind = lineOrFly();
            FlyBallDepth = deepOrShort();
            break;
        case 6:
            PlayFielder = POS_RIGHT_FIELD;
            BattedBallKind = RandomInt(2) + 2;
            FlyBallDepth = 3;
            break;
        case 7:
            PlayFielder = POS_RIGHT_FIELD;
            BattedBallKind = lineOrFly();
            FlyBallDepth = 0;
            break;
        default:  // 9
            PlayFielder = CoinFlip() ? POS_RIGHT_FIELD : POS_CENTER_FIELD;
            BattedBallKind = CoinFlip() ? RandomInt(2) + 2 : 9;
            FlyBallDepth = deepOrShort();
            break;
    }
}

void CGame::PlayDouble() {
    const bool replay = ReplayingConversion;
    // A replay takes the gap path for a stored outfield ball and the line path otherwise; there a
    // stored third baseman means the left-field line.
    const int r = replay ? (ConvertedOutfieldBall ? 1 : 71) : RandomInt(100);
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    if (r >= 70) {
        // Down a line.
        int side = 0;
        if (replay)
            side = ConvertedFielderPosition == POS_THIRD_BASE ? 1 : 2;
        else if (BatterHitsRight)
            side = RandomInt(10) == 1 ? 2 : 1;
        else
            side = RandomInt(10) == 1 ? 1 : 2;
        PlayDirection = side == 1 ? 1 : 9;
        BattedBallKind = RandomInt(4) + 3;
        PlayFielder = side == 1 ? POS_LEFT_FIELD : POS_RIGHT_FIELD;
        if (!replay) {
            const int corner = side == 1 ? POS_THIRD_BASE : POS_FIRST_BASE;
            // Guarding the lines always converts. Otherwise the corner infielder is judged on his
            // rating at the outfielder's position, against RandomInt(400).
            if (DefensiveAlignment == TACTIC_GUARD_LINES || RandomInt(400) <= RangeChance(corner, PlayFielder)) {
                ConvertOutcome(10, corner, PlayDirection, 0);
                return;
            }
        }
        LogExtraBaseHit(PA_DOUBLE);
        const int arm = FielderOrBlank(PlayFielder).OutfieldArm;
        // Out of 1000, arm 5 gives 35 in right field but 15 in left. A thrown-out batter is out at
        // third, and every runner then moves three bases.
        const int throwOut = PlayFielder == POS_RIGHT_FIELD ? 5 * arm + 10 : 5 * arm - 10;
        if (RandomInt(1000) < throwOut) {
            ThrowOutBatter(3);
            AdvanceAllRunners(3);
            return;
        }
        ReportEvent(MakeEventCode(EVT_DOUBLE, 2, side));
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(2);
        FlyBallDepth = 3;
        // The runner from first goes three bases with two outs or on hit-and-run. Otherwise he
        // stops at third and may then try to score.
        MoveRunnerFromFirst(Outs == 2 || hitAndRun ? 3 : 2);
        RunnerOnSecond = Batter;
        if (RunnerOnThird && RandomInt(5) >= arm && (RunnerOnThird->Speed > 2 || CoinFlip())) {
            RunnerFromThirdTriesToScore(false);
            return;
        }
        ReportEvent(MakeEventCode(EVT_THROW_TO_SECOND));
        return;
    }

    // Into a gap.
    int zone = 0;
    if (replay && ConvertedZone > 0) {
        zone = ConvertedZone;
    } else {
        const int z = RandomInt(100);
        // For a right-handed hitter, z under 30 gives zone 1, under 65 zone 8, under 75 zone 9,
        // and so on. The left-handed table swaps 1 with 7, 8 with 9, 3 with 5 and 2 with 6.
        if (BatterHitsRight)
            zone = z < 30 ? 1 : z < 65 ? 8 : z < 75 ? 9 : z < 80 ? 3 : z < 85 ? 7 : z < 92 ? 4 : z < 97 ? 2 : 6;
        else
            zone = z < 30 ? 7 : z < 65 ? 9 : z < 75 ? 8 : z < 80 ? 5 : z < 85 ? 1 : z < 92 ? 4 : z < 97 ? 6 : 2;
    }
    SetExtraBaseZone(zone);
    // A replay's stored outfielder overrides the coin flips of SetExtraBaseZone.
    if (replay && ConvertedFielderPosition >= POS_LEFT_FIELD) PlayFielder = ConvertedFielderPosition;
    if (!replay) {
        const CPlayer* outfielder = GetFielder(PlayFielder);
        const int rating = outfielder ? GetFieldingRating(*outfielder, PlayFielder) : 0;
        // Catch chance is 55 for rating 5 and 22 for rating 4, plus a fifth in left and two fifths
        // in right. So rating 5 in right field gives 77 against RandomInt(500).
        int chance = rating == 5 ? 55 : (rating == 4 ? 22 : 0);
        if (PlayFielder == POS_LEFT_FIELD) chance += RoundToInt(chance * 0.2);
        if (PlayFielder == POS_RIGHT_FIELD) chance += RoundToInt(chance * 0.4);
        if (RandomInt(500) < chance) {
            ConvertOutcome(10, PlayFielder, zone, 1, 1);
            return;
        }
    }
    FlyBallDirection = zone;
    const int v = RandomInt(80);
    PlayDifficulty = RandomInt(2) + 1;
    // Difficulty 4 needs depth 3, v under 2 and a wall under 11. It always gives the double, holds
    // the runner from first at third, keeps the runner on third from trying and reports no throw.
    if (FlyBallDepth == 3 && v < 2 && GetWallHeight(zone) < 11) PlayDifficulty = 4;
    const int u = RandomInt(1000);
    LogExtraBaseHit(PA_DOUBLE);
    const int arm = FielderOrBlank(PlayFielder).OutfieldArm;
    const bool lowWall = PlayDifficulty == 4;
    // Otherwise the batter is out at third when u is below 5 × arm, plus 10 for a corner
    // outfielder: arm 4 gives 20 in centre and 30 in the corners.
    if (u >= 5 * arm + (IsCornerOutfielder(PlayFielder) ? 10 : 0) || lowWall) {
        ReportEvent(MakeEventCode(EVT_DOUBLE, 1));
        FlyBallDepth = 3;
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(2);
        MoveRunnerFromFirst((Outs == 2 || hitAndRun) && !lowWall ? 3 : 2);
        RunnerOnSecond = Batter;
        if (RunnerOnThird && CoinFlip() && !lowWall) {
            RunnerFromThirdTriesToScore(false);
            return;
        }
        if (!lowWall) ReportEvent(MakeEventCode(EVT_THROW_TO_SECOND));
        return;
    }
    ThrowOutBatter(3);
    AdvanceAllRunners(3);
}

void CGame::PlayTriple() {
    // r above 29 is a triple down a line; otherwise the zone comes from its own table.
    const int r = RandomInt(100);
    if (r > 29) {
        const int w = RandomInt(15);
        BattedBallKind = RandomInt(4) + 3;
        ReportEvent(MakeEventCode(EVT_TRIPLE, 2, w == 1 ? 1 : 2));
    } else {
        const int z = RandomInt(100);
        const int zone = z < 30 ? 7 : z < 65 ? 9 : z < 75 ? 8 : z < 80 ? 5 : z < 81 ? 1 : z < 87 ? 4 : z < 92 ? 3 : 6;
        SetExtraBaseZone(zone);
        FlyBallDirection = zone;
        PlayDifficulty = 2;
        ReportEvent(MakeEventCode(EVT_TRIPLE, 1, zone, PlayFielder, FlyBallDepth));
    }
    LogExtraBaseHit(PA_TRIPLE);
    AdvanceAllRunners(3);
    RunnerOnThird = Batter;
}

// ---- Home runs ----

void CGame::PlayHomeRun() {
    HomeRunDistance = 0;
    const int z = RandomInt(100);
    // Zones run 1 to 7, mirrored as 8 - zone for a left-handed hitter. A side rating below 3
    // redraws the zone, and it goes to the opposite field only when both coin flips land.
    int zone = z < 15 ? 1 : z < 35 ? 2 : z < 55 ? 3 : z < 70 ? 4 : z < 83 ? 5 : z < 93 ? 6 : 7;
    if (!BatterHitsRight) zone = 8 - zone;
    const int sideRating = BatterHitsRight ? Batter->BattingRatingsVsRight[3] : Batter->BattingRatingsVsLeft[3];
    if (sideRating < 3) {
        const bool opposite = CoinFlip() && CoinFlip();
        if (opposite)
            zone = BatterHitsRight ? RandomInt(2) + 5 : RandomInt(2);
        else
            zone = BatterHitsRight ? RandomInt(3) : RandomInt(3) + 4;
    }
    int outfielder = POS_CENTER_FIELD;
    if (zone <= 2)
        outfielder = POS_LEFT_FIELD;
    else if (zone == 3)
        outfielder = CoinFlip() ? POS_LEFT_FIELD : POS_CENTER_FIELD;
    else if (zone == 5)
        outfielder = CoinFlip() ? POS_RIGHT_FIELD : POS_CENTER_FIELD;
    else if (zone >= 6)
        outfielder = POS_RIGHT_FIELD;

    const int e = RandomInt(80);
    // The pull side makes the long drives: left field for a right-handed hitter, right field for a left-handed one.
    const bool longDrive = 2 * sideRating >= e && (BatterHitsRight ? zone <= 4 : zone >= 4);
    const int fence = GetHomeRunZoneDistance(std::clamp(zone, 1, 7));
    int distance = 0;
    // Example long drive: 415 + 20 = 435 against a 405 fence gives max(435, 405 + 30 + 5) = 440. A
    // short one adds 3 plus two draws to the fence: 330 + 5 + 20 + 3 = 358. Past 450 it is cut
    // back to the fence plus RandomInt(10).
    if (longDrive) {
        distance = RandomInt(40) + 415;
        if (RandomInt(5) == 1) distance += RandomInt(20);
        const int power = Batter->BattingRatings[3];
        if (power > 8 && RandomInt(3) == 1) distance += RandomInt(30);
        if (power > 14 && RandomInt(3) == 1) distance += RandomInt(80);
        distance = std::max(distance, fence + 30 + RandomInt(10));
    } else {
        distance = fence + RandomInt(10) + RandomInt(40) + 3;
        if (distance > 450) distance = fence + RandomInt(10);
    }
    HomeRunDistance = distance;

    // Keeps the three longest, shifting the rest down: {440, 420, 400} with 425 becomes {440, 425,
    // 420}. Only a new longest writes the game note.
    std::int16_t* longest = Batter->LongestHomeRuns;
    if (distance > longest[0]) {
        longest[2] = longest[1];
        longest[1] = longest[0];
        longest[0] = static_cast<std::int16_t>(distance);
        AddGameNote(FullName(*Batter) + " hit the longest homer of his career, it went " + std::to_string(distance) +
                    " feet.");
    } else if (distance > longest[1]) {
        longest[2] = longest[1];
        longest[1] = static_cast<std::int16_t>(distance);
    } else if (distance > longest[2]) {
        longest[2] = static_cast<std::int16_t>(distance);
    }

    BattedBallKind = RandomInt(3) + 1;
    // An inside-the-park homer changes only the event code; the distance is already set.
    const bool insideThePark = Batter->Speed > 3 && RandomInt(300) == 1;
    PlayFielder = outfielder;
    FlyBallDirection = zone;
    FlyBallDepth = 3;
    ReportEvent(MakeEventCode(EVT_HOME_RUN, zone, longDrive ? 1 : 0, outfielder, insideThePark ? 1 : 0));
    LogExtraBaseHit(PA_HOME_RUN);
    // The batter never stands on a base, so he is added to ScoredRunners directly, after the
    // runners have moved.
    AdvanceAllRunners(3);
    ScoredRunners.push_back(Batter);

    if (distance > 450) {
        const std::string line = "1    " + FullName(*Batter) + " hits a " + std::to_string(distance) + " feet homerun!!";
        // Over 450 posts one news line; over 480 also posts it with true first, so 490 feet makes
        // two calls.
        if (distance > 480) PostLongHomeRunNews(line, true);
        PostLongHomeRunNews(line, false);
    }
}
