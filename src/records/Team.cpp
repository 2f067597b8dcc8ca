#include "records/Team.h"

#include <memory>

#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/ScoutingView.h"

namespace {

// Lists the players of a slot range in slot order. Ids that name no player
// of g_Players (a league whose files disagree) are left out.
void BuildSlotList(CTeam& team, const CSlotRange& range) {
    team.Players.SetSize(0);
    const int playerCount = g_Players.GetSize();
    for (int slot = range.First; slot < range.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        if (id < 1 || id > playerCount) continue;
        if (CPlayer* player = g_Players.GetAt(id - 1)) team.Players.Add(player);
    }
}

int CountSlots(const CTeam& team, const CSlotRange& range) {
    int count = 0;
    for (int slot = range.First; slot < range.End; ++slot)
        if (team.PlayerSlots[slot] != 0) ++count;
    return count;
}

template <std::size_t N>
bool Holds(const std::uint16_t (&group)[N], int playerId) {
    for (std::uint16_t id : group)
        if (id == playerId) return true;
    return false;
}

} // namespace

CTeam::CTeam() : CTeamRecord{}, CTeamStaffRecord{} {}

CTeam::~CTeam() {
    Players.SetSize(0);
    WorkList.SetSize(0);
    Staff.DeleteAll();
}

bool CTeam::Save(int n) const {
    return WriteRecordNumber(LeaguePath(fname::kTeams), n, kMaxTeamRecords, &Record(), kTeamRecordSize) &&
           WriteRecordNumber(LeaguePath(fname::kTeams2), n, kMaxTeamRecords, &StaffRecord(), kTeamStaffRecordSize);
}

bool CTeam::SaveAsOneStep(int n) const {
    // Within a run or a step the blocks go to its held copies, for its commit.
    if (RecordFilesHeld()) return Save(n);
    // Changes a failed commit kept (a player's edit with his team's records)
    // wait for the league's next commit: this save is it, the players in
    // memory with them, so that a save that answers true is on the disk.
    const bool changesKept = AnyHeldRecordFiles();
    // Held, the two record writes go to memory; the flush puts both files
    // in place together.
    const CHeldRecordFiles held{fname::kTeams, fname::kTeams2};
    return Save(n) && (changesKept ? CommitLeague() : FlushHeldRecordFiles());
}

bool CTeam::SaveInPlace() const { return LoadedRecord >= 1 && Save(LoadedRecord); }

void CTeam::Load(int n) {
    LoadedRecord = n;
    if (!ReadRecordNumber(LeaguePath(fname::kTeams), n, kMaxTeamRecords, &Record(), kTeamRecordSize)) return;
    ReadRecordNumber(LeaguePath(fname::kTeams2), n, kMaxTeamRecords, &StaffRecord(), kTeamStaffRecordSize);
}

int CTeam::BuildRoster() {
    BuildPlayerList();
    if (!g_League.CoachSystemOn) return Players.GetSize();
    LoadStaff();
    // Every judgement made from the roster (extensions, trades, moves) sees
    // the players as the team's scouting director sees them, not as another
    // team's view last left them in memory. Without the coach system every
    // view is the exact one the ratings already hold.
    const CCoach* scout = FindStaff(STAFF_SCOUTING_DIRECTOR);
    ApplyScoutingViews(Players.GetSize(), scout, [this](int i) { return Players.GetAt(i); });
    return Players.GetSize();
}

void CTeam::BuildPlayerList() { BuildSlotList(*this, kOrganisationSlots); }
void CTeam::BuildActiveList() { BuildSlotList(*this, kActiveSlots); }
void CTeam::BuildLevelAList() { BuildSlotList(*this, kLevelASlots); }
void CTeam::BuildLevelAAList() { BuildSlotList(*this, kLevelAASlots); }
void CTeam::BuildLevelAAAList() { BuildSlotList(*this, kLevelAAASlots); }
void CTeam::BuildDisabledList() { BuildSlotList(*this, kDisabledSlots); }

int CTeam::CountActive() const { return CountSlots(*this, kActiveSlots); }
int CTeam::CountLevelA() const { return CountSlots(*this, kLevelASlots); }
int CTeam::CountLevelAA() const { return CountSlots(*this, kLevelAASlots); }
int CTeam::CountLevelAAA() const { return CountSlots(*this, kLevelAAASlots); }
int CTeam::CountDisabled() const { return CountSlots(*this, kDisabledSlots); }

CCoach* CTeam::FindStaff(int role) const {
    if (role < 1 || role > kStaffRoleCount) return nullptr;
    const int id = StaffIds[role - 1];
    // A vacant role has no holder, even if a coach record read as zero.
    if (id <= 0) return nullptr;
    for (int i = 0; i < Staff.GetSize(); ++i) {
        CCoach* coach = Staff.GetAt(i);
        if (coach && coach->CoachId == id) return coach;
    }
    return nullptr;
}

void CTeam::LoadStaff() {
    Staff.DeleteAll();
    CRecordReader coaches(LeaguePath(fname::kCoaches));  // one open for the whole staff, every game
    for (int role = 1; role <= kStaffRoleCount; ++role) {
        const int id = StaffIds[role - 1];
        if (id <= 0) continue;
        auto coach = std::make_unique<CCoach>();
        coaches.Read(id, kMaxCoachRecords, &coach->Record(), kCoachRecordSize);
        Staff.Add(coach.release());
    }
}

void CTeam::RemoveFromDisabledList(int playerId) {
    for (int slot = kDisabledSlots.First; slot < kDisabledSlots.End; ++slot) {
        if (PlayerSlots[slot] == playerId) {
            PlayerSlots[slot] = 0;
            return;
        }
    }
}

std::uint8_t* CTeam::WinsAgainstTeam(int n) { return n >= 1 && n <= 40 ? &WinsAgainst[n] : nullptr; }

std::uint8_t* CTeam::LossesAgainstTeam(int n) { return n >= 1 && n <= 40 ? &LossesAgainst[n - 1] : nullptr; }

bool IsNotInRotation(const CTeam& team, int playerId) { return !Holds(team.Rotation, playerId); }
bool IsNotMiddleReliever(const CTeam& team, int playerId) { return !Holds(team.MiddleRelievers, playerId); }
bool IsNotSetUpReliever(const CTeam& team, int playerId) { return !Holds(team.SetupRelievers, playerId); }
bool IsNotCloser(const CTeam& team, int playerId) { return !Holds(team.Closers, playerId); }
