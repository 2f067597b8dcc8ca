#pragma once
// The number of stories in the league's story index, "story.dat" (its first
// four bytes); story n is the text file news/story<n>.txt.

// 0 when the file is missing; never below 0 nor above kMaxStoryCount (a
// count read from a damaged file names no more files than that).
inline constexpr int kMaxStoryCount = 100000;
int ReadStoryCount();
// Writes the count in place, creating the file when missing.
bool WriteStoryCount(int count);
