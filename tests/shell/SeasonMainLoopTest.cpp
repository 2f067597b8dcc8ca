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

class SeasonMainLoopTest : public PlayingMainLoopFixture {};

TEST_F(SeasonMainLoopTest, SimulateSeasonFromTheCalendarPlaysEveryGameAndTheMainScreenShowsTheChampion) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    TurnOffJumpIns();
    ChooseMenuItem(screen, 1, 1);   // League > Schedule
    ChooseMenuItem(screen, 3, 3);   // Simulate > Simulate SEASON
    ClickAndSettle(screen, 585, 460);  // "Stop before playoffs ?" No
    // The run polls for the interrupt key after every game: nothing is
    // scripted until the season is over; then one Escape is taken by the
    // run's last poll, one leaves the calendar and two quit.
    screen.SetIdleLimit(std::chrono::hours(1), 1 << 30);
    bool leaving = false;
    bool askedToStop = false, simulating = false, interruptShown = false;
    plat::SetIdleHandler([&] {
        if (leaving || !g_League.SeasonOver) return;
        leaving = true;
        askedToStop = screen.HasText("Stop before playoffs ?");
        simulating = screen.HasText("SIMULATING");
        interruptShown = screen.HasText("(Press SPACE to interrupt)");
        screen.ClearTexts();  // what follows is drawn after the season
        for (int i = 0; i < 4; ++i) screen.Key(KEY_ESCAPE);
    });
    CMainScreen main;
    RunMainScreen(main);
    plat::SetIdleHandler({});
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(askedToStop);
    EXPECT_TRUE(simulating);
    EXPECT_TRUE(interruptShown);
    ASSERT_EQ(g_League.SeasonOver, 1);

    int games = 0;  // of the regular schedule; tie-break and postseason days are extra days
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0) continue;
            if (!day.ExtraDay && slot.GameId != GAME_KEY_ALL_STAR) ++games;
            EXPECT_EQ(slot.Played, 1) << "day " << d << " game " << slot.GameId;
        }
    }
    screen.SaveScreen("season-main-screen");
    int wins = 0, losses = 0, tieBreakGames = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.Wins + team.Losses, team.GamesPlayed);
        tieBreakGames += team.GamesPlayed - g_League.GamesPerTeam;
        wins += team.Wins;
        losses += team.Losses;
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, games + tieBreakGames / 2);
    // After the season the main screen shows the finished bracket and its winner.
    ASSERT_GT(g_League.ChampionTeam, 0);
    CTeam champion;
    champion.Load(g_League.ChampionTeam);
    EXPECT_TRUE(screen.HasText("WINNER"));
    EXPECT_TRUE(screen.HasText(ReadFixedBuffer(champion.Name)));
    EXPECT_TRUE(screen.HasText("The season is over!"));
}

} // namespace
