#pragma once
// A league of one past season from the historical database: the two
// leagues of that year with its clubs, the era of the year, and every
// player of the season on his club.
#include <string>
#include <vector>

#include "shell/NewLeagueFolder.h"

class IImportView;
struct SDatabaseRows;

// Builds the league in the open league folder, which holds the templates
// ("league.dat", "schedule.dat", the parks, "Teams.dat") and no players:
// the league record, the teams, the players of the year from the database
// rows (read from the database folder of the league settings), the coaches.
// The run-time settings of the import (database folder, rating options) are
// kept. The number of players imported.
int BuildHistoricLeague(const std::string& leagueName, int year, const SDatabaseRows& rows, IImportView& view);
// The templates a historic league starts from, in order of copying.
std::vector<TemplateCopy> HistoricTemplates();
