// The historical import from the screens that reach it: the change of year's
// "Import real rookies ?" and the historic page of the new-league screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/Input.h"
#include "import/DatabaseFixture.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/SmallLeague.h"
#include "shell/NewLeagueScreen.h"
#include "shell/SeasonChange.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;

class RealRookiesTest : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 1, 2);  // T1, T2 of "AL"; T3, T4 of "BL"
        g_League.Year = 1961;
        g_League.SeasonStartDay = 91;
        CScheduleDay opening = Day(91);
        opening.Day = 1;
        opening.Month = 4;
        opening.Save(91);
        g_League.SeasonOver = 1;
        SDatabaseFixture db;
        db.Master.push_back("rookro01,ROOKIE,RON,R,R,4,1,1941,1962");
        db.Master.push_back("vetvi01,VETERAN,VIC,R,R,4,1,1930,1950");
        db.Batting.push_back(BattingRow("rookro01", 1962, "T2", "AL", {120, 420, 50, 115, 160, 20, 3, 8, 50}, "S"));
        db.Fielding.push_back(FieldingRow("rookro01", "SS", 1962, 120, 200, 350, 20));
        db.WriteTo(database_.Path());
    }

    HeadlessDisplay screen_;
    TempFolder database_;
};

TEST_F(RealRookiesTest, TheChangeOfYearBringsTheRookiesOfTheNewYearToTheirTeams) {
    screen_.Key(KEY_ESCAPE);  // "Import real rookies ?": Yes
    screen_.Key(KEY_ESCAPE);  // "Assign players to original teams ?": Yes
    screen_.Type(database_.Path());
    screen_.Key(KEY_ENTER);
    screen_.QuitWhenIdle();
    RunProceedToNextYear();
    EXPECT_TRUE(screen_.HasText("Import real rookies ?"));
    EXPECT_TRUE(screen_.HasText("Assign players to original teams ?"));
    EXPECT_TRUE(screen_.HasText("Enter path of database:"));
    EXPECT_FALSE(screen_.HasText("GENERATING ROOKIES"));
    EXPECT_EQ(g_League.Year, 1962);
    EXPECT_EQ(g_League.InDraft, 0);
    ASSERT_EQ(g_Players.GetSize(), 1);
    const CPlayer& rookie = *g_Players[0];
    EXPECT_EQ(ReadFixedBuffer(rookie.LastName), "Rookie");
    EXPECT_EQ(rookie.IsFreeAgent, 0);
    EXPECT_EQ(rookie.Position, 6);
    const auto team = Team(2);
    ASSERT_EQ(team->BuildRoster(), 1);
    EXPECT_EQ(team->Players[0]->PlayerId, 1);
}

TEST_F(RealRookiesTest, NoDatabaseGivesGeneratedRookies) {
    screen_.Key(KEY_ESCAPE);  // Yes
    screen_.Key(KEY_ESCAPE);  // Yes
    screen_.Key(KEY_ESCAPE);  // no path
    screen_.QuitWhenIdle();
    RunProceedToNextYear();
    EXPECT_TRUE(screen_.HasText("Enter path of database:"));
    EXPECT_TRUE(screen_.HasText("GENERATING ROOKIES"));
    EXPECT_EQ(g_League.InDraft, 1);
}

} // namespace
