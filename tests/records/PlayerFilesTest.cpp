/*
 * Checks the player and retired-player files: a 4-byte count at the start of record 0, then fixed
 * records of kRecord bytes, with record n at n times kRecord. The fixture points the program
 * folder at a temporary folder and creates the league folder. The helpers build records of
 * pseudo-random bytes with a chosen id, so a load followed by a save can be compared byte for
 * byte. The tests cover single-record saves and reads, bulk loads and saves with progress reports,
 * empty slots, short or damaged files, and retired players appended in one save.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "support/TempFolder.h"

namespace {

// Size of one player record on disk, the same as the bytes of CPlayer::Body() compared against it.
constexpr std::size_t kRecord = 11736;

// memcpy reads and writes at any offset without alignment concerns, in the machine's own byte
// order.
void PutI32(std::string& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void PutI16(std::string& bytes, std::size_t at, std::int16_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::int32_t GetI32(const std::string& bytes, std::size_t at) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::int16_t GetI16(const std::string& bytes, std::size_t at) {
    std::int16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// A record full of varied bytes (doubles with any bit pattern included) that
// holds the given id and is not marked empty.
std::string MakeRecord(std::int16_t id, std::uint32_t seed) {
    std::string bytes(kRecord, '\0');
    for (auto& b : bytes) {
        // A linear congruential step supplies each byte, so a given seed always gives the same
        // record.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    // The id goes at offset 1958. Byte 11700, which the tests read as the empty-slot flag, is
    // cleared.
    PutI16(bytes, 1958, id);
    bytes[11700] = 0;
    return bytes;
}

// Count, slot 0 filled with junk (never read), then the records.
std::string MakeFile(std::int32_t count, const std::vector<std::string>& records) {
    // Filler of 0x5a after the count makes any change to the rest of record 0 show up.
    std::string bytes(kRecord, '\x5a');
    PutI32(bytes, 0, count);
    for (const auto& r : records) bytes += r;
    return bytes;
}

struct ProgressLog {
    std::vector<std::pair<std::string, int>> calls;
    // The callback captures this, so the log must outlive every load or save it is passed to.
    PlayerFileProgress Callback() {
        return [this](const char* text, int percent) { calls.emplace_back(text, percent); };
    }
    std::vector<int> Percents() const {
        std::vector<int> p;
        for (const auto& c : calls) p.push_back(c.second);
        return p;
    }
};

class PlayerFiles : public ::testing::Test {
protected:
    // Globals are saved and redirected to the temporary folder. TearDown restores them and resets
    // league state, so one test's players do not reach the next.
    void SetUp() override {
        savedProgramDir_ = g_ProgramDir;
        savedLeague_ = g_LeagueFolder;
        g_ProgramDir = temp_.Path();
        g_LeagueFolder = "test.lg";
        ASSERT_TRUE(plat::CreateFolder(LeagueFolderPath()));
    }
    void TearDown() override {
        ResetLeagueState();
        g_ProgramDir = savedProgramDir_;
        g_LeagueFolder = savedLeague_;
    }
    std::string Players() const { return LeaguePath("players.dat"); }
    std::string Retired() const { return LeaguePath("retired.dat"); }

    TempFolder temp_;
    std::string savedProgramDir_;
    std::string savedLeague_;
};

TEST_F(PlayerFiles, SaveWritesOneRecordAtItsNumberAndNothingElse) {
    CPlayer player;
    player.PlayerId = 7;
    player.Age = 31;
    player.IsEmptySlot = 0;
    ASSERT_TRUE(player.Save(7));
    std::string file = ReadWholeFile(Players());
    ASSERT_EQ(file.size(), 8 * kRecord);
    // Saving record 7 into a fresh folder writes records 0 to 7 with every other byte zero. The
    // first non-zero byte is Age 31 at offset 1954.
    EXPECT_EQ(file.find_first_not_of('\0'), 7 * kRecord + 1954);  // Age comes first
    EXPECT_EQ(std::memcmp(file.data() + 7 * kRecord, &player.Body(), kRecord), 0);

    // A lower record is written in place; record 7 and the size stay.
    CPlayer other;
    other.PlayerId = 3;
    // Record 3 lies inside the file, so the file keeps its size and record 7 keeps its bytes.
    ASSERT_TRUE(other.Save(3));
    const std::string after = ReadWholeFile(Players());
    ASSERT_EQ(after.size(), file.size());
    EXPECT_EQ(after.compare(7 * kRecord, kRecord, file, 7 * kRecord, kRecord), 0);
    EXPECT_EQ(GetI16(after, 3 * kRecord + 1958), 3);
}

TEST_F(PlayerFiles, RecordZeroAndOutOfRangeNumbersAreNeverWritten) {
    ASSERT_TRUE(SavePlayerCount(5));
    CPlayer player;
    player.PlayerId = 1;
    // Record 0 holds the count, and negative or over-limit numbers fall outside the file, so each
    // is refused without writing.
    for (int n : {0, -1, kMaxPlayerRecords + 1}) EXPECT_FALSE(player.Save(n)) << n;
    EXPECT_EQ(ReadWholeFile(Players()).size(), 4u);
    EXPECT_EQ(LoadPlayerCount(), 5);
}

TEST_F(PlayerFiles, SaveFailsWhenTheLeagueFolderIsMissing) {
    g_LeagueFolder = "missing.lg";
    CPlayer player;
    EXPECT_FALSE(player.Save(1));
    EXPECT_FALSE(SavePlayerCount(1));
    g_Players.Add(new CPlayer);
    EXPECT_FALSE(SaveAllPlayers());
}

TEST_F(PlayerFiles, CountsReadZeroWhenMissingOrShortAndWriteInPlace) {
    EXPECT_EQ(LoadPlayerCount(), 0);
    EXPECT_EQ(LoadRetiredCount(), 0);
    WriteWholeFile(Players(), std::string("\x07\x00", 2));
    EXPECT_EQ(LoadPlayerCount(), 0);

    WriteWholeFile(Players(), MakeFile(1, {MakeRecord(1, 1)}));
    const std::string before = ReadWholeFile(Players());
    // SavePlayerCount stores a negative value as it is and rewrites just the first 4 bytes.
    ASSERT_TRUE(SavePlayerCount(-2));
    EXPECT_EQ(LoadPlayerCount(), -2);
    const std::string after = ReadWholeFile(Players());
    EXPECT_EQ(after.substr(4), before.substr(4));

    ASSERT_TRUE(SaveRetiredCount(12));
    EXPECT_EQ(LoadRetiredCount(), 12);
}

TEST_F(PlayerFiles, FileNamesMatchWithoutRegardToCase) {
    // The file is written as Players.dat but found under the lower-case name.
    WriteWholeFile(LeaguePath("Players.dat"), MakeFile(2, {MakeRecord(1, 1), MakeRecord(2, 2)}));
    EXPECT_EQ(LoadPlayerCount(), 2);
    LoadAllPlayers();
    EXPECT_EQ(g_Players.GetSize(), 2);
}

TEST_F(PlayerFiles, MissingFileLoadsNothingAfterTheFirstProgress) {
    g_Players.Add(new CPlayer);  // replaced by the load
    ProgressLog log;
    LoadAllPlayers(log.Callback());
    EXPECT_EQ(g_Players.GetSize(), 0);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], std::make_pair(std::string("LOADING LEAGUE"), 0));
}

TEST_F(PlayerFiles, ProgressIsShownEveryFiftyRecords) {
    struct Case {
        std::int32_t count;
        std::vector<int> percents;
    };
    // Reports come at 0, after each 50 records and at 100. With 120 records, 50 x 100 / 120 = 41.7
    // and 100 x 100 / 120 = 83.3 are cut to 41 and 83. 49 records give no middle report, and a
    // negative count loads nothing.
    const Case cases[] = {{0, {0, 100}}, {49, {0, 100}}, {120, {0, 41, 83, 100}}, {-5, {0, 100}}};
    for (const Case& c : cases) {
        // The file holds only the count, so every record is read past its end and becomes an empty
        // slot.
        WriteWholeFile(Players(), MakeFile(c.count, {}));
        ProgressLog log;
        LoadAllPlayers(log.Callback());
        EXPECT_EQ(log.Percents(), c.percents) << c.count;
        EXPECT_EQ(g_Players.GetSize(), c.count < 0 ? 0 : c.count);

        ProgressLog saved;
        EXPECT_TRUE(SaveAllPlayers(saved.Callback()));
        EXPECT_EQ(saved.Percents(), c.percents) << c.count;
        ASSERT_FALSE(saved.calls.empty());
        EXPECT_EQ(saved.calls[0].first, "SAVING LEAGUE");
    }
}

TEST_F(PlayerFiles, LoadThenSaveReproducesTheFileByteForByte) {
    std::vector<std::string> records;
    for (int id = 1; id <= 60; ++id) records.push_back(MakeRecord(static_cast<std::int16_t>(id), 1000u + id));
    // Record 10 (index 9) is written in the empty-slot form: flag set and id equal to its number.
    records[9][11700] = 1;  // an empty slot written by an earlier save
    PutI16(records[9], 1958, 10);
    const std::string file = MakeFile(58, records);
    WriteWholeFile(Players(), file);

    LoadAllPlayers();
    ASSERT_EQ(g_Players.GetSize(), 58);
    EXPECT_EQ(g_Players[0]->PlayerId, 1);
    EXPECT_EQ(g_Players[57]->PlayerId, 58);
    EXPECT_EQ(g_Players[9]->IsEmptySlot, 1);
    ASSERT_TRUE(SaveAllPlayers());
    // The save holds exactly the counted records: the two past the count go.
    EXPECT_EQ(ReadWholeFile(Players()), file.substr(0, 59 * kRecord));

    // A grown array is saved with its new count; the rest of record 0 stays.
    auto* added = new CPlayer;
    added->PlayerId = 59;
    g_Players.Add(added);
    ASSERT_TRUE(SaveAllPlayers());
    const std::string grown = ReadWholeFile(Players());
    ASSERT_EQ(grown.size(), 60u * kRecord);
    EXPECT_EQ(GetI32(grown, 0), 59);
    // Only the count changes in record 0 (58 to 59). The filler after it is kept, and the new
    // player becomes record 59.
    EXPECT_EQ(grown.substr(4, kRecord - 4), file.substr(4, kRecord - 4));
    EXPECT_EQ(std::memcmp(grown.data() + 59 * kRecord, &added->Body(), kRecord), 0);
}

TEST_F(PlayerFiles, IdsBelowOneLoadAsEmptySlotsOfTheirRecordNumber) {
    std::vector<std::string> records = {MakeRecord(1, 1), MakeRecord(0, 2), MakeRecord(-7, 3), MakeRecord(4, 4)};
    WriteWholeFile(Players(), MakeFile(4, records));
    LoadAllPlayers();
    ASSERT_EQ(g_Players.GetSize(), 4);
    // Ids 0 and -7 in records 2 and 3 are replaced by the record number, and the slot is marked
    // empty.
    for (int i : {1, 2}) {
        EXPECT_EQ(g_Players[i]->PlayerId, i + 1);
        EXPECT_EQ(g_Players[i]->IsEmptySlot, 1);
    }
    EXPECT_EQ(g_Players[0]->IsEmptySlot, 0);
    EXPECT_EQ(g_Players[3]->IsEmptySlot, 0);

    // The save writes them back in the empty-slot form.
    ASSERT_TRUE(SaveAllPlayers());
    const std::string file = ReadWholeFile(Players());
    EXPECT_EQ(GetI16(file, 2 * kRecord + 1958), 2);
    EXPECT_EQ(file[2 * kRecord + 11700], 1);
    EXPECT_EQ(GetI16(file, 3 * kRecord + 1958), 3);
}

TEST_F(PlayerFiles, SaveMarksElementsWithoutIdAndFillsMissingOnes) {
    auto* first = new CPlayer;  // id 0
    g_Players.Add(first);
    // Element 1 is left null, so the save must still write a record for it: an empty slot with id
    // 2.
    g_Players.SetAtGrow(2, new CPlayer);  // element 1 stays null
    g_Players[2]->PlayerId = 3;
    ASSERT_TRUE(SaveAllPlayers());
    // The element without an id is changed in memory too: given its record number 1 and marked
    // empty.
    EXPECT_EQ(first->PlayerId, 1);
    EXPECT_EQ(first->IsEmptySlot, 1);
    const std::string file = ReadWholeFile(Players());
    ASSERT_EQ(file.size(), 4 * kRecord);
    EXPECT_EQ(GetI16(file, 2 * kRecord + 1958), 2);
    EXPECT_EQ(file[2 * kRecord + 11700], 1);
    EXPECT_EQ(GetI16(file, 3 * kRecord + 1958), 3);
}

TEST_F(PlayerFiles, ShortFilesKeepWhatIsThere) {
    // Count 5, two whole records and half of the third.
    std::string file = MakeFile(5, {MakeRecord(1, 1), MakeRecord(2, 2), MakeRecord(3, 3)});
    // The cut falls 1900 bytes into record 3, before the id at 1958. The id there reads as zero,
    // and the slot becomes an empty one numbered 3.
    file.resize(3 * kRecord + 1900);
    WriteWholeFile(Players(), file);
    LoadAllPlayers();
    ASSERT_EQ(g_Players.GetSize(), 5);
    EXPECT_EQ(g_Players[1]->PlayerId, 2);
    EXPECT_EQ(g_Players[1]->IsEmptySlot, 0);
    // The cut record keeps its first 1900 bytes; the rest, its id included, is zero.
    EXPECT_EQ(std::memcmp(&g_Players[2]->Body(), file.data() + 3 * kRecord, 1900), 0);
    EXPECT_EQ(g_Players[2]->PlayerId, 3);
    EXPECT_EQ(g_Players[2]->IsEmptySlot, 1);
    EXPECT_EQ(g_Players[2]->Awards[0], 0);
    for (int i : {3, 4}) {
        EXPECT_EQ(g_Players[i]->PlayerId, i + 1);
        EXPECT_EQ(g_Players[i]->IsEmptySlot, 1);
    }
}

TEST_F(PlayerFiles, FileWithoutRecordOneLoadsEmptySlots) {
    // The file ends after the count, so all three slots come from past its end.
    WriteWholeFile(Players(), std::string("\x03\x00\x00\x00", 4));
    LoadAllPlayers();
    ASSERT_EQ(g_Players.GetSize(), 3);
    EXPECT_EQ(g_Players[2]->PlayerId, 3);
    EXPECT_EQ(g_Players[2]->IsEmptySlot, 1);
}

TEST_F(PlayerFiles, CountsBeyondTheLimitAreClamped) {
    WriteWholeFile(Players(), MakeFile(0x7fffffff, {MakeRecord(1, 1)}));
    CPlayerArray players;
    // The limit of 10 passed in caps the count of 0x7fffffff. Records 2 to 10 lie past the file
    // and load as numbered empty slots.
    ASSERT_TRUE(ReadPlayerFile(Players(), players, 10, true));
    EXPECT_EQ(players.GetSize(), 10);
    EXPECT_EQ(players[0]->PlayerId, 1);
    EXPECT_EQ(players[9]->PlayerId, 10);
    // The array holds the players as pointers, and DeleteAll frees them.
    players.DeleteAll();

    CPlayerArray none;
    EXPECT_FALSE(ReadPlayerFile(LeaguePath("nothing.dat"), none, 10, true));
    EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(PlayerFiles, SavingBeyondTheEndLeavesAGapOfEmptySlots) {
    CPlayer player;
    player.PlayerId = 5;
    // Saving record 5 alone leaves records 1 to 4 as zero bytes, which load as empty slots
    // numbered 1 to 4.
    ASSERT_TRUE(player.Save(5));
    ASSERT_TRUE(SavePlayerCount(5));
    LoadAllPlayers();
    ASSERT_EQ(g_Players.GetSize(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_Players[i]->PlayerId, i + 1);
        EXPECT_EQ(g_Players[i]->IsEmptySlot, 1);
    }
    EXPECT_EQ(g_Players[4]->IsEmptySlot, 0);
}

TEST_F(PlayerFiles, RetiredPlayersRoundTripAsTheyAre) {
    CPlayer kept;
    LoadRetiredPlayer(1, kept);  // missing file: unchanged
    EXPECT_EQ(kept.PlayerId, 0);
    kept.PlayerId = 1;
    kept.InHallOfFame = 1;
    kept.Age = 40;
    ASSERT_TRUE(SaveRetiredPlayer(1, kept));
    ASSERT_TRUE(SaveRetiredCount(1));

    CPlayer read;
    read.Age = 99;
    ASSERT_TRUE(LoadRetiredPlayer(1, read));
    EXPECT_EQ(read.Age, 40);
    EXPECT_EQ(read.InHallOfFame, 1);
    EXPECT_FALSE(LoadRetiredPlayer(0, read));

    // Bulk: records are taken as read, ids below 1 included.
    const std::string file = MakeFile(3, {MakeRecord(1, 1), MakeRecord(0, 2), MakeRecord(3, 3)});
    WriteWholeFile(Retired(), file);
    LoadAllRetiredPlayers();
    ASSERT_EQ(g_RetiredPlayers.GetSize(), 3);
    EXPECT_EQ(g_RetiredPlayers[1]->PlayerId, 0);
    ASSERT_TRUE(SaveAllRetiredPlayers());
    EXPECT_EQ(ReadWholeFile(Retired()), file);
}

// The change of year adds its retired players at the end of "retired.dat"
// in one save, as record writes would: each under the number after the
// count (his own id kept in memory), the count raised, a gap read as zeros
// and the records there kept; with nobody added nothing is written.
TEST_F(PlayerFiles, RetiredPlayersAreAddedAfterTheCountInOneSave) {
    std::string countAlone(4, '\0');
    PutI32(countAlone, 0, 5);
    struct SCase {
        const char* name;
        bool exists;
        std::string file;
        int first;  // the number the first one added gets
    };
    const std::string two = MakeFile(2, {MakeRecord(1, 1), MakeRecord(2, 2)});
    // The starting files are none, a count of 2 with two records, and a lone count of 5. The first
    // player added gets the number after the count, so 1, 3 and 6.
    for (const SCase& c : {SCase{"none yet", false, "", 1}, SCase{"two kept", true, two, 3},
                           SCase{"a count alone", true, countAlone, 6}}) {
        SCOPED_TRACE(c.name);
        plat::RemoveFile(Retired());
        if (c.exists) WriteWholeFile(Retired(), c.file);
        {
            // With nobody added, Save must leave the file as it was, creating none when there is
            // none.
            CRetiredPlayersFile nobody;
            ASSERT_TRUE(nobody.Read());
            ASSERT_TRUE(nobody.Save());
            EXPECT_EQ(plat::FileExists(Retired()), c.exists);
        }
        CRetiredPlayersFile file;
        ASSERT_TRUE(file.Read());
        CPlayer first, second;
        first.PlayerId = 77;
        second.PlayerId = 78;
        file.Add(first);
        file.Add(second);
        EXPECT_EQ(first.PlayerId, 77);
        ASSERT_TRUE(file.Save());
        const std::string bytes = ReadWholeFile(Retired());
        const auto at = [](int n) { return static_cast<std::size_t>(n) * kRecord; };
        // The file now ends after the second added record and the count is raised by 2. Each added
        // record carries its record number as id.
        ASSERT_EQ(bytes.size(), at(c.first + 2));
        EXPECT_EQ(GetI32(bytes, 0), c.first + 1);
        EXPECT_EQ(GetI16(bytes, at(c.first) + 1958), c.first);
        EXPECT_EQ(GetI16(bytes, at(c.first + 1) + 1958), c.first + 1);
        if (c.file.size() > at(1)) {
            EXPECT_EQ(bytes.substr(4, c.file.size() - 4), c.file.substr(4));
        }
        if (c.file.size() == 4) {
            // A count-only file had no records, so records 1 to 5 before the added ones are zero.
            EXPECT_EQ(bytes.substr(4, at(c.first) - 4), std::string(at(c.first) - 4, '\0'));
        }
    }
}

TEST_F(PlayerFiles, ReadingARecordPastTheEndGivesZeros) {
    WriteWholeFile(Players(), MakeFile(1, {MakeRecord(1, 1)}));
    CPlayer player;
    player.Age = 12;
    // Record 4 lies past the one-record file, so the body is zeroed and the read still succeeds.
    ASSERT_TRUE(ReadPlayerRecord(Players(), 4, player.Body()));
    EXPECT_EQ(player.Age, 0);
    // The last record number there can be is read; the next is refused.
    EXPECT_TRUE(ReadPlayerRecord(Players(), kMaxPlayerRecords, player.Body()));
    EXPECT_FALSE(ReadPlayerRecord(Players(), kMaxPlayerRecords + 1, player.Body()));
    // A missing file reads nothing and leaves the body alone.
    player.Age = 12;
    EXPECT_FALSE(ReadPlayerRecord(Players() + ".missing", 1, player.Body()));
    EXPECT_EQ(player.Age, 12);
}

} // namespace
