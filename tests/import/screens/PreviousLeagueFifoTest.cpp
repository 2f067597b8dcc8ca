// The previous version's league folder is only looked at without waiting:
// a FIFO in place of "players.dat" is refused, not read (reading it would
// wait for a writer that never comes).
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "records/FileNames.h"
#include "records/League.h"
#include "shell/PreviousLeagueImport.h"
#include "support/TempFolder.h"

namespace {

TEST(PreviousLeagueFifo, APlayersFileThatIsAFifoIsRefusedByName) {
    TempFolder old;
    WriteWholeFile(old.File(fname::kLeague), std::string(kLeagueFileSize, '\0'));
    ASSERT_EQ(::mkfifo(old.File(fname::kPlayers).c_str(), 0600), 0);
    EXPECT_EQ(PreviousLeagueRefusal(old.Path()), fname::kPlayers);
}

} // namespace
