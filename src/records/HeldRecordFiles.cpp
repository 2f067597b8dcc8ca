/*
 * Keeps one process-wide map from league file path to its in-memory copy, shared by every scope. A
 * scope's constructor loads each file once and counts itself as a holder; its destructor drops the
 * copy when the last holder leaves and nothing is unsaved. A commit saves the changed copies and
 * then marks them saved, and FlushHeldRecordFiles wraps both in one file step. A failed step
 * leaves the copies marked changed for a later try.
 */
#include "records/HeldRecordFiles.h"

#include <cstring>
#include <iterator>
#include <map>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

// Larger than any record file the league keeps (the coach file at its
// 32,767 records is 4 MB); a larger one is not held and stays on disk.
constexpr std::size_t kLargestHeldFile = 16u << 20;

// A function-local static, so the map is built on first use whatever the order of static
// initialisation.
std::map<std::string, SHeldFile>& HeldFiles() {
    static std::map<std::string, SHeldFile> files;
    return files;
}


} // namespace

CHeldRecordFiles::CHeldRecordFiles(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string path = LeaguePath(name);
        auto found = HeldFiles().find(path);
        // A path already held only gains a holder and is not read again, so a nested scope sees
        // the outer one's unsaved changes.
        if (found == HeldFiles().end()) {
            SHeldFile file;
            if (plat::FileExists(path)) {
                // A file that cannot be read whole is left on disk, not held.
                if (!plat::ReadSmallFile(path, kLargestHeldFile, file.Bytes)) continue;
                file.Exists = true;
            }
            // Within a step, the file as the step's record writes leave it.
            plat::FileStep::OverlayStepWrites(path, file.Bytes);
            // A file missing on disk but written within the current step reads as present.
            if (!file.Bytes.empty()) file.Exists = true;
            found = HeldFiles().emplace(path, std::move(file)).first;
        }
        ++found->second.Holders;
        paths_.push_back(path);
    }
}

CHeldRecordFiles::~CHeldRecordFiles() {
    for (const std::string& path : paths_) {
        auto found = HeldFiles().find(path);
        // Only the last holder leaving can drop the copy.
        if (found == HeldFiles().end() || --found->second.Holders > 0) continue;
        // Unsaved changes stay held for the next commit.
        if (!found->second.Changed) HeldFiles().erase(found);
    }
}

CHeldRecordFiles HoldSeasonDayFiles() {
    return CHeldRecordFiles{fname::kTeams, fname::kTeams2, fname::kCoaches, fname::kSchedule, fname::kTrades};
}

CHeldRecordFiles HoldSeasonRunFiles() {
    // The parks are only read by a run, once per game.
    return CHeldRecordFiles{fname::kTeams,  fname::kTeams2, fname::kCoaches, fname::kSchedule,
                            fname::kTrades, fname::kLeague, fname::kParks,   fname::kParkConfig};
}

bool RecordFilesHeld() {
    for (const auto& entry : HeldFiles())
        if (entry.second.Holders > 0) return true;
    return false;
}

bool SaveChangedHeldRecordFiles() {
    bool ok = true;
    for (auto& [path, file] : HeldFiles())
        if (file.Changed) ok = plat::SaveFileAtomically(path, file.Bytes) && ok;
    return ok;
}

void HeldRecordFilesSaved() {
    auto& files = HeldFiles();
    for (auto it = files.begin(); it != files.end();) {
        it->second.Changed = false;
        // Files still held stay in memory, now unchanged; unheld ones are saved and are dropped.
        it = it->second.Holders > 0 ? std::next(it) : files.erase(it);
    }
}

void ForgetUnsavedHeldRecordFiles() {
    std::erase_if(HeldFiles(), [](const auto& entry) { return entry.second.Holders == 0; });
}

void RevertHeldRecordFiles() {
    ForgetUnsavedHeldRecordFiles();
    for (auto& [path, file] : HeldFiles()) {
        if (!file.Changed) continue;
        SHeldFile again;
        again.Holders = file.Holders;
        // A file that cannot be read again reads as missing, with empty bytes.
        again.Exists = plat::FileExists(path) && plat::ReadSmallFile(path, kLargestHeldFile, again.Bytes);
        file = std::move(again);
    }
}

bool FlushHeldRecordFiles() {
    plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
    const bool saved = SaveChangedHeldRecordFiles();
    // Nothing is marked saved unless both the saves and the step's commit succeeded, so any
    // failure leaves every copy changed for the next flush.
    if (!saved || !step.Commit()) return false;
    HeldRecordFilesSaved();
    return true;
}

bool AnyHeldRecordFiles() { return !HeldFiles().empty(); }

SHeldFile* FindHeldRecordFile(const std::string& path) {
    auto& files = HeldFiles();
    // Quick exit for the common case where nothing is held.
    if (files.empty()) return nullptr;
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

bool ReplaceHeldRecordFile(const std::string& path, const void* data, std::size_t size) {
    SHeldFile* held = FindHeldRecordFile(path);
    if (!held) return false;
    held->Bytes.assign(static_cast<const char*>(data), size);
    // Marked changed even when the bytes are identical, so the next commit writes it.
    held->Exists = held->Changed = true;
    return true;
}
