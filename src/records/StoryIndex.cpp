/*
 * Reads and checks story index bytes: an int32 count at offset 0, then 24-byte entries, entry N at
 * offset N × 24. StoryCountOf bounds the stored count by the entries present, and
 * CheckStoryIndexBytes checks size, entry total and sign before using that bound to walk and check
 * each entry.
 */
#include "records/StoryIndex.h"

#include <algorithm>
#include <cstring>

#include "records/ScheduleDay.h"
#include "records/TextJoin.h"

namespace {

std::int64_t EntriesHeld(const std::string& bytes) {
    // Slot 0 is the count header, so 48 bytes hold 1 entry, while 4 bytes or none give -1, which
    // StoryCountOf clamps to 0.
    return static_cast<std::int64_t>(bytes.size()) / kStoryEntrySize - 1;
}

std::int32_t RawCount(const std::string& bytes) {
    std::int32_t count = 0;
    if (bytes.size() >= sizeof count) std::memcpy(&count, bytes.data(), sizeof count);
    return count;
}

std::optional<std::string> CheckEntry(const CStoryEntryRecord& entry, int n, int teamCount) {
    const auto field = [n](const char* name, std::int64_t value) {
        return JoinText("story ", std::to_string(n), ": ", name, " is ", std::to_string(value));
    };
    if (entry.Number != n) return field("its number", entry.Number);
    if (entry.Day < 0 || entry.Day > kLastScheduleDay) return field("its day", entry.Day);
    if (entry.TeamNumber < 0 || entry.TeamNumber > teamCount) return field("its team", entry.TeamNumber);
    return std::nullopt;
}

} // namespace

int StoryCountOf(const std::string& bytes) {
    // A stored count of 5 in 72 bytes gives min(5, 2) = 2.
    const std::int64_t count = std::min<std::int64_t>(RawCount(bytes), EntriesHeld(bytes));
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, kMaxStoryCount));
}

std::optional<std::string> CheckStoryIndexBytes(const std::string& bytes, int teamCount) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size != 0 && size != 4 && size % kStoryEntrySize != 0)
        return JoinText("holds ", std::to_string(size), " bytes, not the count alone nor whole ",
                        std::to_string(kStoryEntrySize), "-byte entries");
    if (EntriesHeld(bytes) > kMaxStoryCount)
        return JoinText("holds ", std::to_string(EntriesHeld(bytes)), " entries, more than ",
                        std::to_string(kMaxStoryCount));
    if (const std::int32_t count = RawCount(bytes); count < 0)
        return JoinText("the story count is ", std::to_string(count));
    // The count never exceeds the entries held, so each read at n × 24 stays inside the bytes.
    for (int n = 1, count = StoryCountOf(bytes); n <= count; ++n) {
        CStoryEntryRecord entry;
        std::memcpy(&entry, bytes.data() + n * kStoryEntrySize, sizeof entry);
        if (auto problem = CheckEntry(entry, n, teamCount)) return problem;
    }
    return std::nullopt;
}
