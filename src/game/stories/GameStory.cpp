/*
 * Wraps one story entry of the story store. Each method forwards to the store, which writes the
 * headline, the lines and the finished entry.
 */
#include "game/stories/GameStory.h"

#include "news/StoryText.h"

CGameStory::CGameStory(int playerId, int teamNumber) : entry_(NewStoryEntry(playerId, teamNumber)) {}

void CGameStory::Headline(const std::string& text) { entry_.WriteHeadline(text); }

void CGameStory::BlankLine() { entry_.AppendLine(" "); }

void CGameStory::FlushLeftovers() { FlushStoryLines(entry_); }

void CGameStory::Finish() { FinishStory(entry_); }
