#pragma once
// The team exchange file: a manager writes his team to
// "EXPIMP/TEAM<n>.EXP" of the league folder (the 3000-byte team block, then
// the 28-byte staff block, the password left out) and reads it back into
// another copy of the same league. The import takes only what a manager
// sets on his team pages (lineups, depth charts, pitching staff,
// tendencies) and only from a file of the same team, with the same
// organisation and the same number of games played, whose every player id
// belongs to that organisation and every number lies in its range.
#include <cstdint>
#include <span>
#include <string>

class CTeam;

constexpr int kTeamExchangeFileSize = 3028;

enum class TeamExchangeResult {
    Done,
    CannotCreate,  // export: the file could not be written
    CannotOpen,    // import: no file
    Invalid,       // import: refused; the team is unchanged
};

std::string TeamExchangePath(int team);
TeamExchangeResult ExportTeam(const CTeam& team);
// Reads the team's file and applies it.
TeamExchangeResult ImportTeam(CTeam& team);
// Applies the bytes of an exchange file to the team, or leaves it untouched.
TeamExchangeResult ApplyTeamExchange(CTeam& team, std::span<const std::uint8_t> bytes);
