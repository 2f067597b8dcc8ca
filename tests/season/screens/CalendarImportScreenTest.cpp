// The calendar of an internet league as its commissioner uses it: "Import"
// on each unplayed game of today and "Import All", which takes in every game
// whose result file is there and names each one that is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/Input.h"
#include "records/GlobalPools.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/screens/CalendarScreen.h"
#include "support/Headless.h"

namespace {

using namespace gameimport;

class CalendarImportScreen : public GameImportTest {};

TEST_F(CalendarImportScreen, ImportAllTakesInTheFoundGameAndNamesTheMissingOnes) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    WriteFile(played.Id, played.File);
    const int today = g_League.CurrentDay;
    int games = 0;
    CScheduleDay day;
    day.Load(today);
    for (const CGameSlot& slot : day.Games) games += slot.GameId > 0 && slot.GameId != GAME_KEY_ALL_STAR;
    ASSERT_GT(games, 1);

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();  // the league copy, not the built program folder
    screen.Click(750, 77);        // "Import All"
    for (int i = 0; i < games; ++i) screen.Key(KEY_ENTER);  // the notices
    screen.Key(KEY_ESCAPE);
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        EXPECT_TRUE(screen.HasText("Import All"));
        EXPECT_TRUE(screen.HasText("Import"));
        calendar.Run();
    }
    EXPECT_TRUE(screen.HasText("All found games have"));
    EXPECT_TRUE(screen.HasText("File not found :"));
    EXPECT_FALSE(screen.HasText("Invalid file !"));
    day.Load(today);
    for (const CGameSlot& slot : day.Games)
        if (slot.GameId > 0) {
            EXPECT_EQ(slot.Played, slot.GameId == played.Id) << slot.GameId;
        }
    EXPECT_EQ(g_League.CurrentDay, today);
}

// Every card's button works whatever its game's id: the shipped schedule
// numbers its games past 2000 late in the season.
TEST_F(CalendarImportScreen, ImportOnAGamesCardTakesInThatGame) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    ASSERT_LE(played.Slot, 5) << "the first card of the first column";
    for (const int id : {played.Id, 2000, 2431, 9999}) {
        SCOPED_TRACE(id);
        Rewind();
        CScheduleDay day;
        day.Load(g_League.CurrentDay);
        day.Games[played.Slot].GameId = id;
        day.Save(g_League.CurrentDay);
        WriteFile(id, played.File);

        HeadlessDisplay screen;
        g_ProgramDir = ProgramDir();
        screen.Click(40 + 252, 140 + 70);  // the first card's "Import"
        screen.Key(KEY_ENTER);             // "Import complete !"
        screen.Key(KEY_ESCAPE);
        {
            CCalendarScreen calendar;
            calendar.DrawFrame();
            calendar.Run();
        }
        EXPECT_TRUE(screen.HasText("Import complete !"));
        day.Load(g_League.CurrentDay);
        EXPECT_EQ(day.Games[played.Slot].Played, 1);
        EXPECT_EQ(day.Games[played.Slot].HomeRuns, played.Result.HomeRuns);
    }
}

} // namespace
