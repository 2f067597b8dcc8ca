/*
 * Maps each roster level to its block of CTeam::PlayerSlots and answers the placement questions
 * built on those blocks: which level holds a player, whether his value meets a farm level's
 * standard, whether AAA or AA is full at his roster position, and which listed player can fill a
 * lineup position. The slot helpers at the end each read or write one half-open block [First,
 * End), and LeaguePlayer turns a stored id back into a player, so the level tests can count and
 * compare what the slots hold.
 */
#include "teams/RosterLevels.h"

#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "teams/ValueOrder.h"

namespace {

// GetRosterLevel searches the blocks in this order.
constexpr int kLevelSearchOrder[] = {ROSTER_LEVEL_ACTIVE, ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A,
                                     ROSTER_LEVEL_DL};

// Value standards of the two upper farm levels; relievers and closers need a
// share of the starter's standard.
struct LevelStandard {
    double Starter;
    double Batter;
};
constexpr LevelStandard kAAAStandard{290.0, 270.0};
constexpr LevelStandard kAAStandard{255.0, 240.0};
// Relievers and closers are measured against a share of the starter's standard: at AAA a reliever
// needs more than 290 * 0.6 = 174 and a closer more than 217.5; at AA more than 153 and 191.25.
constexpr double kRelieverShare = 0.6;
constexpr double kCloserShare = 0.75;

// Players a farm level holds at most per roster position (AAA and AA).
int FarmQuota(int rosterPosition) {
    switch (rosterPosition) {
        case POS_SP: return 5;
        case POS_MR: return 6;
        case POS_CL: return 1;
        // Codes outside catcher..right field, such as the designated hitter's, get quota 0, which
        // IsLevelFullAtPosition reads as never full.
        default: return rosterPosition >= POS_CATCHER && rosterPosition <= POS_RIGHT_FIELD ? 2 : 0;
    }
}

bool MeetsStandard(const LevelStandard& standard, const CPlayer& player) {
    const double value = player.Value;
    // Every comparison is strict, so a value equal to the standard does not qualify.
    if (!player.IsPitcher) return value > standard.Batter;
    switch (player.PitcherRole) {
        // A pitcher with role 0 never qualifies, while a role code above 3 passes on any positive
        // value.
        case 0: return false;
        case 1: return value > standard.Starter;
        case 2: return value > standard.Starter * kRelieverShare;
        case 3: return value > standard.Starter * kCloserShare;
        default: return value > 0;
    }
}

// Position 0 marks no primary position, so such a player is never a lineup candidate.
bool IsPositionPlayer(const CPlayer& player) { return !player.IsPitcher && player.Position != 0; }

} // namespace

CSlotRange RosterLevelSlots(int level) {
    switch (level) {
        case ROSTER_LEVEL_ACTIVE: return kActiveSlots;
        case ROSTER_LEVEL_AAA: return kLevelAAASlots;
        case ROSTER_LEVEL_AA: return kLevelAASlots;
        case ROSTER_LEVEL_A: return kLevelASlots;
        case ROSTER_LEVEL_DL: return kDisabledSlots;
        default: return CSlotRange{0, 0};
    }
}

int CTeam::GetRosterLevel(int playerId) const {
    // Id 0 marks an empty slot; searching for it would report the first level with a free slot.
    if (playerId == 0) return ROSTER_LEVEL_NONE;
    // The first block that holds the id wins, so an id stored in two blocks reports the higher
    // level.
    for (int level : kLevelSearchOrder)
        if (SlotsHold(*this, RosterLevelSlots(level), playerId)) return level;
    return ROSTER_LEVEL_NONE;
}

std::string GetRosterLevelName(int level, const CTeam& team) {
    switch (level) {
        case ROSTER_LEVEL_ACTIVE: return "the active roster";
        case ROSTER_LEVEL_AAA: return "AAA " + ReadFixedBuffer(team.LevelAAAName);
        case ROSTER_LEVEL_AA: return "AA " + ReadFixedBuffer(team.LevelAAName);
        case ROSTER_LEVEL_A: return "A " + ReadFixedBuffer(team.LevelAName);
        default: return "";
    }
}

bool IsNotAtRosterLevel(int playerId, int level, const CTeam& team) {
    // A level code without a block gives an empty range, so the answer is then always true.
    return !SlotsHold(team, RosterLevelSlots(level), playerId);
}

int GetRosterPosition(const CPlayer& player) {
    switch (player.PitcherRole) {
        case 1: return POS_SP;
        case 2: return POS_MR;
        case 3: return POS_CL;
        // Role 0 and unknown role codes fall back to the primary position.
        default: return player.Position;
    }
}

bool IsPlayerReadyForLevel(int level, const CPlayer& player) {
    switch (level) {
        case ROSTER_LEVEL_ACTIVE:
        case ROSTER_LEVEL_A: return true;
        case ROSTER_LEVEL_AAA: return MeetsStandard(kAAAStandard, player);
        case ROSTER_LEVEL_AA: return MeetsStandard(kAAStandard, player);
        default: return false;
    }
}

bool IsLevelFullAtPosition(const CPlayer& player, const CTeam& team, int level) {
    if (level != ROSTER_LEVEL_AAA && level != ROSTER_LEVEL_AA) return false;
    const int position = GetRosterPosition(player);
    const int quota = FarmQuota(position);
    if (quota == 0) return false;
    const CSlotRange range = RosterLevelSlots(level);
    int held = 0;
    // Empty slots hold 0, for which LeaguePlayer gives null, so only occupied slots are counted;
    // with five starters already at AAA, a starter's check gives 5 >= 5, so full.
    for (int slot = range.First; slot < range.End; ++slot) {
        const CPlayer* other = LeaguePlayer(team.PlayerSlots[slot]);
        if (other && GetRosterPosition(*other) == position) ++held;
    }
    return held >= quota;
}

int FieldingRangeAt(const CPlayer& player, int position) {
    // Guards the index into FieldingRange; positions outside pitcher..right field have no range.
    return position >= POS_PITCHER && position <= POS_RIGHT_FIELD ? player.FieldingRange[position] : 0;
}

bool IsNaturalStarterAt(const CPlayer& player, int position) {
    if (position == POS_DESIGNATED_HITTER) {
        // With ratings 5, 6 and 4 in elements 0, 3 and 5 the sum is 15, just enough for the
        // designated hitter's spot.
        const int batting = player.BattingRatings[0] + player.BattingRatings[3] + player.BattingRatings[5];
        return player.Position == POS_DESIGNATED_HITTER && batting >= 15;
    }
    // In a Replay League the player must also carry the regular flag.
    return player.Position == position && (!IsReplayLeague() || player.IsRegular);
}

CPlayer* FindCandidateForPosition(int position, const CTeam& team) {
    auto available = [&](const CPlayer* player) {
        return player && IsPositionPlayer(*player) && IsNotAtRosterLevel(player->PlayerId, ROSTER_LEVEL_ACTIVE, team);
    };
    const CPlayerArray& list = team.WorkList;
    // Position 0 asks for any available non-pitcher, in WorkList order.
    if (position == 0) {
        for (int i = 0; i < list.GetSize(); ++i) {
            CPlayer* player = list.GetAt(i);
            if (available(player) && (!IsReplayLeague() || player->IsRegular)) return player;
        }
        return nullptr;
    }
    for (int i = 0; i < list.GetSize(); ++i) {
        CPlayer* player = list.GetAt(i);
        if (available(player) && IsNaturalStarterAt(*player, position)) return player;
    }
    // The designated hitter's spot and higher codes get no fielding fallback.
    if (position >= POS_DESIGNATED_HITTER) return nullptr;
    for (int i = 0; i < list.GetSize(); ++i) {
        CPlayer* player = list.GetAt(i);
        if (available(player) && FieldingRangeAt(*player, position) != 0) return player;
    }
    return nullptr;
}

bool SlotsHold(const CTeam& team, CSlotRange range, int playerId) {
    for (int slot = range.First; slot < range.End; ++slot)
        if (team.PlayerSlots[slot] == playerId) return true;
    return false;
}

int CountFilledSlots(const CTeam& team, CSlotRange range) {
    int count = 0;
    for (int slot = range.First; slot < range.End; ++slot)
        if (team.PlayerSlots[slot] != 0) ++count;
    return count;
}

void ClearSlots(CTeam& team, CSlotRange range) {
    for (int slot = range.First; slot < range.End; ++slot) team.PlayerSlots[slot] = 0;
}

bool PutInFirstEmptySlot(CTeam& team, CSlotRange range, int playerId) {
    for (int slot = range.First; slot < range.End; ++slot) {
        if (team.PlayerSlots[slot] == 0) {
            // The slot stores 16 bits, so the id is narrowed to that width.
            team.PlayerSlots[slot] = static_cast<std::uint16_t>(playerId);
            return true;
        }
    }
    // Callers get false when every slot of the range is taken and must leave the player unplaced.
    return false;
}

void RemoveFromSlots(CTeam& team, CSlotRange range, int playerId) {
    // Clears every match, so an id stored twice in the range is removed from both slots.
    for (int slot = range.First; slot < range.End; ++slot)
        if (team.PlayerSlots[slot] == playerId) team.PlayerSlots[slot] = 0;
}

// Id N is element N - 1; id 0, the empty-slot mark, and negative ids give null.
CPlayer* LeaguePlayer(int playerId) { return playerId >= 1 ? g_Players.GetAt(playerId - 1) : nullptr; }
