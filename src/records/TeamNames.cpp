/*
 * Builds a club's display name from its fixed Name and Nickname fields: both joined by a space, or
 * one alone when the nickname is empty.
 */
#include "records/TeamNames.h"

#include "records/Team.h"
#include "records/TextHelpers.h"

std::string TeamNameWithNickname(const CTeam& team) {
    std::string name = ReadFixedBuffer(team.Name);
    if (const std::string nickname = ReadFixedBuffer(team.Nickname); !nickname.empty()) name += " " + nickname;
    return name;
}

std::string TeamNicknameOrName(const CTeam& team) {
    const std::string nickname = ReadFixedBuffer(team.Nickname);
    return nickname.empty() ? ReadFixedBuffer(team.Name) : nickname;
}
