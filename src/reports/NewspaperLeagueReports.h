#pragma once
// The league reports of the newspaper's sections that no other report
// writer provides: every team's season totals (batting, pitching,
// fielding) sub-league by sub-league and division by division in standings
// order, and the division standings. Each rewrites the report file
// (ReportFile.h) and returns false, leaving it as it was, when it cannot be
// written.
bool WriteLeagueBattingReport();
bool WriteLeaguePitchingReport();
bool WriteLeagueFieldingReport();
// The title with the current date and each sub-league's division standings.
bool WriteStandingsReport();
