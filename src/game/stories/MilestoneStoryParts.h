#pragma once
// The pieces of the milestone story shared by its frame and the win
// milestone's body.
#include "game/stories/StoryTemplate.h"

class CGame;
class CPlayer;
class CTeam;

struct SMilestoneStory {
    CGame& Game;
    CPlayer& Player;
    CTeam& Team;
    CTeam& Opponent;
    int Count;  // the career count, this game's included
};

// Headline, lead and the rest of the win milestone (kind 3), after the
// frame's placeholders are set; the frame ends the story.
void WriteWinMilestone(class CGameStory& entry, const SMilestoneStory& story, CPlaceholders& values);

// "The VELK Hall of Fame ..." by a coin: heads the first text.
void AppendHallOfFameLine(const char* heads, const char* tails);
