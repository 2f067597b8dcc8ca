#pragma once
// PROVISIONAL until the news store arrives: the phrase helpers the game
// stories use.
#include <string>

class CPlayer;
class CTeam;

std::string GetPlayerFullName(const CPlayer& player);
std::string GetPlayerFirstName(const CPlayer& player);
std::string GetPlayerLastName(const CPlayer& player);
std::string GetTeamName(const CTeam& team);
std::string GetTeamNamePossessive(const CTeam& team);
std::string GetTeamLeagueName(int teamNumber);
std::string HandednessWord(const CPlayer& player);
std::string OrdinalNumber(int n);
std::string TodayWeekdayName();
std::string PositionWord(int position);
std::string WonLostRecordText(const CPlayer& player);
void AppendStoryText(const std::string& text);
