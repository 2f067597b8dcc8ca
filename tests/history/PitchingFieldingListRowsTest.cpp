// The pitching and fielding leader lists as rows of the one leader table:
// their rows byte for byte, the texts of their values, and headers whose
// labels end where the values below them end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/LeaderLists.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"

namespace {

// Looks up the category, then the list. Each failed lookup adds a nonfatal failure naming
// group/category/stat, and a static default list is returned instead, so the test goes on without
// dereferencing null.
const LeaderList& ListOf(int group, int category, int stat) {
    const LeaderCategory* c = FindLeaderCategory(group, category);
    EXPECT_NE(c, nullptr) << group << "/" << category;
    const LeaderList* list = c ? FindLeaderList(*c, stat) : nullptr;
    EXPECT_NE(list, nullptr) << group << "/" << category << "/" << stat;
    static const LeaderList kNone{};
    return list ? *list : kNone;
}

// The team abbreviation buffer gets five bytes: the first three come from `team`, so it needs at
// least three characters, and the last two are spaces. Every player built here is marked a
// pitcher, even the ones used in fielding cases.
CPlayer Named(const std::string& first, const std::string& last, const char* team) {
    CPlayer p;
    CopyToFixedBuffer(first, p.FirstName);
    CopyToFixedBuffer(last, p.LastName);
    for (int i = 0; i < 5; ++i) p.ScratchTeamAbbreviation[i] = i < 3 ? team[i] : ' ';
    p.IsPitcher = 1;
    return p;
}

// Both sides of each row comparison go through this, so spaces become the byte 0xB7 and a failure
// message shows where a run of spaces is too long or too short.
std::string Dots(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '\xB7';
    return text;
}

// Innings 210 with Thirds 2 prints as "210.2", with the outs as the digit after the point.
TEST(PitchingFieldingListRows, ExampleRowsByteForByte) {
    CPlayer a = Named("Al", "Abcdef", "ABC");
    PitchingLine& s = a.SeasonPitching;
    s.Era = 3.45;
    s.Games = 35;
    s.Wins = 15;
    s.Losses = 9;
    s.Innings = 210;
    s.Thirds = 2;
    s.Hits = 190;
    s.EarnedRuns = 80;
    s.Walks = 60;
    s.Strikeouts = 150;
    const LeaderList& era = ListOf(kLeaderPitching, 0, 0);
    EXPECT_STREQ(era.Title, "Earned Run Average :");
    EXPECT_EQ(Dots(LeaderRow(1, a, era)),
              Dots("3  1.   A. Abcdef ABC        3.45  35 15  9  0 210.2 190  80  60 150 \n"));

    CPlayer c = Named("Al", "Abcdef", "ABC");
    c.SeasonPitching.CompleteGames = 9;
    c.SeasonPitching.Shutouts = 3;
    c.SeasonPitching.GamesStarted = 26;
    // The percentage is stored by hand: 9 * 100 / 26 is 34.615..., which the row prints as "34.6".
    c.SeasonPitching.CompleteGamePct = 9 * 100.0 / 26;
    const LeaderList& complete = ListOf(kLeaderPitching, 1, 0);
    EXPECT_STREQ(complete.Title, "Complete Games:");
    EXPECT_EQ(Dots(LeaderRow(1, c, complete)), Dots("3  1.   A. Abcdef ABC          9  34.6   3 26 \n"));

    CPlayer v = Named("Al", "Abcdef", "ABC");
    v.SeasonPitching.Saves = 37;
    v.SeasonPitching.SaveOpportunities = 40;
    v.SeasonPitching.BlownSaves = 3;
    // A fraction of 0.925 is shown as the percentage "92.5".
    v.SeasonPitching.SavePct = 0.925;
    v.SeasonPitching.Era = 2.14;
    const LeaderList& savePct = ListOf(kLeaderPitching, 1, 8);
    EXPECT_STREQ(savePct.Title, "Save % :");
    EXPECT_STREQ(savePct.Header, "6  Pos  Player                  SV% BSV SVO SV   ERA");
    EXPECT_EQ(Dots(LeaderRow(1, v, savePct)), Dots("3  1.   A. Abcdef ABC          92.5   3  40 37  2.14 \n"));

    CPlayer j = Named("John", "Smith", "NYK");
    j.SeasonPitching.BattersFaced = 812;
    j.SeasonPitching.AtBats = 745;
    const LeaderList& faced = ListOf(kLeaderPitching, 2, 0);
    EXPECT_STREQ(faced.Title, "Batters Faced:");
    EXPECT_STREQ(faced.Header, "6  Pos  Player                  BF   AB");
    EXPECT_EQ(Dots(LeaderRow(1, j, faced)), Dots("3  1.   J. Smith NYK           812  745 \n"));
    // Places of two and three digits keep the name at position 8.
    EXPECT_EQ(LeaderRow(10, j, faced).substr(0, 9), "3  10.  J");
    EXPECT_EQ(LeaderRow(100, j, faced).substr(0, 9), "3  100. J");
}

// One value of a list's row: the column's text for a player set up so.
struct ValueCase {
    const char* name;
    int group, category, stat;
    // Index into the list's Columns; the test reads that entry without a bounds check.
    int column;
    std::function<void(CPlayer&)> setUp;
    const char* text;
};

// g_SortPosition is saved and restored because At() changes that global. Without the restore, a
// later case or test would read the fielding position left by the one before.
class PitchingFieldingValues : public ::testing::TestWithParam<ValueCase> {
protected:
    void SetUp() override { savedPosition_ = g_SortPosition; }
    void TearDown() override { g_SortPosition = savedPosition_; }

private:
    int savedPosition_ = 1;
};

// The column's Value function turns the player into the text the list prints. The ASSERT stops the
// case before a null function could be called.
TEST_P(PitchingFieldingValues, Text) {
    const ValueCase& c = GetParam();
    CPlayer p = Named("Al", "Abcdef", "ABC");
    c.setUp(p);
    const LeaderColumn& column = ListOf(c.group, c.category, c.stat).Columns[c.column];
    ASSERT_NE(column.Value, nullptr);
    EXPECT_EQ(column.Value(p), c.text);
}

void Innings(CPlayer& p, int whole, int thirds) {
    p.SeasonPitching.Innings = static_cast<std::uint16_t>(whole);
    p.SeasonPitching.Thirds = static_cast<std::uint16_t>(thirds);
}

// The season figures that the game derives from the counts, as it derives them.
void SixAndTwoThirds(CPlayer& p) {
    Innings(p, 6, 2);
    p.SeasonPitching.Hits = 5;
    p.SeasonPitching.HitBatsmen = 1;
    p.SeasonPitching.Walks = 2;
    // The derived runners per nine is (5 hits + 1 hit batsman + 2 walks) = 8 runners over 20 outs,
    // and 8 * 27 / 20 gives the "10.8" that case expects.
    ComputePitchingLineAverages(p.SeasonPitching);
}

// Fielding columns read the line at g_SortPosition. The last case shows this: position 4 holds 9
// errors but the column prints position 5's 14.
FieldingLine& At(CPlayer& p, int position) {
    g_SortPosition = position;
    return p.FieldingByPosition[position];
}

// These cases pin the number formats. Some values drop a leading zero (".9", ".245", ".976") while
// ERA keeps it ("0.50"). A perfect fielding figure keeps its "1.000". Defensive innings carry a
// leading space. A component ERA that rounds to zero prints with no minus sign.
const ValueCase kValueCases[] = {
    {"InningsWithoutThirds", kLeaderPitching, 0, 6, 0, [](CPlayer& p) { Innings(p, 123, 0); }, "123.0"},
    {"InningsAndTwoOuts", kLeaderPitching, 0, 6, 0, [](CPlayer& p) { Innings(p, 100, 2); }, "100.2"},
    {"RunnersPerNine", kLeaderPitching, 2, 10, 0, SixAndTwoThirds, "10.8"},
    {"StrikeoutsPerNineBelowOne", kLeaderPitching, 0, 12, 3, [](CPlayer& p) { p.SeasonPitching.StrikeoutsPer9 = 0.9; },
     ".9"},
    {"RunSupportPerNine", kLeaderPitching, 2, 16, 0,
     [](CPlayer& p) { p.SeasonPitching.RunSupportPer9 = 90 * 9.0 / 180; }, "4.5"},
    // The component ERA goes below zero for a pitcher who allows next to nothing.
    {"ComponentEraOfAPerfectNineInnings", kLeaderPitching, 2, 15, 0,
     [](CPlayer& p) {
         // A nine-inning line with 27 batters faced and nothing else allowed gives a derived
         // component ERA that prints as "-0.56".
         Innings(p, 9, 0);
         p.SeasonPitching.BattersFaced = 27;
         ComputePitchingLineAverages(p.SeasonPitching);
     },
     "-0.56"},
    {"ComponentEraZero", kLeaderPitching, 2, 15, 0, [](CPlayer& p) { p.SeasonPitching.ComponentEra = 0.0; }, "0.00"},
    {"ComponentEraRoundingToZeroHasNoSign", kLeaderPitching, 2, 15, 0,
     [](CPlayer& p) { p.SeasonPitching.ComponentEra = -0.004; }, "0.00"},
    {"ComponentEraHalfRoundsAwayFromZero", kLeaderPitching, 2, 15, 0,
     [](CPlayer& p) { p.SeasonPitching.ComponentEra = -0.245; }, "-0.25"},
    {"EraBelowOne", kLeaderPitching, 0, 1, 3, [](CPlayer& p) { p.SeasonPitching.Era = 0.5; }, "0.50"},
    {"OpponentsAverage", kLeaderPitching, 0, 17, 0, [](CPlayer& p) { p.SeasonPitching.OpponentAverage = 0.245; },
     ".245"},
    {"CompleteGamesAllStarts", kLeaderPitching, 1, 1, 0, [](CPlayer& p) { p.SeasonPitching.CompleteGamePct = 100.0; },
     "100.0"},
    {"SplitOpponentsSlugging", kLeaderPitching, 3, 10, 0,
     [](CPlayer& p) { p.SplitPitching.OpponentSluggingPct = 1.25; }, "1.250"},
    {"SplitInnings", kLeaderPitching, 4, 6, 0,
     [](CPlayer& p) {
         p.SplitPitching.Innings = 45;
         p.SplitPitching.Thirds = 1;
     },
     "45.1"},
    {"ConsecutiveSaves", kLeaderPitching, 6, 12, 0, [](CPlayer& p) { p.ConsecutiveSavesConverted = 17; }, "17"},
    {"CareerStreakUnderLws", kLeaderPitching, 6, 13, 3,
     [](CPlayer& p) {
         // The single-season streak is 4, but column 3 of this list prints the career figure 12.
         p.LongestWinningStreak = 4;
         p.LongestCareerWinningStreak = 12;
     },
     "12"},
    {"ThrowOutPercent", kLeaderFielding, 0, 10, 0,
     [](CPlayer& p) {
         FieldingLine& l = At(p, 2);
         l.StolenBaseAttempts = 3;
         l.RunnersThrownOut = 1;
         // 1 runner thrown out of 3 attempts is stored as 1/3 and printed as the percentage
         // "33.3".
         l.ThrowOutPct = 1.0 / 3;
     },
     "33.3"},
    {"PerfectFielding", kLeaderFielding, 0, 7, 0, [](CPlayer& p) { At(p, 6).FieldingPct = 1.0; }, "1.000"},
    {"FieldingBelowOne", kLeaderFielding, 0, 7, 0, [](CPlayer& p) { At(p, 6).FieldingPct = 0.976; }, ".976"},
    {"DefensiveInnings", kLeaderFielding, 0, 8, 0,
     [](CPlayer& p) {
         FieldingLine& l = At(p, 8);
         l.Innings = 152;
         l.Thirds = 2;
     },
     " 152.2"},
    {"FieldingAtTheChosenPosition", kLeaderFielding, 0, 6, 0,
     [](CPlayer& p) {
         p.FieldingByPosition[4].Errors = 9;
         At(p, 5).Errors = 14;
     },
     "14"},
};

// Each case's name becomes its test suffix, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, PitchingFieldingValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a header's label ends one place off its values.
struct LabelShift {
    int group, category, stat, column, shift;
};
// Lists 1/9 and 1/10 have their first three labels end one place right of their values (+1). List
// 6/12 has its third label end one place left (-1).
const LabelShift kLabelShifts[] = {
    {kLeaderPitching, 1, 9, 0, 1},  {kLeaderPitching, 1, 9, 1, 1},  {kLeaderPitching, 1, 9, 2, 1},
    {kLeaderPitching, 1, 10, 0, 1}, {kLeaderPitching, 1, 10, 1, 1}, {kLeaderPitching, 1, 10, 2, 1},
    {kLeaderPitching, 6, 12, 2, -1},
};

// Linear search; 0 for any column not listed, meaning its label must end exactly where its values
// end.
int ShiftOf(int group, int category, int stat, int column) {
    for (const LabelShift& s : kLabelShifts)
        if (s.group == group && s.category == category && s.stat == stat && s.column == column) return s.shift;
    return 0;
}

// The positions where the labels after "Player" end.
std::vector<int> LabelEnds(const std::string& header) {
    std::vector<int> ends;
    // The scan starts just after the word "Player", so its own last letter is not counted as a
    // label end.
    const std::size_t start = header.find("Player") + 6;
    for (std::size_t i = start; i < header.size(); ++i)
        if (header[i] != ' ' && (i + 1 == header.size() || header[i + 1] == ' ')) ends.push_back(static_cast<int>(i));
    return ends;
}

// For each category, the number of lists is checked. Then each list's header labels are compared
// with the positions where its values end, as worked out from the column widths.
TEST(PitchingFieldingListRows, HeaderLabelsEndWhereTheirValuesEnd) {
    const struct {
        int group, category, lists;
    } kCategories[] = {{kLeaderPitching, 0, 20}, {kLeaderPitching, 1, 17}, {kLeaderPitching, 2, 16},
                       {kLeaderPitching, 3, 11}, {kLeaderPitching, 4, 14}, {kLeaderPitching, 5, 14},
                       {kLeaderPitching, 6, 18}, {kLeaderFielding, 0, 12}};
    for (const auto& c : kCategories) {
        const LeaderCategory* category = FindLeaderCategory(c.group, c.category);
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(static_cast<int>(category->Lists.size()), c.lists) << c.group << "/" << c.category;
        for (const LeaderList& list : category->Lists) {
            const std::string where = std::to_string(c.group) + "/" + std::to_string(c.category) + "/" +
                                      std::to_string(list.StatIndex);
            // rfind with position 0 only matches at the start, so this is a prefix check.
            EXPECT_EQ(std::string(list.Header).rfind("6  Pos  Player", 0), 0u) << where;
            std::vector<int> valueEnds;
            // Starting one before NameColumnEnd makes `end + Width` the index of the first value's
            // last character. The `+= 1` below then skips the single space between columns. For
            // example, with widths 4 and 4, the ends are NameColumnEnd + 3 and NameColumnEnd + 8.
            int end = list.NameColumnEnd - 1;
            for (const LeaderColumn& column : list.Columns) {
                // The columns in use are a prefix of Columns; the first one without a Value ends
                // them.
                if (!column.Value) break;
                end += column.Width;
                valueEnds.push_back(end);
                end += 1;
            }
            const std::vector<int> labels = LabelEnds(list.Header);
            // This is an ASSERT so that the loop below never indexes past valueEnds.
            ASSERT_EQ(labels.size(), valueEnds.size()) << where;
            for (std::size_t i = 0; i < labels.size(); ++i)
                EXPECT_EQ(labels[i], valueEnds[i] + ShiftOf(c.group, c.category, list.StatIndex, static_cast<int>(i)))
                    << where << " column " << i;
        }
    }
}

} // namespace
