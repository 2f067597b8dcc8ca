/*
 * Tests the team and coach comparison predicates that ShellSortArray takes. Each predicate returns
 * -1 when its first argument should sort ahead of the second and 0 otherwise, and reads the
 * direction from g_SortDescending without changing it. SortFlagGuard restores the flag after every
 * test. Numeric coach fields are compared through their low byte as text, and names compare as raw
 * bytes, so upper case sorts before lower case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "records/Coach.h"
#include "records/LeagueState.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"

namespace {
// Returns the sort flag to its start after each test.
class SortFlagGuard : public ::testing::Test {
protected:
    void TearDown() override { ResetLeagueState(); }
};
} // namespace

using TeamSort = SortFlagGuard;
using CoachSort = SortFlagGuard;

TEST_F(TeamSort, EqualGamesBehindGoByHigherPercentageInEitherDirection) {
    auto a = std::make_unique<CTeam>();
    auto b = std::make_unique<CTeam>();
    a->GamesBehind = b->GamesBehind = 2.0;
    a->WinningPercentage = 0.520;
    b->WinningPercentage = 0.540;
    // Whichever direction is set, a tie on games behind is broken with the higher percentage
    // first.
    for (std::int32_t direction : {0, 1}) {
        g_SortDescending = direction;
        EXPECT_EQ(CompareTeamsByGamesBehind(b.get(), a.get()), -1) << direction;
        EXPECT_EQ(CompareTeamsByGamesBehind(a.get(), b.get()), 0) << direction;
        EXPECT_EQ(g_SortDescending, direction);
    }
}

TEST_F(TeamSort, StandingsOrderLeaderFirst) {
    struct Entry {
        double behind, pct;
    };
    // With the flag at 0 teams order by games behind ascending: 0.0, 1.0, then the 3.5 tie broken
    // by .490 over .480, then 7.0, giving indexes 1, 3, 2, 0, 4.
    const Entry entries[] = {{3.5, 0.480}, {0.0, 0.600}, {3.5, 0.490}, {1.0, 0.560}, {7.0, 0.420}};
    std::vector<std::unique_ptr<CTeam>> teams;
    CTeamList list;
    for (const Entry& e : entries) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->GamesBehind = e.behind;
        teams.back()->WinningPercentage = e.pct;
        list.Add(teams.back().get());
    }
    g_SortDescending = 0;
    ShellSortArray(list, &CompareTeamsByGamesBehind);
    const CTeam* expected[] = {teams[1].get(), teams[3].get(), teams[2].get(), teams[0].get(), teams[4].get()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i], expected[i]) << i;
    EXPECT_EQ(g_SortDescending, 0);
    list.SetSize(0);
}

TEST_F(TeamSort, NamesInByteOrder) {
    auto upper = std::make_unique<CTeam>();
    auto lower = std::make_unique<CTeam>();
    CopyToFixedBuffer("Zephyrs", upper->Name);
    CopyToFixedBuffer("aces", lower->Name);
    g_SortDescending = 0;
    // 'Z' is byte 0x5A and 'a' is 0x61, so with the flag at 0 the capitalised name goes first; at
    // 1 the order flips.
    EXPECT_EQ(CompareTeamsByName(upper.get(), lower.get()), -1);
    g_SortDescending = 1;
    EXPECT_EQ(CompareTeamsByName(lower.get(), upper.get()), -1);
}

TEST_F(CoachSort, NumbersCompareByTheirLowByte) {
    auto young = std::make_unique<CCoach>();
    auto old = std::make_unique<CCoach>();
    young->Age = 45;
    old->Age = 61;
    g_SortDescending = 0;
    EXPECT_EQ(CompareCoachesByAge(young.get(), old.get()), -1);
    // 300 is 256 + 44 and 44 is below 45, so this coach now sorts first even though the age is
    // larger.
    old->Age = 300;  // low byte 44
    EXPECT_EQ(CompareCoachesByAge(old.get(), young.get()), -1);
    // A zero low byte gives an empty text, which sorts before any non-empty one.
    old->Age = 0;  // the empty text comes first
    EXPECT_EQ(CompareCoachesByAge(old.get(), young.get()), -1);
    old->Age = 45;
    EXPECT_EQ(CompareCoachesByAge(old.get(), young.get()), 0);
    EXPECT_EQ(CompareCoachesByAge(young.get(), old.get()), 0);
}

TEST_F(CoachSort, EachPredicateReadsItsField) {
    using Predicate = int (*)(const CCoach*, const CCoach*);
    struct Case {
        const char* name;
        Predicate predicate;
        // A member pointer into CCoachRecord lets the loop set the one field a predicate must
        // read; the table is where each predicate is paired with a field whose name can differ,
        // such as Occupation with Job.
        std::int32_t CCoachRecord::*field;
    };
    const Case cases[] = {
        {"Experience", &CompareCoachesByExperience, &CCoachRecord::Experience},
        {"HittingCoachSkill", &CompareCoachesByHittingCoachSkill, &CCoachRecord::HittingCoachSkill},
        {"PitchingCoachSkill", &CompareCoachesByPitchingCoachSkill, &CCoachRecord::PitchingCoachSkill},
        {"ScoutingHittingSkill", &CompareCoachesByScoutingHittingSkill, &CCoachRecord::ScoutHittersSkill},
        {"ScoutingPitchingSkill", &CompareCoachesByScoutingPitchingSkill, &CCoachRecord::ScoutPitchersSkill},
        {"DevelopmentHittingSkill", &CompareCoachesByDevelopmentHittingSkill, &CCoachRecord::DevelopHittersSkill},
        {"DevelopmentPitchingSkill", &CompareCoachesByDevelopmentPitchingSkill, &CCoachRecord::DevelopPitchersSkill},
        {"Occupation", &CompareCoachesByOccupation, &CCoachRecord::Job},
        {"Age", &CompareCoachesByAge, &CCoachRecord::Age},
        {"Preference", &CompareCoachesByPreference, &CCoachRecord::Motivation},
        {"Value", &CompareCoachesByValue, &CCoachRecord::CoachValue},
    };
    for (const Case& c : cases) {
        CCoach low, high;
        low.*c.field = 2;
        high.*c.field = 9;
        // With the flag at 1 the larger value 9 must come first, and the reversed pair must report
        // no move.
        g_SortDescending = 1;
        EXPECT_EQ(c.predicate(&high, &low), -1) << c.name;
        EXPECT_EQ(c.predicate(&low, &high), 0) << c.name;
    }
}

TEST_F(CoachSort, NamesInByteOrder) {
    CCoach lee, leeds;
    CopyToFixedBuffer("Lee", lee.LastName);
    CopyToFixedBuffer("Leeds", leeds.LastName);
    g_SortDescending = 0;
    // In ascending order the shorter name that is a prefix of the other comes first.
    EXPECT_EQ(CompareCoachesByName(&lee, &leeds), -1);
    EXPECT_EQ(CompareCoachesByName(&leeds, &lee), 0);
}
