/*
 * Reads and writes fixed-size records at byte offsets, mapping record n to offset n × size. Each
 * call tries three places in turn: a copy of the file held in memory, then a file step that may
 * take the operation, then the file on disk. Failed writes are reported through
 * plat::ReportFileError and return false, while failed reads just return false. CRecordReader
 * opens its disk file once at construction unless the path is held; CRecordWriter opens its file
 * on the first write that reaches the disk and keeps it open.
 */
#include "records/RecordIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "records/HeldRecordFiles.h"

namespace {

// Reports the problem and returns false, so a caller can return its result directly.
bool Failed(const std::string& path, const std::string& reason) {
    plat::ReportFileError(path, reason);
    return false;
}

// Both ends are inclusive; a lastRecord of -1 admits no record.
bool InRange(std::int64_t n, std::int64_t lastRecord) { return n >= 0 && n <= lastRecord; }

// The reads and writes of a file held in memory (records/HeldRecordFiles.h),
// with the file's own behaviour: bytes past the end are left as they were,
// a write past the end fills the gap with zeros.
bool ReadHeld(const SHeldFile& file, std::int64_t offset, void* data, std::size_t size) {
    // A held file marked absent reads as a failure, as a missing disk file would.
    if (!file.Exists) return false;
    const auto length = static_cast<std::int64_t>(file.Bytes.size());
    // An offset at or past the end succeeds with the buffer untouched.
    if (offset < 0 || offset >= length) return true;
    // A short read copies only the bytes that are there: with a length of 100, an offset of 90 and
    // a size of 20, it copies 10 bytes and leaves the last 10 of the buffer as they were.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(length - offset, static_cast<std::int64_t>(size)));
    std::memcpy(data, file.Bytes.data() + offset, count);
    return true;
}

void WriteHeld(SHeldFile& file, std::int64_t offset, const void* data, std::size_t size) {
    // The callers shown reject negative offsets before this point, so the cast keeps the value.
    const std::size_t at = static_cast<std::size_t>(offset);
    // A write past the end pads with zeros: writing 8 bytes at offset 120 into 100 bytes grows the
    // copy to 128, with bytes 100 to 119 zero.
    if (file.Bytes.size() < at + size) file.Bytes.resize(at + size, '\0');
    std::memcpy(file.Bytes.data() + at, data, size);
    file.Exists = true;
    file.Changed = true;
}

} // namespace

bool ReadRecordAt(const std::string& path, std::int64_t offset, void* data, std::size_t size) {
    if (const SHeldFile* held = FindHeldRecordFile(path)) return ReadHeld(*held, offset, data, size);
    // An empty optional means the file step is not taking this path, so the read goes on to the
    // disk file.
    if (const std::optional<bool> inStep = plat::FileStep::ReadInStep(path, offset, data, size)) return *inStep;
    plat::RecordReadFile file = plat::RecordReadFile::Open(path);
    if (!file) return false;
    file.ReadAt(offset, data, size);
    return true;
}

bool WriteRecordAt(const std::string& path, std::int64_t offset, const void* data, std::size_t size) {
    // Rejected before any of the three places is tried, and reported.
    if (offset < 0) return Failed(path, "record position " + std::to_string(offset) + " is not in the file");
    if (SHeldFile* held = FindHeldRecordFile(path)) {
        WriteHeld(*held, offset, data, size);
        return true;
    }
    // NotTaken passes the write on; any other answer is the outcome.
    if (const auto inStep = plat::FileStep::WriteInStep(path, offset, data, size); inStep != plat::FileStep::InStep::NotTaken)
        return inStep == plat::FileStep::InStep::Written;
    // Clearing errno means a failure that sets no error gets the fallback text instead of an old
    // error.
    errno = 0;
    plat::RecordFile file = plat::RecordFile::OpenForUpdate(path);
    if (!file) return Failed(path, errno ? std::strerror(errno) : "not a regular file");
    if (!file.Seek(offset)) return Failed(path, "cannot reach byte " + std::to_string(offset));
    if (!file.Write(data, size)) return Failed(path, errno ? std::strerror(errno) : "the write failed");
    return true;
}

bool ReadRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, void* data,
                      std::size_t size) {
    // An out-of-range record fails without a report, unlike a write. Record 3 of 96-byte records
    // starts at byte 288.
    return InRange(n, lastRecord) && ReadRecordAt(path, n * static_cast<std::int64_t>(size), data, size);
}

bool WriteRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, const void* data,
                       std::size_t size) {
    if (!InRange(n, lastRecord))
        return Failed(path, "record " + std::to_string(n) + " is outside the file's records 0 to " +
                                std::to_string(lastRecord));
    return WriteRecordAt(path, n * static_cast<std::int64_t>(size), data, size);
}

CRecordReader::CRecordReader(std::string path) : path_(std::move(path)) {
    if (!FindHeldRecordFile(path_)) file_ = plat::RecordReadFile::Open(path_);
}

bool CRecordReader::Read(std::int64_t n, std::int64_t lastRecord, void* data, std::size_t size) {
    if (!InRange(n, lastRecord)) return false;
    // The held copy is checked on every read, so a file held after construction is still read from
    // memory.
    if (const SHeldFile* held = FindHeldRecordFile(path_))
        return ReadHeld(*held, n * static_cast<std::int64_t>(size), data, size);
    if (const std::optional<bool> inStep = plat::FileStep::ReadInStep(path_, n * static_cast<std::int64_t>(size), data, size))
        return *inStep;
    // The disk file did not open, or was skipped because the path was held at construction.
    if (!file_) return false;
    file_.ReadAt(n * static_cast<std::int64_t>(size), data, size);
    return true;
}

bool CRecordWriter::Write(std::int64_t n, std::int64_t lastRecord, const void* data, std::size_t size) {
    if (!InRange(n, lastRecord))
        return Failed(path_, "record " + std::to_string(n) + " is outside the file's records 0 to " +
                                 std::to_string(lastRecord));
    if (SHeldFile* held = FindHeldRecordFile(path_)) {
        WriteHeld(*held, n * static_cast<std::int64_t>(size), data, size);
        return true;
    }
    if (const auto inStep = plat::FileStep::WriteInStep(path_, n * static_cast<std::int64_t>(size), data, size);
        inStep != plat::FileStep::InStep::NotTaken)
        return inStep == plat::FileStep::InStep::Written;
    // A failed open leaves file_ closed, so the next write tries to open it again.
    if (!file_) {
        errno = 0;
        file_ = plat::RecordFile::OpenForUpdate(path_);
        if (!file_) return Failed(path_, errno ? std::strerror(errno) : "not a regular file");
    }
    const std::int64_t offset = n * static_cast<std::int64_t>(size);
    if (!file_.Seek(offset)) return Failed(path_, "cannot reach byte " + std::to_string(offset));
    if (!file_.Write(data, size)) return Failed(path_, errno ? std::strerror(errno) : "the write failed");
    return true;
}

std::int64_t RecordFileSize(const std::string& path) {
    if (const SHeldFile* held = FindHeldRecordFile(path))
        return held->Exists ? static_cast<std::int64_t>(held->Bytes.size()) : 0;
    // A negative size from the file step is given as 0.
    if (const std::optional<std::int64_t> inStep = plat::FileStep::SizeInStep(path)) return std::max<std::int64_t>(*inStep, 0);
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    // A missing or unopenable file has size 0, the same as an empty one.
    return file ? file.Size() : 0;
}
