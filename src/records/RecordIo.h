#pragma once
// One record of a fixed-size record file: open, seek, read or write, close.
// Offsets are 64-bit so that a record number from a foreign file cannot
// overflow; a negative offset reads and writes nothing.
//
// A held file (records/HeldRecordFiles.h) is read and written in memory;
// else, within an open plat::FileStep of its folder, a write is the step's
// (put in place by its commit) and a read sees the step's writes.
//
// Writes are checked: a failed open, seek or write is reported through the
// file layer (platform/FileErrors.h) naming the file, and answered false.
// The numbered forms also refuse a record number outside 0..lastRecord, so a
// number read from a damaged file cannot grow a file into gigabytes of holes
// or land in another file's region.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Files.h"

// Reads up to size bytes at offset of an existing file. Returns false when
// the file is missing; bytes beyond the end of the file are left as they were.
bool ReadRecordAt(const std::string& path, std::int64_t offset, void* data, std::size_t size);
// Writes size bytes at offset without truncating, creating the file when
// missing; a gap before the record reads back as zeros.
bool WriteRecordAt(const std::string& path, std::int64_t offset, const void* data, std::size_t size);

// Record n (at n * size) of a file holding records 0 to lastRecord.
bool ReadRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, void* data,
                      std::size_t size);
bool WriteRecordNumber(const std::string& path, std::int64_t n, std::int64_t lastRecord, const void* data,
                       std::size_t size);

// Size of a file in bytes; 0 when missing.
std::int64_t RecordFileSize(const std::string& path);

// Several records of one file through one open, with the checks and reports
// of the numbered forms above: a team's staff read, or its players written,
// after every game.
class CRecordReader {
public:
    explicit CRecordReader(std::string path);
    bool Read(std::int64_t n, std::int64_t lastRecord, void* data, std::size_t size);

private:
    std::string path_;
    plat::RecordReadFile file_;
};

class CRecordWriter {
public:
    explicit CRecordWriter(std::string path) : path_(std::move(path)) {}
    bool Write(std::int64_t n, std::int64_t lastRecord, const void* data, std::size_t size);

private:
    std::string path_;
    plat::RecordFile file_;
};
