#pragma once
// Staff changes of the computer-managed teams during the season. The team
// members CTeam::FireStaff, CTeam::HireStaff and CTeam::ManageStaff do the
// work; this is the league-wide weekly pass around them.

// Staff role 1..6 -> the coach job that fills it (minor-league managers for
// the three farm levels); 0 for any other role.
int OccupationForRole(int role);

// The weekly staff pass of a league that is not a replay league: every coach
// without a team into g_CoachPool, CTeam::ManageStaff for every team in a
// random order (each team saved by it), then the pool emptied.
void RunComputerStaffChanges();
