#pragma once
// The three ways players come in from the historical database: one player
// into the free-agent pool, every player of a season into a new league, and
// the real rookies of a new year.
#include <string>

class CPlayer;
class IImportView;
struct SCsvRow;
struct SDatabaseRows;

// Asks for the database folder (once a run), a player ID and a year; adds
// that player as a free agent and saves him with the new count. The new
// player's id, 0 when none was added.
int ImportHistoricalPlayer(IImportView& view);
// Every player of the year from the folder of the new-league screen, on the
// league's teams where his team of that year matches one; the league becomes
// a replay league and its season is reset. The number of players added; a
// database without a player of the year is told and leaves the league as
// it was.
int ImportHistoricalSeason(int year, IImportView& view);
// The same from rows already read (LoadDatabaseRows of the year).
int ImportHistoricalSeason(int year, const SDatabaseRows& rows, IImportView& view);
// Asks whether the rookies join their real teams and for the folder, then
// adds every player whose first season is the league year (as minor
// leaguers), saving each. False when it brought none in: it ended before it
// read the database, or the database was refused or holds no rookie of the
// year (told); the draft is then as it was and the caller makes its own
// rookies.
bool ImportHistoricalRookies(IImportView& view);

// The player of a master row as of year y: names, hands, birth date, age (a
// player without a birth year came up at 23 in his first season).
// oneImport: the one-player import, which moves his birth year into the
// league's calendar.
void BuildPlayerFromMaster(const SCsvRow& row, int y, bool oneImport, CPlayer& player);
// The free agent's personality and contract: demand plus 15 %, a minimum
// contract for a young player of little value, the asking contract for some
// stars, then 1 to 4 years.
void SetImportedContract(CPlayer& player);
// Seasons from the import year on are to be played in the new league: the
// history slots of that year and after are cleared.
void CutHistoryAtYear(CPlayer& player, int year);
// The database folder with its path separator, as the entries use it.
std::string DatabaseFolderOf(const std::string& typed);
