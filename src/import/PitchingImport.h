#pragma once
// A player's pitching side from his rows of "pitching.csv": the last-year
// line and its platoon splits, the history, the pitcher flag and a first
// role, the pitching talent of the season and rookie imports, and the
// per-550 rates the games use.
#include <string>

class CPlayer;
struct SDatabaseRows;

// Innings as the file writes them ("100.66": 100 innings and two thirds)
// added to whole innings and thirds, three thirds carried. A text without a
// point or with a short fraction is read as far as it goes.
void AddInnings(const std::string& text, int& innings, int& thirds);

void ImportPitching(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows);
void ImportPitchingWithTalent(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows);
// The role by last year's line: 3 with 15 saves or more, else 1 when his
// starts outnumber his relief games, else 2.
int PitcherRoleOfLine(int games, int gamesStarted, int saves);
// RateImportedBatting, then the pitching rates.
void RateImportedStatistics(CPlayer& player);
void RateImportedPitching(CPlayer& player);
void ApplyPitchingPlatoonSplit(CPlayer& player);
