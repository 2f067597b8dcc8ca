/*
 * Tests the export of a team to EXPIMP/TEAM<n>.EXP and the import back. The fixture builds team 3
 * with the standard active roster, and ExportedWith exports it, patches the leading CTeamRecord
 * block and hands the bytes back for ApplyTeamExchange. The tests check the file's layout and that
 * its password is cleared, that an import takes the manager's settings but not finances, control,
 * password or name, that an altered or wrongly sized file is refused with the team untouched, and
 * the result when there is no file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TeamFixture.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Password.h"
#include "records/TextHelpers.h"
#include "teams/TeamExchange.h"

namespace {

class TeamExchangeTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        // The exchange folder must exist before ExportTeam can write into it.
        plat::CreateFolder(LeagueSubPath(fname::kExchangeFolder, ""));
        // Team 3 matches TEAM3.EXP, the file FileBytes reads.
        team_.TeamNumber = 3;
        team_.RotationSize = 5;
        team_.NextStarter = 2;
        AddStandardActiveRoster();
        // The roster is built after its slots are filled and before any export.
        team_.BuildRoster();
    }
    std::vector<std::uint8_t> FileBytes() {
        // Reads the whole file; a missing file gives an empty vector.
        std::ifstream in(TeamExchangePath(3), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The exported file with one change made to its team block.
    template <typename Change>
    std::vector<std::uint8_t> ExportedWith(Change change) {
        EXPECT_EQ(ExportTeam(team_), TeamExchangeResult::Done);
        std::vector<std::uint8_t> bytes = FileBytes();
        CTeamRecord record;
        // The team block is the first sizeof(CTeamRecord) bytes; the staff block after it is
        // returned as exported.
        std::memcpy(&record, bytes.data(), sizeof record);
        change(record);
        std::memcpy(bytes.data(), &record, sizeof record);
        return bytes;
    }
};

TEST_F(TeamExchangeTest, ExportWritesBothBlocksWithoutThePassword) {
    ScramblePassword("secret", team_.Password);
    team_.StaffIds[2] = 77;
    ASSERT_EQ(ExportTeam(team_), TeamExchangeResult::Done);
    const std::vector<std::uint8_t> bytes = FileBytes();
    // 3028 bytes in all, with the staff block read from offset 3000.
    ASSERT_EQ(bytes.size(), 3028u);
    CTeamRecord record;
    std::memcpy(&record, bytes.data(), sizeof record);
    // The password scrambled above must come out all zeros.
    for (std::uint8_t b : record.Password) EXPECT_EQ(b, 0);
    EXPECT_EQ(record.RotationSize, 5);
    CTeamStaffRecord staff;
    std::memcpy(&staff, bytes.data() + 3000, sizeof staff);
    EXPECT_EQ(staff.StaffIds[2], 77);
    EXPECT_EQ(TeamExchangePath(3), LeagueSubPath("EXPIMP", "TEAM3.EXP"));
}

TEST_F(TeamExchangeTest, ImportTakesTheManagersSettingsOnly) {
    // Lineup, rotation size and tendency changes are taken; the other changes must be ignored.
    const std::vector<std::uint8_t> bytes = ExportedWith([&](CTeamRecord& r) {
        r.Lineups[0].Spots[0].Position = 7;
        r.RotationSize = 4;
        r.Tendencies[TENDENCY_HOOK] = -2;
        r.Cash = 999999999;          // finances never come in
        r.IsHumanControlled = 1;     // nor the control
        std::memset(r.Password, 1, sizeof r.Password);
        CopyToFixedBuffer("Other Name", r.Name);
    });
    // Cash is saved before the import to compare afterwards.
    const std::int32_t cash = team_.Cash;
    ASSERT_EQ(ApplyTeamExchange(team_, bytes), TeamExchangeResult::Done);
    EXPECT_EQ(team_.Lineups[0].Spots[0].Position, 7);
    EXPECT_EQ(team_.RotationSize, 4);
    EXPECT_EQ(team_.Tendencies[TENDENCY_HOOK], -2);
    EXPECT_EQ(team_.Cash, cash);
    EXPECT_EQ(team_.IsHumanControlled, 0);
    // The password filled with 1s in the file does not reach the team.
    EXPECT_EQ(team_.Password[0], 0);
    // The team keeps its own name.
    EXPECT_NE(ReadFixedBuffer(team_.Name), "Other Name");
}

TEST_F(TeamExchangeTest, RefusedFilesLeaveTheTeamUnchanged) {
    struct Case {
        const char* name;
        void (*change)(CTeamRecord&);
    };
    const Case cases[] = {
        {"another games-played count", [](CTeamRecord& r) { ++r.GamesPlayed; }},
        {"another team", [](CTeamRecord& r) { r.TeamNumber = 4; }},
        {"a changed organisation slot", [](CTeamRecord& r) { r.PlayerSlots[0] = 999; }},
        {"slots in another order", [](CTeamRecord& r) { std::swap(r.PlayerSlots[0], r.PlayerSlots[1]); }},
        {"a lineup id of another organisation", [](CTeamRecord& r) { r.Lineups[1].Spots[4].PlayerId = 4000; }},
        {"a staff id of another organisation", [](CTeamRecord& r) { r.Closers[1] = 4000; }},
        {"a depth chart id of another organisation",
         [](CTeamRecord& r) { r.DepthCharts[3].Positions[12][4].PlayerId = 4000; }},
        {"a rotation of 9", [](CTeamRecord& r) { r.RotationSize = 9; }},
        {"a next starter past the rotation", [](CTeamRecord& r) { r.NextStarter = 6; }},
        {"a tendency of 5", [](CTeamRecord& r) { r.Tendencies[0] = 5; }},
        {"a share of 200", [](CTeamRecord& r) { r.SpotStartPct = 200; }},
        {"a position code of 40", [](CTeamRecord& r) { r.Lineups[2].Spots[8].Position = 40; }},
    };
    // One copy of the record before the loop; every refused case must leave the team byte for byte
    // equal to it.
    const CTeamRecord before = team_.Record();
    for (const Case& c : cases) {
        // Each case exports afresh from the unchanged team and alters exactly one field.
        const std::vector<std::uint8_t> bytes = ExportedWith(c.change);
        EXPECT_EQ(ApplyTeamExchange(team_, bytes), TeamExchangeResult::Invalid) << c.name;
        EXPECT_EQ(std::memcmp(&before, &team_.Record(), sizeof before), 0) << c.name;
    }
    std::vector<std::uint8_t> shortFile = ExportedWith([](CTeamRecord&) {});
    // One byte short of a valid export is refused.
    shortFile.pop_back();
    EXPECT_EQ(ApplyTeamExchange(team_, shortFile), TeamExchangeResult::Invalid);
    // Restoring the byte and adding one more makes the file one byte too long, which is refused as
    // well.
    shortFile.push_back(0);
    shortFile.push_back(0);
    EXPECT_EQ(ApplyTeamExchange(team_, shortFile), TeamExchangeResult::Invalid);
}

TEST_F(TeamExchangeTest, ImportRightAfterExportGivesActivePlayersAContract) {
    // The player in the first active slot.
    CPlayer& player = *team_.FindPlayer(team_.PlayerSlots[kActiveSlots.First]);
    // His contract is cleared so the import has to give him one.
    player.HasMajorContract() = 0;
    player.Salary() = 0;
    ASSERT_EQ(ExportTeam(team_), TeamExchangeResult::Done);
    const CTeamRecord before = team_.Record();
    // Importing the file just exported leaves the team record unchanged and gives the player a
    // one-year major contract at 100,000.
    ASSERT_EQ(ImportTeam(team_), TeamExchangeResult::Done);
    EXPECT_EQ(std::memcmp(&before, &team_.Record(), sizeof before), 0);
    EXPECT_EQ(player.HasMajorContract(), 1);
    EXPECT_EQ(player.Salary(), 100000);
    EXPECT_EQ(player.YearsLeft(), 1);
}

TEST_F(TeamExchangeTest, MissingFileCannotBeOpened) {
    // No export was made, so the file is absent.
    EXPECT_EQ(ImportTeam(team_), TeamExchangeResult::CannotOpen);
}

} // namespace
