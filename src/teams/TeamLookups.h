#pragma once
// Naming a team by its number, and testing whether a player belongs to a
// team's organisation. The name lookups read the team files on every call.
#include <string>

class CTeam;

// The team's name (abbreviation); empty for a number without a record.
std::string GetTeamNameById(int team);
std::string GetTeamAbbreviationById(int team);
// False when the id stands in one of the team's 250 organisation slots,
// true when it does not (the roster, farm and disabled-list blocks are not
// searched).
bool FindPlayerInRoster(const CTeam& team, int playerId);
