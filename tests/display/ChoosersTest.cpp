/*
 * Tests the park, team, league-folder and view-or-delete choosers on a headless display with a
 * temporary league folder. Each test writes the records a chooser reads, then draws or runs it. It
 * checks where the buttons land, which command a queued click makes Run return, and what text was
 * drawn. Input is queued before Run so the modal loop finds it waiting. League state is reset
 * around each test so globals such as g_League carry nothing between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "display/Choosers.h"
#include "display/Input.h"
#include "display/CoveredAreas.h"
#include "display/MainWindow.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Park.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"
#include "support/TempLeagueFolder.h"

namespace {

// A league folder of its own under a temporary program folder (after the
// harness has loaded its pictures from the built one).
class ChooserScreen : public TempLeagueTest {
protected:
    // The reset comes after the base has made the temporary folder, so each test starts with no
    // league globals left by an earlier one.
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
    }
    // League globals this test set, such as g_League's sub-leagues, are cleared before the base
    // removes the temporary folder.
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // Writes parks 1..count named "Park n" under those record numbers, then the count the chooser
    // reads. A count of 0 writes only the count.
    static void SaveParks(int count) {
        for (int n = 1; n <= count; ++n) {
            CPark park;
            CopyToFixedBuffer("Park " + std::to_string(n), park.Name);
            park.Save(n);
        }
        SaveParkCount(count);
    }

    // Linear search by command. It returns null when no button has it, which callers turn into a
    // failure with ASSERT_NE.
    static const CScreenButton* ButtonWithCommand(const CChooser& chooser, int command) {
        for (int i = 0; i < chooser.Buttons.GetSize(); ++i)
            if (chooser.Buttons.GetAt(i)->Command == command) return chooser.Buttons.GetAt(i);
        return nullptr;
    }

    // Presses 5 pixels in from the top-left corner so the click lands inside the button whatever
    // its size. A null button fails the test before any click is queued.
    void ClickButton(const CScreenButton* b) {
        ASSERT_NE(b, nullptr);
        screen_.Click(b->Left + 5, b->Top + 5);
    }

    HeadlessDisplay screen_;
};

// Columns start at x 160, 520 and 880, 360 apart. Park 25 at y 698 gives (698 - 170) / 24 = 22
// pixels a row. So park 60, tenth in the third column, sits at 170 + 9 * 22 = 368.
TEST_F(ChooserScreen, ParksFillThreeColumnsOfTwentyFive) {
    SaveParks(60);
    CParkChooser chooser;
    chooser.Draw();
    ASSERT_EQ(chooser.Buttons.GetSize(), 60);
    struct Where {
        int park, left, top;
    };
    for (const Where w : {Where{1, 160, 170}, Where{25, 160, 698}, Where{26, 520, 170}, Where{50, 520, 698},
                          Where{51, 880, 170}, Where{60, 880, 368}}) {
        const CScreenButton* b = ButtonWithCommand(chooser, w.park);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Left, w.left) << w.park;
        EXPECT_EQ(b->Top, w.top) << w.park;
        EXPECT_EQ(b->Right, w.left + 340);
        EXPECT_EQ(b->Caption, "Park " + std::to_string(w.park));
    }
    EXPECT_TRUE(screen_.HasText("SELECT PARK"));
}

TEST_F(ChooserScreen, ParkIsChosenByTheMouseOnly) {
    SaveParks(30);
    CParkChooser chooser;
    chooser.Draw();
    screen_.Key(KEY_ENTER);  // the focused park is drawn pressed, but not chosen
    ClickButton(ButtonWithCommand(chooser, 28));
    // The queued Enter does not end the loop, so the click on park 28 is what Run returns.
    EXPECT_EQ(chooser.Run(), 28);
    // Park 26, first in the second column, shows the break after 25 holds even with only 30 parks.
    EXPECT_EQ(ButtonWithCommand(chooser, 26)->Left, 520);
}

TEST_F(ChooserScreen, ChooseBallparkWithoutParksReturnsAtOnce) {
    // With no parks saved it returns 0 with no input queued, so it never waits for a click.
    EXPECT_EQ(ChooseBallpark(), 0);
    SaveParks(3);
    // The third row of the first column lies at y 170 + 2 * 22, and 5 pixels in lands on park 3.
    screen_.Click(200, 170 + 2 * 22 + 5);
    EXPECT_EQ(ChooseBallpark(), 3);
}

TEST_F(ChooserScreen, TeamsByDivisionFromTheLast) {
    g_League.SubLeagueCount = 2;
    const char* names[] = {"", "Boston", "New York", "Chicago", "Denver", "Austin", "Seattle"};
    for (int s = 0; s < 2; ++s) {
        CSubLeague& sub = g_League.SubLeagues[s];
        CopyToFixedBuffer(s == 0 ? "Eastern League" : "Western League", sub.Name);
        sub.DivisionCount = 2;
        CopyToFixedBuffer("North", sub.DivisionNames[0]);
        CopyToFixedBuffer("South", sub.DivisionNames[1]);
    }
    // East: North 1, 2 and South 3 (slot 0 left empty); West: North 4, South 5 and 6.
    g_League.SubLeagues[0].DivisionTeams[0][0] = 1;
    g_League.SubLeagues[0].DivisionTeams[0][1] = 2;
    g_League.SubLeagues[0].DivisionTeams[1][1] = 3;
    g_League.SubLeagues[1].DivisionTeams[0][0] = 4;
    g_League.SubLeagues[1].DivisionTeams[1][0] = 5;
    g_League.SubLeagues[1].DivisionTeams[1][1] = 6;
    for (int n = 1; n <= 6; ++n) {
        CTeam team;
        CopyToFixedBuffer(names[n], team.Name);
        CopyToFixedBuffer("Nine", team.Nickname);
        team.Save(n);
    }
    // x 240 lies in the east column, which starts at 230. y 236 falls on the South division's only
    // team, team 3, which Run returns below.
    screen_.Click(240, 170 + 40 + 21 + 5);  // the first team of the east's last division
    CTeamChooser chooser("CHOOSE AWAY TEAM");
    struct Where {
        int team, left, top;
    };
    // South first: y 210, its team at 231; North: y 261, its teams at 282 and 303.
    for (const Where w : {Where{3, 230, 231}, Where{1, 230, 282}, Where{2, 230, 303}, Where{5, 530, 231},
                          Where{6, 530, 252}, Where{4, 530, 303}}) {
        const CScreenButton* b = ButtonWithCommand(chooser, w.team);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Left, w.left) << w.team;
        EXPECT_EQ(b->Top, w.top) << w.team;
        EXPECT_EQ(b->Caption, std::string(names[w.team]) + " Nine");
    }
    EXPECT_EQ(chooser.Teams.GetSize(), 0);  // emptied after each division
    const DrawnText* south = screen_.FindText("South");
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->X, 660);  // the last drawn: the west's
    EXPECT_TRUE(screen_.HasText("Western League"));
    EXPECT_TRUE(screen_.HasText("CHOOSE AWAY TEAM"));
    EXPECT_EQ(chooser.Run(), 3);
}

// Thirteen folders lg01.lg..lg13.lg plus the fixture's test.lg make fourteen. A plain file with
// the .lg ending is not listed.
TEST_F(ChooserScreen, LeagueFoldersInColumnsOfTwelveAndCancel) {
    for (int i = 1; i <= 13; ++i) {
        const std::string name = (i < 10 ? "lg0" : "lg") + std::to_string(i) + ".lg";
        std::filesystem::create_directory(ProgramPath(name));
    }
    WriteWholeFile(ProgramPath("file.lg"), "not a folder");
    CLeagueChooser chooser;
    ASSERT_EQ(chooser.FolderNames.size(), 14u);  // test.lg and the thirteen
    // With twelve folders to a column, the thirteenth tops the second column.
    const CScreenButton* thirteenth = ButtonWithCommand(chooser, 13);
    ASSERT_NE(thirteenth, nullptr);
    EXPECT_EQ(thirteenth->Left, 510);
    EXPECT_EQ(thirteenth->Top, 220);
    ClickButton(ButtonWithCommand(chooser, 3));
    EXPECT_EQ(chooser.Run(), 3);
    // Command n names FolderNames[n - 1]. In name order lg03.lg is third, after lg01 and lg02.
    EXPECT_EQ(chooser.FolderNames[2], "lg03.lg");
    // This click makes Run return 0 rather than a folder number, the chooser's cancel result.
    screen_.Click(500, 530);
    EXPECT_EQ(chooser.Run(), 0);
}

// The popup opens at the mouse. With it at (300, 300) the title is drawn at (312, 312), and a
// click on the button at (407, 342) returns 2.
TEST_F(ChooserScreen, ViewOrDeletePopupAtTheMouse) {
    screen_.MoveMouse(300, 300);
    PumpOneMessage();
    screen_.Click(407 + 5, 342 + 5);
    EXPECT_EQ(ChooseViewOrDelete("Story 12"), 2);
    EXPECT_EQ(g_ScreenCommand, 0);
    const DrawnText* title = screen_.FindText("Story 12");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 312);
    EXPECT_EQ(title->Y, 312);

    screen_.Key(KEY_ENTER);  // "View / Edit" has the focus but is never armed
    screen_.Click(407 + 5, 342 + 5 + 100);  // beside the buttons: nothing
    screen_.CloseWindow();
    // Neither the Enter nor the click beside the buttons ends the popup, so only the window close
    // does, returning CMD_QUIT.
    EXPECT_EQ(ChooseViewOrDelete("Story 12"), CMD_QUIT);
}

// Opened near the window's edge, the popup lies inside the window; as it
// closes the screen below is put back as it was, unfaded.
TEST_F(ChooserScreen, ViewOrDeletePopupInsideTheWindowAndPutAway) {
    struct Case {
        int MouseX, MouseY, TitleX, TitleY;
    };
    // Near the bottom-right corner the popup is pulled in to keep 5 pixels of margin, so its title
    // lands at 1024 - 200 - 5 + 10 = 829 and 768 - 75 - 5 + 10 = 698. At (0, 0) it is pushed out
    // to 5 + 10 = 15.
    const Case cases[] = {
        {1020, 760, 1024 - 200 - 5 + 10, 768 - 75 - 5 + 10},
        {0, 0, 5 + 10, 5 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.MouseX) + "," + std::to_string(c.MouseY));
        // The buffer is filled and the whole screen reported as drawn, so the popup has a known
        // picture beneath it to put back.
        g_BackBuffer.Fill(0x336699);
        ReportCoveredArea(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 255);  // a screen drawn, as screens report it
        screen_.MoveMouse(c.MouseX, c.MouseY);
        PumpOneMessage();
        screen_.CloseWindow();
        EXPECT_EQ(ChooseViewOrDelete("Story 12"), CMD_QUIT);
        const DrawnText* title = screen_.FindText("Story 12");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->X, c.TitleX);
        EXPECT_EQ(title->Y, c.TitleY);
        // The title's point, the centre and the last pixel all read the fill colour again. This
        // shows the popup's area was restored unfaded.
        for (const auto& [x, y] : {std::pair{c.TitleX, c.TitleY}, std::pair{512, 384}, std::pair{1023, 767}})
            EXPECT_EQ(screen_.Pixel(x, y), plat::ToRgb(0x336699)) << x << "," << y;
    }
}

} // namespace
