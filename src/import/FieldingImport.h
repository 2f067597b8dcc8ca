#pragma once
// A player's fielding from his rows of "fielding.csv" of the import year:
// last year's line at each position, his fielding percentage there, and
// ranges at the positions he played besides his own.
#include <string>

class CPlayer;
struct SDatabaseRows;

// "P" 1, "C" 2, "1B" 3, "2B" 4, "3B" 5, "SS" 6, "LF" 7, "CF" 8, "RF" 9,
// "OF" 8 (outfield only); anything else 0.
int ParsePositionCode(const std::string& text);
// The one-player and season imports: a percentage below .900 counts as .950,
// a position without one gets .975.
void ImportFielding(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows);
// The rookie import, of the league year: the percentage as it is, .930
// where there is none.
void ImportRookieFielding(const std::string& id, CPlayer& player, const SDatabaseRows& rows);
