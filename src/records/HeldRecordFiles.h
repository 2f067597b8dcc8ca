#pragma once
// Record files held in memory while a run of simulated days goes on.
//
// A season run reads and writes the team, staff, coach and schedule records
// thousands of times a day. While a CHeldRecordFiles scope is open, each
// named file is read once; every record read and write through RecordIo
// (records/RecordIo.h) goes to the copy in memory, and the league's commit
// (records/LeagueCommit.h) saves each file that changed, with the players
// and the league record, as one step. The end of a day and the end of a run
// commit.
//
// Scopes nest: a file stays held until its last scope closes, and a file
// whose changes are not saved yet (a commit failed, as on a full disk) stays
// held after that until a commit saves it: nothing of a day reaches the disk
// without the rest of it. Only code that goes through RecordIo may touch a
// held file while it is held.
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

// Saves every held file that changed since it was read or last saved, as one
// step (platform/FileStep.h). False (each failure reported by the file layer)
// when one could not be saved; they all stay changed in memory and the next
// flush tries again.
bool FlushHeldRecordFiles();
// The parts of a commit: saves each changed held file (within the commit's
// step), then, once the step is in place, marks them saved.
bool SaveChangedHeldRecordFiles();
void HeldRecordFilesSaved();
// Drops the changes a failed commit kept held (no scope holds them any more):
// the league in memory they belong to is being replaced.
void ForgetUnsavedHeldRecordFiles();
// Drops every change not saved yet (a step whose commit failed): the files no
// scope holds are forgotten, those still held are read again from the folder.
void RevertHeldRecordFiles();

// True while a scope holds files: a day or a run is part way, and the league
// in memory is not one a save may write.
bool RecordFilesHeld();

// True while any file is held (a scope open, or changes a failed commit kept).
bool AnyHeldRecordFiles();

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
