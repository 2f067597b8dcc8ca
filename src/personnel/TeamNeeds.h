#pragma once
// A team's strength at each need slot, compared with the league's average
// strength there, shows its weaknesses and steers the computer's shopping in
// the free-agent period. Need slots are roster positions: 2 catcher .. 9
// right field, 10 designated hitter, 11 starting pitchers, 12 middle
// relievers (bullpen), 13 closer; 0 and 1 stay 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTeam;

inline constexpr int kNeedSlots = 14;
using TeamNeedTable = std::array<std::int32_t, kNeedSlots>;

// The last computation of each copy, for whichever team it was made: the
// free-agent period's and the free-agent pool's (also spring training's).
extern TeamNeedTable g_FreeAgencyTeamNeeds;
extern TeamNeedTable g_TeamNeeds;

// Rebuilds the team's player list from its whole organisation, leaves it
// sorted by value (highest first) and fills the table: the average of the
// top five starters (0 with fewer than five), of the top five relievers less
// 4, the best closer, the best player at each position.
void ComputeTeamStrengths(CTeam& team, TeamNeedTable& table);
void ComputeFreeAgencyTeamNeeds(CTeam& team);
void ComputeTeamNeeds(CTeam& team);

// Slots 2..9 are weak more than 20 below the league's average, 11..13 more
// than 10 below; the designated hitter and any other slot never.
bool IsWeakAtSlot(int slot, std::int32_t strength, std::int32_t leagueAverage);
// The depth-chart names of the weak slots (2..9, then 11..13) against the
// league's RoleValueAverages; {"NONE!"} when there is none.
std::vector<std::string> TeamWeaknessLines(const TeamNeedTable& table);
