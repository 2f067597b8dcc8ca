// The commissioner's editors as he drives them, on a copy of the shipped
// league: the era editor, the ballpark editor, the player searches and the
// league structure editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/Input.h"
#include "display/MenuBar.h"
#include "display/ScreenPictures.h"
#include "platform/Surface.h"
#include "display/ScreenButton.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/LeagueStructure.h"
#include "setup/screens/BallparkEditorScreen.h"
#include "setup/screens/EraEditorScreen.h"
#include "setup/screens/LeagueStructureScreen.h"
#include "setup/screens/PlayerSearchScreen.h"
#include "teams/TeamLookups.h"
#include "shell/MainMenu.h"
#include "shell/ShippedLeagueScreen.h"
#include "support/ButtonCentre.h"

namespace {

namespace fs = std::filesystem;

class SetupEditorsScreenTest : public ShippedLeagueScreenFixture {};

// Era editor rows: name 1, bunting 2, ..., rotation 7, SAVE 100, Cancel.
constexpr std::pair<int, int> kEraBunting{440, 345}, kEraRotation{440, 470}, kEraSave{510, 500},
    kEraCancel{510, 525};

// Clicks and keys are queued first and RunEraEditor then takes them in order; it returns true when
// the era is saved. Starting from 2, one click on bunting gives Seldom, and five more go round the
// cycle back to it. So the checks below expect Seldom to be -2, and the cycle holds five values.
TEST_F(SetupEditorsScreenTest, EraEditorCyclesItsValuesAndSaveWritesTheEraRecord) {
    CEra& era = *g_League.CurrentEra;
    // The era number picks the record the editor saves to. Record 2 here is read back from the
    // file at byte 2 * 80 = 160.
    g_League.EraNumber = 2;
    era.Bunting = 2;  // "Very Often"
    era.TypicalRotation = 5;
    // Storing the starting values first means record 2 holds this era before the editor changes
    // anything.
    era.Save(2);
    ClickAt(kEraBunting);  // -> "Seldom"
    for (int i = 0; i < 5; ++i) ClickAt(kEraBunting);  // around once more
    ClickAt(kEraRotation);  // 5 Men -> 3 Men
    ClickAt(kEraSave);
    EXPECT_TRUE(RunEraEditor());
    EXPECT_TRUE(Screen().HasText("EDIT ERA"));
    EXPECT_TRUE(Screen().HasText("Seldom"));
    EXPECT_TRUE(Screen().HasText("3 Men"));
    EXPECT_EQ(era.Bunting, -2);
    EXPECT_EQ(era.TypicalRotation, 3);
    // The era's 80-byte record of "Eras.dat" holds the edited era.
    std::ifstream file(ProgramPath(fname::kEras), std::ios::binary);
    file.seekg(2 * 80);
    CEraRecord stored{};
    file.read(reinterpret_cast<char*>(&stored), sizeof stored);
    ASSERT_TRUE(file);
    // Comparing the whole 80-byte record shows that the save wrote all of the era, not only the
    // two fields the clicks changed.
    EXPECT_EQ(std::memcmp(&stored, &era.Record(), sizeof stored), 0);
}

// Cancel makes RunEraEditor return false and reads the era back from record 3. The bunting click
// is undone and the value saved just before, 0, returns.
TEST_F(SetupEditorsScreenTest, EraEditorCancelAndEscapeReadTheRecordBack) {
    CEra& era = *g_League.CurrentEra;
    g_League.EraNumber = 3;
    era.Bunting = 0;
    era.Save(3);
    ClickAt(kEraBunting);
    ClickAt(kEraCancel);
    EXPECT_FALSE(RunEraEditor());
    EXPECT_EQ(era.Bunting, 0);
    // From the first button, Up moves to Cancel and Enter cancels.
    ClickAt(kEraBunting);
    Screen().Key(KEY_UP);
    Screen().Key(KEY_ENTER);
    EXPECT_FALSE(RunEraEditor());
    EXPECT_EQ(era.Bunting, 0);
    // After the read-back, the bunting value 0 is drawn as Normal.
    EXPECT_TRUE(Screen().HasText("Normal"));
}

// Park 1 is edited and the editor then switches to park 2, so the file must hold at least two
// parks. `before` keeps park 1 as stored, to compare with.
TEST_F(SetupEditorsScreenTest, BallparkEditorCyclesTypeAndSurfaceRefusesMissingPicturesAndSavesWhenSwitching) {
    ASSERT_GE(LoadParkCount(), 2);
    CPark before;
    before.Load(1);
    {
        // The probe editor is drawn only to find the centres of buttons 2, 3, 50 and 101. Its
        // clicks, answers and keys are queued for the editor run below, and the probe is gone
        // before that run.
        CBallparkEditorScreen probe;
        probe.Draw();
        const auto type = ButtonCentre(probe, 2), surface = ButtonCentre(probe, 3), picture = ButtonCentre(probe, 50),
                   x = ButtonCentre(probe, 101);
        ClickAt(type);
        ClickAt(surface);
        ClickAt(picture);
        // A picture that does not exist is refused with the FILE NOT FOUND notice. So is a path
        // leading up out of its folder to league.dat. The picture name therefore ends unchanged,
        // as the memcmp below checks.
        Answer("NOSUCH.BMP");
        Screen().Key(KEY_ENTER);  // the notice
        ClickAt(picture);
        Answer("../league.dat");
        Screen().Key(KEY_ENTER);
        ClickAt(x);
        // An x of 5000 is stored as 1024.
        Answer("5000");  // held to the screen
        Screen().Key(KEY_ESCAPE);
    }
    CBallparkEditorScreen editor;
    editor.SelectBallpark();
    editor.Draw();
    editor.Run();
    // The queued Escape ends the editor with CMD_BACK.
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("FILE NOT FOUND !"));
    // One click each moves type and surface one step round cycles of three and two values. For
    // example, a type of 2 becomes (2 + 1) % 3 = 0.
    EXPECT_EQ(editor.Park.ParkType, (before.ParkType + 1) % 3);
    EXPECT_EQ(editor.Park.Surface, (before.Surface + 1) % 2);
    EXPECT_EQ(editor.Park.PointX[1], 1024);
    EXPECT_EQ(std::memcmp(editor.Park.PictureFile, before.PictureFile, sizeof before.PictureFile), 0);

    // Another park: the one edited is saved first.
    editor.ChoosePark(2);
    CPark saved;
    saved.Load(1);
    EXPECT_EQ(saved.ParkType, (before.ParkType + 1) % 3);
    EXPECT_EQ(saved.PointX[1], 1024);
    CPark second;
    second.Load(2);
    EXPECT_EQ(std::memcmp(&editor.Park, &second, sizeof second), 0);
    // A park beyond the file reads as zeros, not as the park before it.
    editor.ChoosePark(99);
    EXPECT_EQ(editor.Park.Capacity, 0);
    EXPECT_EQ(editor.Park.Name[0], 0);
}

// The test page lays the park's field picture where the park puts it,
// scaled to the field's size, however large the picture (a user's own of
// 2048 x 1536); the positions' boxes lie over parts of it.
TEST_F(SetupEditorsScreenTest, TestPageShowsALargeFieldPicture) {
    // The editor's park is already loaded at construction, since its field picture name is read
    // before any Draw.
    CBallparkEditorScreen editor;
    const std::string field = ReadFixedBuffer(editor.Park.FieldPictureFile);
    ASSERT_FALSE(field.empty());
    constexpr plat::Pixel kRed = 0xFF0000;
    fs::create_directories(fs::path(ProgramFolder()) / "Graphics");
    // This replaces the field picture of that name in the Graphics folder with an all-red bitmap
    // far larger than the screen.
    ASSERT_TRUE(plat::Surface::FromPixels(2048, 1536, std::vector<plat::Pixel>(2048 * 1536, kRed))
                    .SaveBmp(GraphicsPath(field)));
    editor.TestPage = true;
    editor.Draw();
    // The sampling loop reads point 16 as the field's top-left corner on the screen and point 17
    // as its width and height.
    const int width = editor.Park.PointX[17], height = editor.Park.PointY[17];
    int red = 0, sampled = 0;
    // Every 8th pixel is sampled each way across the field, and the red ones are counted at their
    // screen positions.
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8, ++sampled)
            red += Screen().Pixel(editor.Park.PointX[16] + x, editor.Park.PointY[16] + y) == plat::ToRgb(kRed);
    // Requiring over 100 samples means an empty or tiny field cannot pass.
    ASSERT_GT(sampled, 100);
    // The boxes of the positions cover parts of the field, so more than half of the samples, not
    // all, are expected to be red.
    EXPECT_GT(red, sampled / 2);
}

TEST_F(SetupEditorsScreenTest, TypeAndSurfaceComeBackToTheirFirstValues) {
    CBallparkEditorScreen editor;
    editor.Park.ParkType = 0;
    editor.Park.Surface = 0;
    editor.Draw();
    const auto type = ButtonCentre(editor, 2), surface = ButtonCentre(editor, 3);
    // Three clicks bring the type round its three values and two bring the surface round its two,
    // so both end at 0 where they began.
    for (int i = 0; i < 3; ++i) ClickAt(type);
    for (int i = 0; i < 2; ++i) ClickAt(surface);
    ClickAt(ButtonCentre(editor, 99));  // the test page ...
    Screen().Key(KEY_ESCAPE);     // ... closes too
    // Run takes the queued clicks and the Escape. The labels drawn while cycling stay in the text
    // log, so they can be checked afterwards.
    editor.Run();
    EXPECT_EQ(editor.Park.ParkType, 0);
    EXPECT_EQ(editor.Park.Surface, 0);
    EXPECT_TRUE(Screen().HasText("Open Ballpark"));
    EXPECT_TRUE(Screen().HasText("Retractable Roof"));
    EXPECT_TRUE(Screen().HasText("Astro Turf"));
    EXPECT_TRUE(Screen().HasText("RETURN TO EDITOR"));
    Screen().SaveScreen("ballpark-test-page");
}

// The first filled player slot is renamed, so the search has a known name to find.
TEST_F(SetupEditorsScreenTest, NameSearchListsJohnSmithAndOnlyItsCloseEndsIt) {
    CPlayer* john = nullptr;
    for (int i = 0; i < g_Players.GetSize() && !john; ++i)
        if (g_Players[i] && !g_Players[i]->IsEmptySlot) john = g_Players[i];
    ASSERT_NE(john, nullptr);
    CopyToFixedBuffer("John", john->FirstName);
    CopyToFixedBuffer("Smithxyzzy", john->LastName);
    // The query runs from the end of "John" into the start of "Smithxyzzy" and is in lower case.
    // It finds the player only because the search matches any part of the full name regardless of
    // case. The result shows the initial and the last name.
    Answer("hn smithx");
    Screen().Key(KEY_ENTER);  // presses "Close"
    RunPlayerNameSearch();
    EXPECT_TRUE(Screen().HasText("Results"));
    EXPECT_TRUE(Screen().HasText("J. Smithxyzzy "));
    Screen().SaveScreen("player-name-search");
    // A window close ends it too, and goes on up.
    Answer("hn smithx");
    // A window close in the search also ends it, and it leaves CMD_QUIT for the screens above.
    Screen().CloseWindow();
    RunPlayerNameSearch();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    // The close request raised by the window close is taken here so that it is not left pending.
    TakeCloseRequest();
}

TEST_F(SetupEditorsScreenTest, RatingsSearchWithAMaximumBelowItsMinimumListsNobody) {
    CPlayerSearchScreen probe;
    probe.Draw();
    // Buttons 30 and 31 set the minimum and maximum age. A minimum of 40 above a maximum of 20 can
    // match nobody.
    ClickAt(ButtonCentre(probe, 30));
    Answer("40");
    ClickAt(ButtonCentre(probe, 31));
    Answer("20");
    ClickAt(ButtonCentre(probe, 1));  // "Find Players"
    Screen().Key(KEY_ESCAPE);
    CPlayerSearchScreen screen;
    screen.Draw();
    screen.Run();
    EXPECT_EQ(screen.Criteria.MinAge, 40);
    EXPECT_EQ(screen.Criteria.MaxAge, 20);
    // An empty result still stands on page 1.
    EXPECT_EQ(screen.Page, 1);
    EXPECT_EQ(screen.Results.GetSize(), 0);
    // The defaults find players.
    screen.Criteria = PlayerSearchCriteria{};
    EXPECT_GT(screen.FindPlayers(), 0);
    EXPECT_TRUE(Screen().HasText("Enter Search Criteria"));
    EXPECT_TRUE(Screen().HasText("$10.000.000"));
}

TEST_F(SetupEditorsScreenTest, StructureEditorShowsDivisionStandingsAndRefusesAnEleventhTeam) {
    const CSubLeague& sub = g_League.SubLeagues[0];
    // The first four teams of division 0 get 10-5, 9-6, 9-6 and 5-10 over 15 games. That gives
    // percentages of .667, .600, .600 and .333.
    const int records[][2] = {{10, 5}, {9, 6}, {9, 6}, {5, 10}};
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        numbers[i] = sub.DivisionTeams[0][i];
        ASSERT_GT(numbers[i], 0);
        CTeam team;
        team.Load(numbers[i]);
        team.Wins = static_cast<std::uint8_t>(records[i][0]);
        team.Losses = static_cast<std::uint8_t>(records[i][1]);
        team.GamesPlayed = 15;
        team.WinningPercentage = records[i][0] / 15.0;
        team.Save(numbers[i]);
    }
    // Every other filled slot gets 0-15, so no team ranks above or between the four. A slot of 0
    // is empty.
    for (int slot = 4; slot < kDivisionSlots; ++slot) {
        const int n = sub.DivisionTeams[0][slot];
        if (n == 0) continue;
        CTeam team;
        team.Load(n);
        team.Wins = 0;
        team.Losses = 15;
        team.GamesPlayed = 15;
        team.WinningPercentage = 0;
        team.Save(n);
    }
    Screen().Key(KEY_ESCAPE);
    // Running the screen works out the division's standings. It writes games behind and magic
    // numbers into each team's record, which the reloads below read.
    RunLeagueStructureScreen(BuildMainMenu);
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("EDIT LEAGUE STRUCTURE"));
    for (const char* pct : {".667", ".600", ".333"}) EXPECT_TRUE(Screen().HasText(pct)) << pct;
    // Games behind is half the sum of the gaps in wins and in losses to the leader. The 9-6 teams
    // are (1 + 1) / 2 = 1 behind, and the 5-10 team is (5 + 5) / 2 = 5 behind.
    const double behind[] = {0, 1, 1, 5};
    for (int i = 0; i < 4; ++i) {
        CTeam team;
        team.Load(numbers[i]);
        EXPECT_EQ(team.GamesBehind, behind[i]) << i;
        if (i == 0) {
            // The leader's magic number is expected to equal the games per team less 16, that is,
            // less the 15 played and 1 more.
            EXPECT_EQ(team.MagicNumber, g_League.GamesPerTeam - 15 - 1);
        } else {
            EXPECT_EQ(team.MagicNumber, 1000);
        }
    }
    Screen().SaveScreen("league-structure");

    // Fill the division to ten, then "Add Team" once more.
    {
        CLeagueStructure structure;
        structure.LoadFromLeague();
        // The division is filled straight through the structure, and each add must succeed, so the
        // screen below opens on a full division.
        while (structure.Lists[0][0].GetSize() < kDivisionSlots)
            ASSERT_EQ(AddTeam(structure, 0, 0), AddTeamResult::Added);
    }
    const int teams = g_League.TeamCount;
    {
        // The probe only finds the centre of button 30, "Add Team". The click is queued for the
        // run below, where Enter dismisses the refusal notice and Escape leaves.
        CLeagueStructureScreen probe(nullptr);
        probe.Draw();
        ClickAt(ButtonCentre(probe, 30));
    }
    Screen().Key(KEY_ENTER);  // the notice
    Screen().Key(KEY_ESCAPE);
    RunLeagueStructureScreen(BuildMainMenu);
    EXPECT_TRUE(Screen().HasText("Already 10 teams in division !"));
    // The refused add leaves the league's team count as it was.
    EXPECT_EQ(g_League.TeamCount, teams);
}

// Escape is No to the deletions that dump a team's players and coaches to
// the free-agent pool: every team keeps its place and its players.
TEST_F(SetupEditorsScreenTest, EscapeOnADeletionKeepsTheTeamsAndTheirPlayers) {
    const int team = g_League.SubLeagues[0].DivisionTeams[0][0];
    ASSERT_GT(team, 0);
    const struct {
        const char* Name;
        int Command;
    } cases[] = {{"Delete Division", 10}, {"Delete", 200 + team}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int teams = g_League.TeamCount;
        CTeam before;
        before.Load(team);
        {
            CLeagueStructureScreen probe(nullptr);
            probe.Draw();
            ClickAt(ButtonCentre(probe, c.Command));
        }
        // Escape answers No to the confirmation. The Escape after it leaves the screen.
        Screen().Key(KEY_ESCAPE);  // "Delete ... ?"
        Screen().Key(KEY_ESCAPE);
        RunLeagueStructureScreen(BuildMainMenu);
        // The confirmation names the division for the division delete and the team for the team
        // delete.
        const std::string deleted = c.Command == 10 ? ReadFixedBuffer(g_League.SubLeagues[0].DivisionNames[0])
                                                    : GetTeamNameById(team);
        EXPECT_TRUE(Screen().HasText("Delete " + deleted + " ?"));
        EXPECT_FALSE(Screen().HasText("The players have been dumped"));
        EXPECT_FALSE(Screen().HasText("The players and coaches have been"));
        EXPECT_EQ(g_League.TeamCount, teams);
        EXPECT_EQ(g_League.SubLeagues[0].DivisionTeams[0][0], team);
        CTeam after;
        after.Load(team);
        // Identical player slots before and after show that the team's players were not dumped.
        EXPECT_TRUE(std::equal(std::begin(before.PlayerSlots), std::end(before.PlayerSlots),
                               std::begin(after.PlayerSlots)));
    }
}

} // namespace
