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
// manager fixes it (the team menu's page that moves a player up, or, when
// the starter alone is lacking, the way that fills the rotation in the
// order it reads: RotationFillingWay); empty when it can play. Builds the
// team's player list as its active roster.
std::vector<std::string> CannotPlayLines(CTeam& team, int rosterLimit);
// The rotation's spots (1 to its size) that hold no active pitcher (empty,
// or a starter traded, released or sent down), in order; none when every
// spot is held. A day whose starter's spot it is stops with "no starting
// pitcher".
std::vector<int> EmptyRotationSpotNumbers(const CTeam& team);
// The same as one text: "2 and 4"; empty when every spot is held.
std::string EmptyRotationSpots(const CTeam& team);
// How a manager fills a rotation of `size` spots when "Generate Auto-Staff"
// fills `fills` of them from the active roster, in the order he reads it:
// the button alone when it fills all; else first the starters it lacks
// moved up on "Transactions" (or "Rotation Size" set to what it fills, when
// the page goes that low), and then the button. The button fills no more
// spots than the active roster has pitchers who can start and never
// changes the rotation's size, and a player moved up afterwards enters no
// spot until it runs again: the other order leaves a spot empty. With
// `room` for fewer players than the starters it lacks (ActiveRosterRoom),
// a move up would be refused: the way sends the others down first ("Send
// a player down and move 2 starters up ...").
std::string RotationFillingWay(int size, int fills, int room);
// The way for the team's rotation as it stands: its size, what Auto-Staff
// fills of it and the room on its active roster.
std::string RotationFillingWay(const CTeam& team);
// The notice of the spots a manager's own step emptied (empty now, not
// among `emptyBefore`, the spots empty before it): "<team>'s rotation lacks
// starters:", "no pitcher in spots 2 and 4!" and the way that fills them
// (RotationFillingWay). Empty when the step emptied no spot.
std::vector<std::string> EmptyRotationLines(const CTeam& team, const std::vector<int>& emptyBefore = {});
// The notices a manager's own step leaves, in the order they are shown: the
// team's "cannot play" notice (CannotPlayLines), then the rotation's
// (EmptyRotationLines). The next game's spot is told once: when the
// rotation's notice names it, "no starting pitcher" is left out of the
// first, which is not shown at all when that was all it said. Builds the
// team's player list as its active roster.
std::vector<std::vector<std::string>> StepNotices(CTeam& team, int rosterLimit, const std::vector<int>& emptyBefore);
// The stored lineups' fielding positions (with the designated hitter where
// the lineup has one) that no active player holds, as one text: "empty
// lineup spots: RHP 2, LHP+DH 1"; empty when every lineup is whole. A game
// out of sight fills such spots itself, so they keep no game from being
// played. Builds the team's player list as its active roster.
std::string EmptyLineupSpots(CTeam& team);
