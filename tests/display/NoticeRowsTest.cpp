// The rows of a notice box: notices that fit keep the rows they have always
// had; one that wraps into more rows than five closes them up between the
// rule and the buttons, never closer than its font's cell, and only a notice
// that still does not fit is shortened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/NoticeText.h"
#include "display/Text.h"
#include "support/Headless.h"

namespace {

// The box, 300 wide: the rule under its title at 350, its buttons from 450;
// rows keep 6 pixels inside its sides and 2 clear of the rule and the
// buttons, their shadow included.
constexpr int kRule = 350, kButtons = 450, kShadow = 2;
constexpr int kFirstTop = kRule + 2, kLastBottom = kButtons - 2;
constexpr int kRowWidth = 300 - 2 * 6 - kShadow;

std::string WithoutBlanks(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts)
        for (char c : text)
            if (c != ' ') all += c;
    return all;
}

std::vector<std::string> RowTexts(const NoticeLayout& layout) {
    std::vector<std::string> texts;
    for (const NoticeRow& row : layout.Rows) texts.push_back(row.Text);
    return texts;
}

std::vector<int> RowTops(const NoticeLayout& layout) {
    std::vector<int> tops;
    for (const NoticeRow& row : layout.Rows) tops.push_back(row.Y);
    return tops;
}

struct FittingCase {
    const char* Name;
    std::vector<std::string> Lines;
    int Font;
    std::vector<int> Tops;
};
void PrintTo(const FittingCase& c, std::ostream* os) { *os << c.Name; }

class NoticeRowsAsBefore : public testing::TestWithParam<FittingCase> {};

// Each way a notice fits lays it out where the box has always drawn it:
// each line in its own row in the box's font or the smaller one, or wrapped
// into three rows of the box's font or five of the smaller one.
TEST_P(NoticeRowsAsBefore, ANoticeThatFitsKeepsItsRows) {
    HeadlessDisplay screen;
    const FittingCase& c = GetParam();
    const NoticeLayout layout = LayOutNoticeLines(c.Lines);
    EXPECT_EQ(layout.Font, c.Font);
    EXPECT_EQ(RowTops(layout), c.Tops);
    EXPECT_EQ(WithoutBlanks(RowTexts(layout)), WithoutBlanks(c.Lines));
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeRowsAsBefore,
    testing::Values(
        FittingCase{"TwoLinesInTheBoxsFont", {"Export complete !", "The index file is league.htm", ""}, 10, {370, 390}},
        FittingCase{"AnEmptyLineKeepsItsRow", {"one", "", "three"}, 10, {370, 410}},
        FittingCase{"ALineInTheSmallerFont",
                    {"PDF export complete !", "Saved as export/box1.pdf in the program folder.", ""},
                    11,
                    {370, 390}},
        FittingCase{"WrappedIntoThreeRows",
                    {"Could not open the league folder:", "/home/player/leagues/a league with a long name/league.dat"},
                    10,
                    {370, 390, 410}},
        FittingCase{"WrappedIntoFiveSmallerRows",
                    {"Port Saint Lucienne's rotation lacks starters:", "no pitcher in spots 1, 2, 3, 4 and 5!",
                     "Use \"Generate Auto-Staff\" on the \"Pitching staff\" page, or sign pitchers on the "
                     "\"Transactions\" page."},
                    11,
                    {362, 378, 394, 410, 426}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every row under the rule and above the buttons, no closer to the next than
// its font's cell, the rows evenly spaced and centred between the two.
void ExpectRowsInTheRoom(const NoticeLayout& layout) {
    ASSERT_FALSE(layout.Rows.empty());
    const int cell = FontHeight(layout.Font);
    const int step = layout.Rows.size() > 1 ? layout.Rows[1].Y - layout.Rows[0].Y : cell;
    EXPECT_GE(step, cell);
    for (std::size_t i = 1; i < layout.Rows.size(); ++i)
        EXPECT_EQ(layout.Rows[i].Y - layout.Rows[i - 1].Y, step) << layout.Rows[i].Text;
    const int top = layout.Rows.front().Y, bottom = layout.Rows.back().Y + cell + kShadow;
    EXPECT_GE(top, kFirstTop);
    EXPECT_LE(bottom, kLastBottom);
    EXPECT_LE(std::abs((top - kFirstTop) - (kLastBottom - bottom)), 1) << top << " to " << bottom;
}

// A notice of six rows in the smaller font is read whole: its rows close up.
TEST(NoticeRowsCloser, SixRowsAreReadWholeBetweenTheRuleAndTheButtons) {
    HeadlessDisplay screen;
    const std::vector<std::string> lines = {
        "The season cannot start: the schedule of the league holds games of teams that no longer exist in it.",
        "Open the schedule editor and make a new schedule before the first day.", "Then start the season again."};
    const NoticeLayout layout = LayOutNoticeLines(lines);
    EXPECT_EQ(layout.Font, 11);
    EXPECT_EQ(layout.Rows.size(), 6u);
    EXPECT_EQ(WithoutBlanks(RowTexts(layout)), WithoutBlanks(lines));
    ExpectRowsInTheRoom(layout);
}

// A notice longer than six rows hold keeps six, the longest line shortened
// in its middle, rather than rows over rows or rows over the buttons.
TEST(NoticeRowsCloser, MoreThanTheBoxHoldsIsShortenedToTheRowsItHolds) {
    HeadlessDisplay screen;
    const std::vector<std::string> lines = {std::string(120, 'a'), std::string(120, 'b'), std::string(200, 'c')};
    const NoticeLayout layout = LayOutNoticeLines(lines);
    EXPECT_EQ(layout.Font, 11);
    EXPECT_EQ(layout.Rows.size(), 6u);
    std::string shown;
    for (const NoticeRow& row : layout.Rows) shown += row.Text;
    EXPECT_NE(shown.find("c...c"), std::string::npos) << shown;
    ExpectRowsInTheRoom(layout);
}

// A text exactly `width` pixels wide in the current font, of letters
// without a blank; empty when none of the tried lengths is.
std::string TextOfWidth(int width) {
    for (int wide = 0; wide < 60; ++wide)
        for (int narrow = 0; narrow < 8; ++narrow) {
            const std::string text = std::string(static_cast<std::size_t>(wide), 'a') +
                                     std::string(static_cast<std::size_t>(narrow), 'i');
            if (TextWidth(text) == width) return text;
        }
    return {};
}

// A row holds a text as wide as the box less its margins and the shadow,
// and not a pixel more: such a line keeps its own row in the smaller font,
// one a pixel wider wraps.
TEST(NoticeRowsWidth, ARowHoldsTheBoxsWidthAndNotAPixelMore) {
    HeadlessDisplay screen;
    SetFontNumber(11);
    const std::string full = TextOfWidth(kRowWidth), over = TextOfWidth(kRowWidth + 1);
    ASSERT_FALSE(full.empty());
    ASSERT_FALSE(over.empty());
    const NoticeLayout fits = LayOutNoticeLines({full});
    EXPECT_EQ(fits.Font, 11);
    EXPECT_EQ(RowTexts(fits), std::vector<std::string>{full});
    const NoticeLayout wraps = LayOutNoticeLines({over});
    EXPECT_EQ(wraps.Rows.size(), 2u);
    EXPECT_EQ(WithoutBlanks(RowTexts(wraps)), over);
}

} // namespace
