// The calendar of an internet league as its commissioner uses it: "Import"
// on each unplayed game of today and "Import All", which takes in every game
// whose result file is there, names each one that is missing or refused and
// counts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display/Input.h"
#include "records/GlobalPools.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/screens/CalendarScreen.h"
#include "support/Headless.h"
#include "support/TextBounds.h"

namespace {

using namespace gameimport;

class CalendarImportScreen : public GameImportTest {};

// "Import All" over a day of a few games, each with its file as the case
// says: a good one, one written for another game (refused), or none
// (missing). Each refused or missing file is named on its own; the closing
// notice counts what came in and what did not, inside its box.
struct ImportAllCase {
    const char* Name;
    int Refused, Missing;  // beside the game with a good file
    const char* Line1;
    const char* Line2;
};
void PrintTo(const ImportAllCase& c, std::ostream* os) { *os << c.Name; }

class CalendarImportAll : public GameImportTest, public testing::WithParamInterface<ImportAllCase> {};

TEST_P(CalendarImportAll, TheClosingNoticeCountsWhatCameInAndWhatDidNot) {
    if (!Loaded()) return;
    const ImportAllCase& c = GetParam();
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    // Today keeps the played game and the next ones the case names.
    const int today = g_League.CurrentDay;
    CScheduleDay day;
    day.Load(today);
    std::vector<int> others;
    for (int slot : GameSlotsOfToday()) {
        if (slot == played.Slot) continue;
        if (static_cast<int>(others.size()) < c.Refused + c.Missing) others.push_back(day.Games[slot].GameId);
        else day.Games[slot] = CGameSlot{};
    }
    ASSERT_EQ(static_cast<int>(others.size()), c.Refused + c.Missing);
    day.Save(today);
    WriteFile(played.Id, played.File);
    for (int i = 0; i < c.Refused; ++i) WriteFile(others[i], played.File);

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();  // the league copy, not the built program folder
    screen.Click(750, 77);        // "Import All"
    std::vector<std::string> outside;
    bool summed = false;
    int refusedNotices = 0, missingNotices = 0, presses = 0;
    screen.SetIdleInput([&] {
        if (summed) return false;
        if (++presses > c.Refused + c.Missing + 3) {  // no such notice: leave
            screen.Key(KEY_ESCAPE);
            return true;
        }
        if (screen.HasTextOverRows(c.Line1) && screen.HasTextOverRows(c.Line2)) {
            summed = true;
            // The box's texts, from its title on, stay inside it.
            std::size_t title = 0;
            for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts())
                if (t.Drawn.Text == "INFORMATION") title = t.Serial;
            outside = TextsOutside(screen, {362, 307, 658, 483},
                                   [title](const HeadlessDisplay::PlacedText& t) { return t.Serial >= title; });
            screen.SaveScreen(std::string("calendar-import-all-") + c.Name);
            screen.Key(KEY_ENTER);
            screen.Key(KEY_ESCAPE);  // leaves the calendar
        } else {
            // A refused or missing file's notice.
            refusedNotices += screen.HasText("Invalid file !");
            missingNotices += screen.HasText("File not found :");
            screen.ClearTexts();
            screen.Key(KEY_ENTER);
        }
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        screen.ClearTexts();
        calendar.Run();
    }
    EXPECT_TRUE(summed);
    EXPECT_EQ(outside, std::vector<std::string>{});
    EXPECT_EQ(refusedNotices, c.Refused);
    EXPECT_EQ(missingNotices, c.Missing);
    day.Load(today);
    EXPECT_EQ(day.Games[played.Slot].Played, 1);
    for (int id : others)
        for (const CGameSlot& slot : day.Games)
            if (slot.GameId == id) EXPECT_EQ(slot.Played, 0) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Days, CalendarImportAll,
    testing::Values(ImportAllCase{"EveryGameImported", 0, 0, "All found games have", "been imported !"},
                    ImportAllCase{"OneRefused", 1, 0, "1 of 2 games have been imported !", "1 refused, 0 missing."},
                    ImportAllCase{"OneRefusedTwoMissing", 1, 2, "1 of 4 games have been imported !",
                                  "1 refused, 2 missing."}),
    [](const auto& info) { return std::string(info.param.Name); });

// A window closed at a refused file's notice is a request to quit: the
// games after it are not imported, and the calendar passes the close up.
TEST_F(CalendarImportScreen, AWindowClosedDuringImportAllImportsNoMore) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    // The played game after one whose file is refused.
    const int today = g_League.CurrentDay;
    CScheduleDay day;
    day.Load(today);
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_GT(slots.size(), 1u);
    ASSERT_EQ(slots.front(), played.Slot);
    std::swap(day.Games[slots[0]], day.Games[slots[1]]);
    day.Save(today);
    WriteFile(played.Id, played.File);
    WriteFile(day.Games[slots[0]].GameId, played.File);

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();
    screen.Click(750, 77);  // "Import All"
    screen.SetIdleInput([&] {
        if (!screen.HasText("Invalid file !")) return false;
        screen.ClearTexts();
        screen.CloseWindow();
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        calendar.Run();
    }
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(CloseRequested());
    day.Load(today);
    EXPECT_EQ(day.Games[slots[1]].GameId, played.Id);
    EXPECT_EQ(day.Games[slots[1]].Played, 0);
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

// An imported game has no box score or game log (the file carries none):
// its card's "Box" and "Log" open the viewer, which says so.
TEST_F(CalendarImportScreen, AnImportedGamesBoxAndLogSayThereAreNone) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    ASSERT_LE(played.Slot, 5) << "the first card of the first column";
    WriteFile(played.Id, played.File);
    g_League.GenerateGameLogs = 1;

    HeadlessDisplay screen;
    g_ProgramDir = ProgramDir();
    screen.Click(40 + 252, 140 + 70);  // the first card's "Import"
    screen.Key(KEY_ENTER);             // "Import complete !"
    std::vector<std::string> said;
    const std::pair<int, const char*> pages[] = {{140 + 60, "No box score: a game imported from a result file has none."},
                                                 {140 + 35, "No game log: an imported game, or one played with Game "
                                                            "Logs off, has none."}};
    std::size_t page = 0;
    bool opened = false;
    screen.SetIdleInput([&] {
        if (page == std::size(pages)) return false;
        if (!opened) {
            if (!screen.HasText("Log")) return false;
            screen.ClearTexts();
            screen.Click(40 + 252, pages[page].first);  // the card's "Box", then its "Log"
            opened = true;
        } else {
            said.push_back(screen.HasText(pages[page].second) ? pages[page].second : "nothing");
            screen.Key(KEY_ESCAPE);
            opened = false;
            ++page;
            if (page == std::size(pages)) screen.Key(KEY_ESCAPE);  // leaves the calendar
        }
        return true;
    });
    {
        CCalendarScreen calendar;
        calendar.DrawFrame();
        calendar.Run();
    }
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    EXPECT_EQ(day.Games[played.Slot].Played, 1);
    EXPECT_EQ(said, (std::vector<std::string>{pages[0].second, pages[1].second}));
}

} // namespace
