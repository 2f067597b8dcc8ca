#pragma once
// File access for the rest of the program: binary record files, text files
// and folder operations. Paths are plain "/"-separated byte strings; every
// open resolves each path component case-insensitively, because league
// folders written on other machines spell names in mixed case.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A binary file opened for record access. Closing happens in the destructor.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(RecordFile&&) noexcept;
    RecordFile& operator=(RecordFile&&) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Opens an existing regular file for reading only (not a FIFO, a device
    // or a folder).
    static RecordFile OpenForRead(const std::string& path);
    // Opens for reading and writing without truncating; creates it when missing.
    // Neither this nor OpenTruncated opens anything but a regular file, nor
    // follows a symbolic link at the last component.
    static RecordFile OpenForUpdate(const std::string& path);
    // Opens for writing, truncating to empty. Whole-file saves use
    // plat::AtomicFile instead, which cannot leave a torn file.
    static RecordFile OpenTruncated(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    explicit operator bool() const { return IsOpen(); }

    bool Seek(std::int64_t offset);
    // Reads up to size bytes; returns the count read. Bytes past a short read
    // are left as they were.
    std::size_t Read(void* data, std::size_t size);
    // Writes and flushes; false on any failure (FileErrors.h can make it fail).
    bool Write(const void* data, std::size_t size);
    std::int64_t Size();
    void Close();

private:
    explicit RecordFile(std::FILE* file) : file_(file) {}
    std::FILE* file_ = nullptr;
};

// A regular file opened for reading records only, found and checked as
// RecordFile::OpenForRead does; each read is one positioned read of the
// bytes asked for (no stream buffer filled, no seek), as a day reads single
// records of many files.
class RecordReadFile {
public:
    RecordReadFile() = default;
    RecordReadFile(RecordReadFile&&) noexcept;
    RecordReadFile& operator=(RecordReadFile&&) noexcept;
    RecordReadFile(const RecordReadFile&) = delete;
    RecordReadFile& operator=(const RecordReadFile&) = delete;
    ~RecordReadFile();

    static RecordReadFile Open(const std::string& path);
    explicit operator bool() const { return fd_ >= 0; }
    // Reads up to size bytes at offset; returns the count read (none at a
    // negative offset). Bytes past a short read are left as they were.
    std::size_t ReadAt(std::int64_t offset, void* data, std::size_t size);

private:
    int fd_ = -1;
};

struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using TextFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a text file with a C stream mode ("r", "rt", "w+t", "at", ...). The
// "t" of the modes is accepted and ignored: lines end in "\n". Writing modes
// open only regular files and never follow a symbolic link at the last
// component. Reading opens only a regular file of at most kMaxTextFileSize
// bytes, so a FIFO, a device or an endless file cannot block the program.
inline constexpr std::int64_t kMaxTextFileSize = 64 * 1024 * 1024;
TextFile OpenTextFile(const std::string& path, const char* mode);
// Opens a text file to be written whole ("w" or "w+", as OpenTextFile): a
// regular file already there under that name is removed and made anew
// instead of truncated. ext4 writes a file truncated to nothing back to disk
// as soon as it is closed (its guard for files rewritten in place), a disk
// write per box score; a new file waits for the usual writeback. A link at
// the name is left alone and refused as by OpenTextFile.
TextFile CreateTextFileAnew(const std::string& path, const char* mode);

// Appends text to a text file as OpenTextFile(path, "a") and one write of
// the text would; false when the file cannot be opened so (a failed write is
// not told, as with such a stream closed unchecked). The news logs take
// thousands of items a season, so the file stays open between appends: each
// text is written through at once (the file on disk is always whole, and a
// stop or crash loses nothing a closed stream would keep), and each append
// first looks at the path (lstat): a file removed, renamed, replaced, made a
// link or given other rights since is opened anew. Each append counts as an
// open for writing (FileActivityCounters, the open tap).
bool AppendToTextFile(const std::string& path, std::string_view text);
// Closes the files kept open by AppendToTextFile (their contents are on disk
// already): when a folder tree is removed, and for tests.
void CloseHeldAppends();

// Size of a regular file that is not a symbolic link; -1 for anything else
// (missing, a folder, a link, a FIFO, a device).
std::int64_t RegularFileSize(const std::string& path);
// Reads a regular file whole when it holds at most maxSize bytes. False for a
// missing file, anything that is not a regular file (a FIFO would block) and
// a bigger file; bytes is left alone then.
bool ReadSmallFile(const std::string& path, std::size_t maxSize, std::string& bytes);

// Opens of record and text files since start-up, and the bytes written
// through record files: what the benchmarks report.
struct FileActivity {
    long long Opens = 0;
    long long BytesWritten = 0;
};
FileActivity& FileActivityCounters();
// Sees every successful open of a record or text file (resolved path, and
// whether it may write); for tests that count the writes of one file.
using FileOpenTap = std::function<void(const std::string& path, bool forWriting)>;
void SetFileOpenTap(FileOpenTap tap);
// For the other openers of the platform layer (the atomic writer).
void CountFileOpen(const std::string& path, bool forWriting);
void CountBytesWritten(std::size_t size);

// Finds the existing file or folder that path names, matching each component
// without regard to letter case. Components that do not exist are kept as
// given, so the result can also name a file about to be created.
std::string ResolvePath(const std::string& path);

bool FolderExists(const std::string& path);
// Something that is not a folder is there and can be opened for reading;
// the look never blocks (a FIFO without a writer counts as there).
bool FileExists(const std::string& path);
// Creates one folder; fails when it exists already or the parent is missing.
bool CreateFolder(const std::string& path);
// Copies a file, overwriting the target.
bool CopyFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Entries of a folder whose names match a pattern with "*" and "?" (matched
// without regard to case), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
std::vector<std::string> ListFolders(const std::string& folder, const std::string& pattern);

std::string CurrentFolder();
bool SetCurrentFolder(const std::string& path);

// Pattern match with "*" and "?", case-insensitive (as folder listings match).
bool MatchesPattern(const std::string& name, const std::string& pattern);

} // namespace plat
