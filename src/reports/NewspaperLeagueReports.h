#pragma once
// The league reports of the newspaper's sections: every team's season
// totals (batting, pitching, fielding) sub-league by sub-league and division
// by division in standings order, and the division standings (without the
// expanded standings and the wild-card table). The full league reports of
// the text reports take their place where they stand. Each rewrites the
// report file (ReportFile.h) and returns false, leaving it as it was, when
// it cannot be written.
bool WriteNewsLeagueBattingReport();
bool WriteNewsLeaguePitchingReport();
bool WriteNewsLeagueFieldingReport();
// The title with the current date and each sub-league's division standings.
bool WriteNewsStandingsReport();
