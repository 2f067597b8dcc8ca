#pragma once
// The two searches over every player of the league, free agents first and
// then each team's organisation: by a part of the name, and by a page of
// criteria. Each found player's ScratchTeam holds the team he was found on
// (0 for a free agent), which the result list shows.
#include <cstdint>
#include <string>

#include "records/ItemArray.h"

// Roster position codes 2 C .. 10 DH, 11 SP, 12 MR, 13 CL; 0 and 1 have no
// control and stay on.
constexpr int kSearchPositionFlags = 14;

struct PlayerSearchCriteria {
    std::uint8_t Positions[kSearchPositionFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t MinAge = 18, MaxAge = 45;
    std::int32_t MinSpeed = 1, MinStealing = 1, MinFielding = 0, MinCatcherArm = 0;
    std::int32_t MinSalary = 0, MaxSalary = 10'000'000;
    std::int32_t MinAvg = 0, MaxAvg = 10, MinHr = 0, MaxHr = 20, MinBattingBb = 0, MaxBattingBb = 20;
    std::int32_t MinEra = 0, MaxEra = 10, MinHa = 0, MaxHa = 10, MinPitchingBb = 0, MaxPitchingBb = 10;
    std::int32_t MinK = 0, MaxK = 10;
};

// Whether "first last" in capitals holds the text (already in capitals).
bool PlayerNameMatches(const CPlayer& player, const std::string& upperText);
// Every player whose name holds the text, in any case; nothing for an empty text.
void FindPlayersByName(const std::string& text, CPlayerArray& results);
// Every player who meets the criteria; fielding is tested for team players only.
void FindPlayersByRatings(const PlayerSearchCriteria& criteria, CPlayerArray& results);
// A letter-graded criterion's next value: 1 .. 5, then 0 (anyone).
int StepGradeCriterion(int value);
