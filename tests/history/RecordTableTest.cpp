/*
 * Tests for the record-book entry table. They check that every label button code maps back to its
 * panel and field, that typed answers are parsed into an entry's date, count, rate and name
 * fields, and that a target is picked in the book by team number. Most cases share one path:
 * FindHandEntry looks up a code, then StoreHandEntry writes the answer into a zeroed RecordEntry.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "history/RecordTable.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"

namespace {

// An unknown code gives a nonfatal failure and an all-zero entry.
RecordEntry Entered(int code, const std::string& answer) {
    RecordEntry entry{};
    const auto hand = FindHandEntry(code);
    EXPECT_TRUE(hand.has_value()) << code;
    if (hand) StoreHandEntry(entry, *hand, answer);
    return entry;
}

// For each panel, codes FirstCode to FirstCode+3 must map back to that panel, the matching field
// and the right section. The listed codes outside any panel must find nothing.
TEST(RecordTableTest, EveryLabelButtonNamesItsPanelAndField) {
    for (const bool team : {false, true})
        for (int group = 0; group <= 2; ++group)
            for (const RecordPanel& panel : RecordPanels(team, group))
                for (int field = 0; field < 4; ++field) {
                    const auto hand = FindHandEntry(panel.FirstCode + field);
                    ASSERT_TRUE(hand.has_value());
                    EXPECT_EQ(hand->Panel, &panel);
                    EXPECT_EQ(static_cast<int>(hand->Field), field);
                    EXPECT_EQ(hand->TeamSection, team);
                }
    EXPECT_EQ(RecordPanels(false, 0).size(), 16u);
    EXPECT_EQ(RecordPanels(false, 1).size(), 11u);
    EXPECT_EQ(RecordPanels(false, 2).size(), 14u);
    EXPECT_EQ(RecordPanels(true, 0).size(), 13u);
    EXPECT_EQ(RecordPanels(true, 1).size(), 8u);
    EXPECT_TRUE(RecordPanels(true, 2).empty());
    for (int code : {0, 3, 9, 74, 99, 144, 199, 256, 309, 362, 399, 432, 500})
        EXPECT_FALSE(FindHandEntry(code).has_value()) << code;
}

struct DateCase {
    const char* answer;
    int month, day, year;
};

class RecordDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(RecordDateTest, StoresMonthDayAndYear) {
    const DateCase& c = GetParam();
    const RecordEntry entry = Entered(203, c.answer);  // "Date :" of "AT BATS 9 INNINGS"
    EXPECT_EQ(entry.RecordMonth, c.month);
    EXPECT_EQ(entry.RecordDay, c.day);
    EXPECT_EQ(entry.RecordYear, c.year);
}

// Fields are split on commas, and a missing year stays 0. A "/" ends parsing after the month.
// Quotes around fields are accepted. An empty answer leaves all zeros. A leading space and
// trailing letters after the digits are skipped. A year too large for 32 bits is clamped to
// 2147483647.
INSTANTIATE_TEST_SUITE_P(Answers, RecordDateTest,
                         testing::Values(DateCase{"4,13,1951", 4, 13, 1951}, DateCase{"4,13", 4, 13, 0},
                                         DateCase{"4/13/1951", 4, 0, 0}, DateCase{"\"4\",\"13\",\"1951\"", 4, 13, 1951},
                                         DateCase{"", 0, 0, 0}, DateCase{" 7x,2,99999999999", 7, 2, 2147483647}));

// With true the text is month/day/year; with false it is the year alone.
TEST(RecordTableTest, ADateShowsAsMonthDayYear) {
    const RecordEntry entry = Entered(203, "4,13,1951");
    EXPECT_EQ(RecordWhenText(entry, true), "4/13/1951");
    EXPECT_EQ(RecordWhenText(entry, false), "1951");
    // The bytes of the entry: day at 76, month at 80, year at 84.
    std::int32_t day = 0, month = 0, year = 0;
    // memcpy reads the fields at fixed byte offsets, so any change to the entry's layout fails
    // here.
    std::memcpy(&day, reinterpret_cast<const char*>(&entry) + 76, 4);
    std::memcpy(&month, reinterpret_cast<const char*>(&entry) + 80, 4);
    std::memcpy(&year, reinterpret_cast<const char*>(&entry) + 84, 4);
    EXPECT_EQ(day, 13);
    EXPECT_EQ(month, 4);
    EXPECT_EQ(year, 1951);
}

// Numbers are read from the start of the answer and parsing stops at the first character that
// can't continue them. "3e" reads as 3 and "0x10" reads as 0. A value out of range gives 0 for a
// rate and is clamped to INT32_MIN for a count. "inf" gives 0. A rate entry leaves CountValue at
// 0.
TEST(RecordTableTest, ValuesAreReadFromTheAnswersStart) {
    EXPECT_DOUBLE_EQ(Entered(10, ".406").RateValue, 0.406);   // "BATTING AVERAGE"
    EXPECT_EQ(Entered(10, ".406").CountValue, 0);
    EXPECT_EQ(Entered(54, "56 games").CountValue, 56);        // "HITTING STREAK"
    EXPECT_EQ(Entered(54, "many").CountValue, 0);
    EXPECT_EQ(Entered(54, "-99999999999").CountValue, -2147483647 - 1);
    EXPECT_DOUBLE_EQ(Entered(100, "1e999").RateValue, 0.0);  // "EARNED RUN AVERAGE": no such number
    EXPECT_DOUBLE_EQ(Entered(100, " 2.5e1x").RateValue, 25.0);
    EXPECT_DOUBLE_EQ(Entered(100, "3e").RateValue, 3.0);
    EXPECT_DOUBLE_EQ(Entered(100, "0x10").RateValue, 0.0);
    EXPECT_DOUBLE_EQ(Entered(100, "inf").RateValue, 0.0);
    EXPECT_EQ(Entered(57, "1961").RecordYear, 1961);          // "Year :"
    const RecordEntry teamKs = Entered(431, "2001");          // a team's strikeouts in a game: year alone
    EXPECT_EQ(teamKs.RecordYear, 2001);
    EXPECT_EQ(teamKs.RecordMonth, 0);
}

// 'X' is written first so that a name running past its 40 bytes would show up as a changed team
// field. A team name is cut to 20 bytes.
TEST(RecordTableTest, NamesAreCutToTheirFields) {
    RecordEntry entry{};
    entry.HolderTeam[0] = 'X';  // the byte after the name is the team's
    StoreHandEntry(entry, *FindHandEntry(11), std::string(45, 'a'));
    EXPECT_EQ(std::string(entry.HolderName, 40), std::string(40, 'a'));
    EXPECT_EQ(ReadFixedBuffer(entry.HolderTeam), "X");
    const RecordEntry team = Entered(12, std::string(25, 'b'));
    EXPECT_EQ(ReadFixedBuffer(team.HolderTeam), std::string(20, 'b'));
    EXPECT_EQ(team.RecordDay, 0);  // nothing past the team field
}

// A team numbered above 40 has no section: nothing is written.
TEST(RecordTableTest, ATeamAboveFortyHasNoTarget) {
    CRecordBook book;
    const auto hand = FindHandEntry(330);
    ASSERT_TRUE(hand.has_value());
    // Team numbers start at 1, so 40 selects TeamSections[39] and 41 selects nothing. Code 30 with
    // 1 still lands in SubLeagueSections[1] for team 41.
    EXPECT_EQ(HandEntryTarget(book, *hand, 0, 40), &book.TeamSections[39][REC_HOME_RUNS]);
    EXPECT_EQ(HandEntryTarget(book, *hand, 0, 41), nullptr);
    EXPECT_EQ(HandEntryTarget(book, *FindHandEntry(30), 1, 41), &book.SubLeagueSections[1][REC_HOME_RUNS]);
}

} // namespace
