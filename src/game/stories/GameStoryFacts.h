#pragma once
// What every story about a single game looks up the same way: the dateline,
// the side a player plays for, his position word, the sides of the score
// and the closing sentences on the score and the winner's record.
#include <string>
#include <string_view>

#include "game/stories/StoryTemplate.h"

class CGame;
class CPlayer;
class CTeam;

// The home team's name in capitals and " - ".
std::string Dateline(const CGame& game);

// The side whose player list holds a player with his id, the away team's
// searched first; -1 when neither does.
int SideOfPlayer(const CGame& game, const CPlayer& player);

// The word of the position he started the game at; a player who came in
// later is named by his primary position.
std::string GamePositionWord(const CPlayer& player);

// The side ahead at the end (-1 on a tie: a finished game has none).
int WinningSideOf(const CGame& game);

// The three closing sentences on the score (<W>-<L>), the winner's runs and
// hits, and its record <wins>-<losses> (row 3).
inline constexpr std::string_view kScoreClosings[] = {
    "The final score of the game was <W>-<L>.",
    "<winner> scored <W><run or runs><winner hits> hits.",
    "<winner> improved it's record to <wins>-<losses>, scoring <W><run or runs><winner hits> hits.",
};
inline constexpr int kRecordClosing = 3;
// Their placeholders, the record read as wins as given and the stored losses.
void SetScoreClosingPlaceholders(CPlaceholders& values, CGame& game, int winningSide, int wins);
