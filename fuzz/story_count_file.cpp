// Feeds arbitrary bytes as the story index "story.dat": its count reads
// within its range, and a count written in place reads back with the rest of
// the file untouched.
#include <algorithm>
#include <cstdlib>

#include "FuzzMain.h"
#include "news/StoryCount.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

VELK_FUZZ_FILE_TARGET("-max_len=64", [](const std::uint8_t* data, std::size_t size) {
    const std::string path = LeaguePath(fname::kStories);
    fuzzleague::WriteFile(path, 0, data, size);
    const int count = ReadStoryCount();
    if (count < 0 || count > kMaxStoryCount) std::abort();
    const int next = std::min(count + 1, kMaxStoryCount);
    if (!WriteStoryCount(next)) std::abort();
    if (ReadStoryCount() != next) std::abort();
    std::string bytes;
    if (!plat::ReadSmallFile(path, 1 << 10, bytes) || bytes.size() != std::max<std::size_t>(size, 4)) std::abort();
    if (size > 4 && bytes.compare(4, std::string::npos, reinterpret_cast<const char*>(data) + 4, size - 4) != 0)
        std::abort();
})
