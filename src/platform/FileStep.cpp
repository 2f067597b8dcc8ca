#include "platform/FileStep.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/FolderListings.h"
#include "platform/Paths.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeading = "step\n";
constexpr const char* kEnd = "end\n";
constexpr const char* kTempMark = ".tmp-";
// A journal line "remove<TAB>name": the commit removes the file.
constexpr const char* kRemoval = "remove";
// A team file copied within a step: a text file or a picture, at most this.
constexpr auto kLargestCopy = static_cast<std::size_t>(kMaxTextFileSize);
constexpr std::size_t kTempSuffix = 6;  // mkostemp's XXXXXX
constexpr std::size_t kLargestJournal = 64 * 1024;
// Journal lines "patch<TAB>name<TAB>offset<TAB>size": an in-place write whose
// bytes are the next ones of the data file; "data<TAB>size<TAB>checksum"
// once, when there are any.
constexpr const char* kPatch = "patch";
constexpr const char* kData = "data";

FileStep* g_open = nullptr;

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

// A path of the step's folder (resolved) by its name there: "name" for a file
// of the folder, "sub/name" for one of a folder in it.
std::string NameIn(const std::string& base, const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder == base ? NameOf(path) : NameOf(folder) + '/' + NameOf(path);
}

bool IsFolderOf(const std::string& base, const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder == base || FolderOf(folder) == base;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\n") == std::string::npos;
}

// "name", or "sub/name" for a file of a folder in the step's folder.
bool IsStepName(const std::string& name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return IsPlainName(name);
    return IsPlainName(name.substr(0, slash)) && IsPlainName(name.substr(slash + 1));
}

// The folder in base that a journal name's file is in: base itself, or a
// real folder in it (never a link that would lead out of it).
bool IsRealFolderOf(const std::string& base, const std::string& name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return true;
    struct stat st {};
    return ::lstat(Join(base, name.substr(0, slash)).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsTempName(const std::string& name) {
    const std::size_t mark = name.rfind(kTempMark);
    return mark != std::string::npos && mark > 0 && IsTempFileNameOf(name, std::string_view(name).substr(0, mark));
}

bool RenameInFolder(const std::string& from, const std::string& to) {
    FileOperationReached();
    FolderChange change(to);
    const bool renamed = ::rename(from.c_str(), to.c_str()) == 0;
    change.Done(from);
    return renamed;
}

bool RemoveInFolder(const std::string& path) {
    FileOperationReached();
    FolderChange change(path);
    const bool removed = ::unlink(path.c_str()) == 0 || errno == ENOENT;
    change.Done();
    return removed;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) return fields;
        at = tab + 1;
    }
}

// A decimal count, digits only.
bool ParseCount(std::string_view text, std::int64_t& value) {
    if (text.empty() || text.size() > 18) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0;
}

// FNV-1a: the data file's bytes as the journal saw them.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

struct SPatchLine {
    std::string Target;
    std::int64_t Offset = 0;
    std::int64_t Size = 0;
};

struct SJournal {
    std::vector<std::pair<std::string, std::string>> Moves;  // an empty temporary name for a removal
    std::vector<SPatchLine> Patches;
    std::int64_t DataSize = -1;  // -1: no "data" line
    std::string DataChecksum;
};

bool ParsePatch(const std::vector<std::string_view>& fields, SJournal& journal) {
    SPatchLine patch;
    patch.Target = std::string(fields[1]);
    if (!IsStepName(patch.Target) || !ParseCount(fields[2], patch.Offset) || !ParseCount(fields[3], patch.Size) ||
        patch.Size < 1 || patch.Offset > FileStep::kLargestPatchedFile - patch.Size)
        return false;
    journal.Patches.push_back(std::move(patch));
    return true;
}

bool ParseDataLine(const std::vector<std::string_view>& fields, SJournal& journal) {
    if (journal.DataSize >= 0 || !ParseCount(fields[1], journal.DataSize) ||
        journal.DataSize > FileStep::kLargestPatchData || fields[2].size() != 16 ||
        fields[2].find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return false;
    journal.DataChecksum = std::string(fields[2]);
    return true;
}

// A whole journal's lines; false for anything this program does not write.
bool ParseJournal(const std::string& text, SJournal& journal) {
    const std::string heading = kHeading;
    const std::string end = kEnd;
    if (text.size() < heading.size() + end.size() || text.compare(0, heading.size(), heading) != 0 ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    std::size_t at = heading.size();
    const std::size_t stop = text.size() - end.size();
    while (at < stop) {
        const std::size_t lineEnd = text.find('\n', at);
        if (lineEnd == std::string::npos || lineEnd > stop) return false;
        const std::vector<std::string_view> fields = SplitTabs(std::string_view(text).substr(at, lineEnd - at));
        at = lineEnd + 1;
        if (fields.size() == 4 && fields[0] == kPatch) {
            if (!ParsePatch(fields, journal)) return false;
            continue;
        }
        if (fields.size() == 3 && fields[0] == kData) {
            if (!ParseDataLine(fields, journal)) return false;
            continue;
        }
        if (fields.size() != 2) return false;
        std::string temp(fields[0]);
        std::string target(fields[1]);
        if (!IsStepName(target)) return false;
        if (temp == kRemoval) temp.clear();
        else if (!IsTempFileNameOf(temp, target)) return false;
        journal.Moves.emplace_back(std::move(temp), std::move(target));
    }
    // The writes' sizes add up to the data, and data comes only with writes.
    std::int64_t total = 0;
    for (const SPatchLine& patch : journal.Patches) {
        total += patch.Size;
        if (total > FileStep::kLargestPatchData) return false;
    }
    if (journal.Patches.empty() ? journal.DataSize >= 0 : journal.DataSize != total) return false;
    return !journal.Moves.empty() || !journal.Patches.empty();
}

// Writes each (offset, bytes) in place in the file at path (made when
// missing, a regular file only), then flushes it; false when any of it
// failed (errno set).
bool WriteInPlace(const std::string& path, const std::vector<std::pair<std::int64_t, std::string_view>>& writes) {
    FileOperationReached();
    FolderChange change(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    change.Done();
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) errno = EISDIR;
    for (const auto& [offset, bytes] : writes) {
        for (std::size_t at = 0; ok && at < bytes.size();) {
            const ssize_t n = ::pwrite(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(offset + static_cast<std::int64_t>(at)));
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) at += static_cast<std::size_t>(n);
        }
        if (ok) CountBytesWritten(bytes.size());
    }
    if (ok) {
        FileOperationReached();
        ok = ::fsync(fd) == 0;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

// The journal's in-place writes, from its data file, in the order they stand.
// False when one failed, its file's path in failed (errno set).
bool WritePatchesInPlace(const std::string& base, const std::vector<SPatchLine>& patches, std::string_view data,
                         std::string& failed) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < patches.size();) {
        std::vector<std::pair<std::int64_t, std::string_view>> writes;
        const std::string& target = patches[i].Target;
        for (; i < patches.size() && patches[i].Target == target; ++i) {
            const auto size = static_cast<std::size_t>(patches[i].Size);
            writes.emplace_back(patches[i].Offset, data.substr(at, size));
            at += size;
        }
        if (!WriteInPlace(Join(base, target), writes)) {
            failed = Join(base, target);
            return false;
        }
    }
    return true;
}

std::string DataPath(const std::string& journal) { return journal + kStepDataSuffix; }

} // namespace

FileStep::FileStep(std::string folder, std::string journalName)
    : folder_(ResolvePath(folder)), journal_(Join(folder_, journalName)), outer_(g_open) {
    gathering_.emplace();
    // A journal an earlier step could not finish goes first.
    if (FinishFileStep(folder_, journalName) == StepRecovery::Unfinished) failed_ = true;
    g_open = this;
}

FileStep::~FileStep() { Discard(); }

FileStep* FileStep::Taking(const std::string& target) {
    FileStep* step = g_open;
    if (!step || step->closed_) return nullptr;
    return IsFolderOf(step->folder_, target) ? step : nullptr;
}

bool FileStep::AppendToStaged(const std::string& path, std::string_view text) {
    FileStep* step = g_open;
    if (!step || step->closed_) return false;
    const std::string target = ResolvePath(path);
    if (step->StageCopyWith(target, text)) return true;
    for (SStaged& staged : step->staged_) {
        if (staged.Target != target) continue;
        if (!FileWritePermitted()) {
            step->failed_ = true;
            ReportFileError(path, std::strerror(errno));
            return true;
        }
        const int fd = ::open(staged.Temp.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        bool written = fd >= 0;
        for (std::size_t at = 0; written && at < text.size();) {
            const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
            if (n < 0 && errno == EINTR) continue;
            written = n > 0;
            if (written) at += static_cast<std::size_t>(n);
        }
        if (!written) ReportFileError(path, std::strerror(errno));
        if (fd >= 0 && ::close(fd) != 0 && written) {
            written = false;
            ReportFileError(path, std::strerror(errno));
        }
        if (!written) step->failed_ = true;
        staged.Unsynced = true;  // flushed once, by Commit, however many lines it takes
        return true;
    }
    return false;
}

bool FileStep::CopyInStep(const std::string& source, const std::string& target) {
    FileStep* step = Taking(ResolvePath(target));
    if (!step) return false;
    std::string bytes;
    if (!ReadSmallFile(source, kLargestCopy, bytes)) {
        ReportFileError(source, "cannot be read whole");
        step->failed_ = true;
        return true;
    }
    SaveFileAtomically(target, bytes);  // the step takes it; a failure fails the step
    return true;
}

bool FileStep::RemoveInStep(const std::string& path) {
    const std::string target = ResolvePath(path);
    FileStep* step = Taking(target);
    if (!step) return false;
    for (auto staged = step->staged_.begin(); staged != step->staged_.end(); ++staged)
        if (staged->Target == target) {
            RemoveInFolder(staged->Temp);
            step->staged_.erase(staged);
            break;
        }
    step->DropPatches(target);
    if (std::find(step->removals_.begin(), step->removals_.end(), target) == step->removals_.end())
        step->removals_.push_back(target);
    return true;
}

std::int64_t FileStep::SPatched::Size() const {
    const std::int64_t base = std::max<std::int64_t>(BaseSize, 0);
    if (Extents.empty()) return BaseSize;
    const auto& last = *Extents.rbegin();
    return std::max(base, last.first + static_cast<std::int64_t>(last.second.size()));
}

void FileStep::SPatched::Write(std::int64_t offset, const char* data, std::size_t size) {
    const std::int64_t end = offset + static_cast<std::int64_t>(size);
    // The extents this write overlaps become one (touching ones stay apart,
    // so a run of records written one after another is never copied again).
    auto first = Extents.upper_bound(offset);
    if (first != Extents.begin()) {
        const auto before = std::prev(first);
        if (before->first + static_cast<std::int64_t>(before->second.size()) > offset) first = before;
    }
    auto last = first;
    std::int64_t from = offset;
    std::int64_t to = end;
    for (; last != Extents.end() && last->first < end; ++last) {
        from = std::min(from, last->first);
        to = std::max(to, last->first + static_cast<std::int64_t>(last->second.size()));
    }
    std::string merged(static_cast<std::size_t>(to - from), '\0');
    for (auto it = first; it != last; ++it)
        std::memcpy(merged.data() + (it->first - from), it->second.data(), it->second.size());
    std::memcpy(merged.data() + (offset - from), data, size);
    Extents.erase(first, last);
    Extents.emplace(from, std::move(merged));
}

void FileStep::SPatched::Read(std::int64_t offset, char* data, std::size_t size) const {
    const std::int64_t end = std::min(offset + static_cast<std::int64_t>(size), Size());
    if (offset >= end) return;
    const std::int64_t base = std::max<std::int64_t>(BaseSize, 0);
    if (offset < base) {
        RecordReadFile file = RecordReadFile::Open(Target);
        file.ReadAt(offset, data, static_cast<std::size_t>(std::min(end, base) - offset));
    }
    // Between the file's old end and the writes past it: zeros, as a record
    // write past the end leaves.
    if (end > base) {
        const std::int64_t gap = std::max(offset, base);
        std::memset(data + (gap - offset), 0, static_cast<std::size_t>(end - gap));
    }
    for (const auto& [at, bytes] : Extents) {
        const std::int64_t from = std::max(at, offset);
        const std::int64_t to = std::min(at + static_cast<std::int64_t>(bytes.size()), end);
        if (from < to) std::memcpy(data + (from - offset), bytes.data() + (from - at), static_cast<std::size_t>(to - from));
    }
}

FileStep::SPatched* FileStep::PatchedFile(const std::string& target) {
    for (SPatched& patched : patched_)
        if (patched.Target == target) return &patched;
    return nullptr;
}

FileStep::SStaged* FileStep::StagedFile(const std::string& target) {
    for (SStaged& staged : staged_)
        if (staged.Target == target) return &staged;
    return nullptr;
}

void FileStep::DropPatches(const std::string& target) {
    std::erase_if(patched_, [&target](const SPatched& patched) { return patched.Target == target; });
}

FileStep::InStep FileStep::WriteInStep(const std::string& path, std::int64_t offset, const void* data,
                                       std::size_t size) {
    if (!g_open || g_open->closed_) return InStep::NotTaken;
    const std::string target = ResolvePath(path);
    FileStep* step = Taking(target);
    if (!step) return InStep::NotTaken;
    const auto fail = [&](const std::string& reason) {
        ReportFileError(path, reason);
        step->failed_ = true;
        return InStep::Failed;
    };
    if (offset < 0 || static_cast<std::int64_t>(size) > kLargestPatchedFile ||
        offset > kLargestPatchedFile - static_cast<std::int64_t>(size))
        return fail("record position " + std::to_string(offset) + " is out of reason");
    if (!FileWritePermitted()) return fail(std::strerror(errno));
    if (SStaged* staged = step->StagedFile(target)) {
        // Saved whole in the step: the write goes to the saved copy.
        const int fd = ::open(staged->Temp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        bool written = fd >= 0;
        const auto* bytes = static_cast<const char*>(data);
        for (std::size_t at = 0; written && at < size;) {
            const ssize_t n = ::pwrite(fd, bytes + at, size - at, static_cast<off_t>(offset + static_cast<std::int64_t>(at)));
            if (n < 0 && errno == EINTR) continue;
            written = n > 0;
            if (written) at += static_cast<std::size_t>(n);
        }
        const int error = errno;
        if (fd >= 0) ::close(fd);
        staged->Unsynced = true;
        return written ? InStep::Written : fail(std::strerror(error));
    }
    SPatched* patched = step->PatchedFile(target);
    if (!patched) {
        SPatched file;
        file.Target = target;
        struct stat st {};
        const bool removed = std::find(step->removals_.begin(), step->removals_.end(), target) != step->removals_.end();
        if (!removed && ::lstat(target.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) return fail("not a regular file");
            file.BaseSize = st.st_size;
        }
        // Written after its removal: the file is made anew. The removal
        // stays, so the commit (and a finish after a crash) removes the old
        // file before the writes, and none of its bytes outlive the step.
        step->patched_.push_back(std::move(file));
        patched = &step->patched_.back();
    }
    patched->Write(offset, static_cast<const char*>(data), size);
    return InStep::Written;
}

// The reads of a step that holds no saved or written file: the files' own,
// without resolving the path.
bool FileStep::HoldsNothing() { return !g_open || g_open->closed_ || (g_open->staged_.empty() && g_open->patched_.empty()); }

std::optional<bool> FileStep::ReadInStep(const std::string& path, std::int64_t offset, void* data,
                                         std::size_t size) {
    if (HoldsNothing()) return std::nullopt;
    const std::string target = ResolvePath(path);
    FileStep* step = Taking(target);
    if (!step) return std::nullopt;
    if (const SStaged* staged = step->StagedFile(target)) {
        RecordReadFile file = RecordReadFile::Open(staged->Temp);
        if (!file) return false;
        file.ReadAt(offset, data, size);
        return true;
    }
    const SPatched* patched = step->PatchedFile(target);
    if (!patched) return std::nullopt;
    if (offset >= 0) patched->Read(offset, static_cast<char*>(data), size);
    return true;
}

std::optional<std::int64_t> FileStep::SizeInStep(const std::string& path) {
    if (HoldsNothing()) return std::nullopt;
    const std::string target = ResolvePath(path);
    FileStep* step = Taking(target);
    if (!step) return std::nullopt;
    if (const SStaged* staged = step->StagedFile(target)) {
        struct stat st {};
        return ::stat(staged->Temp.c_str(), &st) == 0 ? std::int64_t{st.st_size} : std::int64_t{-1};
    }
    if (const SPatched* patched = step->PatchedFile(target)) return patched->Size();
    return std::nullopt;
}

void FileStep::OverlayStepWrites(const std::string& path, std::string& bytes) {
    if (HoldsNothing()) return;
    const std::string target = ResolvePath(path);
    FileStep* step = Taking(target);
    if (!step) return;
    if (const SStaged* staged = step->StagedFile(target)) {
        std::string saved;
        if (ReadSmallFile(staged->Temp, static_cast<std::size_t>(kLargestPatchedFile), saved)) bytes = std::move(saved);
        return;
    }
    const SPatched* patched = step->PatchedFile(target);
    if (!patched) return;
    const auto size = static_cast<std::size_t>(patched->Size());
    if (bytes.size() < size) bytes.resize(size, '\0');
    for (const auto& [at, extent] : patched->Extents)
        std::memcpy(bytes.data() + at, extent.data(), extent.size());
}

bool FileStep::PatchJournal(std::string& data, std::string& lines) const {
    for (const SPatched& patched : patched_) {
        // A folder put at its name since: refused before anything moves.
        struct stat st {};
        if (::lstat(patched.Target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            ReportFileError(patched.Target, "not a regular file");
            return false;
        }
        const std::string name = NameIn(folder_, patched.Target);
        // Touching extents go as one write.
        for (auto it = patched.Extents.begin(); it != patched.Extents.end();) {
            const std::int64_t offset = it->first;
            std::int64_t end = offset;
            for (; it != patched.Extents.end() && it->first == end; ++it) {
                if (static_cast<std::int64_t>(data.size() + it->second.size()) > kLargestPatchData) {
                    ReportFileError(patched.Target, "the step writes too much of it");
                    return false;
                }
                data += it->second;
                end += static_cast<std::int64_t>(it->second.size());
            }
            lines += std::string(kPatch) + '\t' + name + '\t' + std::to_string(offset) + '\t' +
                     std::to_string(end - offset) + '\n';
        }
    }
    if (!data.empty()) lines += std::string(kData) + '\t' + std::to_string(data.size()) + '\t' + Hex(Checksum(data)) + '\n';
    return true;
}

bool FileStep::SyncAppended() {
    for (SStaged& staged : staged_) {
        if (!staged.Unsynced) continue;
        FileOperationReached();
        const int fd = ::open(staged.Temp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0 && ::close(fd) != 0) synced = false;
        if (!synced) {
            ReportFileError(staged.Target, std::strerror(errno));
            return false;
        }
        staged.Unsynced = false;
    }
    return true;
}

bool FileStep::StageCopyWith(const std::string& target, std::string_view text) {
    if (!IsFolderOf(folder_, target)) return false;
    for (const SStaged& staged : staged_)
        if (staged.Target == target) return false;  // extended in place
    // A log not saved within the step yet: its copy with the text is saved
    // (staged), so that the step puts every line it appends in place at once.
    std::string bytes;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;  // the plain append refuses it
        if (!ReadSmallFile(target, static_cast<std::size_t>(kMaxTextFileSize), bytes)) {
            failed_ = true;
            ReportFileError(target, "cannot be read to append to it");
            return true;
        }
        OverlayStepWrites(target, bytes);
    }
    bytes.append(text);
    SaveFileAtomically(target, bytes);  // a failure fails the step
    return true;
}

void FileStep::Stage(const std::string& temp, const std::string& target) {
    std::erase(removals_, target);  // saved after its removal: the save counts
    DropPatches(target);            // saved whole after record writes: the save counts
    for (SStaged& staged : staged_) {
        if (staged.Target != target) continue;
        RemoveInFolder(staged.Temp);  // saved again within the step: the later save counts
        staged.Temp = temp;
        staged.Unsynced = false;
        return;
    }
    staged_.push_back({temp, target});
}

void FileStep::Close() {
    if (closed_) return;
    closed_ = true;
    g_open = outer_;
}

void FileStep::Discard() {
    Close();
    for (const SStaged& staged : staged_) {
        FolderChange change(staged.Temp);
        ::unlink(staged.Temp.c_str());
        change.Done();
    }
    staged_.clear();
    removals_.clear();
    patched_.clear();
    gathering_.reset();
}

bool FileStep::Commit() {
    const bool committed = CommitStaged();
    gathering_.reset();
    return committed;
}

bool FileStep::CommitStaged() {
    if (closed_) return false;
    Close();  // the journal's own save is not one of the step's
    if (failed_) {
        Discard();
        return false;
    }
    if (staged_.empty() && removals_.empty() && patched_.empty()) return true;
    std::string data;
    std::string patchLines;
    if (!SyncAppended() || !PatchJournal(data, patchLines)) {
        Discard();
        return false;
    }
    std::string text = kHeading;
    for (const SStaged& staged : staged_)
        text += NameIn(folder_, staged.Temp) + '\t' + NameIn(folder_, staged.Target) + '\n';
    for (const std::string& removal : removals_) text += std::string(kRemoval) + '\t' + NameIn(folder_, removal) + '\n';
    text += patchLines;
    text += kEnd;
    // A journal the opening would not read back is never written.
    if (text.size() > kLargestJournal) ReportFileError(journal_, "the step names too many files");
    // The writes' bytes are on the disk before the journal that names them.
    const std::string dataPath = DataPath(journal_);
    if (text.size() > kLargestJournal || (!data.empty() && !SaveFileAtomically(dataPath, data)) ||
        !SaveFileAtomically(journal_, text)) {
        if (!data.empty() && IsRegularFile(dataPath)) RemoveInFolder(dataPath);
        Discard();
        return false;
    }
    SJournal journal;
    ParseJournal(text, journal);  // the writes as FinishFileStep reads them
    // The step is taken: from here on a crash leaves it to FinishFileStep.
    bool ok = true;
    std::set<std::string> folders{folder_};
    for (const SStaged& staged : staged_) {
        folders.insert(FolderOf(staged.Target));
        if (RenameInFolder(staged.Temp, staged.Target)) continue;
        ReportFileError(staged.Target, std::strerror(errno));
        ok = false;
    }
    staged_.clear();
    for (const std::string& removal : std::exchange(removals_, {})) {
        folders.insert(FolderOf(removal));
        if (RemoveInFolder(removal)) continue;
        ReportFileError(removal, std::strerror(errno));
        ok = false;
    }
    patched_.clear();
    if (std::string failed; ok && !WritePatchesInPlace(folder_, journal.Patches, data, failed)) {
        ReportFileError(failed, std::strerror(errno));
        ok = false;
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    if (!ok) return false;  // the journal stays for the next opening to finish
    RemoveInFolder(journal_);  // the files are in place; a journal left is finished again harmlessly
    if (!data.empty()) RemoveInFolder(dataPath);
    SyncFolder(folder_);
    return true;
}

StepRecovery FinishFileStep(const std::string& folder, const std::string& journalName) {
    const std::string base = ResolvePath(folder);
    const std::string journal = Join(base, journalName);
    const std::string dataPath = DataPath(journal);
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) {
        // The data of a step a crash cut short before its journal was whole,
        // or after the journal was removed.
        if (IsRegularFile(dataPath)) RemoveInFolder(dataPath);
        return StepRecovery::NoJournal;
    }
    std::string text;
    SJournal parsed;
    if (!S_ISREG(st.st_mode) || !ReadSmallFile(journal, kLargestJournal, text) || !ParseJournal(text, parsed))
        return StepRecovery::Damaged;
    for (const auto& move : parsed.Moves)
        if (!IsRealFolderOf(base, move.second)) return StepRecovery::Damaged;
    std::string data;
    if (!parsed.Patches.empty()) {
        for (const SPatchLine& patch : parsed.Patches)
            if (!IsRealFolderOf(base, patch.Target)) return StepRecovery::Damaged;
        if (!IsRegularFile(dataPath) || !ReadSmallFile(dataPath, static_cast<std::size_t>(FileStep::kLargestPatchData), data) ||
            static_cast<std::int64_t>(data.size()) != parsed.DataSize || Hex(Checksum(data)) != parsed.DataChecksum)
            return StepRecovery::Damaged;
    }
    std::set<std::string> folders{base};
    // The renames first, then the removals and the in-place writes, as the
    // commit makes them.
    for (const auto& [temp, target] : parsed.Moves) {
        if (temp.empty()) continue;
        const std::string from = Join(base, temp);
        folders.insert(FolderOf(from));
        // A temporary file no longer there was renamed before the crash.
        if (IsRegularFile(from) && !RenameInFolder(from, Join(base, target))) return StepRecovery::Unfinished;
    }
    for (const auto& [temp, target] : parsed.Moves) {
        if (!temp.empty()) continue;
        const std::string path = Join(base, target);
        folders.insert(FolderOf(path));
        // A file no longer there was removed before the crash.
        if (!RemoveInFolder(path)) return StepRecovery::Unfinished;
    }
    // Written again whether or not the crash came before them: the same bytes.
    if (std::string failed; !WritePatchesInPlace(base, parsed.Patches, data, failed)) return StepRecovery::Unfinished;
    for (const SPatchLine& patch : parsed.Patches) folders.insert(FolderOf(Join(base, patch.Target)));
    for (const std::string& folder : folders) SyncFolder(folder);
    if (!RemoveInFolder(journal)) return StepRecovery::Unfinished;
    if (!data.empty()) RemoveInFolder(dataPath);
    SyncFolder(base);
    return StepRecovery::Finished;
}

bool IsTempFileNameOf(std::string_view name, std::string_view target) {
    const std::string_view mark = kTempMark;
    if (name.size() != target.size() + mark.size() + kTempSuffix || !name.starts_with(target) ||
        name.substr(target.size(), mark.size()) != mark)
        return false;
    const std::string_view suffix = name.substr(target.size() + mark.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

namespace {

template <typename IsLeftover>
void RemoveTempFilesWhere(const std::string& folder, IsLeftover isLeftover) {
    const std::string base = ResolvePath(folder);
    std::error_code ec;
    std::vector<std::string> leftovers;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
        if (isLeftover(it->path().filename().string())) leftovers.push_back(it->path().string());
    for (const std::string& path : leftovers)
        if (IsRegularFile(path)) RemoveInFolder(path);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void RemoveLeftoverTempFiles(const std::string& folder) { RemoveTempFilesWhere(folder, IsTempName); }

void RemoveLeftoverTempFilesOf(const std::string& folder, std::initializer_list<std::string_view> names) {
    RemoveLeftoverTempFilesOf(folder, [names](std::string_view target) {
        return std::any_of(names.begin(), names.end(),
                           [target](std::string_view own) { return SameNameIgnoringCase(target, own); });
    });
}

void RemoveLeftoverTempFilesOf(const std::string& folder, const std::function<bool(std::string_view)>& ownName) {
    RemoveTempFilesWhere(folder, [&ownName](const std::string& name) {
        return IsTempName(name) && ownName(std::string_view(name).substr(0, name.rfind(kTempMark)));
    });
}

} // namespace plat
