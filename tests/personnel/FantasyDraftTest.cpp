// The fantasy draft set-up on a copy of the shipped league, and a whole
// draft run by the computer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "season/FantasyDraft.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"
#include "teams/RosterLevels.h"

namespace {

// Every test here works on a copy of the shipped league and is skipped when that copy cannot be
// loaded; the random seed is fixed at 3 after loading, so the draft order and the computer's picks
// repeat from run to run.
class FantasyDraftTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(3);
    }

    // Reads team n from its record and returns its staff ids as a set, so repeats collapse: a team
    // whose every staff role is empty gives {0}.
    static std::set<int> StaffOf(int n) {
        CTeam team;
        team.Load(n);
        return {team.StaffIds, team.StaffIds + kStaffRoleCount};
    }
};

// StartOffseason must write a draft file of the fixed size for a fantasy draft at its first pick,
// put each valid team in the order once, open the draft and coach logs with their round 1 headers,
// and empty every organisation and staff. It must also make every non-empty player record a free
// agent with a contract of 0 to 5 years.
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
    // A multiset rather than a set, so a team placed twice counts 2 and fails instead of passing.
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

// With a reset pending, the set-up leaves the staff, the computer offers flag and the coach hiring
// flag as they were, even with the coach system on.
TEST_F(FantasyDraftTest, AResetKeepsTheStaffAndTheCoachHiringAsTheyStand) {
    const std::set<int> before = StaffOf(1);
    g_League.CoachSystemOn = 1;
    g_League.ComputerOffersMade = 1;
    g_League.InCoachHiring = 0;
    g_League.DraftResetPending = 1;
    StartOffseason();
    g_League.DraftResetPending = 0;
    EXPECT_EQ(StaffOf(1), before);
    EXPECT_EQ(g_League.ComputerOffersMade, 1);
    EXPECT_EQ(g_League.InCoachHiring, 0);
}

// The set-up starts the season over: a league whose season was played (or
// is under way) opens its draft at the opening day, with the standings,
// the injuries and the phases of the old season gone.
TEST_F(FantasyDraftTest, StartOffseasonStartsTheSeasonOver) {
    // The old season is over, in its postseason and at spring training, 100 days past its start,
    // and team 1 has won 90 of 90 games.
    g_League.SeasonOver = 1;
    g_League.InPostseason = 1;
    g_League.SpringTrainingOpen = 1;
    g_League.CurrentDay = g_League.SeasonStartDay + 100;
    CTeam first;
    first.Load(1);
    first.GamesPlayed = first.Wins = 90;
    first.Save(1);
    // The first non-empty record stands for an injured player with a season's batting.
    CPlayer* hurt = nullptr;
    for (int i = 0; i < g_Players.GetSize() && !hurt; ++i)
        if (!g_Players[i]->IsEmptySlot) hurt = g_Players[i];
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryDays = 40;
    hurt->SeasonBatting.AtBats = 300;

    StartOffseason();
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.InPostseason, 0);
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    EXPECT_EQ(g_League.CurrentDay, g_League.SeasonStartDay);
    EXPECT_EQ(g_League.InitialDraft, 1);
    first.Load(1);
    EXPECT_EQ(first.GamesPlayed, 0);
    // The old season's 90 wins are kept as last season's, while the games played go back to 0.
    EXPECT_EQ(first.LastSeasonWins, 90);
    EXPECT_EQ(hurt->InjuryDays, 0);
    EXPECT_EQ(hurt->SeasonBatting.AtBats, 0);
}

// With the coach system off there is no hiring phase, and the computer makes every pick to the
// end. Each team must then hold at least 30 organisation players with no more active than the
// roster limit. A player must sit in one organisation only (emplace fails on an id already seen)
// and no longer be a free agent; slot ids count from 1, hence id - 1.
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
