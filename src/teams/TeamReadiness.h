#pragma once
// What a human-managed team lacks to take the field. The computer keeps its
// own teams whole every day; a human manager's roster is left to him, so
// before his team plays the day's simulation asks here and tells him what
// is missing instead of playing the game short-handed.
#include <string>
#include <vector>

class CTeam;

// The regular active roster: what a team must carry to play, also after
// September 1 raises the limit.
inline constexpr int kPlayingRosterSize = 25;

// What a team without an active pitcher in its next rotation spot lacks.
inline constexpr const char* kNoStartingPitcher = "no starting pitcher";

// The team's shortcomings, one text each ("15 of 25 active players", "no
// starting pitcher"); empty when it can play. Builds the team's player list
// as its active roster.
std::vector<std::string> MissingToPlay(CTeam& team, int rosterLimit);
// The notice of a team that cannot play: "<team> cannot play:", what it
// lacks ("24 of 25 active players, no starting pitcher!") and where its
// manager fixes it (the team menu's page that moves a player up, or the
// one that sets the rotation); empty when it can play. Builds the team's
// player list as its active roster.
std::vector<std::string> CannotPlayLines(CTeam& team, int rosterLimit);
// The rotation's spots (1 to its size) that hold no active pitcher (empty,
// or a starter traded, released or sent down), as one text: "2 and 4";
// empty when every spot is held. A day whose starter's spot it is stops
// with "no starting pitcher". Builds the team's player list as its active
// roster.
std::string EmptyRotationSpots(CTeam& team);
// The notice of such spots: "<team>'s rotation lacks starters:", "no
// pitcher in spots 2 and 4!" and how its manager fills them (the pitching
// staff page's "Generate Auto-Staff"); empty when every spot is held.
std::vector<std::string> EmptyRotationLines(CTeam& team);
// The stored lineups' fielding positions (with the designated hitter where
// the lineup has one) that no active player holds, as one text: "empty
// lineup spots: RHP 2, LHP+DH 1"; empty when every lineup is whole. A game
// out of sight fills such spots itself, so they keep no game from being
// played. Builds the team's player list as its active roster.
std::string EmptyLineupSpots(CTeam& team);
