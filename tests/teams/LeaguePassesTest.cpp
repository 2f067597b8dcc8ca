#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TeamFixture.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Random.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/ComputerContracts.h"
#include "teams/LeaguePasses.h"

namespace {

class RoleValueTest : public TeamFixture {};

TEST_F(RoleValueTest, AveragesTheBestOfEachRoleOverTheTeamsAndLeavesEmptyRolesAtZero) {
    g_League.TeamCount = 2;
    // Team 1: six starters (the best five count), two closers (the best
    // counts), two catchers (the best counts), a primary DH.
    for (int v : {100, 600, 200, 500, 300, 400}) PutInOrganisation(NewPitcher(1, v));
    for (int v : {250, 350}) PutInOrganisation(NewPitcher(3, v));
    for (int v : {310, 330}) PutInOrganisation(NewBatter(POS_CATCHER, v));
    PutInOrganisation(NewBatter(POS_DESIGNATED_HITTER, 280));
    team_.Save(1);
    // Team 2: one starter and one catcher.
    CTeam second;
    second.TeamNumber = 2;
    second.PlayerSlots[0] = static_cast<std::uint16_t>(NewPitcher(1, 101).PlayerId);
    second.PlayerSlots[1] = static_cast<std::uint16_t>(NewBatter(POS_CATCHER, 200).PlayerId);
    second.Save(2);
    g_League.RoleValueAverages[12] = 77;

    ComputeRoleValueAverages(g_League);

    const int* avg = g_League.RoleValueAverages;
    EXPECT_EQ(avg[11], RoundToInt((600 + 500 + 400 + 300 + 200 + 101) / 6.0));
    EXPECT_EQ(avg[13], 350);
    EXPECT_EQ(avg[2], 265);
    EXPECT_EQ(avg[10], 280);
    EXPECT_EQ(avg[12], 0);  // no middle reliever anywhere
    for (int k = 3; k <= 9; ++k) EXPECT_EQ(avg[k], 0) << k;
}

// The shipped league with team 1 managed by a person.
class LeaguePassesTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        // Every build makes the shipped league (the program folder target):
        // without it these tests fail rather than pass unseen.
        ASSERT_TRUE(std::filesystem::exists(std::string(VELK_GAME_DIR) + "/" + kShippedLeague + "/" + fname::kLeague))
            << "build the program folder first";
        ShippedLeagueCopy::SetUp();
        ASSERT_TRUE(Loaded());
        plat::SeedRandom(5u);
        CTeam human;
        human.Load(1);
        human.IsHumanControlled = 1;
        human.GamesPlayed = 100;
        human.Save(1);
        // Computer teams late enough in the season to release players.
        for (int n = 2; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            team.GamesPlayed = 100;
            team.Save(n);
        }
        g_League.FinancesOn = 1;
        g_League.ComputerTradesOn() = 1;
    }

    // Team 1's records, its players' bodies and its news and transaction logs.
    static std::string HumanTeamBytes() {
        std::string bytes = ReadWholeFile(LeaguePath(fname::kTeams)).substr(kTeamRecordSize, kTeamRecordSize);
        bytes += ReadWholeFile(LeaguePath(fname::kTeams2)).substr(kTeamStaffRecordSize, kTeamStaffRecordSize);
        CTeam team;
        team.Load(1);
        team.BuildPlayerList();
        for (int i = 0; i < team.Players.GetSize(); ++i)
            bytes.append(reinterpret_cast<const char*>(&team.Players[i]->Body()), sizeof(PlayerRecord));
        for (const char* log : {"tnews1.txt", "ttrans1.txt", "tinj1.txt"})
            bytes += ReadWholeFile(LeagueSubPath(fname::kNewsFolder, log));
        return bytes;
    }
};

TEST_F(LeaguePassesTest, AHumanManagedTeamIsNeverTouchedByAComputerPass) {
    const std::string before = HumanTeamBytes();
    const std::string otherTeams = ReadWholeFile(LeaguePath(fname::kTeams)).substr(2 * kTeamRecordSize);
    g_League.RosterLimit = 40;
    UpdateComputerRosters(g_League);
    for (int week = 0; week < 3; ++week) RunWeeklySignings(g_League);
    OfferSeptemberExtensions();
    EXPECT_EQ(HumanTeamBytes(), before);
    // The passes did work on the computer teams.
    EXPECT_NE(ReadWholeFile(LeaguePath(fname::kTeams)).substr(2 * kTeamRecordSize), otherTeams);
}

TEST_F(LeaguePassesTest, WeeklySigningsNeedTheFinancialSystemAndComputerTransactions) {
    const std::string teams = ReadWholeFile(LeaguePath(fname::kTeams));
    for (const auto& [finances, trades] : {std::pair{0, 1}, std::pair{1, 0}}) {
        g_League.FinancesOn = static_cast<std::uint8_t>(finances);
        g_League.ComputerTradesOn() = static_cast<std::uint8_t>(trades);
        RunWeeklySignings(g_League);
        EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kTeams)), teams) << finances << trades;
    }
}

} // namespace
