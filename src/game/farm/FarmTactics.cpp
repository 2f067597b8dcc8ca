// The pitch limit each farm pitcher brings into the game, and the tactics the
// computer chooses for both sides before every pitch.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Fresh limit (before the draw) and rested base, by duration rating 0..5.
struct SLimitRow {
    int StarterFresh, StarterRested, RelieverFresh, RelieverRested;
};
// Rows by duration rating d; SetPitchLimit adds its draws to these bases.
constexpr SLimitRow kLimitTable[6] = {
    {75, 120, 65, 160}, {85, 160, 30, 60}, {95, 180, 35, 70},
    {105, 200, 45, 80}, {115, 220, 55, 90}, {125, 240, 70, 110},
};

// Sum of entries 0 and 4 of BattingRatings, compared in ChooseOffensiveTactic against thresholds
// near 10.
int Contact(const CPlayer& p) { return p.BattingRatings[0] + p.BattingRatings[4]; }

} // namespace

int RecentHeavyDay(const CPlayer& pitcher) {
    // PitchesLast5Days is oldest first: [2] three days ago .. [4] yesterday.
    for (int day = 2; day <= 4; ++day)
        if (pitcher.PitchesLast5Days[day] > 20) return day;
    return 0;
}

void CMinorLeagueGame::SetPitchLimit(CPlayer& pitcher) {
    const bool reliever = pitcher.PitcherRole == 2 || pitcher.PitcherRole == 3;
    const int d = reliever ? pitcher.DurationAsReliever : pitcher.DurationAsStarter;
    int limit = pitcher.PitchLimit;
    // The limit is the smaller of the fresh figure and the rested figure. Example: a starter with
    // d = 3, 60 pitches over days 1..4 and more than 20 yesterday gets rested = 200 - 60 + draw -
    // 5 - 80 = 55 + draw, against fresh = 105 + draw. A rating outside 0..5 keeps the stored
    // limit.
    if (d >= 0 && d <= 5) {
        int recent = 0;
        for (int day = 1; day <= 4; ++day) recent += pitcher.PitchesLast5Days[day];
        const SLimitRow& row = kLimitTable[d];
        const int fresh = RandomInt(10) + (reliever ? row.RelieverFresh : row.StarterFresh);
        int rested = (reliever ? row.RelieverRested : row.StarterRested) - recent + RandomInt(10) - 5;
        if (!reliever) rested -= 20 * RecentHeavyDay(pitcher);
        limit = std::min(fresh, rested);
    }
    // A limit of zero or below becomes 15.
    if (limit <= 0) limit = 15;
    pitcher.PitchLimit = static_cast<std::uint16_t>(limit);
}

void CMinorLeagueGame::ChooseComputerTactics(int kind) {
    // Kind 1 is pitching, 2 defensive alignment, 3 offence; any other kind changes nothing.
    if (kind == 1) ChoosePitchingTactic();
    if (kind == 2) ChooseDefensiveAlignment();
    if (kind == 3) ChooseOffensiveTactic();
}

void CMinorLeagueGame::ChoosePitchingTactic() {
    const int t1 = PitchAroundTendency[FieldingSide];
    const int t2 = IntentionalWalkTendency[FieldingSide];
    PitchingTactic = TACTIC_PITCH;
    const bool scoringPositionFirstOpen = IsFirstOpenWithRunnerInScoringPosition();
    // A higher tendency lowers the first inning, e.g. t1 = 2 allows pitching around from the
    // fourth, and any positive t1 skips the coin flip.
    if ((IsLeadingByOneToThree(BattingSide) || IsScoreTied()) && scoringPositionFirstOpen && Outs != 2 &&
        Inning >= 6 - t1 && IsOnDeckBatterWeaker() && (CoinFlip() || t1 > 0))
        PitchingTactic = TACTIC_PITCH_AROUND;
    const int index = BatterIndex[BattingSide];
    // Set after the pitch-around test, so an intentional walk overrides it when both apply; only
    // batting-order indexes 2..5 qualify.
    if (IsCloseGame() && scoringPositionFirstOpen && Inning >= 7 - t2 && index >= 2 && index <= 5 &&
        IsOnDeckBatterWeaker() && (CoinFlip() || Outs != 2 || t2 > 0))
        PitchingTactic = TACTIC_INTENTIONAL_WALK;
}

void CMinorLeagueGame::ChooseDefensiveAlignment() {
    // Each later test overwrites the earlier ones, so infield-in ranks above outfield-in, guard
    // lines and corners-in.
    DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
    if (!Batter) return;
    if (((AreBasesEmpty() && Inning >= 4) || (Outs == 2 && !AreBasesLoaded() && Inning >= 6)) && Batter->BuntForHit > 3 &&
        Balls < 2)
        DefensiveAlignment = TACTIC_CORNERS_IN;
    if (Batter->IsPitcher && (RunnerOnFirst || RunnerOnSecond) && !AreBasesLoaded() && Outs != 2 && Balls < 2)
        DefensiveAlignment = TACTIC_CORNERS_IN;
    if (RunnerOnSecond && Inning >= 8 && (IsLeadingByOneToThree(FieldingSide) || IsScoreTied()))
        DefensiveAlignment = TACTIC_GUARD_LINES;
    if (Inning >= 9 && RunnerOnThird && Outs != 2 && IsScoreTied()) DefensiveAlignment = TACTIC_OUTFIELD_IN;
    if (IsCloseGame() && Inning >= 8 && Outs != 2 && RunnerOnThird) DefensiveAlignment = TACTIC_INFIELD_IN;
}

void CMinorLeagueGame::ChooseOffensiveTactic() {
    OffensiveTactic = TACTIC_SWING_AWAY;
    // With two strikes, or without a batter, the batter always swings away; below, later tests
    // overwrite earlier ones, so steals rank above bunts and bunts above hit-and-run.
    if (Strikes == 2 || !Batter) return;
    const int side = BattingSide;
    const int h = HitAndRunTendency[side];
    const int b = BuntTendency[side];
    const int s = StealTendency[side];
    const int contact = Contact(*Batter);
    const int index = BatterIndex[side];
    const bool firstOnly = RunnerOnFirst && !RunnerOnSecond && !RunnerOnThird;
    const bool secondOnly = RunnerOnSecond && !RunnerOnFirst && !RunnerOnThird;
    const bool firstOrSecond = RunnerOnFirst || RunnerOnSecond;

    // The hit-and-run tendency lowers the contact bar: h = 10 needs contact above 10 - 2 = 8, and
    // only that value allows it in a close game, after a coin flip.
    if (contact > 10 - h / 5 && firstOnly && (!IsCloseGame() || (h == 10 && CoinFlip())) && Outs != 2 && index != 3 &&
        index != 4 && RandomInt(25) - 1 < h)
        OffensiveTactic = TACTIC_HIT_AND_RUN;
    if (contact > 10 && secondOnly && Outs != 2 && index != 3 && index != 4 && RandomInt(25) - 1 < h - 1 && !IsCloseGame())
        OffensiveTactic = TACTIC_HIT_AND_RUN;
    if (Batter->IsPitcher && firstOrSecond && !AreBasesLoaded() && Outs != 2 && RandomInt(11 - b) - 1 <= 10)
        OffensiveTactic = TACTIC_BUNT;
    if (IsCloseGame() && Inning >= b + 6 && (index < 3 || index > 6) && firstOrSecond && !AreBasesLoaded() &&
        !IsOnDeckBatterWeaker() && Batter->SacrificeBunt > 2 && Outs != 2 && !RunnerOnThird &&
        (Inning < 8 || GetRunsBehind(side) <= 1))
        OffensiveTactic = TACTIC_BUNT;
    if (AreBasesEmpty() && (DefensiveAlignment != TACTIC_CORNERS_IN || RandomInt(10) == 1) && RandomInt(5 - b) == 1 &&
        Batter->BuntForHit > 3)
        OffensiveTactic = TACTIC_BUNT;

    const CPlayer* catcher = GetFielder(POS_CATCHER);
    const int arm = catcher ? catcher->CatcherArm : 0;
    // A threshold out of RandomInt(1000): stealing ability 5, catcher arm 4 and s = 1 give 75 +
    // 400 - 40 + 150 = 585. With no catcher the arm counts as 0.
    if (RunnerOnFirst && !RunnerOnSecond && !StealTried &&
        RandomInt(1000) <= 15 * RunnerOnFirst->StealingAbility + 400 - 10 * arm + 150 * s)
        OffensiveTactic = TACTIC_STEAL_SECOND;
    auto thirdTest = [&]() {
        return RandomInt(1000) <= 15 * RunnerOnSecond->StealingAbility + 130 - 10 * arm + 30 * s &&
               (RunnerOnSecond->Speed > 3 || RunnerOnSecond->StealingAbility > 4);
    };
    if (RunnerOnSecond && !RunnerOnThird && !StealTried && thirdTest()) OffensiveTactic = TACTIC_STEAL_THIRD;
    // thirdTest draws again here, so a double steal needs its own draw and, when it passes,
    // replaces a steal of third.
    if (RunnerOnFirst && RunnerOnSecond && !RunnerOnThird && !StealTried && thirdTest())
        OffensiveTactic = TACTIC_DOUBLE_STEAL;
}
