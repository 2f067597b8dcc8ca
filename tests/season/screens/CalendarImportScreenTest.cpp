// The calendar of an internet league as its commissioner uses it: "Import"
// on each unplayed game of today and "Import All", which takes in every game
// whose result file is there and names each one that is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/Input.h"
#include "records/GlobalPools.h"
#include "season/GameImportFixture.h"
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
        if (slot.GameId > 0) EXPECT_EQ(slot.Played, slot.GameId == played.Id) << slot.GameId;
    EXPECT_EQ(g_League.CurrentDay, today);
}

} // namespace
