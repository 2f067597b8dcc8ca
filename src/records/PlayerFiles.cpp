/*
 * Maps player records to fixed-size slots of the players and retired files: record n starts at n
 * times the record size, and record 0 begins with an int32 count. Single-record routines read or
 * write in place through RecordIo. The bulk loaders stream every record into a CPlayerArray, and
 * the bulk savers rebuild the whole file through plat::AtomicFile. Nested CPlayersInMemory scopes
 * set a process-wide flag that makes the players count come from g_Players and stops its write.
 * CRetiredPlayersFile holds the retired file as bytes, so players are appended in memory and saved
 * once.
 */
#include "records/PlayerFiles.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"

namespace {

// Progress is reported at each record index divisible by this, so a 120-record file reports at 50
// and 100 (41% and 83%).
constexpr int kProgressStep = 50;

// Only CPlayersInMemory scopes change this; LoadPlayerCount, SavePlayerCount and
// PlayersHeldInMemory read it.
bool g_playersInMemory = false;

// Record 0 holds the count, so player records run from 1 to kMaxPlayerRecords inclusive.
bool IsRecordNumber(int n) { return n >= 1 && n <= kMaxPlayerRecords; }

std::int64_t RecordOffset(int n) { return static_cast<std::int64_t>(n) * kPlayerRecordSize; }

void Report(const PlayerFileProgress& progress, const char* text, int percent) {
    if (progress) progress(text, percent);
}

// The percentage is computed in 64 bits so that i * 100 cannot overflow int; with count 200 and i
// 150 it reports 75.
void ReportStep(const PlayerFileProgress& progress, const char* text, int i, int count) {
    if (i % kProgressStep == 0)
        Report(progress, text, static_cast<int>(static_cast<std::int64_t>(i) * 100 / count));
}

// An empty slot's body as the bulk save writes it for a missing element.
PlayerRecord EmptySlotBody(int n) {
    // A null element still takes its record, so the records after it keep their numbers.
    CPlayer empty;
    empty.MarkEmptySlot(n);
    return empty.Body();
}

// Record 0 as the file holds it (the count, then bytes kept as they are),
// with the new count.
std::vector<char> CountRecord(const std::string& path, std::int32_t count) {
    // The buffer starts as zeros, so any bytes the read does not fill have a defined value.
    std::vector<char> record(kPlayerRecordSize, '\0');
    ReadRecordAt(path, 0, record.data(), record.size());
    // The count overwrites only the first four bytes; the rest of record 0 keeps the file's old
    // bytes.
    std::memcpy(record.data(), &count, sizeof count);
    return record;
}

// The whole file anew, atomically: record 0 with the count of the array, then
// element i as record i + 1.
bool WriteArray(const std::string& path, const CPlayerArray& players, bool markEmptySlots,
                const PlayerFileProgress& progress, const char* text) {
    // Elements past kMaxPlayerRecords are not written, since they would have no record number.
    const int count = std::min(players.GetSize(), kMaxPlayerRecords);
    const std::vector<char> countRecord = CountRecord(path, count);
    plat::AtomicFile file(path);
    bool ok = file.Write(countRecord.data(), countRecord.size());
    // The loop stops at the first failed write.
    for (int i = 1; ok && i <= count; ++i) {
        ReportStep(progress, text, i, count);
        CPlayer* player = players.GetAt(i - 1);
        if (player == nullptr) {
            const PlayerRecord body = EmptySlotBody(i);
            ok = file.Write(&body, sizeof body);
            continue;
        }
        // This changes the element in the array itself: an id below 1 becomes empty slot i.
        if (markEmptySlots && player->PlayerId < 1) player->MarkEmptySlot(i);
        ok = file.Write(&player->Body(), sizeof(PlayerRecord));
    }
    return file.Commit();
}

} // namespace

std::string PlayersFilePath() { return LeaguePath(fname::kPlayers); }
std::string RetiredFilePath() { return LeaguePath(fname::kRetired); }

bool WritePlayerRecord(const std::string& path, int n, const PlayerRecord& body) {
    return IsRecordNumber(n) && WriteRecordNumber(path, n, kMaxPlayerRecords, &body, sizeof body);
}

bool ReadPlayerRecord(const std::string& path, int n, PlayerRecord& body) {
    if (!IsRecordNumber(n)) return false;
    // Through RecordIo: within a step, as the step leaves the file.
    PlayerRecord read{};
    // Reading into a local copy leaves body unchanged when the read fails.
    if (!ReadRecordAt(path, RecordOffset(n), &read, sizeof read)) return false;
    body = read;
    return true;
}

std::int32_t ReadPlayerFileCount(const std::string& path) {
    std::int32_t count = 0;
    // A file shorter than the int32 count, including a missing one, yields 0 instead of a partial
    // value.
    if (RecordFileSize(path) < static_cast<std::int64_t>(sizeof count) || !ReadRecordAt(path, 0, &count, sizeof count))
        return 0;
    return count;
}

bool WritePlayerFileCount(const std::string& path, std::int32_t count) {
    return WriteRecordAt(path, 0, &count, sizeof count);
}

std::int32_t LoadPlayerCount() {
    // Inside a CPlayersInMemory scope, the size of g_Players is the count, because element i is
    // record i + 1.
    return g_playersInMemory ? g_Players.GetSize() : ReadPlayerFileCount(PlayersFilePath());
}
// This returns true without touching the file when the players are held in memory or during a
// multi-day simulation.
bool SavePlayerCount(std::int32_t count) {
    // A run's or a league step's commit saves the count with every player.
    return g_playersInMemory || g_MultiDaySimulation || WritePlayerFileCount(PlayersFilePath(), count);
}

// std::exchange saves the previous flag for the destructor to restore, so scopes nest: when an
// inner scope ends, the flag stays true for the outer one.
CPlayersInMemory::CPlayersInMemory() : outer_(std::exchange(g_playersInMemory, true)) {}
CPlayersInMemory::~CPlayersInMemory() { g_playersInMemory = outer_; }
bool PlayersHeldInMemory() { return g_playersInMemory; }

bool SaveRetiredPlayer(int n, const CPlayer& player) { return WritePlayerRecord(RetiredFilePath(), n, player.Body()); }
bool LoadRetiredPlayer(int n, CPlayer& player) { return ReadPlayerRecord(RetiredFilePath(), n, player.Body()); }
std::int32_t LoadRetiredCount() { return ReadPlayerFileCount(RetiredFilePath()); }
bool SaveRetiredCount(std::int32_t count) { return WritePlayerFileCount(RetiredFilePath(), count); }

bool CRetiredPlayersFile::Read() {
    const std::string path = RetiredFilePath();
    bytes_.clear();
    count_ = 0;
    // A missing path is no error: the retired data starts empty, and Add fills it.
    if (!plat::FileExists(path) && !plat::FolderExists(path)) return true;  // the first retired player makes it
    // Reads at most the bytes of records 0 through kMaxPlayerRecords.
    if (!plat::ReadSmallFile(path, static_cast<std::size_t>(RecordOffset(kMaxPlayerRecords + 1)), bytes_)) {
        plat::ReportFileError(path, "cannot be read");
        return false;
    }
    // A file shorter than four bytes leaves count_ at 0.
    if (bytes_.size() >= sizeof count_) std::memcpy(&count_, bytes_.data(), sizeof count_);
    return true;
}

void CRetiredPlayersFile::Add(const CPlayer& player) {
    // A negative count counts as 0, so the first player becomes record 1; once count_ reaches
    // kMaxPlayerRecords, n is out of range and the player is dropped.
    const int n = std::max(count_, 0) + 1;
    if (!IsRecordNumber(n)) return;
    PlayerRecord body = player.Body();
    body.PlayerId = static_cast<std::int16_t>(n);
    // As record writes would leave it: a gap reads as zeros.
    const auto end = static_cast<std::size_t>(RecordOffset(n + 1));
    // Padding with zeros fills any records between the old end and n.
    if (bytes_.size() < end) bytes_.resize(end, '\0');
    std::memcpy(bytes_.data() + RecordOffset(n), &body, sizeof body);
    count_ = n;
    // Keeps the count at the start of record 0 in step with count_.
    std::memcpy(bytes_.data(), &count_, sizeof count_);
    added_ = true;
}

// Without an Add, the file is left untouched, even when it never existed.
bool CRetiredPlayersFile::Save() const { return !added_ || plat::SaveFileAtomically(RetiredFilePath(), bytes_); }

bool ReadPlayerFile(const std::string& path, CPlayerArray& into, int maxRecords, bool markEmptySlots,
                    const PlayerFileProgress& progress, const char* progressText) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    if (!file.IsOpen()) return false;
    std::int32_t stored = 0;
    // A file too short to hold the count loads nothing.
    if (file.Read(&stored, sizeof stored) != sizeof stored) stored = 0;
    // A negative count loads nothing; for example, a stored 5000 with maxRecords 3000 loads 3000.
    const int count = std::clamp(stored, 0, std::max(maxRecords, 0));
    // Past the end of the file every read returns nothing: those records
    // stay zero and become empty slots.
    const bool positioned = file.Seek(RecordOffset(1));
    for (int i = 1; i <= count; ++i) {
        ReportStep(progress, progressText, i, count);
        // A player is created for every record even when nothing is read, so element i always
        // matches record i + 1.
        auto* player = new CPlayer;
        if (positioned) file.Read(&player->Body(), sizeof(PlayerRecord));
        if (markEmptySlots && player->PlayerId < 1) player->MarkEmptySlot(i);
        into.Add(player);
    }
    return true;
}

void LoadAllPlayers(const PlayerFileProgress& progress) {
    g_Players.DeleteAll();
    Report(progress, kLoadingLeagueText, 0);
    // When the file is missing, the final 100% report is skipped.
    if (!ReadPlayerFile(PlayersFilePath(), g_Players, kMaxPlayerRecords, true, progress, kLoadingLeagueText))
        return;
    Report(progress, kLoadingLeagueText, 100);
}

bool SaveAllPlayers(const PlayerFileProgress& progress) {
    Report(progress, kSavingLeagueText, 0);
    const bool ok = WriteArray(PlayersFilePath(), g_Players, true, progress, kSavingLeagueText);
    Report(progress, kSavingLeagueText, 100);
    return ok;
}

void LoadAllRetiredPlayers() {
    g_RetiredPlayers.DeleteAll();
    // Retired players load as stored, with no empty-slot marking and no progress.
    ReadPlayerFile(RetiredFilePath(), g_RetiredPlayers, kMaxPlayerRecords, false);
}

bool SaveAllRetiredPlayers() { return WriteArray(RetiredFilePath(), g_RetiredPlayers, false, {}, ""); }
