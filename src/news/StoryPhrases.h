#pragma once
// The words the story writers name players and teams with and turn numbers,
// positions, months and days into. Each returns a new text and changes
// nothing; HandednessWord draws random numbers and the team-number forms
// read the team's record.
#include <string>

class CPlayer;
class CTeam;

// First name, one blank, last name.
std::string GetPlayerFullName(const CPlayer& player);
std::string GetPlayerFirstName(const CPlayer& player);
std::string GetPlayerLastName(const CPlayer& player);

std::string GetTeamName(const CTeam& team);
// The name with "'" added when it ends in a lower-case s, else with "'s"
// (an upper-case S, and an empty name, get "'s").
std::string GetTeamNamePossessive(const CTeam& team);
// The same for the team of that number (its record read from the file).
std::string GetTeamNamePossessiveById(int teamNumber);
// The name of the sub-league the team of that number plays in.
std::string GetTeamLeagueName(int teamNumber);

// "right-hander" for a right-handed thrower (no random number drawn);
// otherwise "left-hander" half of the time, "southpaw" or "lefty" a quarter
// of the time each.
std::string HandednessWord(const CPlayer& player);

// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, ...
std::string OrdinalNumber(int n);
// The league's current weekday, "Monday" .. "Sunday".
std::string TodayWeekdayName();
// "pitcher" .. "rightfielder" for 1 to 9, "designated hitter" for 10,
// "pinch hitter" for 11; empty for any other code (a pinch runner too).
std::string PositionWord(int position);
// "(" season wins "-" season losses ")", as "(12-5)".
std::string WonLostRecordText(const CPlayer& player);
// "January" .. "December"; empty for any other value.
std::string MonthName(int month);
