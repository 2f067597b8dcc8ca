// The story store: the index "story.dat" (count, then 24-byte entries at
// number x 24), rewritten whole, and one text file per story.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "support/FileErrorLog.h"
#include "support/NewsLeagueFixture.h"

namespace {

namespace fs = std::filesystem;

// Returns the four raw bytes of the value in host byte order, which is how the index stores each
// word.
std::string Int32(std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Builds one 24-byte index entry as six 32-bit words: day, number, an unused word, player, team
// and a second unused word. Both unused words are written as zero.
std::string EntryBytes(std::int32_t day, std::int32_t number, std::int32_t player, std::int32_t team) {
    return Int32(day) + Int32(number) + Int32(0) + Int32(player) + Int32(team) + Int32(0);
}

// The story text buffer is cleared before the base teardown so text left behind by a failing test
// cannot reach the next one.
class StoryStore : public NewsLeagueFixture {
protected:
    void TearDown() override {
        ClearStoryText();
        NewsLeagueFixture::TearDown();
    }
    static std::string Index() { return ReadWholeFile(LeaguePath(fname::kStories)); }
    // Story n with a headline and one body line, through the writers' sequence.
    static void WriteStory(const std::string& headline, int player = 0, int team = 0) {
        CStoryEntry entry = NewStoryEntry(player, team);
        entry.WriteHeadline(headline);
        AppendStoryText("BODY - text.");
        ASSERT_TRUE(FinishStory(entry));
    }
};

// Slot 0 of the index is the header: the count in its first 4 bytes, then 20 zero bytes. Story 1
// therefore starts at byte 24 and records day 91, player 417 and team 12.
TEST_F(StoryStore, TheFirstStoryOfALeagueMakesAnIndexOfCountAndOneEntry) {
    EXPECT_EQ(ReadStoryCount(), 0);
    WriteStory("FIRST HEADLINE", 417, 12);
    EXPECT_EQ(Index(), Int32(1) + std::string(20, '\0') + EntryBytes(91, 1, 417, 12));
    EXPECT_EQ(NewsFile("story1.txt"), "FIRST HEADLINE\nBODY - text. \n");
    EXPECT_EQ(ReadStoryCount(), 1);
}

// An index spelled "Story.dat" is found and then extended in place. Afterwards only one index file
// exists, and it is 3 x 24 bytes: the header plus two entries.
TEST_F(StoryStore, StoryAndCapitalStoryDatAreOneFile) {
    // A league from elsewhere spells the index with a capital.
    WriteWholeFile(LeaguePath("Story.dat"), Int32(1) + std::string(20, '\0') + EntryBytes(90, 1, 0, 0));
    EXPECT_EQ(ReadStoryCount(), 1);
    WriteStory("SECOND");
    int indexFiles = 0;
    // The bool adds as 0 or 1, so the loop counts every spelling present.
    for (const auto& file : fs::directory_iterator(LeagueFolderPath()))
        indexFiles += file.path().filename() == "Story.dat" || file.path().filename() == "story.dat";
    EXPECT_EQ(indexFiles, 1);
    EXPECT_EQ(ReadWholeFile(LeaguePath("Story.dat")).size(), 3u * 24);
    CStoryEntry entry;
    entry.Read(2);
    EXPECT_EQ(entry.Number, 2);
    EXPECT_EQ(ReadStoryCount(), 2);
}

// Ten stories give an index of 11 x 24 bytes, and the tenth text file is named "story10.txt" with
// a plain decimal number.
TEST_F(StoryStore, StoryTenLivesInStory10WithoutLeadingZeros) {
    for (int n = 1; n <= 10; ++n) WriteStory("HEADLINE " + std::to_string(n));
    EXPECT_EQ(ReadStoryHeadline(10), "HEADLINE 10");
    EXPECT_TRUE(fs::exists(LeagueSubPath("news", "story10.txt")));
    EXPECT_EQ(ReadStoryCount(), 10);
    EXPECT_EQ(Index().size(), 11u * 24);
}

TEST_F(StoryStore, ACountBeyondTheEntriesIsClampedAndAMissingOrShortIndexReadsAsNone) {
    struct SCase {
        const char* Name;
        std::string Bytes;
        int Count;
    };
    // The count is limited to the whole entries actually present. A count of 7 with two entries
    // reads as 2. An empty file, a count with no entries, a negative count, and a file too short
    // to hold the count word all read as 0.
    const SCase cases[] = {
        {"empty", "", 0},
        {"the count alone", Int32(5), 0},
        {"two entries, count 7", Int32(7) + std::string(20, '\0') + EntryBytes(1, 1, 0, 0) + EntryBytes(1, 2, 0, 0), 2},
        {"a negative count", Int32(-3) + std::string(20, '\0') + EntryBytes(1, 1, 0, 0), 0},
        {"cut inside the count", std::string(2, '\1'), 0},
    };
    // Before any index file exists, the count is 0.
    EXPECT_EQ(ReadStoryCount(), 0) << "missing";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteWholeFile(LeaguePath(fname::kStories), c.Bytes);
        EXPECT_EQ(ReadStoryCount(), c.Count);
    }
}

// Reading slot 2 when only story 1 exists leaves the default entry, so Number stays 0. Later,
// reading slot 7, or reading after the index is deleted, keeps the fields loaded by Read(1).
TEST_F(StoryStore, AnEntryBeyondTheFileLeavesTheReadEntryAsItWas) {
    WriteStory("ONE", 5, 3);
    CStoryEntry entry;
    entry.Read(2);
    EXPECT_EQ(entry.Number, 0);
    entry.Read(1);
    EXPECT_EQ(entry.Number, 1);
    EXPECT_EQ(entry.TeamNumber, 3);
    entry.Read(7);
    EXPECT_EQ(entry.PlayerId, 5) << "unchanged";
    fs::remove(LeaguePath(fname::kStories));
    entry.Read(1);
    EXPECT_EQ(entry.PlayerId, 5) << "unchanged without the file";
}

// Writing entry 3 into a league with no index creates the file with slots 0 to 2 zero-filled,
// including the count. Unused8 lands at byte 3 x 24 + 8 exactly as given.
TEST_F(StoryStore, EntriesAreWrittenWholeAndUnusedWordsStayZero) {
    CStoryEntry entry;
    entry.Day = 100;
    entry.Number = 3;
    entry.Unused8 = 77;  // never read from a real entry; must still reach the file as given
    ASSERT_TRUE(entry.Write(3));
    EXPECT_EQ(Index(), Int32(0) + std::string(3 * 24 - 4, '\0') + Int32(100) + Int32(3) + Int32(77) +
                           std::string(12, '\0'));
    // The count is a separate write from the entry; before it, the header still reads 0.
    ASSERT_TRUE(WriteStoryCount(3));
    EXPECT_EQ(ReadStoryCount(), 3);
    FileErrorLog errors;
    // Slot 0 is the header and kMaxStoryCount + 1 is past the limit. Both writes return false, log
    // an error naming story.dat, and leave the file at 4 x 24 bytes.
    EXPECT_FALSE(entry.Write(0));
    EXPECT_FALSE(entry.Write(kMaxStoryCount + 1));
    EXPECT_TRUE(errors.Mentions("story.dat"));
    EXPECT_EQ(Index().size(), 4u * 24);
}

// FailNthFileWrite(1) makes the next file write fail. FinishStory then reports false and the index
// bytes and count stay as they were.
TEST_F(StoryStore, AFailedIndexWriteLeavesTheOldIndexAndTheCount) {
    WriteStory("ONE");
    const std::string before = Index();
    FileErrorLog errors;
    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline("TWO");
    plat::FailNthFileWrite(1);
    EXPECT_FALSE(FinishStory(entry));
    EXPECT_EQ(Index(), before);
    EXPECT_EQ(ReadStoryCount(), 1);
    EXPECT_TRUE(errors.Mentions("story.dat"));
}

// The reset empties each story file but keeps it on disk, keeps the index entries (still 4 x 24
// bytes) and sets the count to 0. The next story reuses number 1 and overwrites story1.txt.
TEST_F(StoryStore, TheSeasonResetEmptiesEveryStoryFileAndTheCountStartsAgain) {
    for (int n = 1; n <= 3; ++n) WriteStory("OLD " + std::to_string(n));
    ClearStoryStore();
    EXPECT_EQ(ReadStoryCount(), 0);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(fs::exists(StoryFilePath(n)));
        EXPECT_EQ(NewsFile("story" + std::to_string(n) + ".txt"), "");
    }
    EXPECT_EQ(Index().size(), 4u * 24) << "the entries stay";
    WriteStory("NEW");
    EXPECT_EQ(NewsFile("story1.txt"), "NEW\nBODY - text. \n");
    EXPECT_EQ(ReadStoryCount(), 1);
}

// Without the news folder, the headline and line writes create no file. Reading back gives nullopt
// for the headline and no lines.
TEST_F(StoryStore, AStoryFileThatCannotBeOpenedWritesNothingAndReadsAsNoHeadline) {
    fs::remove_all(LeagueSubPath("news", ""));
    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline("LOST");
    entry.AppendLine("line");
    EXPECT_FALSE(fs::exists(StoryFilePath(1)));
    EXPECT_EQ(ReadStoryHeadline(1), std::nullopt);
    EXPECT_TRUE(ReadStoryLines(1).empty());
}

// AppendLine and AppendLines store each line exactly as given, adding no blank. WriteHeadline
// truncates the file, so a second headline drops every earlier line.
TEST_F(StoryStore, StoryLinesReadBackAsWrittenWithTheHeadlineFirst) {
    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline("HEAD");
    entry.AppendLine(" ");
    entry.AppendLines({"one ", "two "});
    EXPECT_EQ(ReadStoryLines(1), (std::vector<std::string>{"HEAD", " ", "one ", "two "}));
    entry.WriteHeadline("AGAIN");
    EXPECT_EQ(ReadStoryLines(1), (std::vector<std::string>{"AGAIN"})) << "a headline empties the file";
}

} // namespace
