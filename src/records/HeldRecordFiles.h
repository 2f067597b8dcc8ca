#pragma once
// Record files held in memory while a run of simulated days goes on.
//
// A season run reads and writes the team, staff, coach and schedule records
// thousands of times a day. While a CHeldRecordFiles scope is open, each
// named file is read once; every record read and write through RecordIo
// (records/RecordIo.h) goes to the copy in memory, and FlushHeldRecordFiles()
// saves each file that changed whole and atomically (platform/AtomicFile.h).
// The end of a single day flushes; a run of days flushes when it ends. The
// scope flushes when it closes (a run that ends, is interrupted or unwinds),
// so the files on disk are the truth again whenever no run is going on.
//
// Scopes nest: a file stays held until its last scope closes. Only code that
// goes through RecordIo may touch a held file while it is held.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class CHeldRecordFiles {
public:
    // File names in the league folder (records/FileNames.h).
    explicit CHeldRecordFiles(std::initializer_list<const char*> names);
    ~CHeldRecordFiles();
    CHeldRecordFiles(const CHeldRecordFiles&) = delete;
    CHeldRecordFiles& operator=(const CHeldRecordFiles&) = delete;

private:
    std::vector<std::string> paths_;
};

// The files a day of the season reads and writes record by record (teams,
// coaches, schedule, trade proposals).
CHeldRecordFiles HoldSeasonDayFiles();
// Those and "league.dat", for a run of several days: nothing of the run
// reaches the disk until the run ends (with "players.dat", which a run also
// writes once at its end), so a crash leaves the league as the run found it.
// The parks, which every game reads, are held too.
CHeldRecordFiles HoldSeasonRunFiles();

// Saves every held file that changed since it was read or last saved. False
// (each failure reported by the file layer) when one could not be saved; it
// stays changed in memory and the next flush tries again.
bool FlushHeldRecordFiles();

// For RecordIo: the bytes of a held file, or null when the path is not held.
// The copy reads as missing (null Exists) when the file was not there.
struct SHeldFile {
    std::string Bytes;
    bool Exists = false;
    bool Changed = false;
    int Holders = 0;
};
SHeldFile* FindHeldRecordFile(const std::string& path);
// A whole-file save of a held file replaces its copy; false when not held.
bool ReplaceHeldRecordFile(const std::string& path, const void* data, std::size_t size);
