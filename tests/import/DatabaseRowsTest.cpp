// Reading the historical database: the years each loader keeps, line ends,
// the header rows, and the refusal of damaged rows with file and line named.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "import/DatabaseRows.h"
#include "import/DatabaseFixture.h"
#include "platform/Files.h"

namespace {

// Gathers the number in one column of each row. Batting and pitching hold the year in column 2 and
// fielding in column 3.
std::vector<int> Years(const std::vector<SCsvRow>& rows, int column) {
    std::vector<int> years;
    for (const SCsvRow& row : rows) years.push_back(row.Number(column));
    return years;
}

// There is one master player. Batting and pitching rows fall at 1929, 1930, 1960, 1990 and 1991,
// and fielding rows at 1959 to 1961.
SDatabaseFixture WindowFixture() {
    SDatabaseFixture db;
    db.Master.push_back("smithjo01,SMITH,JOHN,R,R,5,3,1935,1955");
    for (const int year : {1929, 1930, 1960, 1990, 1991}) {
        db.Batting.push_back(BattingRow("smithjo01", year, "NY", "A", {1, 10}, "O"));
        db.Pitching.push_back(PitchingRow("smithjo01", year, "NY", "A", {0, 0, 1}, "1.00", {}));
    }
    for (const int year : {1959, 1960, 1961}) db.Fielding.push_back(FieldingRow("smithjo01", "CF", year, 1, 1, 0, 0));
    return db;
}

// For 1960, batting and pitching keep only the years within 30 (1930 to 1990), while fielding
// keeps only 1960. Master keeps its header as row 0 and the statistics lists do not. A lookup by
// the upper-case ID still finds the three batting rows. The rookie loader, reusing the same rows
// object, keeps 1960 and 1990 only.
TEST(DatabaseRows, EachLoaderKeepsTheYearsOfItsWindow) {
    TempFolder folder;
    WindowFixture().WriteTo(folder.Path());
    SDatabaseRows rows;
    ASSERT_FALSE(LoadDatabaseRows(folder.Path(), 1960, rows).Failed());
    EXPECT_EQ(Years(rows.Batting, 2), (std::vector<int>{1930, 1960, 1990}));
    EXPECT_EQ(Years(rows.Pitching, 2), (std::vector<int>{1930, 1960, 1990}));
    EXPECT_EQ(Years(rows.Fielding, 3), (std::vector<int>{1960}));
    ASSERT_EQ(rows.Master.size(), 2u);
    EXPECT_EQ(rows.Master[0].Field(0), "id");  // the header is row 0
    EXPECT_EQ(rows.RowsOf(rows.BattingById, "SMITHJO01").size(), 3u);

    ASSERT_FALSE(LoadRookieDatabaseRows(folder.Path(), 1960, rows).Failed());
    EXPECT_EQ(Years(rows.Batting, 2), (std::vector<int>{1960, 1990}));
    EXPECT_EQ(Years(rows.Fielding, 3), (std::vector<int>{1960}));
}

TEST(DatabaseRows, CrLfAndALastLineWithoutEndReadAsLf) {
    TempFolder lf;
    TempFolder crlf;
    SDatabaseFixture db = WindowFixture();
    db.WriteTo(lf.Path());
    db.LineEnd = "\r\n";
    db.WriteTo(crlf.Path());
    // The last line of batting.csv without its line end.
    std::string batting = ReadWholeFile(crlf.File(kBattingFile));
    // Dropping the last two bytes takes the "\r\n" off the final batting line. The test then
    // checks that its last field still reads "O" with no carriage return.
    batting.resize(batting.size() - 2);
    WriteWholeFile(crlf.File(kBattingFile), batting);

    SDatabaseRows a;
    SDatabaseRows b;
    ASSERT_FALSE(LoadDatabaseRows(lf.Path(), 1960, a).Failed());
    ASSERT_FALSE(LoadDatabaseRows(crlf.Path(), 1960, b).Failed());
    ASSERT_EQ(a.Batting.size(), b.Batting.size());
    for (std::size_t i = 0; i < a.Batting.size(); ++i) EXPECT_EQ(a.Batting[i].Fields, b.Batting[i].Fields);
    EXPECT_EQ(b.Batting.back().Field(22), "O");
    EXPECT_EQ(a.Master[1].Fields, b.Master[1].Fields);
}

// The empty line sits after the 1929 and 1930 rows, so reading stops there and only 1930 falls
// inside the 1960 window. The load for 1991 replaces everything. Fielding is then empty, and
// pitching keeps 1990 and 1991 but not 1960, which is 31 years off.
TEST(DatabaseRows, AnEmptyLineEndsTheFileAndASecondLoadReplacesTheFirst) {
    TempFolder folder;
    SDatabaseFixture db = WindowFixture();
    db.Batting.insert(db.Batting.begin() + 3, "");
    db.WriteTo(folder.Path());
    SDatabaseRows rows;
    ASSERT_FALSE(LoadDatabaseRows(folder.Path(), 1960, rows).Failed());
    EXPECT_EQ(Years(rows.Batting, 2), (std::vector<int>{1930}));
    ASSERT_FALSE(LoadDatabaseRows(folder.Path(), 1991, rows).Failed());
    EXPECT_EQ(Years(rows.Fielding, 3), std::vector<int>{});
    EXPECT_EQ(Years(rows.Pitching, 2), (std::vector<int>{1990, 1991}));
}

// With only the master file present, the load succeeds and the statistics come back empty; the
// short header is not checked. A folder with no files at all cannot be opened.
TEST(DatabaseRows, MissingStatisticsFilesReadAsEmpty) {
    TempFolder folder;
    WriteWholeFile(folder.File(kMasterFile), "id,last\nsmithjo01,Smith,John,R,R,1,1,1930,1950\n");
    SDatabaseRows rows;
    EXPECT_TRUE(CanOpenDatabase(folder.Path()));
    ASSERT_FALSE(LoadDatabaseRows(folder.Path(), 1960, rows).Failed());
    EXPECT_EQ(rows.Master.size(), 2u);
    EXPECT_TRUE(rows.Batting.empty());
    TempFolder empty;
    EXPECT_FALSE(CanOpenDatabase(empty.Path()));
}

// Name titles the test instance, File chooses which list receives Row, and Why is the expected
// second half of the error.
struct SDamage {
    const char* Name;
    const char* File;
    std::string Row;
    const char* Why;
};

class DamagedDatabase : public ::testing::TestWithParam<SDamage> {};

TEST_P(DamagedDatabase, IsRefusedWithItsFileAndLine) {
    const SDamage& damage = GetParam();
    TempFolder folder;
    SDatabaseFixture db = WindowFixture();
    // The list is chosen by file name, and any other name falls through to Fielding.
    std::vector<std::string>& lines = std::string(damage.File) == kMasterFile     ? db.Master
                                      : std::string(damage.File) == kBattingFile  ? db.Batting
                                      : std::string(damage.File) == kPitchingFile ? db.Pitching
                                                                                  : db.Fielding;
    lines.insert(lines.begin() + 1, damage.Row);  // line 2
    db.WriteTo(folder.Path());
    SDatabaseRows rows;
    const SDatabaseError error = LoadDatabaseRows(folder.Path(), 1960, rows);
    EXPECT_EQ(error.First, std::string(damage.File) + ", line 2:");
    EXPECT_EQ(error.Second, damage.Why);
    EXPECT_TRUE(rows.Master.empty() && rows.Batting.empty() && rows.Pitching.empty() && rows.Fielding.empty());
}

// The cases are, in order: a batting row of 8 columns against 23; the year "1960" changed to
// "19x0" at offset 12, right after "0,smithjo01,"; a year of 9999; 99999 at bats; negative
// putouts; the innings text "7.3.3"; birth month 13; an empty ID; and a master row of 2 columns
// against 9.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedDatabase,
    ::testing::Values(
        SDamage{"ShortBattingRow", kBattingFile, "0,smithjo01,1960,NY,A,1,2,3", "8 columns, 23 needed"},
        SDamage{"YearNotANumber", kBattingFile, BattingRow("smithjo01", 1960, "NY", "A", {}, "O").replace(12, 4, "19x0"),
                "column 2 is no year"},
        SDamage{"AbsurdYear", kPitchingFile, PitchingRow("smithjo01", 9999, "NY", "A", {}, "1.00", {}),
                "column 2 is no year"},
        SDamage{"AbsurdCount", kBattingFile, BattingRow("smithjo01", 1960, "NY", "A", {1, 99999}, "O"),
                "column 6 is no count"},
        SDamage{"NegativeCount", kFieldingFile, FieldingRow("smithjo01", "CF", 1960, 1, -4, 0, 0),
                "column 7 is no count"},
        SDamage{"InningsText", kPitchingFile, PitchingRow("smithjo01", 1960, "NY", "A", {}, "7.3.3", {}),
                "column 12 is no innings"},
        SDamage{"MasterBirthMonth", kMasterFile, "jonesbo01,Jones,Bob,L,L,13,1,1930,1950",
                "the birth month is no month"},
        SDamage{"MasterWithoutId", kMasterFile, ",Jones,Bob,L,L,1,1,1930,1950", "the player ID is empty"},
        SDamage{"ShortMasterRow", kMasterFile, "jonesbo01,Jones", "2 columns, 9 needed"}),
    [](const ::testing::TestParamInfo<SDamage>& info) { return info.param.Name; });

// A file that is there but cannot be read whole is refused by name, not
// taken as absent (a batting.csv that cannot be read would make a league of
// pitchers only); opening a FIFO would wait for a writer.
TEST(DatabaseRows, AFileThatCannotBeReadIsRefusedByName) {
    namespace fs = std::filesystem;
    // Make builds the unreadable entry at the path after the real file has been removed. Why is
    // the expected second half of the error.
    struct Case {
        const char* Name;
        const char* File;
        std::function<void(const fs::path&)> Make;
        std::string Why;
    };
    // The master case makes nothing, so its file is simply missing. The too-large message quotes
    // the exact byte count, one past kMaxDatabaseFileSize.
    const Case cases[] = {
        {"fifo", kBattingFile, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a file that can be read"},
        {"folder", kPitchingFile, [](const fs::path& p) { fs::create_directory(p); }, "is not a file that can be read"},
        {"too large", kBattingFile,
         [](const fs::path& p) {
             WriteWholeFile(p.string(), "");
             fs::resize_file(p, static_cast<std::uintmax_t>(kMaxDatabaseFileSize) + 1);  // sparse: nothing written
         },
         "is too large: " + std::to_string(kMaxDatabaseFileSize + 1) + " bytes, more than 64 MiB"},
        {"no master", kMasterFile, [](const fs::path&) {}, "is missing"},
    };
    // Each case gets a fresh folder. These errors name only the file, with no line, and all four
    // lists must stay empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        WindowFixture().WriteTo(folder.Path());
        const fs::path path = fs::path(folder.Path()) / c.File;
        fs::remove(path);
        c.Make(path);
        SDatabaseRows rows;
        const SDatabaseError error = LoadDatabaseRows(folder.Path(), 1960, rows);
        EXPECT_EQ(error.First, std::string(c.File) + ":");
        EXPECT_EQ(error.Second, c.Why);
        EXPECT_TRUE(rows.Master.empty() && rows.Batting.empty() && rows.Pitching.empty() && rows.Fielding.empty());
    }
}

// One size limit: a file the size check lets through is one the reader
// opens, and one byte more is refused as too large, the limit named. The
// files are sparse, so nothing of their size is written, and the file at the
// limit is only opened, not read.
TEST(DatabaseRows, AFileAtTheSizeLimitOpensAndOneByteMoreIsTooLarge) {
    namespace fs = std::filesystem;
    // First the batting file is set to exactly the limit and must open. Then batting and master
    // are each pushed one byte past it in turn.
    TempFolder folder;
    WindowFixture().WriteTo(folder.Path());
    const fs::path batting = fs::path(folder.Path()) / kBattingFile;
    fs::resize_file(batting, static_cast<std::uintmax_t>(kMaxDatabaseFileSize));
    EXPECT_TRUE(plat::OpenTextFile(batting.string(), "rb"));
    for (const char* file : {kBattingFile, kMasterFile}) {
        SCOPED_TRACE(file);
        const fs::path path = fs::path(folder.Path()) / file;
        // The fixture files are written again before each resize, so only one file is oversized on
        // each pass.
        WindowFixture().WriteTo(folder.Path());
        fs::resize_file(path, static_cast<std::uintmax_t>(kMaxDatabaseFileSize) + 1);
        SDatabaseRows rows;
        const SDatabaseError error = LoadDatabaseRows(folder.Path(), 1960, rows);
        EXPECT_EQ(error.First, std::string(file) + ":");
        EXPECT_EQ(error.Second, "is too large: " + std::to_string(kMaxDatabaseFileSize + 1) + " bytes, more than 64 MiB");
    }
}

// The database is CSV: a quoted field holds its commas.
TEST(DatabaseRows, AQuotedFieldKeepsItsCommas) {
    // The quoted last name contains a comma and is stored with its quotes.
    TempFolder folder;
    SDatabaseFixture db = WindowFixture();
    db.Master.push_back("jonesbo01,\"Jones, Jr.\",Bob,L,L,1,1,1930,1950");
    db.WriteTo(folder.Path());
    SDatabaseRows rows;
    const SDatabaseError error = LoadDatabaseRows(folder.Path(), 1960, rows);
    ASSERT_FALSE(error.Failed()) << error.First << " " << error.Second;
    const SCsvRow* jones = rows.FindMaster("JONESBO01", false);
    ASSERT_NE(jones, nullptr);
    EXPECT_EQ(jones->Field(1), "Jones, Jr.");
    // Reading 1930 from column 7 shows that the comma inside the quotes did not shift the later
    // columns.
    EXPECT_EQ(jones->Number(7), 1930);
}

// Quotes are removed and empty fields kept, and an empty line gives one empty field. A doubled
// quote inside quotes becomes a single quote, and a quote in an unquoted field stays as it is.
// Number reads leading digits only: "1954-04-13" gives 1954, "12abc" gives 12, and "x" gives 0.
// Column 7 is out of range, so Number returns 0 and Field returns "".
TEST(DatabaseRows, SplittingTakesQuotesOffAndKeepsEmptyFields) {
    EXPECT_EQ(SplitCsvRow("\"a\",,b,\"\""), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitCsvRow(""), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitCsvRow("x,\"Jones, Jr.\",y"), (std::vector<std::string>{"x", "Jones, Jr.", "y"}));
    EXPECT_EQ(SplitCsvRow("\"say \"\"hi\"\"\",5'11\""), (std::vector<std::string>{"say \"hi\"", "5'11\""}));
    const SCsvRow row{1, SplitCsvRow("x,1954-04-13,12abc")};
    EXPECT_EQ(row.Number(1), 1954);
    EXPECT_EQ(row.Number(2), 12);
    EXPECT_EQ(row.Number(0), 0);
    EXPECT_EQ(row.Number(7), 0);
    EXPECT_EQ(row.Field(7), "");
}

} // namespace
