/*
 * Checks the player count at the head of the retired players' file against the whole records the
 * file holds before anything is read. CheckedRetiredCount gives 0 for a file of size 0 and nothing
 * for a count out of range. RetiredFileProblem turns that refusal into a message, and
 * LoadCheckedRetiredPlayers reads the players only after the check passes.
 */
#include "history/RetiredPlayersFile.h"

#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/TextJoin.h"

namespace {

// Records after the count's place (record 0), whole ones only.
std::int64_t RecordsHeld(const std::string& path) {
    const std::int64_t size = RecordFileSize(path);
    // Record 0 holds the count, so it is taken off, and integer division drops a partial record;
    // e.g. a size of 3.5 records gives 3 - 1 = 2 players.
    return size < kPlayerRecordSize ? 0 : size / kPlayerRecordSize - 1;
}

} // namespace

std::optional<int> CheckedRetiredCount() {
    const std::string path = RetiredFilePath();
    if (RecordFileSize(path) == 0) return 0;
    const std::int32_t count = ReadPlayerFileCount(path);
    // A negative count, one above the array limit or one above the records present is refused.
    if (count < 0 || count > kMaxPlayerRecords || count > RecordsHeld(path)) return std::nullopt;
    return count;
}

std::optional<std::string> RetiredFileProblem() {
    if (CheckedRetiredCount()) return std::nullopt;
    return JoinText(std::string(fname::kRetired), " counts ", std::to_string(ReadPlayerFileCount(RetiredFilePath())),
                    " players but holds ", std::to_string(RecordsHeld(RetiredFilePath())));
}

bool LoadCheckedRetiredPlayers() {
    // The pool is emptied first, so a refused file leaves it empty rather than holding earlier
    // players.
    g_RetiredPlayers.DeleteAll();
    if (!CheckedRetiredCount()) return false;
    LoadAllRetiredPlayers();
    return true;
}
