#include "records/RecordIo.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/FileErrors.h"
#include "platform/Files.h"

namespace {

bool Failed(const std::string& path, const std::string& reason) {
    plat::ReportFileError(path, reason);
    return false;
}

bool InRange(std::int64_t n, std::int64_t lastRecord) { return n >= 0 && n <= lastRecord; }

} // namespace

bool ReadRecordAt(const std::string& path, std::int64_t offset, void* data, std::size_t size) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    if (!file) return false;
    if (file.Seek(offset)) file.Read(data, size);
    return true;
}

bool WriteRecordAt(const std::string& path, std::int64_t offset, const void* data, std::size_t size) {
    if (offset < 0) return Failed(path, "record position " + std::to_string(offset) + " is not in the file");
    errno = 0;
    plat::RecordFile file = plat::RecordFile::OpenForUpdate(path);
    if (!file) return Failed(path, errno ? std::strerror(errno) : "not a regular file");
    if (!file.Seek(offset)) return Failed(path, "cannot reach byte " + std::to_string(offset));
    if (!file.Write(data, size)) return Failed(path, errno ? std::strerror(errno) : "the write failed");
    return true;
}

bool ReadRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, void* data,
                      std::size_t size) {
    return InRange(n, lastRecord) && ReadRecordAt(path, n * static_cast<std::int64_t>(size), data, size);
}

bool WriteRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, const void* data,
                       std::size_t size) {
    if (!InRange(n, lastRecord))
        return Failed(path, "record " + std::to_string(n) + " is outside the file's records 0 to " +
                                std::to_string(lastRecord));
    return WriteRecordAt(path, n * static_cast<std::int64_t>(size), data, size);
}

CRecordReader::CRecordReader(std::string path)
    : path_(std::move(path)), file_(plat::RecordFile::OpenForRead(path_)) {}

bool CRecordReader::Read(std::int64_t n, std::int64_t lastRecord, void* data, std::size_t size) {
    if (!InRange(n, lastRecord) || !file_) return false;
    if (file_.Seek(n * static_cast<std::int64_t>(size))) file_.Read(data, size);
    return true;
}

bool CRecordWriter::Write(std::int64_t n, std::int64_t lastRecord, const void* data, std::size_t size) {
    if (!InRange(n, lastRecord))
        return Failed(path_, "record " + std::to_string(n) + " is outside the file's records 0 to " +
                                 std::to_string(lastRecord));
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
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    return file ? file.Size() : 0;
}
