#pragma once
// The two ways the screens name a club.
#include <string>

class CTeam;

// "Name Nickname", or the name alone when the club has no nickname.
std::string TeamNameWithNickname(const CTeam& team);
// The nickname, or the name when the club has none.
std::string TeamNicknameOrName(const CTeam& team);
