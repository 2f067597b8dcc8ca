#pragma once
// The computer manager's in-game decisions, below the hook operations that
// the pitch step calls on CGame (MakeComputerTacticChoice, ShouldChangePitcher,
// ChangePitcher, ShouldPinchHit, MakePinchHitter, ShouldPinchRun,
// MakePinchRunner, AnnounceChanges, RepairLineup, MakeDefensiveReplacements
// and the in-game replacements). Each works on the game it is given and,
// where it says so, on game.WorkTeam.
#include <functional>

class CGame;
class CPlayer;

// ---- Tactics ----
void ChoosePitchingTactic(CGame& game);
void ChooseDefensiveAlignment(CGame& game);
void ChooseOffensiveTactic(CGame& game);

// ---- Pitching changes ----
// The decision for the era settings; ShouldChangePitcher clears the preset
// substitute and sets the work team first.
bool ShouldChangePitcherByEra(CGame& game, int side);
// RELIEF_MOPUP .. RELIEF_CLOSER.
int GetNeededReliefRole(CGame& game, int side);
// Mode 2 sorts by value against right-handed batters, 1 against left-handed.
int PickReliever(CGame& game, int role, int mode);
// Fills the work team's work list with the available relievers of a role,
// falling back to lower roles.
void CollectRelievers(CGame& game, int role);
int FindFallbackReliever(CGame& game);
bool IsBatterDueUpRightHanded(const CGame& game);
// Presets a reliever who matches up better with the batter (the team in the
// field becomes the work team).
bool FindMatchupReliever(CGame& game);
bool IsBullpenShort(const CGame& game, int side);
// Presets the first player of the work team's sorted work list whose value
// beats toBeat, then empties the list; false when none does.
bool PresetFirstBetter(CGame& game, double toBeat, const std::function<double(const CPlayer&)>& value);

// ---- Pinch hitters and runners ----
bool ShouldPinchHitByEra(CGame& game, int side);
int PickPinchHitter(CGame& game);
bool FindMatchupPinchHitter(CGame& game);

// ---- Lineup repair (work team: the side in the field) ----
// The first position 2..9 (2..10 with the DH) that no lineup spot holds; 0
// when all are held.
int FindMissingPosition(const CGame& game);
int FindDepthReplacement(CGame& game, int position);
// The spot holding the position, -1 when none does.
int FindSlotOfPosition(const CGame& game, int position);
bool IsDhUnused(const CGame& game);
int FindWeakerFielder(const CGame& game, const CPlayer& player);
int FindDepthBackup(const CGame& game, int position);
