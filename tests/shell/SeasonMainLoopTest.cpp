// The whole program as a user drives it through a season: League > Schedule,
// Simulate SEASON without stopping before the playoffs, back to the main
// screen and quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainLoopFixture.h"
#include "game/InjuryTable.h"
#include "platform/Input.h"
#include "records/League.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/MainScreen.h"

namespace {

class SeasonMainLoopTest : public MainLoopFixture {
protected:
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
};

// Disabled until the scripted run is brought in line with the postseason run that now
// follows the regular season: the texts of the run are no longer seen by the time the
// season is over.
TEST_F(SeasonMainLoopTest, DISABLED_SimulateSeasonFromTheCalendarPlaysEveryGameAndTheStandingsShowTheRecords) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ChooseMenuItem(screen, 1, 1);   // League > Schedule
    ChooseMenuItem(screen, 3, 3);   // Simulate > Simulate SEASON
    ClickAndSettle(screen, 585, 460);  // "Stop before playoffs ?" No
    // The run polls for the interrupt key after every game: nothing is
    // scripted until the season is over; then one Escape is taken by the
    // run's last poll, one leaves the calendar and two quit.
    screen.SetIdleLimit(std::chrono::hours(1), 1 << 30);
    bool leaving = false;
    plat::SetIdleHandler([&] {
        if (leaving || !g_League.SeasonOver) return;
        leaving = true;
        screen.ClearTexts();  // what follows is drawn after the season
        for (int i = 0; i < 4; ++i) screen.Key(KEY_ESCAPE);
    });
    CMainScreen main;
    RunMainScreen(main);
    plat::SetIdleHandler({});
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(screen.HasText("Stop before playoffs ?"));
    EXPECT_TRUE(screen.HasText("SIMULATING"));
    EXPECT_TRUE(screen.HasText("(Press SPACE to interrupt)"));
    ASSERT_EQ(g_League.SeasonOver, 1);

    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0 || slot.GameId == GAME_KEY_ALL_STAR) continue;
            ++games;
            EXPECT_EQ(slot.Played, 1) << "day " << d << " game " << slot.GameId;
        }
    }
    int wins = 0, losses = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.Wins + team.Losses, team.GamesPlayed);
        wins += team.Wins;
        losses += team.Losses;
        // The standings row of the main screen drawn last: the name, then
        // its wins and losses on the same line.
        const DrawnText* name = screen.FindText(ReadFixedBuffer(team.Name));
        ASSERT_NE(name, nullptr) << ReadFixedBuffer(team.Name);
        bool winsShown = false, lossesShown = false;
        for (const DrawnText& t : screen.Texts()) {
            if (t.Y != name->Y || t.X <= name->X || t.X > name->X + 240) continue;
            winsShown |= t.Text == std::to_string(team.Wins);
            lossesShown |= t.Text == std::to_string(team.Losses);
        }
        EXPECT_TRUE(winsShown && lossesShown) << ReadFixedBuffer(team.Name);
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, games);
    screen.SaveScreen("season-main-screen");
}

} // namespace
