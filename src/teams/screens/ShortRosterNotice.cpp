#include "teams/screens/ShortRosterNotice.h"

#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Input.h"
#include "records/League.h"
#include "records/Team.h"
#include "teams/TeamReadiness.h"

void TellIfTeamCannotPlay(CTeam& team) {
    if (!team.IsHumanControlled) return;
    const std::vector<std::string> lines = CannotPlayLines(team, g_League.RosterLimit);
    const std::vector<std::string> rotation = EmptyRotationLines(team);
    team.BuildRoster();
    if (!lines.empty()) ShowNotice3(lines[0], lines[1], lines[2]);
    // A close at the first notice goes on up without the second.
    if (!rotation.empty() && g_ScreenCommand != CMD_QUIT) ShowNotice3(rotation[0], rotation[1], rotation[2]);
}

void TellIfTeamCannotPlay(int n) {
    CTeam team;
    team.Load(n);
    TellIfTeamCannotPlay(team);
}
