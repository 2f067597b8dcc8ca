/*
 * Lets a team's pages open at once unless the league is an internet league and the team stores a
 * password.
 */
#include "shell/TeamPassword.h"

#include "display/Boxes.h"
#include "records/League.h"
#include "records/Password.h"
#include "records/Team.h"

bool CheckTeamPassword(const CTeam& team) {
    if (!g_League.InternetLeague || team.Password[0] == 0) return true;
    return IsTeamPasswordAccepted(team, AskText("Enter commish password or team password:", "", kPasswordMaxLength));
}
