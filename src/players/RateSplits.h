#pragma once
// From a new player's overall rate lines to his lines against left- and
// right-handed opponents, and the handicaps that scale a new player down to
// an amateur, a temporary farm fill-in or a player who fits his farm level.
#include <functional>

class CPlayer;
class CCoach;

// Split lines from the overall line by the batting hand, with one random
// shift; the batter's pitching lines get fixed weak values.
void SplitBattingRates(CPlayer& player);
// The same by the throwing hand; the pitcher also gets his own weak batting.
void SplitPitchingRates(CPlayer& player);

// A new amateur: batters hit about half as well, pitchers allow half as much
// again. The caller recomputes the display ratings and values.
void ApplyRookieHandicap(CPlayer& player);
// A temporary fill-in of a farm level (1 AAA, 2 AA, 3 A); recomputes the
// display ratings and values itself.
void ApplyFillInLevelHandicap(CPlayer& player, int farmLevel);
// The same handicap alone, without the recomputation; false (and nothing
// changed) for a level outside 1..3.
bool ScaleToFillInLevel(CPlayer& player, int farmLevel);

// Roster levels of the farm system as the roster code numbers them.
inline constexpr int kRosterLevelAAA = 2;
inline constexpr int kRosterLevelAA = 3;
inline constexpr int kRosterLevelA = 4;

// The roster rules that decide how good a farm player must be. By default
// the front office's readiness test (IsPlayerReadyForLevel) and scouting view
// (ApplyScoutingView, only when there is a scout) are used; tests hand in
// their own.
struct FarmLevelRules {
    // True when the player is good enough for roster level 1..4.
    std::function<bool(int rosterLevel, const CPlayer&)> isReadyForLevel;
    // The scout's view of the player's ratings (none: the true ratings).
    std::function<void(CPlayer&, const CCoach*)> applyScoutingView;
};

// Upper bound of each adjustment loop: every round moves the rates by a few
// per cent, so a real player reaches his level long before.
inline constexpr int kFarmFitMaxRounds = 200;

// Scales a new farm player to roster level 2 AAA, 3 AA or 4 A, then, with
// the readiness test, weakens him until he is no longer ready for the level
// above (AA and A) and strengthens him until he is ready for his own.
void FitPlayerToFarmLevel(CPlayer& player, int rosterLevel, const CCoach* scout,
                          const FarmLevelRules& rules = {});
