/*
 * Tests CTeam's file records and the lists built from them, using files under LeagueFile paths. A
 * team has a 3000-byte main record in fname::kTeams and a 28-byte staff record in fname::kTeams2,
 * each stored at the team number times its size, so number 0 takes the first block. Player lists
 * are built from PlayerSlots, whose values are player ids resolved against g_Players, and staff
 * lists from StaffIds, indexed by role minus one. The team's lists point at players that
 * MakePlayers creates with new and adds to g_Players, so destroying a team leaves those players
 * alive.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"
#include "TempLeague.h"
#include "support/FileErrorLog.h"

namespace {

class TeamFiles : public TempLeagueFixture {
protected:
    // Puts the league globals these tests change back before the base fixture's own teardown.
    void TearDown() override {
        ResetLeagueState();
        TempLeagueFixture::TearDown();
    }

    // Players with ids 1..count in g_Players.
    static void MakePlayers(int count) {
        // Removes players left from an earlier call so ids 1..count sit at indexes 0..count-1.
        g_Players.DeleteAll();
        for (int id = 1; id <= count; ++id) {
            auto* player = new CPlayer;
            player->PlayerId = static_cast<std::int16_t>(id);
            g_Players.Add(player);
        }
    }

    static std::vector<int> ListedIds(const CTeam& team) {
        std::vector<int> ids;
        for (int i = 0; i < team.Players.GetSize(); ++i) ids.push_back(team.Players.GetAt(i)->PlayerId);
        return ids;
    }
};

TEST_F(TeamFiles, SavingTeamThreeWritesItsRecordsOnly) {
    CTeam team;
    FillWithPattern(team.Record(), 1);
    FillWithPattern(team.StaffRecord(), 2);
    team.Save(3);

    const std::string teams = ReadWholeFile(LeagueFile(fname::kTeams));
    const std::string staff = ReadWholeFile(LeagueFile(fname::kTeams2));
    // Team 3 lands at 3 * 3000 = 9000 in the main file and 3 * 28 = 84 in the staff file; the
    // blocks before it read back as zeros.
    ASSERT_EQ(teams.size(), 12000u);
    ASSERT_EQ(staff.size(), 112u);
    EXPECT_EQ(teams.substr(0, 9000), std::string(9000, '\0'));
    EXPECT_EQ(teams.substr(9000), BytesOf(team.Record()));
    EXPECT_EQ(staff.substr(0, 84), std::string(84, '\0'));
    EXPECT_EQ(staff.substr(84), BytesOf(team.StaffRecord()));

    // Team 1 saved later leaves team 3 in place.
    CTeam first;
    // Writing block 1 at offset 3000 must not truncate the longer file or touch block 3.
    first.TeamNumber = 1;
    first.Save(1);
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)).substr(9000), BytesOf(team.Record()));
}

// A team page's save: both blocks in place together, or neither (a folder
// where "Teams2.dat" goes fails the step, told, and "Teams.dat" stays); the
// blocks kept then reach the folder with the next commit.
TEST_F(TeamFiles, ASaveAsOneStepPutsBothBlocksInPlaceOrNeither) {
    CTeam old;
    FillWithPattern(old.Record(), 1);
    // Team 2's main block is written first so the failed step has existing bytes to keep: 6000 to
    // 8999 of a 9000-byte file.
    old.Save(2);
    const std::string teams = ReadWholeFile(LeagueFile(fname::kTeams));
    CTeam team;
    FillWithPattern(team.Record(), 3);
    FillWithPattern(team.StaffRecord(), 4);
    std::filesystem::remove(LeagueFile(fname::kTeams2));
    // A non-empty folder under the staff file's name makes the write to that file fail.
    std::filesystem::create_directories(LeagueFile(fname::kTeams2) + "/inside");
    {
        FileErrorLog errors;
        EXPECT_FALSE(team.SaveAsOneStep(2));
        EXPECT_TRUE(errors.Mentions(fname::kTeams2));
    }
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)), teams);

    std::filesystem::remove_all(LeagueFile(fname::kTeams2));
    // The flush writes team 2's blocks at 2 * 3000 = 6000 and 2 * 28 = 56.
    ASSERT_TRUE(FlushHeldRecordFiles());
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)).substr(6000), BytesOf(team.Record()));
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams2)).substr(56), BytesOf(team.StaffRecord()));
}

TEST_F(TeamFiles, LoadGivesBackBothBlocks) {
    CTeam team;
    FillWithPattern(team.Record(), 5);
    FillWithPattern(team.StaffRecord(), 6);
    team.Save(2);
    CTeam loaded;
    loaded.Load(2);
    EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(team.Record()));
    EXPECT_EQ(BytesOf(loaded.StaffRecord()), BytesOf(team.StaffRecord()));
}

TEST_F(TeamFiles, MissingFilesLeaveTheirBlocksAlone) {
    CTeam team;
    FillWithPattern(team.Record(), 8);
    FillWithPattern(team.StaffRecord(), 9);
    const std::string block = BytesOf(team.Record());
    const std::string staff = BytesOf(team.StaffRecord());

    // No "Teams.dat": nothing is read, not even an existing staff file.
    WriteWholeFile(LeagueFile(fname::kTeams2), std::string(200, '\x11'));
    team.Load(1);
    EXPECT_EQ(BytesOf(team.Record()), block);
    EXPECT_EQ(BytesOf(team.StaffRecord()), staff);

    // "Teams.dat" only: the staff block keeps what it had.
    std::filesystem::remove(LeagueFile(fname::kTeams2));
    // A 6000-byte file covers block 1 (bytes 3000 to 5999) fully, so the whole main record becomes
    // 0x22.
    WriteWholeFile(LeagueFile(fname::kTeams), std::string(6000, '\x22'));
    team.Load(1);
    EXPECT_EQ(BytesOf(team.Record()), std::string(3000, '\x22'));
    EXPECT_EQ(BytesOf(team.StaffRecord()), staff);
}

TEST_F(TeamFiles, TruncatedOrShortFilesKeepWhatTheyDoNotCover) {
    // 9100 bytes reach only 100 bytes into block 3 at 9000, and 94 bytes reach 10 into staff block
    // 3 at 84, so only those prefixes change.
    WriteWholeFile(LeagueFile(fname::kTeams), std::string(3000 * 3 + 100, '\x33'));
    WriteWholeFile(LeagueFile(fname::kTeams2), std::string(28 * 3 + 10, '\x44'));
    CTeam team;
    FillWithPattern(team.Record(), 12);
    FillWithPattern(team.StaffRecord(), 13);
    std::string block = BytesOf(team.Record());
    std::string staff = BytesOf(team.StaffRecord());
    team.Load(3);
    block.replace(0, 100, std::string(100, '\x33'));
    staff.replace(0, 10, std::string(10, '\x44'));
    EXPECT_EQ(BytesOf(team.Record()), block);
    EXPECT_EQ(BytesOf(team.StaffRecord()), staff);

    // Numbers beyond the file or below zero read nothing.
    for (int n : {4, 200, -1}) {
        // Block 4 would start at 12000, past the end of the 9100-byte file.
        team.Load(n);
        EXPECT_EQ(BytesOf(team.Record()), block) << n;
    }
}

TEST_F(TeamFiles, NewTeamIsZero) {
    const CTeam team;
    EXPECT_EQ(BytesOf(team.Record()), std::string(3000, '\0'));
    EXPECT_EQ(BytesOf(team.StaffRecord()), std::string(28, '\0'));
    EXPECT_TRUE(team.Players.IsEmpty());
    EXPECT_TRUE(team.Staff.IsEmpty());
    for (const CPlayer* fielder : team.GameFielders) EXPECT_EQ(fielder, nullptr);
    for (const CLineupSpot& spot : team.GameLineup) EXPECT_EQ(spot.PlayerId, 0);
}

TEST_F(TeamFiles, BuildersListTheirRangeInSlotOrder) {
    MakePlayers(30);
    struct Case {
        void (CTeam::*build)();
        int (CTeam::*count)() const;
        CSlotRange range;
    };
    const Case cases[] = {
        {&CTeam::BuildPlayerList, nullptr, kOrganisationSlots},
        {&CTeam::BuildActiveList, &CTeam::CountActive, kActiveSlots},
        {&CTeam::BuildLevelAList, &CTeam::CountLevelA, kLevelASlots},
        {&CTeam::BuildLevelAAList, &CTeam::CountLevelAA, kLevelAASlots},
        {&CTeam::BuildLevelAAAList, &CTeam::CountLevelAAA, kLevelAAASlots},
        {&CTeam::BuildDisabledList, &CTeam::CountDisabled, kDisabledSlots},
    };
    for (const Case& c : cases) {
        CTeam team;
        // Slot values are player ids: 7, 2 and 30 exist, 31 and 65535 are above the 30 players and
        // stay out of the list, and the slot just before the range is ignored.
        team.PlayerSlots[c.range.First] = 7;
        team.PlayerSlots[c.range.First + 3] = 2;
        team.PlayerSlots[c.range.End - 1] = 30;
        team.PlayerSlots[c.range.First + 5] = 31;    // beyond the player count
        team.PlayerSlots[c.range.First + 6] = 65535;  // far beyond it
        if (c.range.First > 0) team.PlayerSlots[c.range.First - 1] = 1;  // outside the range
        team.Players.Add(g_Players.GetAt(0));  // the builder starts afresh
        (team.*c.build)();
        EXPECT_EQ(ListedIds(team), (std::vector<int>{7, 2, 30})) << c.range.First;
        if (c.count) {
            // The count takes every nonzero slot in the range, including 31 and 65535, hence 5
            // rather than the 3 listed.
            EXPECT_EQ((team.*c.count)(), 5) << c.range.First;
        }
    }
}

TEST_F(TeamFiles, RosterLoadsStaffOnlyWithTheCoachSystem) {
    MakePlayers(3);
    CCoach scout;
    scout.CoachId = 2;
    // Saved at record 2, the number held in the scouting director's StaffIds entry.
    scout.Save(2);
    CTeam team;
    team.PlayerSlots[0] = 3;
    team.PlayerSlots[260] = 1;  // active players are in the organisation too
    team.StaffIds[STAFF_SCOUTING_DIRECTOR - 1] = 2;

    // With the coach system off BuildRoster still returns 1 but loads no staff, even though a
    // matching coach record exists.
    g_League.CoachSystemOn = 0;
    EXPECT_EQ(team.BuildRoster(), 1);
    EXPECT_TRUE(team.Staff.IsEmpty());

    g_League.CoachSystemOn = 1;
    EXPECT_EQ(team.BuildRoster(), 1);
    ASSERT_EQ(team.Staff.GetSize(), 1);
    EXPECT_EQ(team.FindStaff(STAFF_SCOUTING_DIRECTOR), team.Staff.GetAt(0));
}

TEST_F(TeamFiles, StaffListHoldsFilledRolesInRoleOrder) {
    for (int id : {4, 9, 12}) {
        CCoach coach;
        coach.CoachId = id;
        // Each coach is saved at the record number of its id, with Job set to the id so the
        // coaches can be told apart.
        coach.Job = id;
        coach.Save(id);
    }
    CTeam team;
    team.StaffIds[STAFF_HITTING_COACH - 1] = 12;
    team.StaffIds[STAFF_SCOUTING_DIRECTOR - 1] = 4;
    team.StaffIds[STAFF_A_MANAGER - 1] = 9;
    team.StaffIds[STAFF_AA_MANAGER - 1] = -3;  // never a coach
    team.LoadStaff();
    // Staff follows role order, not id order: hitting coach 12, scouting director 4, A manager 9;
    // the AA manager id -3 adds no entry.
    ASSERT_EQ(team.Staff.GetSize(), 3);
    EXPECT_EQ(team.Staff.GetAt(0)->CoachId, 12);
    EXPECT_EQ(team.Staff.GetAt(1)->CoachId, 4);
    EXPECT_EQ(team.Staff.GetAt(2)->CoachId, 9);
    EXPECT_EQ(team.FindStaff(STAFF_SCOUTING_DIRECTOR)->CoachId, 4);
    EXPECT_EQ(team.FindStaff(STAFF_A_MANAGER)->CoachId, 9);
    for (int role : {STAFF_PITCHING_COACH, STAFF_AAA_MANAGER, STAFF_AA_MANAGER, 0, 7})
        EXPECT_EQ(team.FindStaff(role), nullptr) << role;

    team.LoadStaff();  // rebuilding replaces, never appends
    EXPECT_EQ(team.Staff.GetSize(), 3);
}

TEST_F(TeamFiles, StaffMemberWithoutARecordIsNotFoundForAVacantRole) {
    CTeam team;
    team.StaffIds[0] = 50;  // no "coaches.dat": the coach stays zeroed, id 0
    team.LoadStaff();
    // An id with no record still adds a zeroed coach to the list, but FindStaff returns it for
    // neither role.
    ASSERT_EQ(team.Staff.GetSize(), 1);
    EXPECT_EQ(team.FindStaff(STAFF_PITCHING_COACH), nullptr);
    EXPECT_EQ(team.FindStaff(STAFF_HITTING_COACH), nullptr);
}

TEST_F(TeamFiles, PitchingStaffSlotTests) {
    CTeam team;
    const std::uint16_t rotation[5] = {11, 12, 13, 14, 15};
    const std::uint16_t middle[4] = {21, 22, 23, 24};
    const std::uint16_t setup[4] = {31, 32, 33, 34};
    const std::uint16_t closers[2] = {41, 42};
    std::memcpy(team.Rotation, rotation, sizeof rotation);
    std::memcpy(team.MiddleRelievers, middle, sizeof middle);
    std::memcpy(team.SetupRelievers, setup, sizeof setup);
    std::memcpy(team.Closers, closers, sizeof closers);

    struct Case { bool (*test)(const CTeam&, int); int id; bool expected; };
    // Each IsNot test returns false only when the id is in that array; the last entries 15, 24, 34
    // and 42 show each array is scanned to its full width of 5, 4, 4 and 2.
    const Case cases[] = {
        {IsNotInRotation, 15, false}, {IsNotInRotation, 21, true},
        {IsNotMiddleReliever, 23, false}, {IsNotMiddleReliever, 24, false}, {IsNotMiddleReliever, 11, true},
        {IsNotSetUpReliever, 33, false}, {IsNotSetUpReliever, 34, false}, {IsNotSetUpReliever, 41, true},
        {IsNotCloser, 42, false}, {IsNotCloser, 34, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(team, c.id), c.expected) << c.id;
}

TEST_F(TeamFiles, DisabledListRemovalClearsTheFirstSlotOnly) {
    CTeam team;
    // 455 and 460 lie in the disabled range and 300 outside it; only the first disabled slot
    // holding 8 is cleared.
    team.PlayerSlots[455] = 8;
    team.PlayerSlots[460] = 8;
    team.PlayerSlots[300] = 8;
    team.RemoveFromDisabledList(8);
    EXPECT_EQ(team.PlayerSlots[455], 0);
    EXPECT_EQ(team.PlayerSlots[460], 8);
    EXPECT_EQ(team.PlayerSlots[300], 8);
}

TEST_F(TeamFiles, AutoManageLeavesAHumanTeamUnchanged) {
    MakePlayers(5);
    CTeam team;
    FillWithPattern(team.Record(), 30);
    team.IsHumanControlled = 1;
    const std::string before = BytesOf(team.Record());
    // A human-controlled team's record is left byte for byte as it was.
    team.AutoManage();
    EXPECT_EQ(BytesOf(team.Record()), before);
}

TEST_F(TeamFiles, FindPlayerSavePlayersAndGameDataReachTheListedPlayers) {
    MakePlayers(4);
    CTeam team;
    team.PlayerSlots[250] = 4;
    team.PlayerSlots[251] = 2;
    team.BuildActiveList();
    EXPECT_EQ(team.FindPlayer(2), g_Players.GetAt(1));
    // Player 3 exists in g_Players but is not on the team's list, so FindPlayer does not return
    // it.
    EXPECT_EQ(team.FindPlayer(3), nullptr);

    g_Players.GetAt(3)->Age = 31;
    g_Players.GetAt(3)->PitchesThrown = 90;
    team.SavePlayers();
    const std::string file = ReadWholeFile(PlayersFilePath());
    // Each listed player's body goes to record number PlayerId, so player 4 makes the file 5
    // records long; records 0, 1 and 3 stay zero.
    ASSERT_EQ(file.size(), 5u * kPlayerRecordSize);
    EXPECT_EQ(file.substr(4 * kPlayerRecordSize), BytesOf(g_Players.GetAt(3)->Body()));
    EXPECT_EQ(file.substr(0, 2 * kPlayerRecordSize), std::string(2 * kPlayerRecordSize, '\0'));
    EXPECT_EQ(file.substr(3 * kPlayerRecordSize, kPlayerRecordSize), std::string(kPlayerRecordSize, '\0'));

    team.ClearPlayerGameData();
    // Game data such as PitchesThrown is cleared, while Age is kept.
    EXPECT_EQ(g_Players.GetAt(3)->PitchesThrown, 0);
    EXPECT_EQ(g_Players.GetAt(3)->Age, 31);
}

TEST_F(TeamFiles, SavePlayersSkipsPlayersWithoutARecordNumber) {
    MakePlayers(2);
    g_Players.GetAt(0)->PlayerId = 0;
    CTeam team;
    team.Players.Add(g_Players.GetAt(0));
    team.SavePlayers();
    EXPECT_EQ(ReadWholeFile(PlayersFilePath()), "");  // record 0 holds the count: never overwritten

    CTeam empty;
    empty.SavePlayers();  // nothing listed, nothing written
}

TEST_F(TeamFiles, HeadToHeadCountsByTeamNumber) {
    CTeam team;
    *team.WinsAgainstTeam(1) = 3;
    *team.WinsAgainstTeam(40) = 4;
    *team.LossesAgainstTeam(1) = 5;
    *team.LossesAgainstTeam(40) = 6;
    // Wins against team n sit at byte 1660 + n and losses at 1700 + n, one byte each, so wins
    // against 40 and losses against 1 are neighbours at 1700 and 1701.
    const std::string bytes = BytesOf(team.Record());
    EXPECT_EQ(bytes[1661], 3);
    EXPECT_EQ(bytes[1700], 4);
    EXPECT_EQ(bytes[1701], 5);
    EXPECT_EQ(bytes[1740], 6);
    // Team numbers outside 1 to 40 give a null pointer instead of a byte beyond the table.
    for (int n : {0, 41, -1}) {
        EXPECT_EQ(team.WinsAgainstTeam(n), nullptr);
        EXPECT_EQ(team.LossesAgainstTeam(n), nullptr);
    }
}

TEST_F(TeamFiles, DestroyingATeamLeavesItsPlayersAlive) {
    MakePlayers(2);
    {
        CTeam team;
        team.PlayerSlots[0] = 1;
        team.BuildPlayerList();
        // WorkList also points into g_Players; destroying the team must leave both players alive
        // and unchanged.
        team.WorkList.Add(g_Players.GetAt(1));
    }
    ASSERT_EQ(g_Players.GetSize(), 2);
    EXPECT_EQ(g_Players.GetAt(0)->PlayerId, 1);
    EXPECT_EQ(g_Players.GetAt(1)->PlayerId, 2);
}

} // namespace
