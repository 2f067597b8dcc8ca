#include "platform/Files.h"

#include <algorithm>
#include <optional>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/FolderListings.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

std::vector<std::string> ListEntries(const std::string& folder, const std::string& pattern,
                                     bool wantFolders) {
    std::vector<std::string> names;
    std::error_code ec;
    const std::string dir = ResolvePath(folder.empty() ? "." : folder);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        if (typeError || isFolder != wantFolders) continue;
        std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

FileActivity g_FileActivity;
FileOpenTap g_FileOpenTap;

// Every open of a record or text file is counted (and shown to the tap).
std::FILE* Counted(std::FILE* f, const std::string& path, bool forWriting) {
    if (!f) return f;
    ++g_FileActivity.Opens;
    if (g_FileOpenTap) g_FileOpenTap(path, forWriting);
    return f;
}

// Opens for writing without following a symbolic link at the last component,
// so that a link planted in a league folder cannot send writes elsewhere, and
// without waiting (O_NONBLOCK): a FIFO opened to write would wait for a
// reader. Only a regular file is kept open, blocking again: the descriptor,
// or -1 (closed).
int KeptIfRegular(int fd, struct stat& info) {
    if (fd < 0) return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Every open for writing goes through here.
int OpenForWritingNow(const std::string& path, int flags) {
    return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
}

int OpenExistingNoFollow(const std::string& path, int flags) { return OpenForWritingNow(path, flags & ~O_CREAT); }

int OpenNoFollowUncounted(const std::string& path, int flags, struct stat& info) {
    int fd = -1;
    if (flags & O_CREAT) {
        // Opening a file that is there changes no folder entry (the logs are
        // appended to many times a day): only a missing one is made under
        // the watch of the folder's kept listing.
        fd = OpenExistingNoFollow(path, flags);
        if (fd < 0 && errno == ENOENT) {
            FolderChange change(path);
            fd = OpenForWritingNow(path, flags);
            change.Done();
        }
    } else {
        fd = OpenForWritingNow(path, flags);
    }
    return KeptIfRegular(fd, info);
}

// Opens for reading only a regular file (a FIFO or a device would block or
// never end) of at most maxSize bytes: the descriptor, or -1. openFailed
// tells a failed open from a file opened and refused.
int OpenRegularFdForRead(const std::string& path, std::int64_t maxSize, bool* openFailed = nullptr) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (openFailed) *openFailed = fd < 0;
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        ::close(fd);
        return -1;
    }
    // O_NONBLOCK is the only status flag of the open: clearing them all
    // clears it in one call.
    ::fcntl(fd, F_SETFL, 0);
    return fd;
}

// The folder and the last component of a path whose folder ResolvePath looks
// at alone when the path itself is missing; false for any other path.
bool SplitLastComponent(const fs::path& given, std::string& folder, std::string& last) {
    const fs::path name = given.filename();
    if (name.empty() || name == "." || name == ".." || !given.has_parent_path() ||
        given.parent_path() == given.root_path())
        return false;
    fs::path joined;
    for (const auto& part : given.parent_path()) joined /= part;
    folder = joined.string();
    last = name.string();
    return true;
}

// ResolvePath once the path as given is known not to be there.
std::string ResolveMissingPath(const std::string& path) {
    const fs::path given(path);
    std::error_code ec;
    std::string folder, last;
    // A new file in a folder named exactly (a box score, a game log): one
    // look at the folder instead of one at every component of its path.
    if (SplitLastComponent(given, folder, last) && fs::exists(given.parent_path(), ec)) {
        const std::string onDisk = FindEntryNoCase(folder, last);
        return (fs::path(folder) / (onDisk.empty() ? last : onDisk)).string();
    }
    fs::path result = given.is_absolute() ? given.root_path() : fs::path();
    bool matching = true;  // stop searching once a component is missing
    for (const auto& part : given.relative_path()) {
        const std::string name = part.string();
        fs::path exact = result / part;
        if (!matching || name == "." || name == ".." || fs::exists(exact, ec)) {
            result = exact;
            continue;
        }
        const std::string onDisk = FindEntryNoCase(result.empty() ? std::string(".") : result.string(), name);
        if (!onDisk.empty()) {
            result /= onDisk;
        } else {
            result = exact;
            matching = false;
        }
    }
    return result.string();
}

// The kept listing's guess whether the file a path names is still to be
// made; the path is split at its last "/" only, as a guess may be.
bool ProbablyMissingFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash != std::string::npos && slash > 0 &&
           ProbablyMissing(path.substr(0, slash), path.substr(slash + 1));
}

// Opening for writing costs the fewest system calls the usual cases allow,
// with the very outcome of ResolvePath followed by OpenNoFollowUncounted:
// - a file that is there as named (a news log appended to) is opened at once:
//   ResolvePath keeps a path that exists;
// - a file that is missing (a new box score) is made after one look at its
//   folder, and no open that must fail is tried when the folder's kept
//   listing says no spelling of the name is there;
// - anything else (an error, a folder of another spelling) takes the general
//   way from the start.
// The resolved path is left in resolved, the file's status in info.
int OpenForWritingUncounted(const std::string& path, int flags, std::string& resolved, struct stat& info) {
    const auto general = [&] {
        resolved = ResolvePath(path);
        return OpenNoFollowUncounted(resolved, flags, info);
    };
    if (path.empty()) return general();
    const bool mayCreate = (flags & O_CREAT) != 0;
    bool triedAsNamed = false;
    int fd = -1;
    // Opens the path as named: true when that settles the open (fd is the
    // file, or what the general way gives after an error other than a
    // missing file), false when the path as named is missing.
    const auto settledAsNamed = [&] {
        triedAsNamed = true;
        fd = mayCreate ? OpenExistingNoFollow(path, flags) : OpenForWritingNow(path, flags);
        if (fd >= 0) {
            resolved = path;
            fd = KeptIfRegular(fd, info);
            return true;
        }
        if (errno == ENOENT) return false;
        fd = general();
        return true;
    };
    if (!(mayCreate && ProbablyMissingFile(path)) && settledAsNamed()) return fd;
    // The path as named is missing (or, by the kept listing, most likely so).
    std::string folder, last;
    if (!mayCreate || !SplitLastComponent(fs::path(path), folder, last)) return general();
    const std::optional<std::string> onDisk = LookUpEntryNoCase(folder, last);
    if (!onDisk) return general();  // no such folder as named
    if (!onDisk->empty()) {
        // Some spelling is there: as named first, as ResolvePath would.
        if (!triedAsNamed && settledAsNamed()) return fd;
        resolved = (fs::path(folder) / *onDisk).string();
        return OpenNoFollowUncounted(resolved, flags, info);
    }
    // No spelling of the name in a listing just looked at: an open without
    // O_CREAT would fail, so the file is made at once.
    resolved = (fs::path(folder) / last).string();
    FolderChange change(resolved, FolderChange::SJustLookedUp{});
    fd = OpenForWritingNow(resolved, flags);
    if (fd >= 0)
        change.DoneEntryThere();
    else
        change.Done();
    return KeptIfRegular(fd, info);
}

std::FILE* OpenNoFollow(const std::string& path, int flags, const char* mode) {
    std::string resolved;
    struct stat info {};
    const int fd = OpenForWritingUncounted(path, flags, resolved, info);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) ::close(fd);
    return Counted(f, resolved, true);
}

// Reading opens the path as named first, as ResolvePath keeps a path that
// exists; only a missing one is looked for in another spelling, and not
// opened again when it has none. The descriptor, or -1.
int OpenFdForReadingUncounted(const std::string& path, std::int64_t maxSize, std::string& resolved) {
    if (!path.empty()) {
        bool openFailed = false;
        const int fd = OpenRegularFdForRead(path, maxSize, &openFailed);
        if (!openFailed) {
            resolved = path;
            return fd;
        }
        if (errno == ENOENT) {
            resolved = ResolveMissingPath(path);
            return resolved == path ? -1 : OpenRegularFdForRead(resolved, maxSize);
        }
    }
    resolved = ResolvePath(path);
    return OpenRegularFdForRead(resolved, maxSize);
}

std::FILE* OpenForReadingUncounted(const std::string& path, std::int64_t maxSize, const char* mode,
                                   std::string& resolved) {
    const int fd = OpenFdForReadingUncounted(path, maxSize, resolved);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) ::close(fd);
    return f;
}

} // namespace

FileActivity& FileActivityCounters() { return g_FileActivity; }
void CountFileOpen(const std::string& path, bool forWriting) {
    ++g_FileActivity.Opens;
    if (g_FileOpenTap) g_FileOpenTap(path, forWriting);
}
void CountBytesWritten(std::size_t size) { g_FileActivity.BytesWritten += static_cast<long long>(size); }
void SetFileOpenTap(FileOpenTap tap) { g_FileOpenTap = std::move(tap); }

RecordFile::RecordFile(RecordFile&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        file_ = other.file_;
        other.file_ = nullptr;
    }
    return *this;
}

RecordFile::~RecordFile() { Close(); }

RecordFile RecordFile::OpenForRead(const std::string& path) {
    std::string resolved;
    return RecordFile(Counted(OpenForReadingUncounted(path, INT64_MAX, "rb", resolved), path, false));
}

RecordReadFile::RecordReadFile(RecordReadFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

RecordReadFile& RecordReadFile::operator=(RecordReadFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RecordReadFile::~RecordReadFile() {
    if (fd_ >= 0) ::close(fd_);
}

RecordReadFile RecordReadFile::Open(const std::string& path) {
    std::string resolved;
    RecordReadFile file;
    file.fd_ = OpenFdForReadingUncounted(path, INT64_MAX, resolved);
    if (file.fd_ >= 0) CountFileOpen(path, false);
    return file;
}

std::size_t RecordReadFile::ReadAt(std::int64_t offset, void* data, std::size_t size) {
    if (fd_ < 0 || offset < 0) return 0;
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd_, bytes + done, size - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return done;
}

RecordFile RecordFile::OpenForUpdate(const std::string& path) {
    return RecordFile(OpenNoFollow(path, O_RDWR | O_CREAT, "r+b"));
}

RecordFile RecordFile::OpenTruncated(const std::string& path) {
    return RecordFile(OpenNoFollow(path, O_RDWR | O_CREAT | O_TRUNC, "w+b"));
}

bool RecordFile::Seek(std::int64_t offset) {
    return file_ && offset >= 0 && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

std::size_t RecordFile::Read(void* data, std::size_t size) {
    if (!file_ || size == 0) return 0;
    return std::fread(data, 1, size, file_);
}

bool RecordFile::Write(const void* data, std::size_t size) {
    if (!file_ || !FileWritePermitted()) return false;
    // A read followed by a write needs a positioning call in between.
    std::fseek(file_, 0, SEEK_CUR);
    g_FileActivity.BytesWritten += static_cast<long long>(size);
    return std::fwrite(data, 1, size, file_) == size && std::fflush(file_) == 0;
}

std::int64_t RecordFile::Size() {
    if (!file_) return 0;
    const long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    const long size = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return size < 0 ? 0 : size;
}

void RecordFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

TextFile OpenTextFile(const std::string& path, const char* mode) {
    std::string m;
    for (const char* p = mode; *p; ++p)
        if (*p != 't' && *p != 'b') m += *p;
    if (m.empty() || m == "r") {
        std::string resolved;
        std::FILE* f = OpenForReadingUncounted(path, kMaxTextFileSize, "r", resolved);
        return TextFile(Counted(f, resolved, false));
    }
    const bool update = m.find('+') != std::string::npos;
    int flags = update ? O_RDWR : O_WRONLY;
    if (m[0] == 'w') flags |= O_CREAT | O_TRUNC;
    if (m[0] == 'a') flags |= O_CREAT | O_APPEND;
    if (m[0] == 'r') flags = O_RDWR;
    return TextFile(OpenNoFollow(path, flags, m.c_str()));
}

TextFile CreateTextFileAnew(const std::string& path, const char* mode) {
    struct stat info {};
    if (!FileWritePermitted() || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return OpenTextFile(path, mode);
    // The file is there as named: removed and made again under one watch of
    // the folder's kept listing. Anything made there in between (O_EXCL
    // refuses it, a link included) takes the usual way.
    const bool update = std::string_view(mode).find('+') != std::string_view::npos;
    FolderChange change(path);
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), (update ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        change.Done();
        return OpenTextFile(path, mode);
    }
    change.DoneEntryThere();
    std::FILE* f = ::fdopen(fd, update ? "w+" : "w");
    if (!f) ::close(fd);
    return TextFile(Counted(f, path, true));
}

namespace {

// A log file kept open for appending, and what it was when opened: the file
// the path names is still this one while these agree.
struct SHeldAppend {
    int Fd = -1;
    dev_t Device = 0;
    ino_t Inode = 0;
    mode_t Mode = 0;
    uid_t Owner = 0;
    gid_t Group = 0;

    bool SameFile(const struct stat& now) const {
        return now.st_dev == Device && now.st_ino == Inode && now.st_mode == Mode && now.st_uid == Owner &&
               now.st_gid == Group;
    }
};

// More are closed all together (each holds a descriptor).
constexpr std::size_t kHeldAppendLimit = 256;
std::unordered_map<std::string, SHeldAppend> g_HeldAppends;

bool WriteWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool AppendToTextFile(const std::string& path, std::string_view text) {
    if (FileStep::AppendToStaged(path, text)) return true;
    const auto held = g_HeldAppends.find(path);
    if (held != g_HeldAppends.end()) {
        // The path still names the file held, a regular file with the same
        // rights (a link is seen as itself): opening it would give this file.
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && held->second.SameFile(now)) {
            CountFileOpen(path, true);  // stands for the open it saves
            WriteWhole(held->second.Fd, text);
            return true;
        }
        ::close(held->second.Fd);
        g_HeldAppends.erase(held);
    }
    std::string resolved;
    struct stat info {};
    const int fd = OpenForWritingUncounted(path, O_WRONLY | O_CREAT | O_APPEND, resolved, info);
    if (fd < 0) return false;
    CountFileOpen(resolved, true);
    WriteWhole(fd, text);
    // Only a file the path names exactly is held: its next append looks at
    // just that path.
    if (resolved != path) {
        ::close(fd);
        return true;
    }
    if (g_HeldAppends.size() >= kHeldAppendLimit) CloseHeldAppends();
    g_HeldAppends[path] = SHeldAppend{fd, info.st_dev, info.st_ino, info.st_mode, info.st_uid, info.st_gid};
    return true;
}

void CloseHeldAppends() {
    for (const auto& [path, held] : g_HeldAppends) ::close(held.Fd);
    g_HeldAppends.clear();
}

std::int64_t RegularFileSize(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::lstat(ResolvePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return info.st_size;
}

bool ReadSmallFile(const std::string& path, std::size_t maxSize, std::string& bytes) {
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::uint64_t>(info.st_size) <= maxSize;
    std::string read;
    if (ok) {
        read.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (ok && done < read.size()) {
            const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the file shrank: keep what was there
            done += static_cast<std::size_t>(n);
        }
        read.resize(done);
    }
    ::close(fd);
    if (ok) bytes = std::move(read);
    return ok;
}

std::string ResolvePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    return ResolveMissingPath(path);
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(ResolvePath(path), ec);
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const std::string resolved = ResolvePath(path);
    std::error_code ec;
    if (fs::is_directory(resolved, ec)) return false;
    // Without blocking: opening a FIFO to read waits for a writer.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool CreateFolder(const std::string& path) {
    if (path.empty() || fs::exists(ResolvePath(path))) return false;
    std::error_code ec;
    FolderChange change(path);
    const bool made = fs::create_directory(path, ec) && !ec;
    change.Done();
    return made;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    const std::string source = ResolvePath(from);
    if (!fs::is_regular_file(source, ec)) return false;
    const std::string target = ResolvePath(to);
    FolderChange change(target);
    const bool copied = fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) && !ec;
    change.Done();
    return copied;
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    const std::string target = ResolvePath(path);
    FolderChange change(target);
    const bool removed = fs::remove(target, ec);
    change.Done();
    return removed;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
    return ListEntries(folder, pattern, false);
}

std::vector<std::string> ListFolders(const std::string& folder, const std::string& pattern) {
    return ListEntries(folder, pattern, true);
}

std::string CurrentFolder() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

bool SetCurrentFolder(const std::string& path) {
    std::error_code ec;
    fs::current_path(ResolvePath(path), ec);
    return !ec;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with backtracking on the last "*".
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

} // namespace plat
