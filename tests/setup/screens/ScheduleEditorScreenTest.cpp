// The schedule editor as the commissioner drives it, on a copy of the
// shipped league: generating, dates, series, deleting and the report.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/Choosers.h"
#include "display/Input.h"
#include "display/MenuBar.h"
#include "display/ScreenButton.h"
#include "platform/Random.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "setup/screens/ScheduleEditorScreen.h"
#include "shell/MainMenu.h"
#include "shell/ShippedLeagueScreen.h"
#include "support/ButtonCentre.h"
#include "support/LeagueFolderCrash.h"
#include "support/TempFolder.h"

namespace {

// One stored game as read back, without its slot index.
struct Game {
    int day, id, home, away;
};

// Collects every non-empty slot in day order and then slot order, which the id checks below depend
// on.
std::vector<Game> ReadSchedule() {
    std::vector<Game> games;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games)
            if (slot.GameId != 0) games.push_back({d, slot.GameId, slot.HomeTeam, slot.AwayTeam});
    }
    return games;
}

class ScheduleEditorScreenTest : public ShippedLeagueScreenFixture {
protected:
    void SetUp() override {
        ShippedLeagueScreenFixture::SetUp();
        if (IsSkipped()) return;
        // A fixed seed so the generated schedule is the same on every run.
        plat::SeedRandom(40);
    }
    // The team chooser's button of team n, as the chooser lays it out.
    void ChooseTeamButton(int n) {
        // A throwaway chooser drawn only to find where team n's button lies; the click then lands
        // on the live chooser.
        CTeamChooser chooser("probe");
        chooser.Draw();
        ClickAt(ButtonCentre(chooser, n));
    }
    // Runs the editor until the scripted Escape at the end.
    void RunEditor() {
        // Escape goes in last so the editor runs every scripted input first and then leaves with
        // CMD_BACK.
        Screen().Key(KEY_ESCAPE);
        RunScheduleEditorScreen(BuildMainMenu);
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    }
};

TEST_F(ScheduleEditorScreenTest, GenerateScheduleWithTheDefaultsGivesEveryTeamItsSeason) {
    // Two sub-leagues of 14 and 16 teams.
    g_League.SubLeagues[0].FirstTeam = 1;
    g_League.SubLeagues[0].LastTeam = 14;
    g_League.SubLeagues[1].FirstTeam = 15;
    g_League.SubLeagues[1].LastTeam = 30;
    ASSERT_EQ(g_League.TeamCount, 30);
    // Generation is left at its defaults, which show 162 games.
    Click(110, 730);  // "Generate Schedule"
    Click(510, 487);  // "CONTINUE"
    RunEditor();
    EXPECT_TRUE(Screen().HasText("GENERATE SCHEDULE"));
    EXPECT_TRUE(Screen().HasText("Number of Games:"));
    EXPECT_TRUE(Screen().HasText("162"));

    std::map<int, int> games;
    int expectedId = 1;
    int allStarGames = 0;
    for (const Game& g : ReadSchedule()) {
        if (g.id == GAME_KEY_ALL_STAR) {
            ++allStarGames;
            EXPECT_EQ(g.day, g_League.AllStarDay);
            continue;
        }
        // Numbered games must run 1, 2, 3 … in day and slot order, with the all-star game outside
        // that count.
        ASSERT_EQ(g.id, expectedId++);
        ++games[g.home];
        ++games[g.away];
        // Teams 1 to 14 form the first sub-league, so both teams of a game fall on the same side
        // of 14.
        EXPECT_EQ(g.home <= 14, g.away <= 14) << "day " << g.day;
    }
    EXPECT_EQ(allStarGames, 1);
    for (int t = 1; t <= 30; ++t) EXPECT_EQ(games[t], 162) << t;
    EXPECT_EQ(g_League.GamesPerTeam, 162);
}

TEST_F(ScheduleEditorScreenTest, AnOddNumberOfGamesIsRefusedAndCancelKeepsTheSchedule) {
    const std::vector<Game> before = ReadSchedule();
    Click(110, 730);   // "Generate Schedule"
    // An odd count cannot be split into pairs; the warning is dismissed and Cancel leaves the
    // dialog.
    Click(490, 340);   // "Number of Games:"
    Answer("161");
    Screen().Key(KEY_ENTER);
    Click(510, 515);   // "Cancel"
    RunEditor();
    EXPECT_TRUE(Screen().HasText("Enter an even number, please."));
    EXPECT_EQ(ReadSchedule().size(), before.size());
}

TEST_F(ScheduleEditorScreenTest, StartingDateRefusesDaysOffTheCalendar) {
    // Month 13 and February 29 both fall outside the calendar, and neither may move the start day.
    for (const char* bad : {"13/01", "02/29"}) {
        Click(620, 718);  // "Starting Date:"
        Answer(bad);
        Screen().Key(KEY_ENTER);
    }
    const int start = g_League.SeasonStartDay;
    RunEditor();
    EXPECT_TRUE(Screen().HasText("Invalid date !"));
    EXPECT_EQ(g_League.SeasonStartDay, start);

    Click(620, 718);
    // Month first: April 3 is day 31 + 28 + 31 + 3 = 93, which becomes both the start day and the
    // current day.
    Answer("04/03");
    RunEditor();
    EXPECT_EQ(g_League.SeasonStartDay, 93);
    EXPECT_EQ(g_League.CurrentDay, 93);
    EXPECT_EQ(g_League.Month, 4);
    EXPECT_EQ(g_League.Day, 3);
}

TEST_F(ScheduleEditorScreenTest, AddSeriesFromTheDisplayedDayAndDeleteAGame) {
    g_League.ClearSchedule();
    g_League.CurrentDay = 100;
    // Scripted from day 100 on an empty schedule: visitor 3, home 7, three games on days 100 to
    // 102 with ids 1 to 3.
    Click(310, 730);  // "Add Series"
    ChooseTeamButton(3);
    ChooseTeamButton(7);
    Answer("3");
    // Deleting the game on day 100 leaves ids 2 and 3, and the ids are not renumbered.
    Click(292, 195);  // the "Delete" of the first game on day 100
    Click(750, 107);  // "Next Day >>"
    RunEditor();
    EXPECT_TRUE(Screen().HasText("Visiting Team:"));
    EXPECT_TRUE(Screen().HasText("Home Team:"));
    const std::vector<Game> games = ReadSchedule();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].day, 101);
    EXPECT_EQ(games[0].id, 2);
    EXPECT_EQ(games[1].day, 102);
    EXPECT_EQ(games[1].id, 3);
    EXPECT_EQ(games[1].home, 7);
    EXPECT_EQ(games[1].away, 3);
    Screen().SaveScreen("schedule-editor");
}

// Every Delete button lies on the screen, above the bottom panel, and apart
// from every other, however the day's games fill its slots.
TEST_F(ScheduleEditorScreenTest, EveryDeleteButtonIsOnTheScreenWhateverSlotsAreFree) {
    const struct {
        const char* Name;
        std::vector<int> Slots;
    } cases[] = {
        {"slot 5 free", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
        {"eighteen games", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"every slot", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"the last slots", {12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CScheduleDay day;
        day.Load(100);
        // Empties every slot first so only the case's slots hold games; GameId 1 + slot is never
        // 0.
        for (CGameSlot& slot : day.Games) slot = CGameSlot{};
        for (int slot : c.Slots) {
            day.Games[slot].GameId = 1 + slot;
            day.Games[slot].HomeTeam = 1;
            day.Games[slot].AwayTeam = 2;
        }
        day.Save(100);
        CScheduleEditorScreen editor;
        editor.DisplayedDay = 100;
        editor.Draw();
        std::vector<const CScreenButton*> deletes;
        for (int i = 0; i < editor.Buttons.GetSize(); ++i)
            if (editor.Buttons[i]->Caption == "Delete") deletes.push_back(editor.Buttons[i]);
        // Each stored game must get exactly one Delete button.
        ASSERT_EQ(deletes.size(), c.Slots.size());
        for (std::size_t i = 0; i < deletes.size(); ++i) {
            const CScreenButton& b = *deletes[i];
            EXPECT_TRUE(b.Left >= 0 && b.Right <= 1024 && b.Top >= 130 && b.Bottom <= 700)
                << "slot " << c.Slots[i] << " at " << b.Left << "," << b.Top;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(b.Left < deletes[j]->Right && deletes[j]->Left < b.Right && b.Top < deletes[j]->Bottom &&
                             deletes[j]->Top < b.Bottom)
                    << "slots " << c.Slots[j] << " and " << c.Slots[i];
        }
    }
}

// "Clear" empties the schedule only on a click on Yes: Escape, or Enter at
// once, keeps every game and the folder byte for byte.
TEST_F(ScheduleEditorScreenTest, ClearTakesOnlyAClickOnYes) {
    const std::vector<Game> before = ReadSchedule();
    ASSERT_FALSE(before.empty());
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
        SCOPED_TRACE(key);
        Click(400, 730);  // "Clear"
        // Both Escape and an immediate Enter answer No.
        Screen().Key(key);
        RunEditor();
        EXPECT_TRUE(Screen().HasText("Are you sure ?"));
        EXPECT_FALSE(Screen().HasText("NO SCHEDULED GAMES"));
        EXPECT_EQ(ReadSchedule().size(), before.size());
        EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
    }
    Click(400, 730);
    Click(435, 460);  // Yes
    RunEditor();
    EXPECT_TRUE(Screen().HasText("NO SCHEDULED GAMES"));
    EXPECT_TRUE(ReadSchedule().empty());
}

TEST_F(ScheduleEditorScreenTest, ReportIsWrittenAndShown) {
    // The report is taken of an empty schedule, so its total is zero.
    g_League.ClearSchedule();
    Click(490, 730);  // "Report"
    Screen().Key(KEY_ESCAPE);  // closes the viewer
    RunEditor();
    EXPECT_TRUE(Screen().HasText("Schedule Report"));
    const std::string report = ReadWholeFile(LeagueSubPath("news", "schedule.txt"));
    // The written file must begin with exactly this prefix; rfind from position 0 checks only the
    // start.
    EXPECT_EQ(report.rfind("\n6 SCHEDULE REPORT\n\n\n6  Number of total games:\n1     0\n", 0), 0u);
}

} // namespace
