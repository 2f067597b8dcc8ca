#pragma once
// The team pages by their team-menu command, for the main loop.
class CTeam;

// Whether the page of the command (2121..2129) is part of the program.
bool IsTeamPageBuilt(int command);
// Builds the page for the team, runs it and deletes it; g_ScreenCommand
// holds the command that ended it. The overview (2120) is run by
// RunTeamOverviewPage.
void RunTeamPageScreen(int command, CTeam& team);
// The overview; the caller has loaded the background and built the menus.
void RunTeamOverviewPage(CTeam& team);
