#pragma once
// The reports of one team. Each rewrites the report file (ReportFile.h) for a
// loaded team and returns false, leaving the file as it was, when the file
// cannot be written. They refill the team's player list; on return it holds
// the organisation as CTeam::BuildRoster leaves it (the pitching report
// leaves it sorted by last name, the salary report by salary; the ratings
// and prospects reports leave the scouting director's view on the players).
class CTeam;

bool WriteTeamBattingReport(CTeam& team);
bool WriteTeamRosterReport(CTeam& team);
bool WriteTeamPitchingReport(CTeam& team);
bool WriteTeamFieldingReport(CTeam& team);
bool WriteTeamRatingsReport(CTeam& team);
bool WriteTopProspectsReport(CTeam& team);
bool WriteMinorLeagueReport(CTeam& team);
bool WriteTeamFinancialReport(CTeam& team);
bool WriteTeamSalaryReport(CTeam& team);

// Every team's finances, this season beside last year's.
bool WriteLeagueFinancialReport();
