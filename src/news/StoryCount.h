#pragma once
// The number of stories in the league's story index, "story.dat" (its first
// four bytes); story n is the text file news/story<n>.txt. The rest of the
// store is in news/StoryStore.h.
#include "records/StoryIndex.h"

// 0 when the file is missing or holds less than the count; never below 0,
// above kMaxStoryCount, nor beyond the entries the file holds.
int ReadStoryCount();
// Writes the count, rewriting the index whole (a temporary file renamed over
// it) and creating it when missing. False (and reported) when not written.
bool WriteStoryCount(int count);
