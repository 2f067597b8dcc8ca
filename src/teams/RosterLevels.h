#pragma once
// The levels of an organisation: the active roster, the three farm levels and
// the disabled list, each a block of CTeam::PlayerSlots, with the tests the
// computer manager uses to place players on them.
#include <string>

#include "records/Team.h"

class CPlayer;

// Roster levels; a smaller non-zero code is a higher level, so moving to a
// smaller code is a promotion.
enum RosterLevelCode : int {
    ROSTER_LEVEL_NONE = 0,
    ROSTER_LEVEL_ACTIVE = 1,
    ROSTER_LEVEL_AAA = 2,
    ROSTER_LEVEL_AA = 3,
    ROSTER_LEVEL_A = 4,
    ROSTER_LEVEL_DL = 5,
};

// Roster positions of the pitchers (by role); other players count at their
// primary position 1..10. Not the lineup codes, where 11 and 12 mean pinch
// hitter and pinch runner.
inline constexpr int POS_SP = 11;
inline constexpr int POS_MR = 12;
inline constexpr int POS_CL = 13;

// The most players the computer puts on each farm level.
inline constexpr int kFarmLevelCapacity = 40;

// The slot block of a level; an empty range for ROSTER_LEVEL_NONE or any
// other code.
CSlotRange RosterLevelSlots(int level);

// "the active roster", "AAA " / "AA " / "A " and the affiliate's name; empty
// for the disabled list and for no level.
std::string GetRosterLevelName(int level, const CTeam& team);
// True when no slot of the level's block holds the id.
bool IsNotAtRosterLevel(int playerId, int level, const CTeam& team);
// POS_SP, POS_MR or POS_CL by pitcher role, else the primary position.
int GetRosterPosition(const CPlayer& player);
// Whether the player's value meets the standard of the level (the active
// roster and A always, AAA and AA by value and role, anything else never).
bool IsPlayerReadyForLevel(int level, const CPlayer& player);
// True when AAA or AA already holds its quota at the player's roster
// position; false for every other level and for positions without a quota.
bool IsLevelFullAtPosition(const CPlayer& player, const CTeam& team, int level);
// From CTeam::WorkList in its current order: the first non-pitcher not on the
// active roster who starts at the position by nature, else (positions below
// 10) the first with a fielding range there. Position 0 takes the first
// remaining non-pitcher (a regular one in a Replay League). Null when none.
CPlayer* FindCandidateForPosition(int position, const CTeam& team);

// Whether a player starts at a position by nature: his primary position (and,
// in a Replay League, the regular flag), or for the designated hitter's spot
// a designated hitter whose average, home-run and walk ratings add up to 15.
bool IsNaturalStarterAt(const CPlayer& player, int position);
// The player's fielding range at position 1..9; 0 anywhere else.
int FieldingRangeAt(const CPlayer& player, int position);

// Slot helpers over one block of CTeam::PlayerSlots.
bool SlotsHold(const CTeam& team, CSlotRange range, int playerId);
int CountFilledSlots(const CTeam& team, CSlotRange range);
void ClearSlots(CTeam& team, CSlotRange range);
// Puts the id into the first empty slot of the range; false when it is full.
bool PutInFirstEmptySlot(CTeam& team, CSlotRange range, int playerId);
// Clears every slot of the range that holds the id.
void RemoveFromSlots(CTeam& team, CSlotRange range, int playerId);

// Player id N of the open league (element N - 1 of g_Players), or null.
CPlayer* LeaguePlayer(int playerId);
