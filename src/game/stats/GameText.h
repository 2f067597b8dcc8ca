#pragma once
// Pieces of the texts that the game statistics write into news, lists and
// the box score.
#include <string>

#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

inline std::string TeamNameOf(const CTeam& team) { return ReadFixedBuffer(team.Name); }
inline std::string TeamAbbreviationOf(const CTeam& team) { return ReadFixedBuffer(team.Abbreviation); }
inline std::string LastNameOf(const CPlayer& player) { return ReadFixedBuffer(player.LastName); }
// The first letter of the first name, ". ", the last name.
inline std::string InitialAndLastName(const CPlayer& player) {
    return ReadFixedBuffer(player.FirstName).substr(0, 1) + ". " + LastNameOf(player);
}
// The league's date as month/day/year.
inline std::string LeagueDateText() {
    return std::to_string(g_League.Month) + "/" + std::to_string(g_League.Day) + "/" + std::to_string(g_League.Year);
}
