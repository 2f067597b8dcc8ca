#pragma once
// Pieces of the texts that the game statistics write into news, lists and
// the box score.
#include <string>

#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

// Names as the texts show them (ReadNameField: no control character, no link mark).
inline std::string TeamNameOf(const CTeam& team) { return ReadNameField(team.Name); }
inline std::string TeamAbbreviationOf(const CTeam& team) { return ReadNameField(team.Abbreviation); }
inline std::string LastNameOf(const CPlayer& player) { return ReadNameField(player.LastName); }
// The first letter of the first name, ". ", the last name.
inline std::string InitialAndLastName(const CPlayer& player) {
    return ReadNameField(player.FirstName).substr(0, 1) + ". " + LastNameOf(player);
}
// The league's date as month/day/year.
inline std::string LeagueDateText() {
    return std::to_string(g_League.Month) + "/" + std::to_string(g_League.Day) + "/" + std::to_string(g_League.Year);
}
