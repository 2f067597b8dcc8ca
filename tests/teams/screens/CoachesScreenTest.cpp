#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "teams/screens/CoachesScreen.h"

namespace {

class CoachesScreenTest : public TeamScreenTest {};

TEST(CoachesContract, ThroughTheLastSeason) {
    EXPECT_EQ(ContractThroughYear(2001, 3), 2003);
    EXPECT_EQ(ContractThroughYear(2001, 1), 2001);
}

TEST_F(CoachesScreenTest, MovingTheAaManagerToTheVacantARoleSavesAtOnce) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    const std::int32_t aaManager = Team().StaffIds[STAFF_AA_MANAGER - 1];
    if (aaManager == 0) GTEST_SKIP() << "the shipped team has no AA manager";
    Team().StaffIds[STAFF_A_MANAGER - 1] = 0;
    Team().Save(kTeam);
    CCoachesScreen page(Team());
    EXPECT_TRUE(Screen().HasText("Through"));
    Screen().Click(360 + 140, 452 + 290 - 16);  // "Move" of the AA manager
    Screen().Click(512, 260 + 30 * STAFF_A_MANAGER + 10);
    Screen().MoveMouse(512, 300);
    Screen().Key(KEY_ESCAPE);
    page.Run();
    const auto saved = LoadTeam(kTeam);
    EXPECT_EQ(saved->StaffIds[STAFF_A_MANAGER - 1], aaManager);
    EXPECT_EQ(saved->StaffIds[STAFF_AA_MANAGER - 1], 0);
    page.Draw();
    Screen().SaveScreen("team-coaches");
}

TEST_F(CoachesScreenTest, ChallengeLeagueShowsNoButtonsForAnotherTeam) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam + 1;
    Team().IsHumanControlled = 0;
    CCoachesScreen page(Team());
    EXPECT_TRUE(page.Buttons.IsEmpty());
    Screen().Key(KEY_ESCAPE);
    page.Run();
}

} // namespace
