/*
 * Checks the text helpers with table-driven cases: thousands grouping, decimal formatting with its
 * leading-zero and rounding rules, reading lines from a file, picking comma-separated fields,
 * copying into and reading from fixed-width buffers, and folder and file existence checks. Each
 * loop streams the input of its row into the failure message, so a failing row names itself. The
 * line-reading and existence tests write their files into a TempFolder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/TextHelpers.h"
#include "support/TempFolder.h"

// The cases group three digits from the right and place a minus sign before the first group.
// Grouping stops after two points, so 2147483647 gives 2147.483.647 and its top four digits stay
// together.
TEST(FormatThousands, InsertsAtMostTwoPoints) {
    struct Case { int value; const char* text; };
    for (const Case& c : {Case{0, "0"}, {999, "999"}, {-999, "-999"}, {1000, "1.000"}, {-1000, "-1.000"},
                          {1000000, "1.000.000"}, {-1000000, "-1.000.000"}, {2147483647, "2147.483.647"}})
        EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
}

TEST(FormatDecimal, LeadingZeroOnlyWithTwoDecimals) {
    struct Case { double value; int decimals; const char* text; };
    for (const Case& c : {Case{0.3, 3, ".300"}, {0.0, 3, ".000"}, {0.0, 2, "0.00"}, {0.0, 1, ".0"},
                          {2.125, 2, "2.13"}, {0.05, 1, ".1"}, {13.0, 1, "13.0"}, {0.125, 2, "0.13"},
                          {3.456, 2, "3.46"}, {1.5, 3, "1.500"}, {0.045, 3, ".045"}, {0.5, 2, "0.50"},
                          {0.004, 2, "0.00"}, {0.005, 2, "0.01"}})
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// A negative figure (a component ERA can be one) keeps its sign, unless it
// rounds to zero; halves round away from zero.
TEST(FormatDecimal, NegativeValuesKeepTheirSign) {
    struct Case { double value; int decimals; const char* text; };
    // -0.004 at two decimals rounds to zero and prints 0.00 with no sign, and -0.0 prints .000.
    // With zero decimals, -7.4 gives -7 and -0.4 gives 0.
    for (const Case& c : {Case{-0.56, 2, "-0.56"}, {-0.25, 3, "-.250"}, {-13.0, 1, "-13.0"}, {-2.125, 2, "-2.13"},
                          {-0.005, 2, "-0.01"}, {-0.004, 2, "0.00"}, {-0.0, 3, ".000"}, {-7.4, 0, "-7"},
                          {-0.4, 0, "0"}})
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// Each file's lines as ReadTextLine gives them, until the end of the file.
TEST(ReadTextLine, ReadsWholeLinesWithoutTheirLineEnds) {
    const std::string longLine(250, 'x');
    // This line is ten bytes past kMaxTextLine. Only its first kMaxTextLine bytes come back, and
    // the rest is dropped rather than read as a further line, since the next read gives "next".
    const std::string hugeLine(kMaxTextLine + 10, 'y');
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"line ends", "abc\nde\n", {"abc", "de"}},
        {"last line without a line end", "abc\nabc", {"abc", "abc"}},
        {"one character without a line end", "z", {"z"}},
        {"CR LF", "abc\r\nde\r\n", {"abc", "de"}},
        {"comma alone reads as empty", "a\n,\nb\n", {"a", "", "b"}},
        {"a long line is read whole", longLine + "\nnext\n", {longLine, "next"}},
        {"an overlong line keeps its start", hugeLine + "\nnext", {hugeLine.substr(0, kMaxTextLine), "next"}},
        {"empty file", "", {}},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        WriteWholeFile(dir.File("lines.txt"), c.file);
        std::FILE* f = std::fopen(dir.File("lines.txt").c_str(), "r");
        ASSERT_NE(f, nullptr);
        std::vector<std::string> lines;
        while (!std::feof(f)) {
            std::string line = ReadTextLine(f);
            // A read that reaches end of file and returns nothing marks the end, not an empty
            // line. So a file ending in a line end adds no trailing empty entry, and the empty
            // file gives no lines at all.
            if (std::feof(f) && line.empty()) break;
            lines.push_back(std::move(line));
        }
        std::fclose(f);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // A null file handle gives an empty string.
    EXPECT_EQ(ReadTextLine(nullptr), "");
}

TEST(GetCsvField, FieldsNeedAFollowingComma) {
    struct Case { const char* line; int n; const char* field; };
    // A field counts only if a comma follows it: in "a,b" field 1 is empty, and any index past the
    // last field is empty too. A leading quote is dropped only when a closing quote follows it, so
    // a lone quote stays. A comma inside quotes still ends the field: "\"a,b\"," gives a.
    for (const Case& c : {Case{"Smith,John,27,", 0, "Smith"}, {"Smith,John,27,", 1, "John"},
                          {"Smith,John,27,", 2, "27"}, {"Smith,John,27,", 3, ""}, {"a,b", 1, ""},
                          {"a,b,c", 5, ""}, {"\"Quoted\",x", 0, "Quoted"}, {"\",x", 0, "\""},
                          {"\"a,b\",", 0, "a"}})
        EXPECT_EQ(GetCsvField(c.line, c.n), c.field) << c.line << " #" << c.n;
}

TEST(FixedFields, FillWithoutTerminatorAndReadWithinWidth) {
    char field[15];
    // The buffer is first filled with 'z', so any byte the copy does not set would show as 'z'.
    // The copy pads a short text with zero bytes to the full 15.
    std::memset(field, 'z', sizeof field);
    CopyToFixedBuffer("Abe", field);
    EXPECT_EQ(std::string(field, 3), "Abe");
    for (int i = 3; i < 15; ++i) EXPECT_EQ(field[i], '\0');
    CopyToFixedBuffer("Fifteen_letters", field);
    EXPECT_EQ(std::string(field, 15), "Fifteen_letters");
    EXPECT_EQ(ReadFixedBuffer(field), "Fifteen_letters");  // no terminator, still within 15
    CopyToFixedBuffer("Much_longer_than_fifteen", field);
    // A longer text is cut at the buffer's 15 characters.
    EXPECT_EQ(ReadFixedBuffer(field), "Much_longer_tha");
    // ExtractCharacters takes 1-based first and last positions, both included: positions 2 to 4 of
    // abcdef give bcd. A last position past the end stops at the end, and a last position before
    // the first gives empty.
    EXPECT_EQ(ExtractCharacters("abcdef", 2, 4), "bcd");
    EXPECT_EQ(ExtractCharacters("abc", 2, 9), "bc");
    EXPECT_EQ(ExtractCharacters("abc", 3, 2), "");
}

TEST(FolderAndFileExists, DoNotChangeTheCurrentFolder) {
    TempFolder dir;
    WriteWholeFile(dir.File("f.txt"), "x");
    // The current folder is read before the checks and compared after them, so an existence check
    // that changed the current folder would fail here.
    const std::string before = GetCurrentFolder();
    EXPECT_TRUE(FolderExists(dir.Path()));
    EXPECT_FALSE(FolderExists(dir.File("nope")));
    EXPECT_TRUE(FileExists(dir.File("f.txt")));
    // A folder does not count as a file for FileExists.
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_EQ(GetCurrentFolder(), before);
}
