/*
 * Tests the lineups page. A player is dragged from the list or from a batting spot onto a spot, a
 * position code is picked in the picker that opens below the drop, and the save question on
 * leaving is answered. The fixture maps spots and picker buttons to screen points. PrepareLineup
 * writes known players into variant 0 so the checks can name them. The checks compare the lineups
 * in memory with the team as LoadTeam reads it back, to show whether the answer saved it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TeamScreenFixture.h"
#include "teams/screens/LineupsScreen.h"
#include "teams/screens/VariantButtons.h"

namespace {

class LineupsScreenTest : public TeamScreenTest {
protected:
    static constexpr int kSpotX = 800;
    // Spot 3 is at y 300 and spot 7 at y 460.
    static int SpotY(int spot) { return 180 + 40 * spot; }  // the middle of the spot's band
    // The picker opens 25 below the release; its buttons are 50 lower, 30 apart from x 690.
    void PickPosition(int dropY, int code) { Screen().Click(690 + 30 * (code - 1) + 14, dropY + 25 + 60); }

    // Variant 0 with the list's first player batting 7th and the second 3rd.
    void PrepareLineup(const CPlayerList& list) {
        // A failed ASSERT here only returns from this helper; the test goes on with first_ and
        // second_ still 0.
        ASSERT_GE(list.Count(), 2);
        // Clearing the whole variant leaves only the three spots set below filled, so the checks
        // can name every change.
        std::memset(&Team().Lineups[0], 0, sizeof(CLineup));
        first_ = list.Players[0]->PlayerId;
        second_ = list.Players[1]->PlayerId;
        // Spots is counted from zero, so Spots[6] is the 7th hitter, with code 5, and Spots[2] is
        // the 3rd, with code 4.
        Team().Lineups[0].Spots[6] = {static_cast<std::uint16_t>(first_), 5, 0};
        Team().Lineups[0].Spots[2] = {static_cast<std::uint16_t>(second_), 4, 0};
        Team().Lineups[0].Spots[5] = {0, 6, 0};  // a shortstop's code without a player
    }

    // Player IDs for the checks; they stay 0 until PrepareLineup runs.
    int first_ = 0, second_ = 0;
};

// Trace: first_ leaves Spots[6], which empties along with its code, and takes Spots[2] as SS (6).
// second_, who held that spot, leaves the lineup. Code 6 is taken from Spots[5], so no two spots
// hold SS. Yes saves, so the file matches memory byte for byte.
TEST_F(LineupsScreenTest, DropOnSpotThreeMovesTheSeventhHitterAndSavesOnYes) {
    if (!Loaded()) return;
    CTeamLineupsScreen page(Team());
    PrepareLineup(*page.List);
    page.Draw();
    Drag(200, ListRowY(0), kSpotX, SpotY(3));
    PickPosition(SpotY(3), 6);  // SS
    LeaveAnswering(true);
    page.Run();

    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    const CLineup& lineup = Team().Lineups[0];
    EXPECT_EQ(lineup.Spots[2].PlayerId, first_);
    EXPECT_EQ(lineup.Spots[2].Position, 6);
    EXPECT_EQ(lineup.Spots[6].PlayerId, 0);  // his old spot is empty, position too
    EXPECT_EQ(lineup.Spots[6].Position, 0);
    EXPECT_EQ(lineup.Spots[5].Position, 0);  // the SS code left the spot that had it
    for (const CLineupSpot& s : lineup.Spots) EXPECT_NE(s.PlayerId, second_);
    EXPECT_TRUE(Screen().HasText("Save changes ?"));
    const CPlayer* p = Team().FindPlayer(first_);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Screen().HasText("Position for " + ShortPlayerName(*p) + " :"));
    EXPECT_FALSE(Screen().HasText("DH"));  // no designated hitter against a right-hander without DH

    auto saved = LoadTeam(kTeam);
    EXPECT_EQ(std::memcmp(&saved->Lineups[0], &lineup, sizeof(CLineup)), 0);
    page.Draw();
    Screen().SaveScreen("team-lineups");
}

// No leaves the teams file unchanged and also puts the record in memory back to the saved one.
TEST_F(LineupsScreenTest, NoToSaveChangesLeavesTheTeamAsSaved) {
    if (!Loaded()) return;
    const std::string before = TeamsFile();
    CTeamLineupsScreen page(Team());
    Drag(200, ListRowY(0), kSpotX, SpotY(1));
    PickPosition(SpotY(1), 2);
    LeaveAnswering(false);
    page.Run();
    EXPECT_EQ(TeamsFile(), before);
    const auto saved = LoadTeam(kTeam);
    EXPECT_EQ(std::memcmp(&saved->Record(), &Team().Record(), sizeof(CTeamRecord)), 0);
}

// A spot dropped off the table loses its player but keeps code 5. A hitter dropped on an empty
// spot takes his code 4 with him, and his old spot is left empty.
TEST_F(LineupsScreenTest, DraggingASpotOffTheTableEmptiesItAndKeepsItsPosition) {
    if (!Loaded()) return;
    CTeamLineupsScreen page(Team());
    PrepareLineup(*page.List);
    page.Draw();
    Drag(kSpotX, SpotY(7), 300, 700);
    Drag(kSpotX, SpotY(3), kSpotX, SpotY(4));  // onto an empty spot: exchanged with its code
    LeaveAnswering(true);
    page.Run();
    const CLineup& lineup = Team().Lineups[0];
    EXPECT_EQ(lineup.Spots[6].PlayerId, 0);
    EXPECT_EQ(lineup.Spots[6].Position, 5);
    EXPECT_EQ(lineup.Spots[3].PlayerId, second_);
    EXPECT_EQ(lineup.Spots[3].Position, 4);
    EXPECT_EQ(lineup.Spots[2].PlayerId, 0);
}

// The right-click opens the same picker at the spot. Escape then leaves without the save question,
// so only the team in memory is checked.
TEST_F(LineupsScreenTest, RightClickChangesThePositionWithoutAQuestionOnLeaving) {
    if (!Loaded()) return;
    CTeamLineupsScreen page(Team());
    PrepareLineup(*page.List);
    page.Draw();
    Screen().RightClick(kSpotX, SpotY(7));
    PickPosition(SpotY(7), 9);  // RF
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(Team().Lineups[0].Spots[6].Position, 9);
    EXPECT_FALSE(Screen().HasText("Save changes ?"));
}

// The button at (900, 80) selects variant 1, where code 10 is offered as DH. Spots[1] is the 2nd
// spot.
TEST_F(LineupsScreenTest, DhVariantOffersTheDesignatedHitter) {
    if (!Loaded()) return;
    CTeamLineupsScreen page(Team());
    Screen().Click(900, 80);  // "vs. RHP+DH"
    Drag(200, ListRowY(0), kSpotX, SpotY(2));
    PickPosition(SpotY(2), 10);
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(page.Variant, 1);
    EXPECT_TRUE(Screen().HasText("Lineup vs. RHP+DH"));
    EXPECT_TRUE(Screen().HasText("DH"));
    EXPECT_EQ(Team().Lineups[1].Spots[1].Position, 10);
}

// All four variants start empty. The warning is closed with OK before generating, and Yes saves,
// so the counts are read from the file: 9 filled with the DH, 8 without.
TEST_F(LineupsScreenTest, GenerateWarnsFirstThenRewritesAllFourVariants) {
    if (!Loaded()) return;
    for (CLineup& lineup : Team().Lineups) std::memset(&lineup, 0, sizeof lineup);
    CTeamLineupsScreen page(Team());
    Screen().Click(840, 640);  // "Generate Auto-Lineup"
    ClickOk();
    LeaveAnswering(true);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Make sure your depth charts are filled properly."));
    EXPECT_TRUE(Screen().HasText("Otherwise Auto-Lineup will not work."));
    EXPECT_TRUE(Screen().HasText("Save changes ?"));
    const auto saved = LoadTeam(kTeam);
    for (int v = 0; v < 4; ++v) {
        int filled = 0;
        for (const CLineupSpot& s : saved->Lineups[v].Spots) filled += s.PlayerId != 0;
        // Without the DH the pitcher's spot stays for the game to fill.
        EXPECT_EQ(filled, VariantUsesDh(v) ? 9 : 8) << "variant " << v;
    }
}

// The challenge team is not the shown one, so the drag, the right-click and the generate button
// are all refused. The lineup stays byte for byte as it was, and no question is asked on leaving.
TEST_F(LineupsScreenTest, ChallengeLeagueKeepsAnotherTeamsLineup) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam + 1;
    const CLineup before = Team().Lineups[0];
    CTeamLineupsScreen page(Team());
    Drag(200, ListRowY(0), kSpotX, SpotY(5));
    Screen().RightClick(kSpotX, SpotY(5));
    Screen().Click(840, 640);  // generate: refused as well
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(std::memcmp(&before, &Team().Lineups[0], sizeof before), 0);
    EXPECT_FALSE(Screen().HasText("Save changes ?"));
    EXPECT_FALSE(Screen().HasText("Make sure your depth charts are filled properly."));
}

} // namespace
