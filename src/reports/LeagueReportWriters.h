#pragma once
// The league-wide reports of the newspaper's league sections and the site:
// each rewrites the report file (ReportFile.h) and returns false, leaving the
// file as it was, when it cannot be written. They leave g_SortDescending at 0.
#include "records/ItemArray.h"

// Every team's season totals, sub-league by sub-league and division by
// division (the last division first), in standings order.
bool WriteLeagueBattingReport();
bool WriteLeaguePitchingReport();
bool WriteLeagueFieldingReport();

// The division standings, the expanded standings and the wild-card table of
// every sub-league, under the league's name and the date.
bool WriteStandingsReport();

// Orders loaded teams by games behind the best of them and sets each one's
// games behind in memory (nothing is saved); the same computation as the
// division standings. Leaves g_SortDescending at 0.
void SortStandings(CTeamList& teams);

// The league reports of the newspaper's league sections, each written by its
// writer: League Batting, League Pitching, League Fielding, League Standings,
// League Finances and Possible Free Agents.
enum class LeagueReport { Batting, Pitching, Fielding, Standings, Finances, PossibleFreeAgents };
bool WriteLeagueReport(LeagueReport report);
