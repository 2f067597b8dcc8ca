#include "records/RecordIo.h"

#include "platform/Files.h"

bool ReadRecordAt(const std::string& path, std::int64_t offset, void* data, std::size_t size) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    if (!file) return false;
    if (file.Seek(offset)) file.Read(data, size);
    return true;
}

bool WriteRecordAt(const std::string& path, std::int64_t offset, const void* data, std::size_t size) {
    if (offset < 0) return false;
    plat::RecordFile file = plat::RecordFile::OpenForUpdate(path);
    return file && file.Seek(offset) && file.Write(data, size);
}

std::int64_t RecordFileSize(const std::string& path) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    return file ? file.Size() : 0;
}
