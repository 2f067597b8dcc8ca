#pragma once
// The placeholders the award stories share: the winners' names in the
// headline and, in each paragraph, the winner being written.
#include "game/stories/StoryTemplate.h"

class CPlayer;

// <last 1>, <abbr 1>, <team's 1> of player 1 and team 1; the same with 2
// for the second winner when there are two sub-leagues.
CPlaceholders AwardHeadlineValues(const CPlayer& player1, const CPlayer* player2, int team1, int team2);

// <full>, <first>, <last>, <team's>, <team>, <league>, <position>, <hand>
// (drawn anew at each use) and <as well> (" as well" for the second
// winner). The player must outlive the table.
CPlaceholders AwardWinnerValues(const CPlayer& player, int team, bool secondWinner);
