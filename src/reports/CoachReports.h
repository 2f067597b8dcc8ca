#pragma once
// The reports of the coach market, for the coach and scout hiring screen,
// and a team's coaching staff, for the web site. Each rewrites the report file (ReportFile.h) and return false when it
// cannot be written.

// The coaches and scouts without a team who hold an offer: salary, years and
// the offering club ("Offers").
bool WriteCoachOffersReport();
// The coaches and scouts without a team by occupation, with age, experience
// and the skills of their job ("Coaches/Scouts").
bool WriteAvailableCoachesReport();
// The six staff members of a loaded team, role by role, with contract and
// the skills of the role (a role without a member shows its heading alone).
// Rebuilds the team's player list (and staff); leaves g_SortDescending at 1.
class CTeam;
bool WriteCoachingStaffReport(CTeam& team);
