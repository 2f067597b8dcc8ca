// Development profile: types, peak age, bands and the band tests.
#include <gtest/gtest.h>

#include "DevelopmentFixture.h"
#include "game/ScriptedDraws.h"
#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"

namespace {

struct TypeCase {
    int year, month, day, type;
};

class DevelopmentTypeTest : public ::testing::TestWithParam<TypeCase> {};

// In all five cases S equals year + month - day. For 1975-03-05, S = 1973 leaves remainder 2 by 9,
// 5 by 8 and 10 by 13, and the type is 3.
TEST_P(DevelopmentTypeTest, FollowsTheBirthDate) {
    const TypeCase c = GetParam();
    CPlayer p;
    p.BirthYear = static_cast<std::int16_t>(c.year);
    p.BirthMonth = static_cast<std::int16_t>(c.month);
    p.BirthDay = static_cast<std::int16_t>(c.day);
    EXPECT_EQ(DevelopmentType(p), c.type);
    // The peak age formula sums day + month - year, negative for every real
    // date, so every player peaks at 25.
    EXPECT_EQ(PeakAge(p), 25);
}

INSTANTIATE_TEST_SUITE_P(BirthDates, DevelopmentTypeTest,
                         ::testing::Values(TypeCase{1975, 3, 5, 3},   // S = 1973
                                           TypeCase{1970, 6, 4, 1},   // S = 1972, 1972 mod 9 = 1
                                           TypeCase{1969, 1, 1, 2},   // S = 1969, mod 8 = 1
                                           TypeCase{1964, 1, 1, 4},   // S = 1964, mod 13 = 1
                                           TypeCase{1980, 12, 31, 2}));  // S = 1961, mod 8 = 1

// Each of the four development types has its own decline age; a higher type declines later.
TEST(DeclineAgeTest, ByType) {
    EXPECT_EQ(DeclineAge(1), 31);
    EXPECT_EQ(DeclineAge(2), 33);
    EXPECT_EQ(DeclineAge(3), 35);
    EXPECT_EQ(DeclineAge(4), 40);
}

// The first argument is valid from 1 to 6 and the second from 1 to 5. Outside either range, each
// lookup returns 0.
TEST(BandTest, EndsOfTheTablesAndOutOfRange) {
    EXPECT_DOUBLE_EQ(BatterBandHigh(1, 5), 0.40);
    EXPECT_DOUBLE_EQ(BatterBandLow(6, 5), 15);
    EXPECT_DOUBLE_EQ(PitcherBandHigh(3, 1), 20);
    EXPECT_DOUBLE_EQ(PitcherBandLow(6, 5), 160);
    EXPECT_DOUBLE_EQ(BatterBandHigh(0, 3), 0);
    EXPECT_DOUBLE_EQ(BatterBandLow(7, 3), 0);
    EXPECT_DOUBLE_EQ(PitcherBandHigh(2, 0), 0);
    EXPECT_DOUBLE_EQ(PitcherBandLow(2, 6), 0);
}

struct BandCase {
    const char* name;
    bool pitcher;
    int group;
    int grade;
    double rate;  // the overall rate (group 1 an average)
    bool canRaise;
    bool canLower;
};

class BandTestTable : public ::testing::TestWithParam<BandCase> {};

// The hits group takes the rate as a fraction. Every other group truncates it to a whole count
// stored in the matching field.
void SetOverall(CPlayer& p, int group, double rate) {
    const int count = static_cast<int>(rate);
    if (p.IsPitcher) {
        SplitPitchingLine& r = p.PitchingRates;
        switch (group) {
            case 1: r.OpponentAverage = rate; break;
            case 2: r.Doubles = static_cast<std::uint8_t>(count); break;
            case 3: r.Triples = static_cast<std::uint8_t>(count); break;
            case 4: r.HomeRuns = static_cast<std::uint8_t>(count); break;
            case 5: r.Walks = static_cast<std::uint8_t>(count); break;
            default: r.Strikeouts = static_cast<std::uint16_t>(count); break;
        }
        return;
    }
    SplitBattingLine& r = p.BattingRates;
    switch (group) {
        case 1: r.Average = rate; break;
        case 2: r.Doubles = static_cast<std::uint8_t>(count); break;
        case 3: r.Triples = static_cast<std::uint8_t>(count); break;
        case 4: r.HomeRuns = static_cast<std::uint8_t>(count); break;
        case 5: r.Walks = static_cast<std::uint8_t>(count); break;
        default: r.Strikeouts = static_cast<std::uint16_t>(count); break;
    }
}

// Both band edges are strict: a rate on an edge, such as .250 for grade-3 hits, allows neither a
// raise nor a lowering. For batter strikeouts and pitcher hits the directions are reversed: a high
// count allows a raise and a low one a lowering.
TEST_P(BandTestTable, StrictOnBothEnds) {
    const BandCase c = GetParam();
    CPlayer p;
    p.IsPitcher = c.pitcher ? 1 : 0;
    // TrueTalent returns a reference into the batting or pitching talent bytes, chosen by
    // IsPitcher.
    TrueTalent(p, c.group) = static_cast<unsigned char>(c.grade);
    SetOverall(p, c.group, c.rate);
    EXPECT_EQ(CanRaiseRatingGroup(p, c.group), c.canRaise) << c.name;
    EXPECT_EQ(CanLowerRatingGroup(p, c.group), c.canLower) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandTestTable,
    ::testing::Values(BandCase{"hits grade 3 at .250", false, 1, 3, 0.250, false, false},
                      BandCase{"hits grade 3 at .249", false, 1, 3, 0.249, true, false},
                      BandCase{"hits grade 3 at .301", false, 1, 3, 0.301, false, true},
                      BandCase{"strikeouts grade 5 with 41", false, 6, 5, 41, true, false},
                      BandCase{"strikeouts grade 5 with 40", false, 6, 5, 40, false, false},
                      BandCase{"strikeouts grade 5 with 14", false, 6, 5, 14, false, true},
                      BandCase{"walks grade 2 with 23", false, 5, 2, 23, true, false},
                      BandCase{"pitcher triples grade 5 with 0", true, 3, 5, 0, false, false},
                      BandCase{"pitcher triples grade 5 with 2", true, 3, 5, 2, true, false},
                      BandCase{"pitcher hits grade 4 at .251", true, 1, 4, 0.251, true, false},
                      BandCase{"pitcher hits grade 4 at .199", true, 1, 4, 0.199, false, true},
                      BandCase{"pitcher strikeouts grade 3 with 79", true, 6, 3, 79, true, false},
                      BandCase{"pitcher strikeouts grade 3 with 121", true, 6, 3, 121, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The walks and strikeouts grades sit in the sixth and fifth talent bytes.
TEST(TalentIndexTest, WalksAndStrikeoutsSwapPlaces) {
    CPlayer p;
    TrueTalent(p, RATING_GROUP_WALKS) = 4;
    TrueTalent(p, RATING_GROUP_STRIKEOUTS) = 2;
    EXPECT_EQ(p.TrueBattingTalent[5], 4);
    EXPECT_EQ(p.TrueBattingTalent[4], 2);
    // For a pitcher the same accessor writes to the pitching talents, and the hits group maps to
    // byte 0.
    p.IsPitcher = 1;
    TrueTalent(p, RATING_GROUP_HITS) = 5;
    EXPECT_EQ(p.TruePitchingTalent[0], 5);
}

using SuddenEventsTest = DevelopmentFixture;

TEST_F(SuddenEventsTest, BreakthroughNeverTouchesHitsFromGradeFour) {
    CPlayer& p = NewPlayer(false, 26);
    p.TrueBattingTalent[0] = 4;
    // Draws are consumed in order, and a draw of 0 reads as heads. The hits grade, already 4,
    // stays at 4. Homers, walks and strikeouts rise from 3 to 4, each with one news line for
    // player 1.
    plat::ScriptRandomDraws({0, 0, 0, 0});  // four heads
    TalentBreakthrough(p, team_);
    EXPECT_EQ(p.TrueBattingTalent[0], 4);
    EXPECT_EQ(p.TrueBattingTalent[3], 4);
    EXPECT_EQ(p.TrueBattingTalent[4], 4);
    EXPECT_EQ(p.TrueBattingTalent[5], 4);
    const std::vector<std::string> expected = {
        "1   First1 Last1 increases his talent in hitting homers!",
        "1   First1 Last1 increases his talent in taking walks!",
        "1   First1 Last1 increases his talent in avoiding strikeouts!",
    };
    EXPECT_EQ(DevelopmentNews(), expected);
}

TEST_F(SuddenEventsTest, SlumpOnFourTailsChangesNothingAndWritesNothing) {
    CPlayer& p = NewPlayer(true, 30);
    // A draw of 32767 reads as tails, so all six pitching grades stay 3 and no news line is
    // written.
    plat::ScriptRandomDraws({32767, 32767, 32767, 32767});
    TalentSlump(p, team_);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.TruePitchingTalent[i], 3);
    EXPECT_TRUE(DevelopmentNews().empty());
}

} // namespace
