/*
 * Drives the main loop headless to check that picking a team in the standings opens its overview,
 * that the team menu opens its pages, and that in an internet league a team password guards the
 * pick. Each test queues its clicks, menu choices and keys before RunMainScreen, which then takes
 * them in order until the escapes quit, so the page texts are checked only after the run.
 */
#include <gtest/gtest.h>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "records/Password.h"
#include "shell/MainLoop.h"

namespace {

class TeamPagesMainLoopTest : public MainLoopFixture {
protected:
    // Menu index for ChooseMenuItem, counted with File as 0; the items within a menu count from 1.
    static constexpr int kTeamMenu = 3;
    static constexpr int kTeamX = 100, kTeamY = 340;  // a team's name in the standings  // File, League, Teams, then the team's own
    // Stores the scrambled password in every valid team, numbered 1 to ValidTeamCount, and saves
    // each one, so whichever team the standings click hits is protected.
    static void ProtectEveryTeam(const std::string& password) {
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            auto team = ReadTeam(n);
            ScramblePassword(password, team->Password);
            team->Save(n);
        }
    }
};

TEST_F(TeamPagesMainLoopTest, TeamPickOpensTheOverviewAndTheTeamMenuItsPages) {
    HeadlessDisplay& screen = OpenWithDisplay();
    // Only the overview shows "Possible Free Agents:", so the result of this click is checked by
    // that text.
    ClickAndSettle(screen, kTeamX, kTeamY);  // a team of the standings
    ChooseMenuItem(screen, kTeamMenu, 1);  // "Pitching staff"
    ChooseMenuItem(screen, kTeamMenu, 2);  // "Lineups"
    ChooseMenuItem(screen, kTeamMenu, 10);  // "News and Reports": the popup over the lineups
    screen.Key(KEY_ESCAPE);  // closes the popup
    screen.Key(KEY_ESCAPE);  // leaves the page
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("Possible Free Agents:"));
    EXPECT_TRUE(screen.HasText("Starting Rotation:"));
    EXPECT_TRUE(screen.HasText("Lineup vs. RHP"));
    EXPECT_TRUE(screen.HasText("Team News and Reports"));
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

TEST_F(TeamPagesMainLoopTest, WrongPasswordOpensNothingAndKeepsTheCurrentTeam) {
    g_League.InternetLeague = 1;
    HeadlessDisplay& screen = OpenWithDisplay();
    g_League.InternetLeague = 1;
    ProtectEveryTeam("secret");
    ClickAndSettle(screen, kTeamX, kTeamY);
    screen.Type("guess");
    screen.Key(KEY_ENTER);
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("Enter commish password or team password:"));
    EXPECT_FALSE(screen.HasText("Possible Free Agents:"));
    EXPECT_EQ(g_CurrentTeam, 1);
}

TEST_F(TeamPagesMainLoopTest, RightPasswordOpensTheTeam) {
    HeadlessDisplay& screen = OpenWithDisplay();
    g_League.InternetLeague = 1;
    ProtectEveryTeam("secret");
    ClickAndSettle(screen, kTeamX, kTeamY);
    screen.Type("secret");
    screen.Key(KEY_ENTER);
    screen.Key(KEY_ESCAPE);  // leaves the overview
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("Possible Free Agents:"));
    EXPECT_NE(g_CurrentTeam, 0);
}

} // namespace
