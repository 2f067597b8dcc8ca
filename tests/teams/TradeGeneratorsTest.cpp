// The computer's trade searches on a copy of the league shipped with the
// program.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/RosterLevels.h"
#include "teams/LeaguePasses.h"
#include "teams/TradeGenerators.h"
#include "teams/TradeProposal.h"

namespace {

class TradeGeneratorsTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        // Without the shipped league copy there is no data to trade, so every test here is
        // skipped.
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        g_League.ComputerTradesOn() = 1;
        g_League.TradeFrequency = 5;
        // July 30 (day 211) is late enough for sell-offs, which NoSellOffBeforeJuly shows are
        // refused in June.
        g_League.Month = 7;
        g_League.Day = 30;
        g_League.CurrentDay = 211;
        // Two human-managed teams collect offers in the file.
        for (int n : {1, 2}) {
            CTeam team;
            team.Load(n);
            team.IsHumanControlled = 1;
            team.Save(n);
        }
        // A fixed seed makes the proposals, and so the checks, repeatable from run to run.
        plat::SeedRandom(20240);
    }

    // No player in two organisations, no id twice in one, every level
    // player in his organisation. The owner of each player.
    std::map<int, int> ExpectLegalOrganisations() {
        std::map<int, int> owner;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            std::set<int> organisation;
            for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
                const int id = team.PlayerSlots[slot];
                if (id == 0) continue;
                EXPECT_TRUE(organisation.insert(id).second) << "team " << n << " holds " << id << " twice";
                // emplace fails when the id already has an owner, which means the player sits in
                // two organisations.
                EXPECT_TRUE(owner.emplace(id, n).second) << id << " in teams " << owner[id] << " and " << n;
            }
            // Every id in the slots from kActiveSlots.First to the end must already be in this
            // team's organisation set.
            for (int slot = kActiveSlots.First; slot < kPlayerSlotCount; ++slot) {
                const int id = team.PlayerSlots[slot];
                if (id != 0) {
                    EXPECT_TRUE(organisation.count(id)) << id;
                }
            }
            EXPECT_LE(team.CountActive(), std::max<int>(g_League.RosterLimit, 25) + 20) << n;
        }
        return owner;
    }
};

TEST_F(TradeGeneratorsTest, NothingIsProposedWithComputerTradesDisabled) {
    g_League.ComputerTradesOn() = 0;
    RunOffseasonTrades();
    EXPECT_EQ(ReadTradeProposalCount(), 0);
}

TEST_F(TradeGeneratorsTest, NoSellOffBeforeJuly) {
    g_League.Month = 6;
    CLeagueTeamSet set;
    const auto draws = plat::RandomDrawCount();
    EXPECT_FALSE(ProposeSellOffTrade(set));
    // An unchanged draw count shows the month check returns before anything random is drawn.
    EXPECT_EQ(plat::RandomDrawCount(), draws);
}

TEST_F(TradeGeneratorsTest, DeadlineRoundsKeepProposalsAndOrganisationsSound) {
    ComputeRoleValueAverages(g_League);
    CLeagueTeamSet set;
    int filed = 0;
    // Twenty rounds of each generator share one CLeagueTeamSet, so the later rounds propose
    // against the state left by earlier ones.
    for (int round = 0; round < 20; ++round) {
        filed += ProposeFillEmptyPositionTrade(set);
        filed += ProposeSellOffTrade(set);
        filed += ProposeStarSwapTrade(set);
        filed += ProposePitcherTrade(set);
        filed += ProposeSurplusSwapTrade(set);
    }
    EXPECT_GT(filed, 0);

    std::set<int> named;
    for (int n = 1; n <= ReadTradeProposalCount(); ++n) {
        CTradeProposal p;
        ASSERT_TRUE(p.Read(n));
        EXPECT_TRUE(p.ReceivingTeam == 1 || p.ReceivingTeam == 2);
        EXPECT_NE(p.ProposingTeam, p.ReceivingTeam);
        // Only open proposals must be disjoint: no player in two of them, and none injured for 254
        // days or more.
        if (p.IsClosed) continue;
        for (const auto* side : {&p.Offered, &p.Requested}) {
            for (std::int32_t id : *side) {
                if (id == 0) continue;
                EXPECT_TRUE(named.insert(id).second) << "player " << id << " in two open proposals";
                EXPECT_LT(g_Players[id - 1]->InjuryDays, 254);
            }
        }
    }
    ExpectLegalOrganisations();
}

TEST_F(TradeGeneratorsTest, OffseasonRoundsRunAndLeaveLegalOrganisations) {
    g_League.Month = 12;
    g_League.FinancesOn = 1;
    // Ownership is mapped before and after the trades. Every player must still have an
    // organisation and the totals must match, while at least one player must have changed teams.
    const std::map<int, int> before = ExpectLegalOrganisations();
    RunOffseasonTrades();
    const std::map<int, int> after = ExpectLegalOrganisations();
    // Trades were made: players changed organisations, none left one.
    int moved = 0;
    for (const auto& [id, team] : before) {
        ASSERT_TRUE(after.count(id)) << "player " << id << " left every organisation";
        moved += after.at(id) != team;
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(after.size(), before.size());
}

} // namespace
