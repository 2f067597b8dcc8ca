// Weekly and off-season development, the collapse and the coach quality.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "DevelopmentFixture.h"
#include "game/ScriptedDraws.h"
#include "players/Development.h"
#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"
#include "records/Coach.h"

namespace {

constexpr int kHeads = 0;      // raw draw: CoinFlip() == 1, RandomInt(n) == 1
constexpr int kTails = 32767;  // raw draw: CoinFlip() == 0, RandomInt(n) == n

using DevelopmentTest = DevelopmentFixture;

// The same first draws give a 22-year-old batter a breakthrough (he is too
// old for the weekly collapse) and a 22-year-old pitcher a collapse.
TEST_F(DevelopmentTest, WeeklyCollapseReachesPitchersOfTwentyTwoButNotBatters) {
    CPlayer& batter = NewPlayer(false, 22);
    CPlayer& pitcher = NewPlayer(true, 22);
    // Sudden event; then heads on group 1, tails on the other three.
    plat::ScriptRandomDraws({kHeads, kHeads, kTails, kTails, kTails});
    DevelopBatterWeekly(batter, team_);
    EXPECT_GT(batter.TrueBattingTalent[0], 3) << "breakthrough in hitting";

    // Collapse; heads on group 1, RandomInt(4) = 4 so a 22-year-old is not
    // spared; tails on the other three.
    plat::ScriptRandomDraws({kHeads, kHeads, kTails, kTails, kTails, kTails});
    DevelopPitcherWeekly(pitcher, team_);
    EXPECT_LT(pitcher.TruePitchingTalent[0], 3) << "collapse in avoiding hits";
}

struct DeclineCase {
    int age;
    int draw1, draw2;  // what RandomInt(7) - 1 gives
    bool inDecline;
};

class DeclineOfTypeOne : public DevelopmentFixture, public ::testing::WithParamInterface<DeclineCase> {};

// A type-1 player (born 4 June 1970): x = 37 - age.
TEST_P(DeclineOfTypeOne, BothDrawsMustPassTheThreshold) {
    const DeclineCase c = GetParam();
    CPlayer& p = NewPlayer(false, c.age);
    p.BirthYear = 1970;
    p.BirthMonth = 6;
    p.BirthDay = 4;
    ASSERT_EQ(DevelopmentType(p), 1);
    ScriptRandomInts({{7, c.draw1 + 1}, {7, c.draw2 + 1}});
    EXPECT_EQ(DrawDecline(p), c.inDecline);
}

INSTANTIATE_TEST_SUITE_P(Ages, DeclineOfTypeOne,
                         ::testing::Values(DeclineCase{31, 6, 6, false},  // x = 6: never
                                           DeclineCase{34, 4, 4, true},   // x = 3
                                           DeclineCase{34, 4, 3, false},
                                           DeclineCase{40, 0, 0, true},   // x = -3: always
                                           DeclineCase{30, 6, 6, false}));

TEST_F(DevelopmentTest, TypeFourDeclinesFromFortyOnTheFormula) {
    CPlayer& p = NewPlayer(false, 40);
    p.BirthYear = 1964;  // S = 1964: type 4
    ASSERT_EQ(DevelopmentType(p), 4);
    ScriptRandomInts({{7, 5}, {7, 5}});  // 4 and 4 pass x = 3
    EXPECT_TRUE(DrawDecline(p));
    p.Age = 39;
    EXPECT_FALSE(DrawDecline(p));
}

TEST_F(DevelopmentTest, CoachQualityByLevel) {
    g_League.CoachSystemOn = 1;
    CPlayer& batter = NewPlayer(false, 25);
    team_.PlayerSlots[350] = static_cast<std::uint16_t>(batter.PlayerId);  // AA
    team_.LoadStaff();
    const CCoach* through = nullptr;
    EXPECT_EQ(DevelopmentCoachQuality(batter, team_, &through), 1) << "no AA manager";
    EXPECT_EQ(through, nullptr);

    auto hitting = std::make_unique<CCoach>();
    hitting->CoachId = 7;
    hitting->HittingCoachSkill = 14;  // a damaged file: clamped to 10
    team_.StaffIds[STAFF_HITTING_COACH - 1] = 7;
    team_.Staff.Add(hitting.release());
    EXPECT_EQ(DevelopmentCoachQuality(batter, team_, &through), 1);
    EXPECT_EQ(through, team_.FindStaff(STAFF_HITTING_COACH)) << "seen through the hitting coach";

    team_.PlayerSlots[350] = 0;
    team_.PlayerSlots[450] = static_cast<std::uint16_t>(batter.PlayerId);  // disabled list
    EXPECT_EQ(DevelopmentCoachQuality(batter, team_), 10);

    g_League.CoachSystemOn = 0;
    EXPECT_EQ(DevelopmentCoachQuality(batter, team_), 5);
}

TEST_F(DevelopmentTest, CollapseDragsAGroupDownInEveryPass) {
    CPlayer& p = NewPlayer(false, 30);
    // Heads on hits only; the 30-year-old is not spared.
    plat::ScriptRandomDraws({kHeads, kTails, kTails, kTails});
    CollapsePlayerRatings(p, team_);
    EXPECT_EQ(p.TrueBattingTalent[0], 2);
    // Grade 2 tops out at .250 (137.5 hits); ten steps of about one hit each.
    EXPECT_LE(p.BattingRatesVsLeft.Hits, 151 - 5);
    EXPECT_LE(p.BattingRates.Average, 0.27);
    EXPECT_EQ(DevelopmentNews().front(), "1   First1 Last1's talent in hitting for average drops...");
}

// Between seasons, players past their peak take step 0: the rates of a
// veteran inside his bands stay put unless a sudden event strikes.
TEST_F(DevelopmentTest, OffseasonKeepsAVeteranInsideHisBands) {
    CPlayer& p = NewPlayer(false, 33);
    // No collapse, no breakthrough; then growth passes on a coin.
    ScriptRandomInts({{100, 50}, {100, 50}});
    const SplitBattingLine before = p.BattingRatesVsLeft;
    DevelopBatterOffseason(p, team_);
    EXPECT_EQ(p.BattingRatesVsLeft.Hits, before.Hits);
    EXPECT_EQ(p.BattingRatesVsLeft.HomeRuns, before.HomeRuns);
    EXPECT_EQ(p.BattingRatesVsLeft.Walks, before.Walks);
}

// A week's pass leaves what a fresh computation of the display ratings and
// values gives (the exact view, with the coach system off), however the rates
// moved: the pass computes them once, at its end.
class WeeklyPassEndsComputed : public DevelopmentFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WeeklyPassEndsComputed, AfterEveryWeek) {
    g_League.CoachSystemOn = 0;
    CPlayer& batter = NewPlayer(false, GetParam());
    CPlayer& pitcher = NewPlayer(true, GetParam());
    plat::SeedRandom(static_cast<unsigned>(GetParam()));
    auto bytes = [](const CPlayer& p) {
        std::array<unsigned char, sizeof(PlayerRecord)> b;
        std::memcpy(b.data(), static_cast<const PlayerRecord*>(&p), b.size());
        return b;
    };
    for (int week = 1; week <= 26; ++week) {
        for (CPlayer* p : {&batter, &pitcher}) {
            DevelopPlayerWeekly(*p, team_);
            const auto developed = bytes(*p);
            ComputeDisplayRatings(*p);
            ComputePlayerValues(*p);
            ASSERT_TRUE(bytes(*p) == developed) << (p->IsPitcher ? "pitcher" : "batter") << ", week " << week;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, WeeklyPassEndsComputed, ::testing::Values(19, 22, 27, 36));

} // namespace
