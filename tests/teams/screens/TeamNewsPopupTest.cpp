/*
 * Drives the team news popup and the position picker on a headless screen: mouse moves, clicks and
 * keys are queued first, then the code under test runs and reads them, and the drawn texts are
 * checked. Each test returns early when the fixture is not loaded. The popup's page is switched
 * either through its section menu or directly with a section's command number.
 */
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "teams/screens/PositionPicker.h"
#include "teams/screens/TeamNewsPopup.h"

namespace {

class TeamNewsPopupTest : public TeamScreenTest {
protected:
    // The section menu: title at (435, 155), items 17 high below it.
    void ChooseSection(int item) {
        Screen().MoveMouse(510, 163);
        // Item 1 gives y 155 + 34 + 8 = 197, the middle of the second row under the title.
        Screen().MoveMouse(510, 155 + 17 * (item + 1) + 8);
        Screen().Click(510, 155 + 17 * (item + 1) + 8);
        Screen().MoveMouse(510, 155 + 17 * (item + 1) + 8);
    }
};

TEST_F(TeamNewsPopupTest, OpensOnTheNewsAndSwitchesToTheTransactions) {
    if (!Loaded()) return;
    Team().AppendNews("1    A news item of the team.");
    Team().AppendTransaction("1    A transaction of the team.");
    CTeamNewsPopup popup(kTeam);
    EXPECT_TRUE(Screen().HasText("Team News and Reports"));
    EXPECT_TRUE(Screen().HasText("Select Section"));
    EXPECT_TRUE(Screen().HasText("    A news item of the team. "));
    Screen().SaveScreen("team-news-popup");
    // Clearing here means the transaction text below can only have come from the switched page.
    Screen().ClearTexts();
    ChooseSection(1);  // "Transactions"
    // Queued after the switch, Escape ends Run with no screen command left.
    Screen().Key(KEY_ESCAPE);
    popup.Run();
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_TRUE(Screen().HasText("    A transaction of the team. "));
}

TEST_F(TeamNewsPopupTest, AMissingLogGivesAnEmptyPage) {
    if (!Loaded()) return;
    CTeamNewsPopup popup(kTeam);
    popup.ShowSection(109);  // "Team History", never written
    // A section whose log was never written still builds a page, of at most two lines.
    EXPECT_LE(popup.Page->Count(), 2);
}

// Every report of the section menu fills the page; the page draws each
// line with a blank behind it.
TEST_F(TeamNewsPopupTest, ReportSectionsShowTheirWrittenReports) {
    if (!Loaded()) return;
    const std::string name = ReadFixedBuffer(Team().Name);
    const struct { int command; std::string title; } reports[] = {
        {104, "  " + name + " Batting Report : "},   {105, "  " + name + " Pitching Report : "},
        {106, "  " + name + " Fielding Report : "},  {108, "   " + name + " MINOR LEAGUE REPORT : "},
        {110, "  " + name + " " + ReadFixedBuffer(Team().Nickname) + " Report : "},
        {111, "  RATINGS REPORT : "},                {112, "  TOP 10 PROSPECTS "},
    };
    CTeamNewsPopup popup(kTeam);
    for (const auto& r : reports) {
        Screen().ClearTexts();
        popup.ShowSection(r.command);
        popup.Draw();
        // More than ten lines tells a written report from the near-empty page of a missing log.
        EXPECT_GT(popup.Page->Count(), 10) << r.command;
        EXPECT_TRUE(Screen().HasText(r.title)) << r.title;
        if (r.command == 110) Screen().SaveScreen("team-roster-report");
    }
}

TEST_F(TeamNewsPopupTest, PositionPickerWithoutPitcherAndDhShowsNineButtonsFromTheCatcher) {
    if (!Loaded()) return;
    Screen().MoveMouse(700, 300);
    // The picker places itself from the mouse position, so the move must be handled first.
    PumpWindowMessages();  // the picker opens below the mouse
    Screen().Key(KEY_ENTER);  // keys choose nothing
    Screen().Key(KEY_RIGHT);
    // This click hits no button, so the picker stays open for the "SS" click.
    Screen().Click(701, 300);  // between nothing: left of the catcher's button
    Screen().Click(845, 385);  // "SS"
    EXPECT_EQ(RunPositionPicker("J. Smith", false, false), 6);
    EXPECT_TRUE(Screen().HasText("Position for J. Smith :"));
    EXPECT_FALSE(Screen().HasText("P"));
    EXPECT_FALSE(Screen().HasText("DH"));
    const DrawnText* catcher = Screen().FindText("C");
    ASSERT_NE(catcher, nullptr);
    EXPECT_GE(catcher->X, 720);
    EXPECT_LE(catcher->X, 748);
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(TeamNewsPopupTest, PositionPickerClosedWindowChoosesNothing) {
    if (!Loaded()) return;
    Screen().CloseWindow();
    // A closed window makes the picker return 0; with both flags true it still draws "P" and "DH".
    EXPECT_EQ(RunPositionPicker("J. Smith", true, true), 0);
    EXPECT_TRUE(Screen().HasText("P"));
    EXPECT_TRUE(Screen().HasText("DH"));
}

} // namespace
