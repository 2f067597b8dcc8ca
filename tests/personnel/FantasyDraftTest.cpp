// The fantasy draft set-up on a copy of the shipped league, and a whole
// draft run by the computer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "personnel/FantasyDraft.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"
#include "teams/RosterLevels.h"

namespace {

class FantasyDraftTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(3);
    }

    static std::set<int> StaffOf(int n) {
        CTeam team;
        team.Load(n);
        return {team.StaffIds, team.StaffIds + kStaffRoleCount};
    }
};

TEST_F(FantasyDraftTest, StartOffseasonEmptiesTheTeamsAndSetsUpAFortyRoundDraft) {
    g_League.CoachSystemOn = 1;
    StartOffseason();

    EXPECT_EQ(RecordFileSize(LeaguePath(fname::kDraft)), kDraftFileSize);
    CDraftState state;
    ASSERT_TRUE(state.Load());
    EXPECT_EQ(state.Round, 1);
    EXPECT_EQ(state.PickIndex, 1);
    EXPECT_EQ(state.Rounds, kFantasyDraftRounds);
    EXPECT_EQ(state.IsAmateur, 0);
    std::multiset<int> order(state.Order, state.Order + g_League.ValidTeamCount());
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) EXPECT_EQ(order.count(n), 1u) << n;
    EXPECT_EQ(ReadWholeFile(LeagueSubPath("news", "draftlog.txt")), "6  Round 1:\n");
    EXPECT_EQ(ReadWholeFile(LeagueSubPath("news", "coachlog.txt")), "6  Coach/Scout signings :\n\n6  Round 1 :\n");
    EXPECT_EQ(g_League.InitialDraft, 1);
    EXPECT_EQ(g_League.InCoachHiring, 1);

    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(CountFilledSlots(team, kOrganisationSlots), 0) << n;
        EXPECT_EQ(StaffOf(n), std::set<int>{0}) << n;
    }
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        if (p.IsEmptySlot) continue;
        EXPECT_EQ(p.IsFreeAgent, 1);
        EXPECT_GE(p.Contract.Years, 0);
        EXPECT_LE(p.Contract.Years, 5);
    }
}

TEST_F(FantasyDraftTest, AResetKeepsTheStaff) {
    const std::set<int> before = StaffOf(1);
    g_League.DraftResetPending = 1;
    StartOffseason();
    g_League.DraftResetPending = 0;
    EXPECT_EQ(StaffOf(1), before);
}

TEST_F(FantasyDraftTest, TheComputerDraftsEveryTeamALegalOrganisation) {
    g_League.CoachSystemOn = 0;
    StartOffseason();
    EXPECT_EQ(g_League.InCoachHiring, 0);
    CDraftState state;
    ASSERT_TRUE(state.Load());
    CDraftPicks picks(state);
    picks.BuildPool();
    picks.DraftToEnd();
    EXPECT_TRUE(state.IsOver);
    EXPECT_EQ(g_League.InitialDraft, 0);

    std::map<int, int> owner;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_GE(CountFilledSlots(team, kOrganisationSlots), 30) << n;
        EXPECT_LE(team.CountActive(), g_League.RosterLimit) << n;
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0) continue;
            EXPECT_TRUE(owner.emplace(id, n).second) << id;
            EXPECT_EQ(g_Players[id - 1]->IsFreeAgent, 0);
        }
    }
}

} // namespace
