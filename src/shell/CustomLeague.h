#pragma once
// The pieces of a custom league's creation that stand on their own: the
// city names its teams are named after, and the postseason format its
// structure gets.
#include <string>
#include <vector>

struct CLeagueRecord;

// Every city of "cities.dat" in file order (empty lines and "," skipped).
std::vector<std::string> ReadCityNames();
// Index of the next city among the `remaining` names left: half of the
// draws keep to the first 50 names, so the file's order shows through.
int DrawCityIndex(int remaining);
// The first three characters of the city in upper case.
std::string CityAbbreviation(const std::string& city);
// The opening of a new league made from the templates: its name, April 1 of
// the year (day 91, a Thursday), the first game number, the team and
// sub-league counts, 25 players a roster, a career league without finances
// and no all-star day yet.
void SetNewLeagueOpening(CLeagueRecord& league, const std::string& name, int year, int teams, int subLeagues);
// Clears the postseason state and sets the rounds for the structure.
void SetPostseasonFormat(CLeagueRecord& league, int leagueCount, int divisionsPerLeague);
