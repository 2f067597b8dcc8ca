/*
 * Checks the player sort predicates, which compare two CPlayer pointers under the global
 * g_SortDescending and, for fielding keys, g_SortPosition. A predicate returns -1 when its first
 * player should come first and 0 otherwise, ties included, and ShellSortArray orders a
 * CPlayerArray with it. The PlayerSort fixture owns the players, hands out ids in the order they
 * are added and reads the ids back after sorting. TearDown empties the list and resets league
 * state, so globals set in one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"

namespace {
using PlayerPredicate = int (*)(const CPlayer*, const CPlayer*);

// Returns the sort globals to their start after each test.
class PlayerSort : public ::testing::Test {
protected:
    // The list is emptied before owned_ is destroyed, so it does not hold pointers to freed
    // players.
    void TearDown() override {
        list_.SetSize(0);
        ResetLeagueState();
    }
    // Ids start at 1 and follow insertion order, so expected orders read as positions in the setup
    // loop.
    CPlayer& Add() {
        owned_.push_back(std::make_unique<CPlayer>());
        CPlayer& p = *owned_.back();
        p.PlayerId = static_cast<std::int16_t>(owned_.size());
        list_.Add(&p);
        return p;
    }
    // Sorts list_ in place, so a second call starts from the order the first one left.
    std::vector<int> SortedIds(PlayerPredicate predicate) {
        ShellSortArray(list_, predicate);
        std::vector<int> ids;
        for (int i = 0; i < list_.GetSize(); ++i) ids.push_back(list_[i]->PlayerId);
        return ids;
    }
    // Owns the players the list points at; list_ is declared after it and so is destroyed first.
    std::vector<std::unique_ptr<CPlayer>> owned_;
    CPlayerArray list_;
};

// Direction check of one predicate: the player with the larger key goes
// first when descending and second when ascending; equal keys give 0.
struct KeyCase {
    const char* name;
    PlayerPredicate predicate;
    // Writes the key from an int so one pair of values, 3 and 7, serves every field; scaled
    // setters such as salary and selection score keep 3 below 7.
    std::function<void(CPlayer&, int)> setKey;
};

// Turns 3 and 7 into averages of .003 and .007.
void SetBattingAverage(CPlayer& p, int v) { p.SeasonBatting.Average = v / 1000.0; }
} // namespace

TEST_F(PlayerSort, PredicatesReadTheirOwnKeyInBothDirections) {
    const KeyCase cases[] = {
        {"Age", &ComparePlayersByAge, [](CPlayer& p, int v) { p.Age = static_cast<std::int16_t>(v); }},
        {"BattingAverage", &ComparePlayersByBattingAverage, &SetBattingAverage},
        {"LastYearOps", &ComparePlayersByLastYearOps, [](CPlayer& p, int v) { p.LastYearBatting.Ops = v; }},
        {"SplitRuns", &ComparePlayersBySplitRuns, [](CPlayer& p, int v) { p.SplitBatting.Runs = static_cast<std::uint8_t>(v); }},
        {"PlateAppearances", &ComparePlayersByPlateAppearances,
         [](CPlayer& p, int v) { p.SeasonBatting.PlateAppearances = static_cast<std::uint16_t>(v); }},
        {"SluggingPctVsLeft", &ComparePlayersBySluggingPctVsLeft, [](CPlayer& p, int v) { p.BattingVsLeft.SluggingPct = v; }},
        {"LastYearOpponentsAverageVsRight", &ComparePlayersByLastYearOpponentsAverageVsRight,
         [](CPlayer& p, int v) { p.LastYearPitchingVsRight.OpponentAverage = v; }},
        {"WalksAllowed", &ComparePlayersByWalksAllowed, [](CPlayer& p, int v) { p.SeasonPitching.Walks = static_cast<std::uint16_t>(v); }},
        {"SplitWalksAllowed", &ComparePlayersBySplitWalksAllowed,
         [](CPlayer& p, int v) { p.SplitPitching.Walks = static_cast<std::uint8_t>(v); }},
        {"RunSupportPerGame", &ComparePlayersByRunSupportPerGame, [](CPlayer& p, int v) { p.SeasonPitching.RunSupportPer9 = v; }},
        {"DoublePlaysInduced", &ComparePlayersByDoublePlaysInduced,
         [](CPlayer& p, int v) { p.SeasonPitching.DoublePlays = static_cast<std::uint8_t>(v); }},
        {"SplitRunsBattedInAgainst", &ComparePlayersBySplitRunsBattedInAgainst,
         [](CPlayer& p, int v) { p.SplitPitching.RunsBattedIn = static_cast<std::uint8_t>(v); }},
        {"BuntSacrifice", &ComparePlayersByBuntSacrifice, [](CPlayer& p, int v) { p.SacrificeBunt = static_cast<std::uint8_t>(v); }},
        {"WalksAllowedTalent", &ComparePlayersByWalksAllowedTalent,
         [](CPlayer& p, int v) { p.PitchingTalent[5] = static_cast<std::uint8_t>(v); }},
        {"HomeRunRatingVsRight", &ComparePlayersByHomeRunRatingVsRight,
         [](CPlayer& p, int v) { p.BattingRatingsVsRight[3] = static_cast<std::uint8_t>(v); }},
        {"RangeAtCenterField", &ComparePlayersByRangeAtCenterField,
         [](CPlayer& p, int v) { p.FieldingRange[POS_CENTER_FIELD] = static_cast<std::uint8_t>(v); }},
        {"AdjustedValueVsLeft", &ComparePlayersByAdjustedValueVsLeft,
         [](CPlayer& p, int v) { p.AdjustedValueVsLeft = static_cast<std::uint16_t>(v); }},
        {"LongestAwayLosingStreak", &ComparePlayersByLongestAwayLosingStreak,
         [](CPlayer& p, int v) { p.LongestAwayLosingStreak = static_cast<std::uint8_t>(v); }},
        {"MostHitsAllowedInGame", &ComparePlayersByMostHitsAllowedInGame,
         [](CPlayer& p, int v) { p.MostHitsAllowedInGame = static_cast<std::uint8_t>(v); }},
        {"Salary", &ComparePlayersBySalary, [](CPlayer& p, int v) { p.Salary() = v * 100000; }},
        {"ExtensionYears", &ComparePlayersByExtensionYears, [](CPlayer& p, int v) { p.ExtensionYears() = v; }},
        {"SelectionScore", &ComparePlayersBySelectionScore, [](CPlayer& p, int v) { p.SelectionScore = v * 0.5; }},
        {"CareerRunsBattedIn", &ComparePlayersByCareerRunsBattedIn,
         [](CPlayer& p, int v) { p.BattingHistory[3].RunsBattedIn = static_cast<std::uint8_t>(v); }},
        {"LastYearEarnedRunAverage", &ComparePlayersByLastYearEarnedRunAverage,
         [](CPlayer& p, int v) { p.LastYearPitching.Era = v; }},
    };
    // Each case checks the -1/0 convention both ways: descending puts the 7 first, ascending puts
    // the 3 first, and equal players give 0 in either direction.
    for (const KeyCase& c : cases) {
        CPlayer small, large;
        c.setKey(small, 3);
        c.setKey(large, 7);
        g_SortDescending = 1;
        EXPECT_EQ(c.predicate(&large, &small), -1) << c.name;
        EXPECT_EQ(c.predicate(&small, &large), 0) << c.name;
        EXPECT_EQ(c.predicate(&large, &large), 0) << c.name;
        g_SortDescending = 0;
        EXPECT_EQ(c.predicate(&small, &large), -1) << c.name;
        EXPECT_EQ(c.predicate(&large, &small), 0) << c.name;
        EXPECT_EQ(c.predicate(&small, &small), 0) << c.name;
    }
}

// The pitcher test looks only at the first argument: a non-pitcher first gives 0 in both
// directions despite the gap between 9.00 and 3.50, while a pitcher first compares normally even
// against a non-pitcher.
TEST_F(PlayerSort, EarnedRunAverageTestsTheFirstPlayerForPitcher) {
    CPlayer batter, pitcher;
    pitcher.IsPitcher = 1;
    pitcher.SeasonPitching.Era = 3.50;
    pitcher.SplitPitching.Era = 3.50;
    batter.SeasonPitching.Era = 9.00;
    batter.SplitPitching.Era = 9.00;
    for (std::int32_t direction : {0, 1}) {
        g_SortDescending = direction;
        EXPECT_EQ(ComparePlayersByEarnedRunAverage(&batter, &pitcher), 0);
        EXPECT_EQ(ComparePlayersBySplitEarnedRunAverage(&batter, &pitcher), 0);
        // Career wins apply the same first-argument test.
        EXPECT_EQ(ComparePlayersByCareerWins(&batter, &pitcher), 0);
    }
    g_SortDescending = 1;  // a pitcher first compares the stored averages
    EXPECT_EQ(ComparePlayersByEarnedRunAverage(&pitcher, &batter), 0);
    g_SortDescending = 0;
    EXPECT_EQ(ComparePlayersByEarnedRunAverage(&pitcher, &batter), -1);
    EXPECT_EQ(ComparePlayersBySplitEarnedRunAverage(&pitcher, &batter), -1);
}

TEST_F(PlayerSort, NonPitchersKeepTheirOrderUnderEraButNotLastYearsEra) {
    for (double era : {5.0, 2.0, 4.0}) Add().SeasonPitching.Era = era;
    g_SortDescending = 0;
    // Every comparison with a non-pitcher first returns 0, so the Shell sort moves nothing and ids
    // stay 1, 2, 3 although the averages are 5, 2, 4.
    EXPECT_EQ(SortedIds(&ComparePlayersByEarnedRunAverage), (std::vector<int>{1, 2, 3}));

    // Last year's average has no pitcher test: a non-pitcher with 0.00 leads.
    list_.SetSize(0);
    owned_.clear();
    for (double era : {3.0, 0.0, 4.0}) {
        CPlayer& p = Add();
        p.LastYearPitching.Era = era;
        p.IsPitcher = era > 0 ? 1 : 0;
    }
    // The 0.00 non-pitcher sorts ahead of 3.00 and 4.00 in ascending order.
    EXPECT_EQ(SortedIds(&ComparePlayersByLastYearEarnedRunAverage), (std::vector<int>{2, 1, 3}));
}

TEST_F(PlayerSort, InningsCountThirdsAsAThirdEach) {
    // Thirds add a third of an inning each: 6 and 2 is 6.67, 6 and 3 equals 7 and ties with player
    // 2, who stays ahead, and 6 and 0 comes last.
    const int innings[][2] = {{6, 2}, {7, 0}, {6, 3}, {6, 0}};
    for (const auto& ip : innings) {
        CPlayer& p = Add();
        p.SeasonPitching.Innings = static_cast<std::uint16_t>(ip[0]);
        p.SeasonPitching.Thirds = static_cast<std::uint16_t>(ip[1]);
        p.SplitPitching.Innings = static_cast<std::uint16_t>(ip[0]);
        p.SplitPitching.Thirds = static_cast<std::uint8_t>(ip[1]);
    }
    g_SortDescending = 1;
    // Season and split innings follow the same rule, though the split line stores thirds in an
    // 8-bit field.
    EXPECT_EQ(SortedIds(&ComparePlayersByInningsPitched), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(SortedIds(&ComparePlayersBySplitInningsPitched), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(PlayerSort, BatsOrderAsCharacters) {
    for (char hand : {'R', 'S', 'L'}) Add().Bats = static_cast<std::uint8_t>(hand);
    g_SortDescending = 1;
    // Character codes put 'L' below 'R' below 'S'.
    EXPECT_EQ(SortedIds(&ComparePlayersByBats), (std::vector<int>{2, 1, 3}));  // S, R, L
    g_SortDescending = 0;
    EXPECT_EQ(SortedIds(&ComparePlayersByBats), (std::vector<int>{3, 1, 2}));  // L, R, S
}

TEST_F(PlayerSort, PositionChainFallsBackToRoleThenName) {
    struct Entry {
        int position, role;
        const char* name;
    };
    // The chain is position, then pitcher role, then last name compared case-sensitively:
    // ascending gives Able, Baker and baker at role 1, then Adams at role 3, then the two position
    // 9 entries.
    const Entry entries[] = {
        {1, 1, "Baker"}, {9, 0, "Young"}, {1, 3, "Adams"}, {1, 1, "baker"}, {1, 1, "Able"}, {9, 0, "Young"},
    };
    for (const Entry& e : entries) {
        CPlayer& p = Add();
        p.Position = static_cast<std::int16_t>(e.position);
        p.PitcherRole = static_cast<std::uint8_t>(e.role);
        CopyToFixedBuffer(e.name, p.LastName);
    }
    g_SortDescending = 0;
    EXPECT_EQ(SortedIds(&ComparePlayersByPosition), (std::vector<int>{5, 1, 4, 3, 2, 6}));
    g_SortDescending = 1;
    const auto descending = SortedIds(&ComparePlayersByPosition);
    // The first two descending entries are the two identical position 9 players, whose order is
    // not checked, so only the rest is compared.
    EXPECT_EQ(std::vector<int>(descending.begin() + 2, descending.end()), (std::vector<int>{3, 4, 1, 5}));
    EXPECT_EQ(ComparePlayersByPosition(owned_[1].get(), owned_[5].get()), 0);  // identical on every link
}

TEST_F(PlayerSort, FifteenCharacterNamesAreReadWithinTheirField) {
    CPlayer a, b;
    CopyToFixedBuffer("Abcdefghijklmno", a.LastName);
    CopyToFixedBuffer("Zed", a.FirstName);  // directly behind the full last name
    CopyToFixedBuffer("Abcdefghijklmno", b.LastName);
    CopyToFixedBuffer("Abe", b.FirstName);
    g_SortDescending = 1;
    // Both last names fill all 15 characters and match; 0 both ways shows the compare stops at the
    // field's end instead of running into the differing first names.
    EXPECT_EQ(ComparePlayersByLastName(&a, &b), 0);
    EXPECT_EQ(ComparePlayersByLastName(&b, &a), 0);
}

TEST_F(PlayerSort, FieldingPredicatesFollowTheSortPosition) {
    CPlayer& catcher = Add();
    catcher.FieldingByPosition[POS_CATCHER].FieldingPct = 0.990;
    catcher.FieldingByPosition[POS_SHORTSTOP].FieldingPct = 0.950;
    CPlayer& shortstop = Add();
    shortstop.FieldingByPosition[POS_CATCHER].FieldingPct = 0.900;
    shortstop.FieldingByPosition[POS_SHORTSTOP].FieldingPct = 0.980;
    g_SortDescending = 1;
    g_SortPosition = POS_CATCHER;
    // g_SortPosition picks which FieldingByPosition line is compared, so the same two players swap
    // order when it changes.
    EXPECT_EQ(SortedIds(&ComparePlayersByFieldingPctAtPosition), (std::vector<int>{1, 2}));
    g_SortPosition = POS_SHORTSTOP;
    EXPECT_EQ(SortedIds(&ComparePlayersByFieldingPctAtPosition), (std::vector<int>{2, 1}));
    // A position outside the lines reads as an empty line for both players, so neither goes first.
    g_SortPosition = 500;  // outside the lines: every player reads an empty line
    EXPECT_EQ(ComparePlayersByFieldingPctAtPosition(&catcher, &shortstop), 0);
    EXPECT_EQ(ComparePlayersByFieldingPctAtPosition(&shortstop, &catcher), 0);
}

TEST_F(PlayerSort, DefensiveInningsCountThirdsAsPointThreeThree) {
    CPlayer a, b;
    g_SortPosition = POS_LEFT_FIELD;
    a.FieldingByPosition[POS_LEFT_FIELD].Innings = 8;
    a.FieldingByPosition[POS_LEFT_FIELD].Thirds = 3;  // 8.99
    b.FieldingByPosition[POS_LEFT_FIELD].Innings = 9;
    g_SortDescending = 1;
    // Defensive thirds count 0.33 each, so three of them stay below a whole inning and the
    // 9-inning player goes first, unlike pitching innings.
    EXPECT_EQ(ComparePlayersByDefensiveInningsAtPosition(&b, &a), -1);
    EXPECT_EQ(ComparePlayersByDefensiveInningsAtPosition(&a, &b), 0);
}

TEST_F(PlayerSort, CareerKeysAddTheSeasonToTheHistory) {
    CPlayer& rookie = Add();
    rookie.SeasonBatting.HomeRuns = 30;
    CPlayer& veteran = Add();
    veteran.SeasonBatting.HomeRuns = 10;
    veteran.BattingHistory[0].Year = 1999;
    veteran.BattingHistory[0].HomeRuns = 25;
    g_SortDescending = 1;
    // The veteran's 10 season home runs plus 25 from history make 35, ahead of the rookie's 30.
    EXPECT_EQ(SortedIds(&ComparePlayersByCareerHomeRuns), (std::vector<int>{2, 1}));
}
