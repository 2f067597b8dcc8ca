#pragma once
// The body of the story being written. Writers pass sentences and fragments
// to AppendStoryText, which breaks them into lines of a little over 50
// characters; FinishStory writes them after the headline and makes the
// story the newest of the store (news/StoryStore.h).
//
// One story at a time: the buffer is shared by every writer, and a writer
// finishes each story it begins before another begins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CStoryEntry;

// A line is closed once it holds more than this many characters and
// another word follows.
inline constexpr std::size_t kStoryLineWidth = 50;

// The closed lines of the story being written, first line first.
extern std::vector<std::string> g_StoryLines;
// The open line that takes the next words; none between stories.
extern std::optional<std::string> g_StoryCurrentLine;

// Appends the blank-separated words of text, each followed by one blank.
// Before each word the open line is closed when it holds more than 50
// characters, so a closed line holds at least 51 and a word longer than a
// line stands alone on its own. The first word is appended even when empty
// (a text that begins with a blank, or an empty text, appends one blank);
// the empty words between two blanks in a row are skipped.
void AppendStoryText(std::string_view text);

// Word n (from 0) of a blank-separated text: the characters before the
// blank that follows it; empty when no blank follows it.
std::string WordAt(std::string_view text, int n);

// Appends the buffered lines (the closed ones, then the open one) to the
// entry's story file and empties the buffer.
void FlushStoryLines(const CStoryEntry& entry);
// Empties the buffer without writing it.
void ClearStoryText();

// Ends the story: the buffered lines go to its file, then its entry and the
// count go to the index. False (reported) when the index could not be
// written; the story then does not count.
bool FinishStory(const CStoryEntry& entry);
