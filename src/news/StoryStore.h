#pragma once
// The newspaper's stories in the league folder: the story index "story.dat"
// (the count in its first four bytes, then one 24-byte entry per story at
// story number x 24) and one text file per story, news/story<N>.txt, whose
// first line is the headline and whose further lines are the body.
//
// The index is always written whole (a temporary file renamed over it), so
// a failed write leaves the old index. Readers take a count beyond the
// entries the file holds as the entries it holds (ReadStoryCount).
//
// Writing a story (see news/StoryText.h for the body):
//   CStoryEntry entry = NewStoryEntry(playerId, teamNumber);
//   entry.WriteHeadline("HEADLINE");
//   AppendStoryText("DATELINE - "); AppendStoryText("...");
//   FinishStory(entry);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "news/StoryCount.h"

// One story's index entry (records/StoryIndex.h), with its file operations.
struct CStoryEntry : CStoryEntryRecord {
    // Writes the entry at place index (1 .. kMaxStoryCount) of the index,
    // creating the file when missing. False (and reported) when not written.
    bool Write(int index) const;
    // Reads entry index; the entry stays as it was when the file is missing
    // or does not hold that whole entry.
    void Read(int index);
    // Creates or empties news/story<Number>.txt and writes the headline as
    // its first line. Nothing happens when the file cannot be opened.
    void WriteHeadline(const std::string& text) const;
    // Appends one line to the story file (creating it when missing).
    void AppendLine(const std::string& text) const;
    // Appends the lines in order, through one open of the file.
    void AppendLines(const std::vector<std::string>& lines) const;
};
static_assert(sizeof(CStoryEntry) == kStoryEntrySize);

// news/story<n>.txt of the open league.
std::string StoryFilePath(int number);

// A new entry for the next story: the day of the league's date (a game's
// from another day's card: that card's day, CLeague::DayOfDate) and the
// number after the newest story.
CStoryEntry NewStoryEntry(int playerId = 0, int teamNumber = 0);

// Writes the entry at its number and makes it the newest story, in one write
// of the index. False (and reported) when the index could not be written.
bool WriteStoryEntryAndCount(const CStoryEntry& entry);

// Told the path of a story file before a story writes it, so that a game
// whose counts may yet be dropped can keep the file as it was and put it
// back (game/GameTraces.h). One watcher at a time; an empty one ends it.
using StoryFileWatcher = std::function<void(const std::string& path)>;
void WatchStoryFiles(StoryFileWatcher watcher);

// The lines of story n's file, the headline first; none when the file is
// missing or empty.
std::vector<std::string> ReadStoryLines(int number);
// The headline of story n (the first line of its file); nothing when the
// file is missing or empty.
std::optional<std::string> ReadStoryHeadline(int number);

// The new season: every story file 1 .. count emptied (they stay, with
// nothing in them), then the count 0; the entries stay in the index and the
// next stories take their numbers from 1 again.
void ClearStoryStore();
