#include "platform/FileStep.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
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

// "<target>.tmp-XXXXXX" as AtomicFile names its temporary files.
bool IsTempNameOf(const std::string& temp, const std::string& target) {
    const std::string stem = target + kTempMark;
    if (temp.size() != stem.size() + kTempSuffix || temp.compare(0, stem.size(), stem) != 0) return false;
    for (std::size_t i = stem.size(); i < temp.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(temp[i]))) return false;
    return true;
}

bool IsTempName(const std::string& name) {
    const std::size_t mark = name.rfind(kTempMark);
    return mark != std::string::npos && mark > 0 && IsTempNameOf(name, name.substr(0, mark));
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

// The (temporary, target) names of a whole journal, an empty temporary name
// for a removal; false for anything else.
bool ParseJournal(const std::string& text, std::vector<std::pair<std::string, std::string>>& moves) {
    const std::string heading = kHeading;
    const std::string end = kEnd;
    if (text.size() < heading.size() + end.size() || text.compare(0, heading.size(), heading) != 0 ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    std::size_t at = heading.size();
    const std::size_t stop = text.size() - end.size();
    while (at < stop) {
        const std::size_t lineEnd = text.find('\n', at);
        const std::size_t tab = text.find('\t', at);
        if (lineEnd == std::string::npos || lineEnd > stop || tab == std::string::npos || tab > lineEnd) return false;
        std::string temp = text.substr(at, tab - at);
        std::string target = text.substr(tab + 1, lineEnd - tab - 1);
        if (!IsStepName(target)) return false;
        if (temp == kRemoval) temp.clear();
        else if (!IsTempNameOf(temp, target)) return false;
        moves.emplace_back(std::move(temp), std::move(target));
        at = lineEnd + 1;
    }
    return !moves.empty();
}

} // namespace

FileStep::FileStep(std::string folder, std::string journalName)
    : folder_(ResolvePath(folder)), journal_(Join(folder_, journalName)), outer_(g_open) {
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
    if (std::find(step->removals_.begin(), step->removals_.end(), target) == step->removals_.end())
        step->removals_.push_back(target);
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
    }
    bytes.append(text);
    SaveFileAtomically(target, bytes);  // a failure fails the step
    return true;
}

void FileStep::Stage(const std::string& temp, const std::string& target) {
    std::erase(removals_, target);  // saved after its removal: the save counts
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
}

bool FileStep::Commit() {
    if (closed_) return false;
    Close();  // the journal's own save is not one of the step's
    if (failed_) {
        Discard();
        return false;
    }
    if (staged_.empty() && removals_.empty()) return true;
    if (!SyncAppended()) {
        Discard();
        return false;
    }
    std::string text = kHeading;
    for (const SStaged& staged : staged_)
        text += NameIn(folder_, staged.Temp) + '\t' + NameIn(folder_, staged.Target) + '\n';
    for (const std::string& removal : removals_) text += std::string(kRemoval) + '\t' + NameIn(folder_, removal) + '\n';
    text += kEnd;
    // A journal the opening would not read back is never written.
    if (text.size() > kLargestJournal) ReportFileError(journal_, "the step names too many files");
    if (text.size() > kLargestJournal || !SaveFileAtomically(journal_, text)) {
        Discard();
        return false;
    }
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
    for (const std::string& folder : folders) SyncFolder(folder);
    if (!ok) return false;  // the journal stays for the next opening to finish
    RemoveInFolder(journal_);  // the files are in place; a journal left is finished again harmlessly
    SyncFolder(folder_);
    return true;
}

StepRecovery FinishFileStep(const std::string& folder, const std::string& journalName) {
    const std::string base = ResolvePath(folder);
    const std::string journal = Join(base, journalName);
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) return StepRecovery::NoJournal;
    std::string text;
    std::vector<std::pair<std::string, std::string>> moves;
    if (!S_ISREG(st.st_mode) || !ReadSmallFile(journal, kLargestJournal, text) || !ParseJournal(text, moves))
        return StepRecovery::Damaged;
    for (const auto& move : moves)
        if (!IsRealFolderOf(base, move.second)) return StepRecovery::Damaged;
    std::set<std::string> folders{base};
    // The renames first, then the removals, as the commit makes them.
    for (const auto& [temp, target] : moves) {
        if (temp.empty()) continue;
        const std::string from = Join(base, temp);
        folders.insert(FolderOf(from));
        // A temporary file no longer there was renamed before the crash.
        if (IsRegularFile(from) && !RenameInFolder(from, Join(base, target))) return StepRecovery::Unfinished;
    }
    for (const auto& [temp, target] : moves) {
        if (!temp.empty()) continue;
        const std::string path = Join(base, target);
        folders.insert(FolderOf(path));
        // A file no longer there was removed before the crash.
        if (!RemoveInFolder(path)) return StepRecovery::Unfinished;
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    if (!RemoveInFolder(journal)) return StepRecovery::Unfinished;
    SyncFolder(base);
    return StepRecovery::Finished;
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
    RemoveTempFilesWhere(folder, [names](const std::string& name) {
        if (!IsTempName(name)) return false;
        const std::string_view target = std::string_view(name).substr(0, name.rfind(kTempMark));
        return std::any_of(names.begin(), names.end(),
                           [target](std::string_view own) { return SameNameIgnoringCase(target, own); });
    });
}

} // namespace plat
