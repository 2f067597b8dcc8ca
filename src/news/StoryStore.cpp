/*
 * Keeps the open league's story index and its story text files. Every change to the index goes
 * through RewriteIndex: the whole file is read, padded to at least the four count bytes, edited in
 * memory and saved atomically. A file that exists but cannot be read whole stops the write. Story
 * text files are opened once for each write, after the watcher has been told their path, and
 * readers split them into lines.
 */
#include "news/StoryStore.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

namespace {

std::string IndexPath() { return LeaguePath(fname::kStories); }

// Entry n sits at n × kStoryEntrySize, so slot 0 holds the count and the largest index ends after
// entry kMaxStoryCount.
constexpr std::size_t kMaxIndexSize = static_cast<std::size_t>(kMaxStoryCount + 1) * kStoryEntrySize;

// The whole index, empty when missing; nothing when it is there but cannot
// be read whole (then it must not be written over).
std::optional<std::string> ReadIndexBytes() {
    const std::string path = IndexPath();
    std::string bytes;
    if (plat::ReadSmallFile(path, kMaxIndexSize, bytes)) return bytes;
    // A missing path counts as an empty index. A path that exists, as a file or as a folder, but
    // failed the read is reported and stops the write.
    if (!plat::FileExists(path) && !plat::FolderExists(path)) return std::string();
    plat::ReportFileError(path, "the story index cannot be read whole");
    return std::nullopt;
}

// Rewrites the index with its bytes changed by edit.
template <typename Edit>
bool RewriteIndex(Edit edit) {
    std::optional<std::string> bytes = ReadIndexBytes();
    if (!bytes) return false;
    // A new or short index is padded with zero bytes so that PutCount can write the four count
    // bytes in place.
    if (bytes->size() < sizeof(std::int32_t)) bytes->resize(sizeof(std::int32_t));
    edit(*bytes);
    return plat::SaveFileAtomically(IndexPath(), *bytes);
}

void PutCount(std::string& bytes, std::int32_t count) { std::memcpy(bytes.data(), &count, sizeof count); }

bool PutEntry(std::string& bytes, const CStoryEntryRecord& entry, int index) {
    if (index < 1 || index > kMaxStoryCount) return false;
    // With 24-byte entries, story 3 lands at offset 72. A shorter file grows with zero bytes up to
    // the entry's end, and a longer one keeps its tail.
    const auto offset = static_cast<std::size_t>(index * kStoryEntrySize);
    bytes.resize(std::max(bytes.size(), offset + sizeof entry));
    std::memcpy(bytes.data() + offset, &entry, sizeof entry);
    return true;
}

bool RefuseIndex(int index) {
    plat::ReportFileError(IndexPath(), "story " + std::to_string(index) + " is outside 1 to " +
                                           std::to_string(kMaxStoryCount));
    return false;
}

StoryFileWatcher& Watcher() {
    static StoryFileWatcher watcher;
    return watcher;
}

void WriteStoryFile(int number, const char* mode, std::span<const std::string> lines) {
    const std::string path = StoryFilePath(number);
    // The watcher is told even when the open below then fails.
    if (Watcher()) Watcher()(path);
    plat::TextFile file = plat::OpenTextFile(path, mode);
    if (!file) return;
    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), file.get());
        std::fputc('\n', file.get());
    }
}

} // namespace

int ReadStoryCount() {
    const std::string path = IndexPath();
    std::string head(sizeof(std::int32_t), '\0');
    if (!ReadRecordAt(path, 0, head.data(), head.size())) return 0;
    const std::int64_t size = RecordFileSize(path);
    // Only the size matters beyond the count: the entries the file holds.
    head.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, kMaxIndexSize)));
    // StoryCountOf sees only this buffer: the real count, then zero bytes up to the file's length.
    return StoryCountOf(head);
}

bool WriteStoryCount(int count) {
    return RewriteIndex([count](std::string& bytes) { PutCount(bytes, count); });
}

bool CStoryEntry::Write(int index) const {
    // Checked before anything is read, so a bad index is reported and the file is left untouched.
    if (index < 1 || index > kMaxStoryCount) return RefuseIndex(index);
    return RewriteIndex([&](std::string& bytes) { PutEntry(bytes, *this, index); });
}

void CStoryEntry::Read(int index) {
    const std::string path = IndexPath();
    const std::int64_t offset = static_cast<std::int64_t>(index) * kStoryEntrySize;
    if (index < 0 || RecordFileSize(path) < offset + kStoryEntrySize) return;
    CStoryEntryRecord entry;
    // Only the record part is assigned, so a failed read changes nothing.
    if (ReadRecordAt(path, offset, &entry, sizeof entry)) static_cast<CStoryEntryRecord&>(*this) = entry;
}

// "wt" truncates the file, so calling it again replaces the headline and drops any body already
// appended.
void CStoryEntry::WriteHeadline(const std::string& text) const { WriteStoryFile(Number, "wt", {&text, 1}); }

void CStoryEntry::AppendLine(const std::string& text) const { WriteStoryFile(Number, "at", {&text, 1}); }

void CStoryEntry::AppendLines(const std::vector<std::string>& lines) const {
    if (!lines.empty()) WriteStoryFile(Number, "at", lines);
}

void WatchStoryFiles(StoryFileWatcher watcher) { Watcher() = std::move(watcher); }

std::string StoryFilePath(int number) {
    return LeagueSubPath(fname::kNewsFolder, "story" + std::to_string(number) + ".txt");
}

CStoryEntry NewStoryEntry(int playerId, int teamNumber) {
    CStoryEntry entry;
    entry.Day = g_League.DayOfDate();
    // The number is read when the entry is made, so two entries made before either is finished get
    // the same number.
    entry.Number = ReadStoryCount() + 1;
    entry.PlayerId = playerId;
    entry.TeamNumber = teamNumber;
    return entry;
}

bool WriteStoryEntryAndCount(const CStoryEntry& entry) {
    if (entry.Number < 1 || entry.Number > kMaxStoryCount) return RefuseIndex(entry.Number);
    return RewriteIndex([&](std::string& bytes) {
        PutEntry(bytes, entry, entry.Number);
        // Entry and count go into one edit of the bytes, so a single atomic save makes the story
        // both present and newest.
        PutCount(bytes, entry.Number);
    });
}

std::vector<std::string> ReadStoryLines(int number) {
    std::vector<std::string> lines;
    std::string bytes;
    if (!plat::ReadSmallFile(StoryFilePath(number), plat::kMaxTextFileSize, bytes)) return lines;
    for (std::size_t start = 0; start < bytes.size();) {
        // The last line needs no line break. A file that ends in one gives no extra empty line,
        // because start then equals the size.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> ReadStoryHeadline(int number) {
    std::vector<std::string> lines = ReadStoryLines(number);
    if (lines.empty()) return std::nullopt;
    return std::move(lines.front());
}

void ClearStoryStore() {
    // The count is read once, before the loop; opening each file with "w" empties it.
    for (int n = 1, count = ReadStoryCount(); n <= count; ++n) plat::OpenTextFile(StoryFilePath(n), "w");
    WriteStoryCount(0);
}
