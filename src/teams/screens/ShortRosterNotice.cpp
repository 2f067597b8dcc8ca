#include "teams/screens/ShortRosterNotice.h"

#include <string>
#include <vector>

#include "display/Boxes.h"
#include "records/League.h"
#include "records/Team.h"
#include "teams/TeamReadiness.h"

void TellIfTeamCannotPlay(CTeam& team) {
    if (!team.IsHumanControlled) return;
    const std::vector<std::string> lines = CannotPlayLines(team, g_League.RosterLimit);
    team.BuildRoster();
    if (!lines.empty()) ShowNotice3(lines[0], lines[1], lines[2]);
}

void TellIfTeamCannotPlay(int n) {
    CTeam team;
    team.Load(n);
    TellIfTeamCannotPlay(team);
}
