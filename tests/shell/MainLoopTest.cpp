#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "records/FileNames.h"
#include "game/screens/CommentaryWindow.h"
#include "game/screens/ScreenGameView.h"
#include "platform/Random.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "support/ShownGames.h"
#include "records/RecordBook.h"
#include "shell/Commands.h"
#include "shell/MainMenu.h"
#include "shell/MainScreen.h"
#include "shell/Program.h"
#include "shell/Standings.h"

namespace {

class MainLoopTest : public MainLoopFixture {
protected:
    // The games shown are the same whichever test ran before.
    void SetUp() override {
        MainLoopFixture::SetUp();
        plat::SeedRandom(20010514u);
    }

    // A shown game: no pause after each line of its commentary here.
    struct NoPacing {
        bool saved = g_CommentaryPacing;
        NoPacing() { g_CommentaryPacing = false; }
        ~NoPacing() { g_CommentaryPacing = saved; }
    };
    // Lets the shown game run to its end, closes the box score shown after
    // it, leaves as many screens more and quits. Each answer to the game
    // takes the watcher longer than the out-of-town scoreboard stays on one
    // game, however fast the machine plays.
    void WatchTheGameThenQuit(HeadlessDisplay& screen, int screensToLeave = 0) {
        auto stage = std::make_shared<int>(0);
        screen.SetIdleInput([this, &screen, stage, screensToLeave] {
            if (WaitingGameScreen()) scoreboardNow_ += 3600;
            if (AnswerShownGame(screen)) return true;
            if (*stage == 0) {
                if (!screen.HasText("Box Scores")) return false;
                screen.Key(KEY_ESCAPE);  // the box score
            } else if (*stage == 1) {
                // Only once the screen below waits again.
                for (int i = 0; i < screensToLeave; ++i) screen.Key(KEY_ESCAPE);
                QuitWithEscapes(screen);
            } else {
                return false;
            }
            ++*stage;
            return true;
        });
    }

private:
    std::uint32_t scoreboardNow_ = 0;
    ScoreboardClockScope scoreboardClock_{[this] { return scoreboardNow_; }};
};

TEST_F(MainLoopTest, EscapeAsksToQuitAndNoGoesBackToTheStandings) {
    HeadlessDisplay& screen = OpenWithDisplay();
    screen.Key(KEY_ESCAPE);
    ClickAndSettle(screen, 585, 460);  // "No"
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(screen.HasText("QUIT VELK 3?"));
    const std::string title = ReadFixedBuffer(g_League.Name) + " STANDINGS";
    int titles = 0;
    for (const DrawnText& t : screen.Texts()) titles += t.Text == title;
    EXPECT_GE(titles, 3);  // start-up, loop start and the redraw after "No"
    EXPECT_TRUE(screen.HasText("DISPLAY:"));
    EXPECT_TRUE(screen.HasText("Standard"));
    screen.SaveScreen("main-screen");
}

TEST_F(MainLoopTest, SelectorSwitchesTheStandingsView) {
    HeadlessDisplay& screen = OpenWithDisplay();
    // The selector's menu: Standard, first and second expanded, Wildcard.
    screen.MoveMouse(900, 78);
    ClickAndSettle(screen, 900, 69 + 18 * 4 + 9);
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_EQ(main.View, STANDINGS_WILDCARD);
    ASSERT_TRUE(main.Selector);
    EXPECT_EQ(main.Selector->Menus[0]->Title, "Wildcard");
    EXPECT_TRUE(screen.HasText(ReadFixedBuffer(g_League.SubLeagues[1].Name) + " Wildcard"));
}

TEST_F(MainLoopTest, UnbuiltScreenLeavesItsCodeAndTheMenusStillWork) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const auto leagueFile = LeaguePath(fname::kLeague);
    std::filesystem::remove(leagueFile);
    ChooseMenuItem(screen, 1, 1);  // League > Schedule
    ChooseMenuItem(screen, 0, 1);  // File > Save League
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_EQ(std::filesystem::file_size(leagueFile), 1088u);
}

TEST_F(MainLoopTest, OpenLeagueSwitchesFoldersAndSetupNamesTheNewOne) {
    CopyShippedLeague("other.lg");
    {
        const std::string saved = g_LeagueFolder;
        g_LeagueFolder = "other.lg";
        CLeague other;
        other.Load();
        CopyToFixedBuffer("Other League", other.Name);
        other.Save();
        g_LeagueFolder = saved;
    }
    HeadlessDisplay& screen = OpenWithDisplay();
    CopyToFixedBuffer("Renamed Shipped", g_League.Name);  // must reach the old league.dat
    ChooseMenuItem(screen, 0, 0);  // File > Open League
    ClickAndSettle(screen, 400, 255);        // the second folder of the chooser
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("LOAD LEAGUE"));
    EXPECT_EQ(g_LeagueFolder, "other.lg");
    EXPECT_TRUE(screen.HasText("Other League STANDINGS"));

    SaveAndCloseLeague();
    g_LeagueFolder.clear();
    LoadSetupFile();
    EXPECT_EQ(g_LeagueFolder, "other.lg");
    g_LeagueFolder = fname::kFallbackLeague;
    CLeague old;
    old.Load();
    EXPECT_EQ(ReadFixedBuffer(old.Name), "Renamed Shipped");
}

TEST_F(MainLoopTest, CancelInTheChooserKeepsTheOpenLeague) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const std::string name = ReadFixedBuffer(g_League.Name);
    const int players = g_Players.GetSize();
    ChooseMenuItem(screen, 0, 0);
    ClickAndSettle(screen, 510, 530);  // "Cancel"
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_EQ(g_LeagueFolder, fname::kFallbackLeague);
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), name);
    EXPECT_EQ(g_Players.GetSize(), players);
}

TEST_F(MainLoopTest, ExhibitionGameLeavesTheRecordBookAlone) {
    HeadlessDisplay& screen = OpenWithDisplay();
    NoPacing noPacing;
    const std::string records = ReadWholeFile(LeaguePath(fname::kRecords));
    const int players = g_Players.GetSize();
    ChooseMenuItem(screen, 0, 6);       // File > Exhibition Game
    ClickAndSettle(screen, 330, 240);   // away: a team of the first sub-league
    ClickAndSettle(screen, 630, 240);   // home: a team of the second
    WatchTheGameThenQuit(screen);
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("CHOOSE AWAY TEAM"));
    EXPECT_TRUE(screen.HasText("CHOOSE HOME TEAM"));
    EXPECT_TRUE(screen.HasText("1) Continue")) << "the game was shown on the game screen";
    EXPECT_FALSE(screen.HasText("Elsewhere:")) << "an exhibition has no other games";
    EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kRecords)), records);
    EXPECT_EQ(g_RecordBook, nullptr);
    EXPECT_EQ(g_Players.GetSize(), players);
}

// A team picked as the home team after it was picked as the away team is
// refused and the home team is asked for again.
TEST_F(MainLoopTest, ExhibitionRefusesATeamAgainstItself) {
    HeadlessDisplay& screen = OpenWithDisplay();
    NoPacing noPacing;
    ChooseMenuItem(screen, 0, 6);      // File > Exhibition Game
    ClickAndSettle(screen, 330, 240);  // away
    ClickAndSettle(screen, 330, 240);  // the same team as home
    screen.Key(KEY_ENTER);             // the refusal
    ClickAndSettle(screen, 630, 240);  // asked again: a team of the other sub-league
    WatchTheGameThenQuit(screen);
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("A team cannot play itself."));
    EXPECT_TRUE(screen.HasText("Choose another home team."));
    EXPECT_TRUE(screen.HasText("Box Scores"));  // the game with two teams was played
}

// League > Schedule, "Play" on the first card of the day: the game is shown
// with the day's other games on the scoreboard; when it ends they are
// completed and the whole day is played.
TEST_F(MainLoopTest, CalendarPlayShowsTheGameAndCompletesTheOtherGamesOfTheDay) {
    HeadlessDisplay& screen = OpenWithDisplay();
    NoPacing noPacing;
    const int today = g_League.CurrentDay;
    CScheduleDay before;
    before.Load(today);
    ASSERT_GT(before.Games[0].GameId, 0);
    ASSERT_EQ(before.Games[0].Played, 0);
    ChooseMenuItem(screen, 1, 1);      // League > Schedule
    ClickAndSettle(screen, 292, 160);  // "Play" on the first card
    WatchTheGameThenQuit(screen, 1);   // one more Escape leaves the calendar
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("1) Continue"));
    EXPECT_TRUE(screen.HasText("Initializing other games..."));
    EXPECT_TRUE(screen.HasText("Elsewhere:"));
    EXPECT_TRUE(screen.HasText("Click for boxscores"));
    EXPECT_TRUE(screen.HasText("Completing games..."));
    CScheduleDay day;
    day.Load(today);
    for (const CGameSlot& slot : day.Games)
        if (slot.GameId > 0 && slot.HomeTeam > 0) {
            EXPECT_EQ(slot.Played, 1) << "game " << slot.GameId;
        }
    EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", "box" + std::to_string(before.Games[0].GameId) + ".txt")));
}

// Doing nothing on the main screen, the loop sleeps between its passes
// instead of polling: it looks at the empty queue some tens of times a
// second (enough for the news ticker), not hundreds of thousands.
TEST_F(MainLoopTest, AnIdleMainScreenSleepsBetweenPasses) {
    HeadlessDisplay& screen = OpenWithDisplay();
    long long polls = 0;
    bool quitting = false;
    // The window opens at the screen's first look at an empty queue: the
    // screen's building and first drawing, however long a busy machine
    // takes over them, are no part of its idling.
    std::optional<std::chrono::steady_clock::time_point> start;
    const auto idleFor = std::chrono::milliseconds(1000);
    long long stripsBefore = 0;
    plat::SetIdleHandler([&] {
        if (quitting) return;
        const auto now = std::chrono::steady_clock::now();
        if (!start) {
            start = now;
            stripsBefore = PresentedSoFar().Strips;
        }
        ++polls;
        if (now - *start < idleFor) return;
        quitting = true;
        QuitWithEscapes(screen);
    });
    CMainScreen main;
    RunMainScreen(main);
    ASSERT_TRUE(start.has_value()) << "the main screen never waited";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - *start).count();
    ASSERT_GE(seconds, 1.0);
    // A busy machine only makes a sleeping screen look less often: the most
    // is held against the clock, the ticker's steps are counted, not timed.
    EXPECT_LT(polls / seconds, 400.0) << polls << " looks at the queue in " << seconds << " s";
    EXPECT_GT(PresentedSoFar().Strips, stripsBefore) << "the ticker stood still";
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

} // namespace
