// A manager of an internet league simulates his game from its card ("Sim")
// and is asked, as for a game he plays, whether to export its result: Yes
// writes the file, No writes none, a window closed at the question answers
// nothing and goes on up. A run of the day asks nothing; the jump-in options
// still call him into the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "display/Input.h"
#include "game/ResultExport.h"
#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/screens/CalendarScreen.h"
#include "support/Headless.h"

namespace {

using namespace gameimport;

enum class Answer { Yes, No, CloseWindow, NoneAsked };

struct CardSimCase {
    const char* Name;
    bool RunOfTheDay;  // "Simulate DAY" instead of the card's "Sim"
    Answer Given;
    bool Written;
};
void PrintTo(const CardSimCase& c, std::ostream* os) { *os << c.Name; }

class CalendarCardSim : public GameImportTest, public testing::WithParamInterface<CardSimCase> {};

constexpr int kFirstCardSimX = 40 + 252, kFirstCardSimY = 140 + 45;

TEST_P(CalendarCardSim, TheExportIsAskedOfWhoeverSimulatesHisGame) {
    if (!Loaded()) return;
    const CardSimCase& c = GetParam();
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    const int today = g_League.CurrentDay;
    CScheduleDay day;
    day.Load(today);
    const int id = day.Games[slots.front()].GameId;
    ASSERT_FALSE(plat::FileExists(GameResultFilePath(id)));

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();  // the league copy, not the built program folder
    if (!c.RunOfTheDay) screen.Click(kFirstCardSimX, kFirstCardSimY);
    bool asked = false, told = false;
    screen.SetIdleInput([&] {
        if (!asked && screen.HasText("Export the results to a file ?")) {
            asked = true;
            switch (c.Given) {
            case Answer::Yes: screen.Click(435, 460); break;
            case Answer::No: screen.Click(585, 460); break;
            case Answer::CloseWindow: screen.CloseWindow(); break;
            case Answer::NoneAsked: ADD_FAILURE() << "asked"; screen.Click(585, 460); break;
            }
            screen.MoveMouse(512, 300);
            return true;
        }
        if (!told && screen.HasText("Results saved to")) {
            told = true;
            screen.Key(KEY_ENTER);
            return true;
        }
        screen.Key(KEY_ESCAPE);  // leaves the calendar
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        if (c.RunOfTheDay) calendar.Simulation.SimulateDay();
        calendar.Run();
    }
    EXPECT_EQ(asked, c.Given != Answer::NoneAsked);
    EXPECT_EQ(plat::FileExists(GameResultFilePath(id)), c.Written);
    EXPECT_EQ(told, c.Written);
    SGameResultFile file;
    if (c.Written) EXPECT_TRUE(ReadGameResultFile(GameResultFilePath(id), file));
    if (c.RunOfTheDay)
        for (int slot : slots) EXPECT_FALSE(plat::FileExists(GameResultFilePath(day.Games[slot].GameId)));
    const bool closed = c.Given == Answer::CloseWindow;
    EXPECT_EQ(g_ScreenCommand, closed ? CMD_QUIT : CMD_BACK);
    EXPECT_EQ(CloseRequested(), closed);
    // Whatever the answer, the game was played and booked.
    day.Load(today);
    EXPECT_EQ(day.Games[slots.front()].Played, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CalendarCardSim,
    testing::Values(CardSimCase{"Yes", false, Answer::Yes, true}, CardSimCase{"No", false, Answer::No, false},
                    CardSimCase{"WindowClosed", false, Answer::CloseWindow, false},
                    CardSimCase{"RunOfTheDay", true, Answer::NoneAsked, false}),
    [](const auto& info) { return std::string(info.param.Name); });

class CalendarCardSimJumpIn : public GameImportTest {};

// A card's "Sim" still calls the manager in when the league's jump-in
// options say so: here every player has the chance of his 500th home run,
// so the game is shown from its first batter on, and a window closed on
// the game screen (of a league that lets a game be quit) quits it and goes
// on up.
TEST_F(CalendarCardSimJumpIn, TheSimulatedGameIsShownFromTheChanceOn) {
    if (!Loaded()) return;
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    g_League.JumpHomer500 = 1;
    g_League.InternetLeague = 0;  // a game of an internet league cannot be quit
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p) continue;
        int left = 499 - p->SeasonBatting.HomeRuns;  // a history slot holds one byte
        for (BattingHistorySlot& slot : p->BattingHistory) {
            slot.HomeRuns = static_cast<std::uint8_t>(std::clamp(left, 0, 200));
            left -= slot.HomeRuns;
        }
    }

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();
    screen.Click(kFirstCardSimX, kFirstCardSimY);
    bool called = false, closed = false, quit = false;
    screen.SetIdleInput([&] {
        if (!called && screen.HasText("chance for his 500th HR!")) {
            called = true;
            screen.Key(KEY_ENTER);
        } else if (called && !closed) {
            closed = true;
            screen.CloseWindow();  // on the game screen
        } else if (closed && !quit && screen.HasText("Are you sure?")) {
            quit = true;
            screen.Click(435, 460);  // Yes
        } else {
            return false;
        }
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        calendar.Run();
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(quit);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    EXPECT_EQ(day.Games[slots.front()].Played, 0);  // quit
}

} // namespace
