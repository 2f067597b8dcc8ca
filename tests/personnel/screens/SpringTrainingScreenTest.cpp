// The training plan screen driven as a user drives it, on a copy of the
// shipped league with fresh default plans.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/Input.h"
#include "personnel/screens/SpringTrainingScreen.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "support/Headless.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// Row 0 of the page: "-" and "+" of the first area, the lesson button.
constexpr int kRowY = 234, kMinusX = 225, kPlusX = 275, kLessonX = 570;

class SpringTrainingScreenTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        plat::SeedRandom(6);
        g_League.ResetSpringPlans();
        g_League.SpringTrainingOpen = 1;
    }
    void Click(int x, int y) {
        screen_.Click(x, y);
        screen_.MoveMouse(x, y);
    }
    HeadlessDisplay screen_;
};

TEST_F(SpringTrainingScreenTest, PointsAndLessonsFollowTheBudget) {
    int firstBatter = 0, secondRowPosition = 0;
    {
        CSpringTrainingScreen page;
        page.Draw();
        ASSERT_FALSE(page.RowIds.empty());
        firstBatter = page.RowIds[0];
        secondRowPosition = g_Players[firstBatter - 1]->Position;
        Click(kPlusX, kRowY);         // no points left: nothing
        Click(kLessonX, kRowY);       // a lesson needs 5 points
        screen_.Key(KEY_ENTER);
        for (int i = 0; i < 5; ++i) Click(kMinusX, kRowY);
        Click(kLessonX, kRowY);       // now the chooser: "CF", or "LF" for a centre fielder
        Click(secondRowPosition == 8 ? 480 : 540, 405);
        screen_.Key(KEY_ESCAPE);
        page.Run();
        EXPECT_EQ(g_ScreenCommand, 9999999);
        EXPECT_TRUE(screen_.HasText("You need 5 points to teach"));
        EXPECT_TRUE(screen_.HasText("a new position!"));
        EXPECT_TRUE(screen_.HasText("SELECT POSITION"));
        const CTrainingPlanRecord& plan = *page.Plans.GetPlan(firstBatter);
        EXPECT_EQ(plan.ContactHitting, 0);
        EXPECT_EQ(plan.LearnNew, secondRowPosition == 8 ? 7 : 8);
        EXPECT_EQ(page.Plans.GetPointsLeft(firstBatter), 0);
        screen_.SaveScreen("spring-training");
    }
    // Closing saved the plans.
    CTrainingPlanSet saved;
    saved.Load();
    EXPECT_EQ(saved.GetPlan(firstBatter)->ContactHitting, 0);
    EXPECT_FALSE(screen_.HasText("Export Team Training Plan"));  // not an internet league
}

TEST_F(SpringTrainingScreenTest, ScrollingKeepsAFullPage) {
    CSpringTrainingScreen page;
    const int batters = static_cast<int>(page.ShownPlayers().size());
    page.ScrollDown();
    EXPECT_EQ(page.FirstRow, std::max(batters - kSpringRowsPerPage, 0));
    page.ScrollDown();
    EXPECT_EQ(page.FirstRow, std::max(batters - kSpringRowsPerPage, 0));
    page.ScrollUp();
    EXPECT_EQ(page.FirstRow, 0);
}

TEST_F(SpringTrainingScreenTest, RunningSpringTrainingEndsThePreseason) {
    g_League.InternetLeague = 1;
    Click(855, 660);  // "Run Spring Training!"
    int escapes = 0;
    screen_.SetIdleInput([&] {
        if (++escapes > 200) return false;
        screen_.Key(KEY_ESCAPE);  // Yes, then each team's news question and viewer
        return true;
    });
    RunSpringTrainingScreen();
    EXPECT_EQ(g_ScreenCommand, 2010);
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    EXPECT_TRUE(screen_.HasText("Export Team Training Plan"));
    EXPECT_TRUE(screen_.HasText("Run Spring Training?"));
}

// "Cancel Spring Training" keeps the preseason open on Escape, or on Enter
// at once, with the folder byte for byte as it was; a click on Yes closes it.
TEST_F(SpringTrainingScreenTest, CancelTakesOnlyAClickOnYes) {
    ASSERT_TRUE(g_League.Save());
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
        SCOPED_TRACE(key);
        Click(855, 701);  // "Cancel Spring Training"
        screen_.Key(key);
        screen_.Key(KEY_ESCAPE);
        RunSpringTrainingScreen();
        EXPECT_TRUE(screen_.HasText("ARE YOU SURE?"));
        EXPECT_EQ(g_League.SpringTrainingOpen, 1);
        EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
    }
    Click(855, 701);
    Click(435, 460);  // Yes
    RunSpringTrainingScreen();
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.SpringTrainingOpen, 0);
}

} // namespace
