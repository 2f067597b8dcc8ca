// League > League Leaders from the main screen: the leaders screen opens on
// its first list, Escape returns to the main screen, and a menu choice made
// on the leaders screen is carried out by the main loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "history/LeaderLists.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "shell/MainMenu.h"

namespace {

class LeagueLeadersMainLoopTest : public MainLoopFixture {};

TEST_F(LeagueLeadersMainLoopTest, LeagueMenuOpensTheLeadersAndEscapeOrAMenuChoiceLeavesThem) {
    HeadlessDisplay& screen = OpenWithDisplay();
    BuildMainMenu();
    const int leaders = ItemIndex(1, "League Leaders");
    ChooseMenuItem(screen, 1, leaders);
    ClickAndSettle(screen, 220, 240);  // "Show Top:" 30
    screen.Key(KEY_ESCAPE);           // back to the main screen
    ChooseMenuItem(screen, 1, leaders);
    ChooseMenuItem(screen, 1, 1);  // League > "Schedule", chosen on the leaders screen
    screen.Key(KEY_ESCAPE);        // leaves the calendar
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("LEAGUE LEADERS"));
    EXPECT_TRUE(screen.HasText("30"));
    EXPECT_TRUE(screen.HasText("Choose Leader Board:"));
    // The calendar of League > Schedule.
    EXPECT_TRUE(
        screen.HasText(DateLine("League date :  ", g_League.Weekday, g_League.Month, g_League.Day, g_League.Year)));
    EXPECT_TRUE(std::filesystem::exists(LeaderListFilePath()));
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

} // namespace
