#pragma once
// The new season's word to each human manager: what his team lacks to take
// the field (the readiness the day's run asks for, and the stored lineups'
// empty spots), told once as the change of year opens the season, so that
// the off-season's signings can fill it before the first run stops on it.
#include <string>
#include <vector>

class CLeague;
class CTeam;

// The notice's three lines for the team: its name, what its roster and
// rotation lack and its lineups' empty spots, and the pages of the team's
// menu (under "Teams") that fill them; empty when the team lacks nothing.
std::vector<std::string> SeasonOpeningLines(CTeam& team, int rosterLimit);
// One notice (ShowNotice3 of the current season view) per human-managed
// team that lacks something.
void TellManagersWhatTheirTeamsLack(const CLeague& league);
