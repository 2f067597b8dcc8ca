// Feeds arbitrary bytes as the story index "story.dat": its count reads
// within its range and never beyond the entries the file holds, the opening
// check judges it without harm, and the next story's entry and count,
// written whole, read back with the rest of the file untouched.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "news/StoryStore.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

VELK_FUZZ_FILE_TARGET("-max_len=256", [](const std::uint8_t* data, std::size_t size) {
    const std::string path = LeaguePath(fname::kStories);
    fuzzleague::WriteFile(path, 0, data, size);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int count = ReadStoryCount();
    if (count < 0 || count > kMaxStoryCount || count != StoryCountOf(input)) std::abort();
    if (static_cast<std::int64_t>(count + 1) * kStoryEntrySize > std::max<std::int64_t>(size, kStoryEntrySize))
        std::abort();
    (void)CheckStoryIndexBytes(input, 30);

    CStoryEntry entry = NewStoryEntry(5, 2);
    if (entry.Number != count + 1) std::abort();
    if (!WriteStoryEntryAndCount(entry)) std::abort();
    if (ReadStoryCount() != entry.Number) std::abort();
    CStoryEntry back;
    back.Read(entry.Number);
    if (std::memcmp(&back, &entry, sizeof entry) != 0) std::abort();
    std::string bytes;
    if (!plat::ReadSmallFile(path, 1 << 16, bytes)) std::abort();
    const std::size_t place = static_cast<std::size_t>(entry.Number * kStoryEntrySize);
    if (bytes.size() != std::max(size, place + sizeof entry)) std::abort();
    // Only the count and the new entry's place changed.
    for (std::size_t i = 4; i < bytes.size(); ++i) {
        if (i >= place && i < place + sizeof entry) continue;
        if (bytes[i] != (i < size ? input[i] : '\0')) std::abort();
    }
})
