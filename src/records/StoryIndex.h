#pragma once
// The layout of the story index "story.dat": the int32 story count at offset
// 0 (the rest of the first 24 bytes unused), then the 24-byte entry of story
// N at offset N x 24. The file is the count alone (4 bytes) until the first
// entry is written. The story store (news/StoryStore.h) reads and writes it.
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int64_t kStoryEntrySize = 24;
// A count read from a file from elsewhere names no more stories than this.
inline constexpr int kMaxStoryCount = 100000;

struct CStoryEntryRecord {
    std::int32_t Day = 0;         // the league's day of the year the story was written
    std::int32_t Number = 0;      // the story number (the entry's place in the index)
    std::int32_t Unused8 = 0;     // always 0
    std::int32_t PlayerId = 0;    // the player the story is about; 0 for none
    std::int32_t TeamNumber = 0;  // his team; 0 for none
    std::int32_t Unused20 = 0;    // always 0
};
static_assert(sizeof(CStoryEntryRecord) == kStoryEntrySize);

// The count of the index whose whole bytes are given, as readers take it:
// 0 when shorter than the count; never below 0, above kMaxStoryCount nor
// beyond the entries the bytes hold.
int StoryCountOf(const std::string& bytes);

// The check of the index a league passes before it is opened: its size
// (empty, the count alone, or whole entries), a count that is not negative,
// and every entry the count names that the file holds (its number is its
// place, its day a day of the year, its team 0 or one of the league's).
// What is wrong, or nothing.
std::optional<std::string> CheckStoryIndexBytes(const std::string& bytes, int teamCount);
