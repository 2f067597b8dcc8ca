#pragma once
// One newspaper story about a single game, written through the story store
// (news/StoryStore.h): the index entry for the player and his team, the
// headline, and the end that hands the lines of the story text buffer
// (AppendStoryText) to the story file and the entry to the index.
#include <string>

#include "news/StoryStore.h"

class CGameStory {
public:
    // A new entry: today's day of the year and the story count plus one.
    CGameStory(int playerId, int teamNumber);

    // Starts the story file with the headline.
    void Headline(const std::string& text);
    // A line of one blank straight into the file (the pitching and
    // multi-homer stories put it under the headline).
    void BlankLine();
    // Whatever an earlier writer left in the text buffer goes to this
    // story's file first, which the headline then rewrites.
    void FlushLeftovers();
    // The body lines into the file, then the entry and the new count.
    void Finish();

private:
    CStoryEntry entry_;
};
