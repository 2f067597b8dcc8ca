#pragma once
// The password asked before a team's pages open in an internet league.
#include "teams/TeamPasswordRule.h"

class CTeam;

// In an internet league, for a team with a stored password: asks for it.
// True when the pages may open.
bool CheckTeamPassword(const CTeam& team);
