#pragma once
// The program's menu bar g_MenuBar (display/MenuBar.h): File, League and
// Teams. The League menu follows the phase of the league year and the Teams
// menu lists the teams by name; both are fixed when the bar is built.

class CTeam;

// Replaces g_MenuBar. Reads the league and every team; leaves
// g_SortDescending at 0.
void BuildMainMenu();
// Appends the open team's own menu (its pages) to g_MenuBar.
void AddTeamMenu(const CTeam& team);
