/*
 * Sends each LeagueReport value to the writer that produces it and returns that writer's result. A
 * value outside the enumeration falls through the switch and returns false.
 */
#include "reports/FreeAgentReports.h"
#include "reports/LeagueReportWriters.h"
#include "reports/TeamReportWriters.h"

bool WriteLeagueReport(LeagueReport report) {
    switch (report) {
        case LeagueReport::Batting: return WriteLeagueBattingReport();
        case LeagueReport::Pitching: return WriteLeaguePitchingReport();
        case LeagueReport::Fielding: return WriteLeagueFieldingReport();
        case LeagueReport::Standings: return WriteStandingsReport();
        case LeagueReport::Finances: return WriteLeagueFinancialReport();
        case LeagueReport::PossibleFreeAgents: return WritePossibleFreeAgentsReport();
    }
    return false;
}
