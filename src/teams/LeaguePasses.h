#pragma once
// League-wide passes of the front office over every team: the computer
// teams' roster management, the league value scale by role and the weekly
// signings and releases. Each loads one team at a time, works on it and
// saves it; a human-managed team is neither changed nor saved.
class CLeague;

// Every computer-managed team rearranges its roster, staff, depth charts and
// lineups (CTeam::AutoManage) and is saved.
void UpdateComputerRosters(CLeague& league);

// RoleValueAverages[2..13]: per team, the best player whose primary position
// is 2..10, the best 5 starters, the best 5 middle relievers and the best
// closer add their values; each entry is the rounded average over the
// players found, 0 for a role no team has a player for.
void ComputeRoleValueAverages(CLeague& league);

// With the financial system and computer transactions on: every computer
// team signs for its needs (in a random direction through the teams), one to
// three randomly drawn teams sign from the whole pool, and every computer
// team releases its surplus.
void RunWeeklySignings(CLeague& league);
