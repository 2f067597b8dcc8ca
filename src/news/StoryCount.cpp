/*
 * Reads and writes the story count, the first four bytes of the league's story index, through the
 * record reader and writer at offset 0.
 */
#include "news/StoryCount.h"

#include <algorithm>
#include <cstdint>

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

int ReadStoryCount() {
    std::int32_t count = 0;
    if (!ReadRecordAt(LeaguePath(fname::kStories), 0, &count, sizeof count)) return 0;
    // A stored -3 gives 0, and a value above kMaxStoryCount gives kMaxStoryCount.
    return std::clamp<std::int32_t>(count, 0, kMaxStoryCount);
}

bool WriteStoryCount(int count) {
    const std::int32_t value = count;
    return WriteRecordAt(LeaguePath(fname::kStories), 0, &value, sizeof value);
}
