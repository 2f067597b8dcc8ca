/*
 * Tells the manager of a human-run team, right after his step, each notice StepNotices finds, one
 * box at a time; the overloads taking a number load the saved team first.
 */
#include "teams/screens/ShortRosterNotice.h"

#include <string>

#include "display/Boxes.h"
#include "display/Input.h"
#include "records/League.h"
#include "records/Team.h"
#include "teams/TeamReadiness.h"

std::vector<int> RotationSpotsEmptyBefore(int n) {
    CTeam team;
    team.Load(n);
    return EmptyRotationSpotNumbers(team);
}

void TellIfTeamCannotPlay(CTeam& team, const std::vector<int>& emptyBefore) {
    // Computer-managed teams get no notices.
    if (!team.IsHumanControlled) return;
    const std::vector<std::vector<std::string>> notices = StepNotices(team, g_League.RosterLimit, emptyBefore);
    team.BuildRoster();
    for (const std::vector<std::string>& lines : notices) {
        // A close at a notice goes on up without the next.
        if (g_ScreenCommand == CMD_QUIT) return;
        ShowNotice3(lines[0], lines[1], lines[2]);
    }
}

void TellIfTeamCannotPlay(int n, const std::vector<int>& emptyBefore) {
    CTeam team;
    team.Load(n);
    TellIfTeamCannotPlay(team, emptyBefore);
}
