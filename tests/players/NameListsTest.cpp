/*
 * Checks how name lists are read and drawn from. ParseNameLine splits one line into a name and a
 * weight, and LoadSurnames and LoadFirstNames fill the global lists and their weight totals from
 * files in the program folder. PickSurname and PickFirstName then draw a name with a chance in
 * proportion to its weight. The fixture gives each test a fresh folder and empties the lists
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/LeagueFolderFixture.h"
#include "players/NameLists.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

namespace {
class NameListsTest : public LeagueFolderFixture {};

// The 15-bit draw that makes RandomInt(n) give v.
int DrawFor(int v, int n) { return n == 1 ? 0 : ((v - 1) * 32767 + (n - 1) / 2) / (n - 1); }
} // namespace

// The name keeps at most 15 characters and stops at the first blank. The weight is the number
// after that blank, read past extra blanks and a sign up to the first non-digit. It is 0 when no
// number starts there and held at 1000000000 when the number is too large.
TEST(NameLine, KeepsFirstCharacterLowersTheRestAndReadsTheWeightAfterTheFirstBlank) {
    struct Case {
        std::string line, name;
        int weight;
    };
    const std::vector<Case> cases = {
        {"SMITH 100", "Smith", 100},
        {"O'NEIL 5", "O'neil", 5},
        {"ABCDEFGHIJKLMNOPQRST 7", "Abcdefghijklmno", 7},
        {"Van Dyke 40", "Van", 0},
        {"Baker  +12x", "Baker", 12},
        {"Minus -3", "Minus", -3},
        {"NoBlank", "", 0},
        {"", "", 0},
        {"big 99999999999999", "big", 1000000000},
    };
    for (const Case& c : cases) {
        CNameEntry entry;
        ParseNameLine(c.line, entry);
        EXPECT_EQ(ReadFixedBuffer(entry.Name), c.name) << c.line;
        EXPECT_EQ(entry.Weight, c.weight) << c.line;
    }
}

TEST_F(NameListsTest, DrawsInProportionToWeightAndStopsAtTheEndMarker) {
    WriteWholeFile(ProgramFile(fname::kLastNames), "Ames 1\r\nBaker 3\n#\nCole 50\n");
    LoadSurnames();
    ASSERT_EQ(g_Surnames.GetSize(), 2);
    EXPECT_EQ(g_SurnameWeightTotal, 4);
    const struct {
        int draw;
        const char* name;
    } draws[] = {{1, "Ames"}, {2, "Baker"}, {3, "Baker"}, {4, "Baker"}};
    for (const auto& d : draws) {
        // DrawFor inverts RandomInt's mapping of a 15-bit draw, rounding half up: DrawFor(2, 4) =
        // (32767 + 1) / 3 = 10922. With weights 1 and 3, value 1 picks Ames and values 2 to 4 pick
        // Baker. Cole, after the # marker, is never read, and the \r\n line end is accepted.
        plat::ScriptRandomDraws({DrawFor(d.draw, 4)});
        EXPECT_EQ(PickSurname(), d.name) << d.draw;
    }
}

TEST_F(NameListsTest, MissingEmptyAndUnterminatedListsAreSafe) {
    // Missing file: empty list, total 0, empty names.
    LoadFirstNames();
    EXPECT_EQ(g_FirstNames.GetSize(), 0);
    EXPECT_EQ(g_FirstNameWeightTotal, 0);
    EXPECT_EQ(PickFirstName(), "");

    // Only the end marker.
    WriteWholeFile(ProgramFile(fname::kFirstNames), "#\n");
    LoadFirstNames();
    EXPECT_EQ(g_FirstNames.GetSize(), 0);
    EXPECT_EQ(PickFirstName(), "");

    // Weight 0 everywhere: nothing can be drawn, whatever the draw.
    WriteWholeFile(ProgramFile(fname::kFirstNames), "Zero 0\n#\n");
    LoadFirstNames();
    for (int r : {0, 16000, 32767}) {
        plat::ScriptRandomDraws({r});
        EXPECT_EQ(PickFirstName(), "");
    }
    // The lists are emptied here because a load appends to what a list already holds, and the next
    // check counts exactly two entries.
    EmptyNameLists();

    // No end marker, last line without a line end: everything read is kept.
    WriteWholeFile(ProgramFile(fname::kFirstNames), "Adam 2\nBrian 2");
    LoadFirstNames();
    ASSERT_EQ(g_FirstNames.GetSize(), 2);
    EXPECT_EQ(ReadFixedBuffer(g_FirstNames.GetAt(1)->Name), "Brian");
    EXPECT_EQ(g_FirstNameWeightTotal, 4);
}

TEST_F(NameListsTest, LoadingTwiceKeepsBothCopiesButCountsOnlyTheSecondLoad) {
    WriteWholeFile(ProgramFile(fname::kLastNames), "Ames 1\nBaker 3\n#\n");
    LoadSurnames();
    // The second load appends its entries again but replaces the weight total with its own sum, 1
    // + 3 = 4, rather than 8.
    LoadSurnames();
    EXPECT_EQ(g_Surnames.GetSize(), 4);
    EXPECT_EQ(g_SurnameWeightTotal, 4);
}

TEST_F(NameListsTest, ABatchEmptiesBothListsWhenItEnds) {
    WriteWholeFile(ProgramFile(fname::kLastNames), "Ames 1\n#\n");
    WriteWholeFile(ProgramFile(fname::kFirstNames), "Adam 1\n#\n");
    {
        // The batch makes the names drawable without an explicit load, and when it goes out of
        // scope both lists are empty again.
        NameListBatch batch;
        EXPECT_EQ(PickSurname(), "Ames");
        EXPECT_EQ(PickFirstName(), "Adam");
    }
    EXPECT_EQ(g_Surnames.GetSize(), 0);
    EXPECT_EQ(g_FirstNames.GetSize(), 0);
}

TEST(NameData, ShippedListsAreWellFormed) {
    for (const char* file : {"names.txt", "fnames.txt"}) {
        CNameEntryArray list;
        std::int32_t total = 0;
        LoadNameList(std::string(VELK_SOURCE_DIR) + "/data/" + file, list, total);
        // Every shipped entry must be drawable, so each needs a positive weight and a non-empty
        // name; DeleteAll empties the local list before the next file is read.
        EXPECT_GE(list.GetSize(), 300) << file;
        for (int i = 0; i < list.GetSize(); ++i) {
            EXPECT_GT(list.GetAt(i)->Weight, 0) << file << " entry " << i;
            EXPECT_FALSE(ReadFixedBuffer(list.GetAt(i)->Name).empty()) << file << " entry " << i;
        }
        list.DeleteAll();
    }
}
