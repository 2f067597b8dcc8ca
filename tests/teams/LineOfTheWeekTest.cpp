/*
 * Checks FindLineOfTheWeek, which picks the best single game line from the players' recent game
 * logs. Batting lines score hits plus RBI; pitching lines score innings less runs, with a win
 * adding 1 and a loss taking 1 away. Each log is read from its newest entry back and the first
 * line outside the window ends the scan, so the order entries are appended matters. Ties go to the
 * first line found and a line below zero never wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "records/Player.h"
#include "teams/LineOfTheWeek.h"

namespace {

constexpr int kToday = 120;  // April 30

// Appends to the log and raises its count; the entry is cleared first so only these fields carry
// values, with at-bats fixed at 4.
void AddBatting(CPlayer& p, int month, int day, int hits, int rbi) {
    BattingGameLogEntry& e = p.BattingGameLog[p.BattingGameLogCount++];
    e = BattingGameLogEntry{};
    e.AtBats = 4;
    e.Hits = static_cast<std::uint8_t>(hits);
    e.RunsBattedIn = static_cast<std::uint8_t>(rbi);
    e.Month = static_cast<std::uint8_t>(month);
    e.Day = static_cast<std::uint8_t>(day);
}

void AddPitching(CPlayer& p, int month, int day, int innings, int runs, int decision) {
    PitchingGameLogEntry& e = p.PitchingGameLog[p.PitchingGameLogCount++];
    e = PitchingGameLogEntry{};
    e.Innings = static_cast<std::uint8_t>(innings);
    e.Runs = static_cast<std::uint8_t>(runs);
    e.Decision = static_cast<std::uint8_t>(decision);
    e.Month = static_cast<std::uint8_t>(month);
    e.Day = static_cast<std::uint8_t>(day);
}

// Day 110 lies outside the window, so its 8 never counts. Of the three 3s, a's April 26 line is
// met first, scanning a newest-first before b, and the tie leaves it standing.
TEST(LineOfTheWeek, BestRecentLineTiesGoToTheFirstFound) {
    auto a = std::make_unique<CPlayer>(), b = std::make_unique<CPlayer>();
    AddBatting(*a, 4, 20, 4, 4);  // day 110: too old, scores 8
    AddBatting(*a, 4, 25, 2, 1);  // scores 3
    AddBatting(*a, 4, 26, 2, 1);  // scores 3, newer: found first
    AddBatting(*b, 4, 29, 2, 1);  // scores 3, later player
    const SLineOfTheWeek best = FindLineOfTheWeek({a.get(), b.get()}, kToday);
    ASSERT_EQ(best.Player, a.get());
    EXPECT_EQ(best.Batting, &a->BattingGameLog[2]);
    EXPECT_DOUBLE_EQ(best.Score, 3.0);
}

// Day 114, six days back, already ends the scan. The pitcher's 1 - 5 - 1 = -5 keeps the result
// empty until a 9-inning shutout win scores 10.
TEST(LineOfTheWeek, SixDaysBackEndsTheScanAndANegativeLineNeverWins) {
    auto batter = std::make_unique<CPlayer>(), pitcher = std::make_unique<CPlayer>();
    pitcher->IsPitcher = 1;
    AddBatting(*batter, 4, 24, 4, 4);  // day 114 = today - 6: not scanned
    AddPitching(*pitcher, 4, 28, 1, 5, DECISION_LOSS);  // 1 - 6: below 0
    EXPECT_EQ(FindLineOfTheWeek({batter.get(), pitcher.get()}, kToday).Player, nullptr);
    AddPitching(*pitcher, 4, 29, 9, 0, DECISION_WIN);  // 9 + 1
    const SLineOfTheWeek best = FindLineOfTheWeek({batter.get(), pitcher.get()}, kToday);
    EXPECT_EQ(best.Player, pitcher.get());
    EXPECT_DOUBLE_EQ(best.Score, 10.0);
}

// The newest entry, February 30, counts as day 0 and ends the scan before the April 27 line is
// reached.
TEST(LineOfTheWeek, AnImpossibleDateEndsTheScan) {
    auto p = std::make_unique<CPlayer>();
    AddBatting(*p, 4, 27, 3, 3);
    AddBatting(*p, 2, 30, 1, 0);  // no such day: counts as day 0
    EXPECT_EQ(FindLineOfTheWeek({p.get()}, kToday).Player, nullptr);
}

} // namespace
