/*
 * Drives the coaches screen through scripted clicks and keys queued before page.Run(), then checks
 * the saved team and coach records. Each test returns early when the fixture's league is not
 * loaded and skips when the shipped team lacks the staff member it needs. Staff are indexed by
 * role constant minus one. A closing Escape is queued last so Run returns.
 */
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "records/Coach.h"
#include "teams/screens/CoachesScreen.h"

namespace {

class CoachesScreenTest : public TeamScreenTest {};

TEST(CoachesContract, ThroughTheLastSeason) {
    // A contract starting in 2001 for 3 years runs through 2003 (2001 + 3 - 1). A one-year
    // contract ends in the year it starts.
    EXPECT_EQ(ContractThroughYear(2001, 3), 2003);
    EXPECT_EQ(ContractThroughYear(2001, 1), 2001);
}

TEST_F(CoachesScreenTest, MovingTheAaManagerToTheVacantARoleSavesAtOnce) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    const std::int32_t aaManager = Team().StaffIds[STAFF_AA_MANAGER - 1];
    if (aaManager == 0) GTEST_SKIP() << "the shipped team has no AA manager";
    // The A manager role is emptied and saved first, so the move has a vacant role to land in.
    Team().StaffIds[STAFF_A_MANAGER - 1] = 0;
    Team().Save(kTeam);
    CCoachesScreen page(Team());
    EXPECT_TRUE(Screen().HasText("Through"));
    Screen().Click(360 + 230, 452 + 290 - 16);  // "Move" of the AA manager
    // The target list has rows 25 pixels apart from y 320; this clicks inside the A manager's row.
    Screen().Click(510, 320 + 25 * (STAFF_A_MANAGER - 1) + 10);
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
    // The challenge team is some other team, so the screen offers no buttons at all.
    g_League.ChallengeTeam = kTeam + 1;
    Team().IsHumanControlled = 0;
    CCoachesScreen page(Team());
    EXPECT_TRUE(page.Buttons.IsEmpty());
    Screen().Key(KEY_ESCAPE);
    page.Run();
}

// The buttons of a role's panel: Release, Edit, Move.
constexpr int kButtonY = 152 + 290 - 16;  // first row of panels
constexpr int kReleaseX = 80 + 50, kEditX = 80 + 140;

TEST_F(CoachesScreenTest, ReleasingTheHittingCoachMakesHimAvailable) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    const std::int32_t id = Team().StaffIds[STAFF_HITTING_COACH - 1];
    if (id == 0) GTEST_SKIP() << "the shipped team has no hitting coach";
    CCoachesScreen page(Team());
    ClickAndSettle(kReleaseX, kButtonY);
    // Confirms the release prompt. The test then expects the coach off the team, available, with
    // no salary or contract years.
    AnswerYes();  // "Are you sure?"
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Are you sure?"));
    EXPECT_EQ(LoadTeam(kTeam)->StaffIds[STAFF_HITTING_COACH - 1], 0);
    CCoach coach;
    coach.Load(id);
    EXPECT_EQ(coach.Available, 1);
    EXPECT_EQ(coach.Salary, 0);
    EXPECT_EQ(coach.ContractYears, 0);
}

// Escape is No to the release: the coach stays with his team and his contract.
TEST_F(CoachesScreenTest, EscapeOnTheReleaseKeepsTheCoach) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    const std::int32_t id = Team().StaffIds[STAFF_HITTING_COACH - 1];
    if (id == 0) GTEST_SKIP() << "the shipped team has no hitting coach";
    CCoach before;
    before.Load(id);
    CCoachesScreen page(Team());
    ClickAndSettle(kReleaseX, kButtonY);
    // Escape answers the prompt as No, and the second Escape closes the screen.
    Screen().Key(KEY_ESCAPE);  // "Are you sure?"
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Are you sure?"));
    EXPECT_EQ(LoadTeam(kTeam)->StaffIds[STAFF_HITTING_COACH - 1], id);
    CCoach after;
    after.Load(id);
    EXPECT_EQ(after.Available, before.Available);
    EXPECT_EQ(after.Salary, before.Salary);
    EXPECT_EQ(after.ContractYears, before.ContractYears);
}

TEST_F(CoachesScreenTest, EditingTheHittingCoachSavesHisRecord) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    const std::int32_t id = Team().StaffIds[STAFF_HITTING_COACH - 1];
    if (id == 0) GTEST_SKIP() << "the shipped team has no hitting coach";
    CCoach before;
    before.Load(id);
    CCoachesScreen page(Team());
    ClickAndSettle(kEditX, kButtonY);
    ClickAndSettle(430, 395);  // "Hitting Coach:" one step up
    Screen().Key(KEY_ESCAPE);      // leaves the editor, keeping the change
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("EDIT COACH/SCOUT"));
    CCoach after;
    after.Load(id);
    // The skill goes up by one and wraps from 10 back to 1: for example, 4 becomes 5 and 10
    // becomes 1.
    EXPECT_EQ(after.HittingCoachSkill, before.HittingCoachSkill >= 10 ? 1 : before.HittingCoachSkill + 1);
    EXPECT_EQ(LoadTeam(kTeam)->StaffIds[STAFF_HITTING_COACH - 1], id);
}

// For the challenge league's own human-managed team, the test expects Release and Move buttons but
// no Edit button.
TEST_F(CoachesScreenTest, ChallengeLeagueOwnTeamMayReleaseAndMoveButNotEdit) {
    if (!Loaded()) return;
    g_League.CoachSystemOn = 1;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam;
    Team().IsHumanControlled = 1;
    CCoachesScreen page(Team());
    bool release = false, edit = false, move = false;
    for (int i = 0; i < page.Buttons.GetSize(); ++i) {
        release = release || page.Buttons[i]->Caption == "Release";
        edit = edit || page.Buttons[i]->Caption == "Edit";
        move = move || page.Buttons[i]->Caption == "Move";
    }
    EXPECT_TRUE(release);
    EXPECT_TRUE(move);
    EXPECT_FALSE(edit);
    Screen().Key(KEY_ESCAPE);
    page.Run();
}

} // namespace
