#pragma once
// Who may open or change a protected team.
#include <string>

class CTeam;

// True when the answer is the team's password or the commissioner's. A
// password that is not set matches nothing, so an empty answer never opens
// a team whose password is set.
bool IsTeamPasswordAccepted(const CTeam& team, const std::string& answer);
