// A whole off-season of free agency: the shared simulated season of the
// shipped league is carried into the next year, which opens the free-agent
// period, and the computer finishes all five rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "OrganisationChecks.h"
#include "personnel/FreeAgency.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/NextYear.h"
#include "support/SimulatedSeason.h"

namespace {

class FreeAgencyOffseasonTest : public SimulatedSeasonCopy {};

std::int64_t MajorLeagueSalaries(const CTeam& team) {
    std::int64_t total = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        const CPlayer* p = id > 0 ? g_Players.GetAt(id - 1) : nullptr;
        if (p && p->HasMajorContract()) total += p->Salary();
    }
    return total;
}

TEST_F(FreeAgencyOffseasonTest, TheComputerFinishesThePeriodWithLegalAffordableOrganisations) {
    if (!Loaded()) return;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = 0;
        team.Save(n);
    }
    plat::SeedRandom(38);
    AdvanceToNextYear(g_League);
    ASSERT_EQ(g_League.InFreeAgency, 1);
    ASSERT_EQ(g_League.FreeAgentRound, 1);

    BuildFreeAgentPool();
    ASSERT_GT(g_FreeAgentPool.GetSize(), 0);
    std::set<int> pool;
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i) pool.insert(g_FreeAgentPool[i]->PlayerId);

    // The money each team's offers were checked against and the contracts it
    // held, as the period opens (the off-season trades that follow the period
    // move salaries on their own terms).
    std::map<int, std::int64_t> moneyAtOpening, salariesAtOpening;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        salariesAtOpening[n] = MajorLeagueSalaries(team);
        moneyAtOpening[n] = std::int64_t{team.MerchandisingRevenueLastYear} + team.AttendanceRevenueLastYear +
                            team.BroadcastingRevenueLastYear + team.PlayoffRevenueLastYear + team.Cash / 2;
    }

    CTeam work;
    FinishFreeAgency(work, 1);
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(g_League.FreeAgentRound, 6);
    for (const std::string& fault : OrganisationFaults()) ADD_FAILURE() << fault;

    // Every signing is logged once, by the player who left the pool.
    std::set<int> signedPlayers;
    for (const int id : pool)
        if (!g_Players[id - 1]->IsFreeAgent) signedPlayers.insert(id);
    EXPECT_FALSE(signedPlayers.empty());
    std::ifstream log(LeagueSubPath(fname::kNewsFolder, "agentlog.txt"));
    int signingLines = 0;
    for (std::string line; std::getline(log, line);) signingLines += line.rfind("1     ", 0) == 0;
    EXPECT_EQ(signingLines, static_cast<int>(signedPlayers.size()));

    // A team checks its money against a free agent's demand and may offer
    // up to 8 + 10 + 10 per cent above it (salary <= demand x 1.3068). So a
    // team that paid more than the minimum took on no more than its money
    // covers with the contracts it held, less those raises; the cheap
    // signings need no test.
    std::map<int, std::int64_t> costly;
    for (const int id : signedPlayers) {
        const CPlayer& p = *g_Players[id - 1];
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            if (std::find(std::begin(team.PlayerSlots), std::end(team.PlayerSlots), id) == std::end(team.PlayerSlots))
                continue;
            if (p.Salary() > 300'000) costly[n] += p.Salary();
        }
    }
    for (const auto& [n, paid] : costly) {
        const std::int64_t money = moneyAtOpening[n];
        const std::int64_t raises = paid - static_cast<std::int64_t>(paid / 1.3068);
        EXPECT_LE(salariesAtOpening[n] + paid - raises, money) << "team " << n;
    }
}

} // namespace
