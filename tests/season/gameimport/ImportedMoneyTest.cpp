// An imported game's money: the file's figure is taken only when a draw of
// each range gives it (the postseason gate's crowd and the playoff share
// both), and not at all with the league's finances off.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameFinances.h"
#include "records/League.h"
#include "records/Park.h"
#include "season/gameimport/ImportedMoney.h"

namespace {

class ImportedMoney : public ::testing::Test {
protected:
    void SetUp() override {
        g_League.FinancesOn = 1;
        g_League.GamesPerTeam = 162;
        league_.MerchandisingRevenueLastYear = 16200000;  // 100,000 a game
        league_.BroadcastingRevenueLastYear = 32400000;   // 200,000 a game, 100,000 in the postseason
        league_.Market = 5;
        league_.TicketPrice = 7;
    }
    void TearDown() override { static_cast<CLeagueRecord&>(g_League) = saved_; }

    // Whether the file's playoff money is taken.
    bool PlayoffTaken(int playoff, bool home) const {
        CTeamRecord derived = league_, exported = league_;
        exported.PlayoffRevenue = playoff;
        DeriveImportedMoney(derived, exported, SImportMoney{true, home, 0, 0, kCapacity});
        return derived.PlayoffRevenue == exported.PlayoffRevenue;
    }

    static constexpr int kCapacity = 50000;
    const CLeagueRecord saved_ = g_League;
    CTeamRecord league_{};
};

struct SPlayoffCase {
    const char* Name;
    bool Home;
    int Draw;       // the playoff share's
    int CrowdDraw;  // the postseason crowd's
    bool Taken;
};

TEST_F(ImportedMoney, PlayoffMoneyOfDrawsWithinTheirRanges) {
    const std::vector<SPlayoffCase> cases = {
        {"visitors, first draw", false, 1, 0, true},
        {"visitors, last draw", false, kPlayoffDraws, 0, true},
        {"visitors, a draw below the range", false, 0, 0, false},
        {"visitors, a draw beyond the range", false, kPlayoffDraws + 1, 0, false},
        {"home, a full park", true, 1, 1, true},
        {"home, the last crowd draw and the last share draw", true, kPlayoffDraws, kPostseasonCrowdDraws, true},
        {"home, one fan fewer than the last crowd draw leaves", true, kPlayoffDraws, kPostseasonCrowdDraws + 1,
         false},
    };
    for (const SPlayoffCase& c : cases) {
        const int gate = c.Home ? GateOf(league_, PostseasonCrowd(kCapacity, c.CrowdDraw)) : 0;
        EXPECT_EQ(PlayoffTaken(PlayoffShare(league_, c.Draw) + gate, c.Home), c.Taken) << c.Name;
    }
    // A home side books the gate: the visitors' share alone is not its money.
    EXPECT_FALSE(PlayoffTaken(PlayoffShare(league_, 1), true));
}

// A playoff gate of a crowd the league's park never draws, which another
// park does, is the copy's park differing; one of the league's park, or of
// no park, is not.
TEST_F(ImportedMoney, APlayoffGateOnlyAnotherParkDrawsIsTheCopysPark) {
    // Each crowd at the edge of its range comes with the share's draw that
    // keeps the money from being a share and a crowd a fan further in.
    struct SCase {
        const char* Name;
        int Draw;   // the playoff share's
        int Crowd;
        bool AnotherPark;
    };
    const std::vector<SCase> cases = {
        {"a full park", 1, kCapacity, false},
        {"the least crowd of the park", kPlayoffDraws, kCapacity - kPostseasonCrowdDraws + 1, false},
        {"a fan more than the park holds", 1, kCapacity + 1, true},
        {"a fan fewer than the park's least crowd", kPlayoffDraws, kCapacity - kPostseasonCrowdDraws, true},
        {"no one, as a park of no seats draws", kPlayoffDraws, 0, true},
        {"the largest park's full crowd", 1, kMaxParkCapacity, true},
        {"a fan more than the largest park holds", 1, kMaxParkCapacity + 1, false},
    };
    for (const SCase& c : cases) {
        CTeamRecord exported = league_;
        exported.PlayoffRevenue = PlayoffShare(league_, c.Draw) + GateOf(league_, c.Crowd);
        EXPECT_EQ(PlayoffGateOfAnotherPark(league_, exported, kCapacity), c.AnotherPark) << c.Name;
    }
}

TEST_F(ImportedMoney, WithTheFinancesOffNoMoneyIsTaken) {
    g_League.FinancesOn = 0;
    CTeamRecord derived = league_, exported = league_;
    exported.MerchandisingRevenue = MerchandisingShare(league_, 1);
    exported.PlayerExpenses = 100;
    DeriveImportedMoney(derived, exported, SImportMoney{false, true, 100, 30000, kCapacity});
    EXPECT_EQ(derived.MerchandisingRevenue, 0);
    EXPECT_EQ(derived.PlayerExpenses, 0);
    EXPECT_EQ(derived.AttendanceRevenue, 0);
}

} // namespace
