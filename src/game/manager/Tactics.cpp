// The computer's tactic for a pitch: the pitching tactic and the defensive
// alignment of the side in the field, the offensive tactic of the side at
// bat. Each chooser starts from its default and lets later rules override
// earlier ones; every draw is made only when the tests before it passed.
#include "game/Game.h"
#include "game/manager/ComputerManager.h"
#include "game/manager/EraSettings.h"
#include "records/Player.h"
#include "records/Random.h"

namespace {

// Batting rating entries of the overall line.
constexpr int kAverage = 0;
constexpr int kHomeRuns = 3;
constexpr int kStrikeouts = 4;

bool RunnerOnFirstOrSecond(const CGame& g) { return g.RunnerOnFirst || g.RunnerOnSecond; }

// The batting-order index rule of the sacrifice bunts: not the heart of the order.
bool OutsideHeartOfOrder(const CGame& g) {
    const int index = g.BattingOrderIndex[g.BattingSide];
    return index < 3 || index > 5;
}

// Inning below 8, or the side at bat trailing by at most one run.
bool EarlyOrNotFarBehind(const CGame& g) { return g.Inning < 8 || g.GetDeficit(g.BattingSide) <= 1; }

// Hnr is the batting side's hit-and-run tendency. Each rule that passes sets TACTIC_HIT_AND_RUN
// over whatever the caller left, and a batter with a home-run rating above 5 ends at swing away
// whatever the rules chose.
void ChooseHitAndRun(CGame& g, int setting, int hnr) {
    const CPlayer& b = *g.Batter;
    // With hnr 10 the first rules need a sum above 10 - 10 / 5 = 8; any hnr from 0 to 4 needs a
    // sum above 10.
    const int contact = b.BattingRatings[kStrikeouts] + b.BattingRatings[kAverage];
    const int index = g.BattingOrderIndex[g.BattingSide];
    const bool outsideThreeFour = index < 3 || index > 4;
    if (setting == ERA_NORMAL) {
        // This rule needs a runner on first alone, not two outs, and an index outside 3 and 4. A
        // close score blocks it unless hnr is 10 and the coin comes up; the coin is flipped only
        // then, and RandomInt(25) is drawn only when every earlier test passed.
        if (contact > 10 - hnr / 5 && g.RunnerOnFirst && !g.RunnerOnSecond && !g.RunnerOnThird &&
            (!g.IsCloseScore() || (hnr == 10 && CoinFlip())) && g.Outs != 2 && outsideThreeFour && RandomInt(25) <= hnr)
            g.OffensiveTactic = TACTIC_HIT_AND_RUN;
        // This rule needs a runner on second alone and a flat sum above 10, and the draw must be
        // at most hnr - 1. A close score blocks it, with no coin.
        if (contact > 10 && g.RunnerOnSecond && !g.RunnerOnFirst && !g.RunnerOnThird && g.Outs != 2 &&
            outsideThreeFour && RandomInt(25) <= hnr - 1 && !g.IsCloseScore())
            g.OffensiveTactic = TACTIC_HIT_AND_RUN;
    } else {
        static constexpr int kDraw[kEraSettingCount] = {40, 30, 25, 25, 20};
        // The other settings let second be occupied too and skip the lineup test, and a lopsided
        // score rather than a close one blocks the play. A larger kDraw entry widens the draw
        // compared with the same hnr.
        if (contact > 10 - hnr / 5 && g.RunnerOnFirst && !g.RunnerOnThird &&
            (!g.IsLopsidedScore() || (hnr == 10 && CoinFlip())) && g.Outs != 2 && RandomInt(kDraw[setting]) <= hnr)
            g.OffensiveTactic = TACTIC_HIT_AND_RUN;
    }
    if (b.BattingRatings[kHomeRuns] > 5) g.OffensiveTactic = TACTIC_SWING_AWAY;
}

// B1: a pitcher at bat lays one down.
bool PitcherBunts(CGame& g, int setting, int bunt) {
    static constexpr int kMaxDraw[kEraSettingCount] = {9, 10, 11, 11, 11};
    const CPlayer& b = *g.Batter;
    return b.IsPitcher && RunnerOnFirstOrSecond(g) && !g.AreBasesLoaded() && g.Outs != 2 &&
           RandomInt(11 - bunt) <= kMaxDraw[setting] && (setting == ERA_NORMAL || b.BattingRatings[kAverage] < 5);
}

// B2: the sacrifice.
bool Sacrifices(CGame& g, int setting, int bunt) {
    static constexpr int kFirstInning[kEraSettingCount] = {8, 7, 5, 6, 5};
    const int sac = g.Batter->SacrificeBunt;
    // This gate applies to every setting, and when it fails no draw in the switch is made.
    if (!(g.IsCloseScore() && g.Inning >= kFirstInning[setting] - bunt && RunnerOnFirstOrSecond(g) &&
          !g.AreBasesLoaded() && !g.RunnerOnThird && EarlyOrNotFarBehind(g)))
        return false;
    switch (setting) {
        case ERA_NORMAL:
            // The normal setting makes no draw. It needs no outs, a batter outside the heart of
            // the order, a next batter not weaker, and a sacrifice rating above 2, or above 1 in a
            // tied game.
            return OutsideHeartOfOrder(g) && !g.IsNextBatterWeaker() && (sac > 2 || (sac > 1 && g.IsScoreTied())) &&
                   g.Outs == 0;
        case ERA_VERY_OFTEN:
            return (!g.IsNextBatterWeaker() || CoinFlip()) && sac > 2 && g.Outs != 2 && RandomInt(11 - bunt) <= 8;
        case ERA_OFTEN:
            return (!g.IsNextBatterWeaker() || RandomInt(4) == 1) && sac > 2 && RandomInt(11 - bunt) <= 4;
        case ERA_NOT_OFTEN:
            return OutsideHeartOfOrder(g) && !g.IsNextBatterWeaker() && sac > 2 && g.Outs == 0 &&
                   RandomInt(11 - bunt) <= 3;
        default:
            return OutsideHeartOfOrder(g) && !g.IsNextBatterWeaker() && sac > 2 && g.Outs != 2 &&
                   RandomInt(11 - bunt) <= 3;
    }
}

// B3: the second sacrifice rule, in the two settings that have it.
bool SacrificesAgain(CGame& g, int setting, int bunt) {
    if (setting != ERA_NORMAL && setting != ERA_VERY_OFTEN) return false;
    if (!(g.IsCloseScore() && !g.AreBasesLoaded() && !g.RunnerOnThird && g.Batter->SacrificeBunt > 2 &&
          EarlyOrNotFarBehind(g)))
        return false;
    // Unlike the first rule, no runner on first or second is required here. The base test passes
    // unless a runner is on first with second empty, and no draw is made.
    if (setting == ERA_NORMAL)
        return g.Inning >= 7 - bunt && OutsideHeartOfOrder(g) && (!g.RunnerOnFirst || g.RunnerOnSecond) &&
               !g.IsNextBatterWeaker() && g.Outs == 1;
    return g.Inning >= 1 - bunt && (g.RunnerOnFirst || !g.RunnerOnSecond) && (!g.IsNextBatterWeaker() || CoinFlip()) &&
           g.Outs == 0 && RandomInt(11 - bunt) <= 4;
}

// B4: a bunt for a hit with the bases empty.
bool BuntsForHit(CGame& g, int setting, int bunt) {
    // With the corners already in, RandomInt(kCornersDraw) must also give 1. The main draw narrows
    // as the tendency grows: entry 10 with bunt 2 draws RandomInt(8) and needs 1.
    static constexpr int kCornersDraw[kEraSettingCount] = {8, 8, 10, 8, 7};
    static constexpr int kDraw[kEraSettingCount] = {20, 15, 10, 12, 10};
    return g.AreBasesEmpty() &&
           (g.DefensiveAlignment != TACTIC_CORNERS_IN || RandomInt(kCornersDraw[setting]) == 1) &&
           RandomInt(kDraw[setting] - bunt) == 1 && g.Batter->BuntForHit > 3;
}

// All four rules are called even after one has chosen the bunt, so their draws are still made.
// None of them can take a bunt back; only the home-run override below does.
void ChooseBunt(CGame& g, int setting, int bunt) {
    if (PitcherBunts(g, setting, bunt)) g.OffensiveTactic = TACTIC_BUNT;
    if (Sacrifices(g, setting, bunt)) g.OffensiveTactic = TACTIC_BUNT;
    if (SacrificesAgain(g, setting, bunt)) g.OffensiveTactic = TACTIC_BUNT;
    if (BuntsForHit(g, setting, bunt)) g.OffensiveTactic = TACTIC_BUNT;
    if ((setting == ERA_VERY_OFTEN || setting == ERA_OFTEN) && g.Batter->BattingRatings[kHomeRuns] > 6)
        g.OffensiveTactic = TACTIC_SWING_AWAY;
}

// The steal of third (and the double steal) by the runner on second.
bool RunnerOnSecondGoes(const CGame& g, int arm, int steal) {
    const CPlayer& r = *g.RunnerOnSecond;
    // The draw comes before the speed test. Stealing 5, arm 4 and steal 1 bound RandomInt(1000) at
    // 75 + 130 - 40 + 30 = 195.
    return RandomInt(1000) <= 15 * r.StealingAbility + 130 - 10 * arm + 30 * steal && (r.Speed > 3 || r.StealingAbility > 4);
}

void ChooseSteal(CGame& g, int steal) {
    if (g.Balls != 0 || g.Strikes != 0) return;
    const int arm = g.FielderOrBlank(POS_CATCHER).CatcherArm;
    if (g.RunnerOnFirst && !g.RunnerOnSecond &&
        RandomInt(1000) <= 15 * g.RunnerOnFirst->StealingAbility + 400 - 10 * arm + 150 * steal)
        g.OffensiveTactic = TACTIC_STEAL_SECOND;
    // This is reached with a runner on first as well. The double-steal test below makes its own
    // draw, and if only this one passes the tactic stays steal third.
    if (g.RunnerOnSecond && !g.RunnerOnThird && RunnerOnSecondGoes(g, arm, steal))
        g.OffensiveTactic = TACTIC_STEAL_THIRD;
    if (g.RunnerOnFirst && g.RunnerOnSecond && !g.RunnerOnThird && RunnerOnSecondGoes(g, arm, steal))
        g.OffensiveTactic = TACTIC_DOUBLE_STEAL;
}

} // namespace

// Kinds 1 and 2 choose the pitching tactic and the alignment for a computer-managed fielding side,
// and kind 3 chooses the offense for a computer batting side. Any other kind changes nothing.
void CGame::MakeComputerTacticChoice(int kind) {
    if (kind == 1 && !HumanDefense[FieldingSide]) ChoosePitchingTactic(*this);
    if (kind == 2 && !HumanDefense[FieldingSide]) ChooseDefensiveAlignment(*this);
    if (kind == 3 && !HumanOffense[BattingSide]) ChooseOffensiveTactic(*this);
}

void ChoosePitchingTactic(CGame& g) {
    g.PitchingTactic = TACTIC_PITCH;
    const int around = g.PitchAroundTendency[g.FieldingSide];
    const int ibb = g.IntentionalWalkTendency[g.FieldingSide];
    if (g.RunnerOnFirst && !g.RunnerOnSecond && !g.RunnerOnThird && g.Balls + g.Strikes < 2 &&
        g.RunnerOnFirst->Speed + g.RunnerOnFirst->StealingAbility >= 8 && RandomInt(10) == 1 && g.Inning > 4 &&
        !g.IsLopsidedScore())
        g.PitchingTactic = TACTIC_PITCH_OUT;
    // The coin is flipped before around is tested, so it is drawn whenever the earlier tests pass.
    // The inning bound 6 - around comes earlier as the tendency grows.
    if ((g.IsLeadingByOneToThree(g.BattingSide) || g.IsScoreTied()) && g.IsNextBatterWeaker() &&
        g.Inning >= 6 - around && g.Outs != 2 && g.IsFirstBaseOpen() && (CoinFlip() || around > 0))
        g.PitchingTactic = TACTIC_PITCH_AROUND;
    const int index = g.BattingOrderIndex[g.BattingSide];
    if (g.IsCloseScore() && g.IsNextBatterWeaker() && g.Inning >= 7 - ibb && g.IsFirstBaseOpen() &&
        (CoinFlip() || g.Outs != 2 || ibb > 0) && index >= 2 && index <= 5)
        g.PitchingTactic = TACTIC_INTENTIONAL_WALK;
}

void ChooseDefensiveAlignment(CGame& g) {
    // Later rules override earlier ones, so infield in beats guard lines, which beat corners in. A
    // missing batter keeps normal defense.
    g.DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
    const CPlayer* batter = g.Batter;
    if (!batter) return;
    if (((g.AreBasesEmpty() && g.Inning >= 4) || (g.Outs == 2 && !g.AreBasesLoaded() && g.Inning >= 6)) &&
        batter->BuntForHit > 3 && g.Balls < 2)
        g.DefensiveAlignment = TACTIC_CORNERS_IN;
    if (batter->IsPitcher && RunnerOnFirstOrSecond(g) && !g.AreBasesLoaded() && g.Outs != 2 && g.Balls < 2)
        g.DefensiveAlignment = TACTIC_CORNERS_IN;
    if (g.RunnerOnSecond && g.Inning >= 8 && (g.IsLeadingByOneToThree(g.FieldingSide) || g.IsScoreTied()))
        g.DefensiveAlignment = TACTIC_GUARD_LINES;
    if (g.IsCloseScore() && g.Inning >= 8 && g.Outs != 2 && g.RunnerOnThird) g.DefensiveAlignment = TACTIC_INFIELD_IN;
}

void ChooseOffensiveTactic(CGame& g) {
    g.OffensiveTactic = TACTIC_SWING_AWAY;
    const CPlayer* batter = g.Batter;
    if (!batter) return;
    const int side = g.BattingSide;
    const int bunt = g.SacBuntTendency[side];
    // With two strikes a non-pitcher always swings away, and no hit-and-run, bunt or steal rule
    // runs. A pitcher with bunt 3 draws RandomInt(10) against 11 and also needs an average rating
    // below 4.
    if (g.Strikes == 2) {
        if (!batter->IsPitcher) return;
        if (RunnerOnFirstOrSecond(g) && !g.AreBasesLoaded() && g.Outs < 2 && RandomInt(13 - bunt) <= 11 &&
            batter->BattingRatings[kAverage] < 4)
            g.OffensiveTactic = TACTIC_BUNT;
        return;
    }
    // The call order sets precedence: a steal replaces a bunt or a hit-and-run, and a bunt
    // replaces a hit-and-run.
    ChooseHitAndRun(g, EraSetting(&CEraRecord::HitAndRun), g.HitAndRunTendency[side]);
    ChooseBunt(g, EraSetting(&CEraRecord::Bunting), bunt);
    ChooseSteal(g, g.StealTendency[side]);
}
