#pragma once
// The pitching story of a game that has just ended (kind 0: a one- or
// two-hit complete-game shutout, a no-hitter or a perfect game of the
// winning pitcher) and the multi-homer story (kind 1), which shares its
// set-up.
#include <string>

class CGame;
class CPlayer;

constexpr int PITCHING_STORY_FEAT = 0;
constexpr int PITCHING_STORY_MULTI_HOMER = 1;

// Kind 0: player is the pitcher of the feat; the story is written only when
// he is the game's winning pitcher (a no-hitter lost on walks and errors,
// or the second of two feats in one game, gets none). Kind 1: the batter.
void WritePitchingStory(int kind, CGame& game, CPlayer* player);

// "one hit" below 2 hits allowed in the game, else the number and " hits".
std::string HitsAllowedPhrase(const CPlayer& pitcher);
