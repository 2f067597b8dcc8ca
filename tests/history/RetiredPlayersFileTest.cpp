// "retired.dat" read with its count checked: a count up to the records the
// file holds is read, one more than it holds is damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "history/RetiredPlayersFile.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

namespace {

class RetiredPlayersFileTest : public TempLeagueTest {
protected:
    // Empties the global pool before the base teardown, so players loaded by one test never carry
    // into the next.
    void TearDown() override {
        g_RetiredPlayers.DeleteAll();
        TempLeagueTest::TearDown();
    }
    // The count, then `records` whole records and `extra` bytes of one more.
    static void WriteRetired(std::int32_t count, int records, int extra = 0) {
        // The first record-sized slot holds the count, and only its first four bytes are written.
        // For example, records 3 with extra 0 gives four record sizes of zeros.
        std::string bytes(static_cast<std::size_t>((records + 1) * kPlayerRecordSize + extra), '\0');
        std::memcpy(bytes.data(), &count, sizeof count);
        WriteWholeFile(RetiredFilePath(), bytes);
    }
};

// A count up to the records held is read as given. A count above that, or one below zero, is
// refused with the message, nothing is loaded and the pool stays empty. A partial record adds
// nothing to what the file holds.
TEST_F(RetiredPlayersFileTest, ACountBeyondTheRecordsHeldIsRefused) {
    struct Case {
        const char* Name;
        std::int32_t Count;
        int Records;
        int Extra;
        std::optional<int> Read;  // nothing: refused
        const char* Problem;
    };
    const Case cases[] = {
        {"count of the records", 3, 3, 0, 3, nullptr},
        {"fewer counted", 2, 3, 0, 2, nullptr},
        {"none", 0, 0, 0, 0, nullptr},
        {"one more than held", 4, 3, 0, std::nullopt, "retired.dat counts 4 players but holds 3"},
        {"one without a record", 1, 0, 0, std::nullopt, "retired.dat counts 1 players but holds 0"},
        {"a part of a record is none", 4, 3, kPlayerRecordSize - 1, std::nullopt,
         "retired.dat counts 4 players but holds 3"},
        {"below zero", -1, 3, 0, std::nullopt, "retired.dat counts -1 players but holds 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case rewrites the file, so no state from the previous case is read.
        WriteRetired(c.Count, c.Records, c.Extra);
        EXPECT_EQ(CheckedRetiredCount(), c.Read);
        EXPECT_EQ(RetiredFileProblem(), c.Problem ? std::optional<std::string>(c.Problem) : std::nullopt);
        EXPECT_EQ(LoadCheckedRetiredPlayers(), c.Read.has_value());
        EXPECT_EQ(g_RetiredPlayers.GetSize(), c.Read.value_or(0));
    }
}

} // namespace
