/*
 * Checks the schedule page's calendar helpers against fixed values, then drives the page on a
 * league copy. Input is scripted on the headless display before the page is built and run, and the
 * drawn texts and buttons are read afterwards. Games saved to a schedule day before construction
 * are what the page shows.
 */
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "records/ScheduleDay.h"
#include "teams/screens/TeamScheduleScreen.h"

namespace {

struct DayCase {
    int day, month, dayOfYear;
};
class DayOfYearTest : public ::testing::TestWithParam<DayCase> {};
TEST_P(DayOfYearTest, CountsTheMonthsBefore) {
    EXPECT_EQ(GetDayOfYear(GetParam().day, GetParam().month), GetParam().dayOfYear);
}
// February counts 28 days, so 1 March is 31 + 28 + 1 = 60. Every date outside its month (31 April,
// 29 February, month 13, day 0) gives 1.
INSTANTIATE_TEST_SUITE_P(Days, DayOfYearTest,
                         ::testing::Values(DayCase{1, 1, 1}, DayCase{1, 2, 32}, DayCase{1, 3, 60},
                                           DayCase{31, 12, 365}, DayCase{31, 4, 1}, DayCase{1, 13, 1},
                                           DayCase{0, 5, 1}, DayCase{29, 2, 1}));

TEST(ScheduleCalendar, MonthsAndColumns) {
    EXPECT_EQ(GetDaysInMonth(2), 28);
    EXPECT_EQ(GetDaysInMonth(9), 30);
    EXPECT_EQ(GetDaysInMonth(12), 31);
    EXPECT_EQ(GetDaysInMonth(0), 0);
    // Columns are 120 pixels apart with Sunday first: Monday is 90 + 120 = 210, and Saturday is
    // 210 + 5 × 120 = 810.
    EXPECT_EQ(ScheduleColumnX(7), 90);   // Sunday
    EXPECT_EQ(ScheduleColumnX(1), 210);  // Monday
    EXPECT_EQ(ScheduleColumnX(6), 810);  // Saturday
}

TEST(ScheduleCalendar, ResultsFromEachSide) {
    CGameSlot game{};
    game.HomeTeam = 3;
    game.AwayTeam = 8;
    game.HomeRuns = 5;
    game.AwayRuns = 4;
    game.Innings = 10;
    game.Played = 1;
    // Each side reads its own runs first. Ten innings are shown in parentheses, and nine, below,
    // are left out.
    EXPECT_EQ(ScheduleResultText(game, 3), "Win 5-4 (10)");
    EXPECT_EQ(ScheduleResultText(game, 8), "Loss 4-5 (10)");
    EXPECT_EQ(ScheduleOpponentText(game, 3, "VIS"), "vs VIS");
    EXPECT_EQ(ScheduleOpponentText(game, 8, "HOM"), "at HOM");
    game.AwayRuns = 5;
    game.Innings = 9;
    EXPECT_EQ(ScheduleResultText(game, 3), "Loss 5-5");  // a tie counts as a loss
}

class TeamScheduleScreenTest : public TeamScreenTest {};

TEST_F(TeamScheduleScreenTest, PagesThroughTheMonthsWithinTheYear) {
    if (!Loaded()) return;
    // Constructing the page for December draws it, so DECEMBER is found even after paging back.
    CTeamScheduleScreen page(Team(), 12);
    Screen().Click(860, 110);  // ">>>" in December stays
    Screen().Click(760, 110);  // "<<<"
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(page.Month, 11);
    EXPECT_TRUE(Screen().HasText("DECEMBER"));
    EXPECT_TRUE(Screen().HasText("NOVEMBER"));
    EXPECT_TRUE(Screen().HasText("Saturday"));
}

TEST_F(TeamScheduleScreenTest, APlayedGameShowsItsResultAndBoxButton) {
    if (!Loaded()) return;
    CScheduleDay day;
    // 10 May is day 130 (31 + 28 + 30 + 10). The slot is saved before the page is built, since
    // construction draws the month.
    day.Load(GetDayOfYear(10, 5));
    day.Games[0] = CGameSlot{};
    day.Games[0].GameId = 77;
    day.Games[0].HomeTeam = kTeam;
    day.Games[0].AwayTeam = 2;
    day.Games[0].HomeRuns = 5;
    day.Games[0].AwayRuns = 4;
    day.Games[0].Innings = 10;
    day.Games[0].Played = 1;
    day.Save(GetDayOfYear(10, 5));
    CTeamScheduleScreen page(Team(), 5);
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Win 5-4 (10)"));
    bool boxButton = false;
    // The box score button's command is CMD_BOX_SCORE_BASE plus the game's id, 77 here.
    for (int i = 0; i < page.Buttons.GetSize(); ++i) boxButton |= page.Buttons[i]->Command == CMD_BOX_SCORE_BASE + 77;
    EXPECT_TRUE(boxButton);
    page.Draw();
    Screen().SaveScreen("team-schedule");
}

} // namespace
