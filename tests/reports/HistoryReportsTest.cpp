/*
 * Tests the record book report and the career leaders report. Both read what they show from the
 * files on disk. RecordBookReportTest names two sub-leagues but counts only one, and sets two
 * teams. CareerLeadersReportTest adds helpers that save a retired player into the retired file and
 * fill a player's first batting history entry. Tests also check that a record file or retired file
 * that does not match its expected size is named in the report and its contents left out.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include <filesystem>

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/PlayerFiles.h"
#include "records/RecordBook.h"
#include "reports/HistoryReports.h"

namespace {

class RecordBookReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // Only the first sub-league is counted, so National's sections stay out until a test
        // raises SubLeagueCount.
        g_League.SubLeagueCount = 1;
        g_League.TeamCount = 2;
        CopyToFixedBuffer("American", g_League.SubLeagues[0].Name);
        CopyToFixedBuffer("National", g_League.SubLeagues[1].Name);
    }
};

TEST_F(RecordBookReportTest, WithoutRecordsEveryLineShowsANeverSetRecord) {
    ASSERT_TRUE(WriteRecordBookReport());
    const auto lines = Report();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6 RECORD BOOK :");
    EXPECT_TRUE(Has(lines, "6  American Batting Single Season Records :"));
    // A never-set record shows a zero value, an empty holder and year 0. A game record instead
    // shows its date as 0/0/0.
    EXPECT_TRUE(Has(lines, "3   Batting Average : .000,  (0, )"));
    EXPECT_TRUE(Has(lines, "3   Homeruns        : 0,  (0, )"));
    EXPECT_TRUE(Has(lines, "3   ERA             : 0.00,  (0, )"));
    EXPECT_TRUE(Has(lines, "3   At Bats X-Innings : 0,  (0/0/0, )"));
    EXPECT_FALSE(Has(lines, "6  National Batting Single Season Records :"));
    // One sub-league block of 16 + 13 + 12 lines and two team blocks of 13 + 8.
    const auto records = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("3 ", 0) == 0; });
    // The lines that begin "3 " are the record lines. Counting them checks that no section is
    // dropped or written twice.
    EXPECT_EQ(records, 41 + 2 * 21);
}

TEST_F(RecordBookReportTest, ShowsTheRecordsAsStoredInTheFile) {
    g_League.SubLeagueCount = 2;
    CRecordBook book;
    // SubLeagueSections[1] is the second sub-league, National, whose block follows American's.
    RecordEntry& hr = book.SubLeagueSections[1][REC_HOME_RUNS];
    hr.CountValue = 61;
    CopyToFixedBuffer("Roger Maris", hr.HolderName);
    CopyToFixedBuffer("Boston", hr.HolderTeam);
    hr.RecordYear = 1998;
    RecordEntry& hits = book.SubLeagueSections[0][REC_HITS_IN_GAME];
    hits.CountValue = 7;
    // A 40-character holder name is printed whole.
    CopyToFixedBuffer(std::string(40, 'N'), hits.HolderName);
    CopyToFixedBuffer("Detroit", hits.HolderTeam);
    // Game records carry a date that prints as month/day/year, here 4/13/1951.
    hits.RecordDay = 13;
    hits.RecordMonth = 4;
    hits.RecordYear = 1951;
    book.SubLeagueSections[0][REC_BATTING_AVERAGE].RateValue = 0.4;
    book.TeamSections[1][REC_ERA].RateValue = 1.5;
    // Setting only the month prints the date as 5/0/0.
    book.TeamSections[1][REC_STRIKEOUTS_IN_GAME].RecordMonth = 5;
    ASSERT_TRUE(book.Save());
    // The book in memory is not what the report shows.
    g_RecordBook = std::make_unique<CRecordBook>();
    g_RecordBook->SubLeagueSections[1][REC_HOME_RUNS].CountValue = 99;

    ASSERT_TRUE(WriteRecordBookReport());
    // The global book is cleared so that later tests start without one.
    g_RecordBook.reset();
    const auto lines = Report();
    EXPECT_TRUE(Has(lines, "3   Homeruns        : 61, Roger Maris (1998, Boston)"));
    EXPECT_TRUE(Has(lines, "3   Hits 9 Innings    : 7, " + std::string(40, 'N') + " (4/13/1951, Detroit)"));
    EXPECT_TRUE(Has(lines, "3   Batting Average : .400,  (0, )"));
    EXPECT_TRUE(Has(lines, "3   ERA             : 1.50,  (0, )"));
    EXPECT_TRUE(Has(lines, "3   K's in one Game : 0,  (5/0/0, )"));
    EXPECT_LT(IndexOf(lines, "6  American Batting Single Season Records :"),
              IndexOf(lines, "6  National Batting Single Season Records :"));
}

// A "records.dat" that is not one whole book is named, and none of it shown
// (its records would read in part, the rest as never set); a missing one is
// an empty book.
TEST_F(RecordBookReportTest, ADamagedRecordFileIsNamedAndNotShown) {
    CRecordBook book;
    book.SubLeagueSections[0][REC_HOME_RUNS].CountValue = 61;
    ASSERT_TRUE(book.Save());
    const std::string path = LeaguePath(fname::kRecords);
    // The saved file is read back whole. Each case then rewrites it one byte short, one byte long
    // or empty before the report is written.
    const std::string whole = ReadWholeFile(path);
    struct SCase {
        const char* Name;
        std::string Bytes;
        const char* Problem;  // nullptr: the book is shown
    };
    const SCase cases[] = {
        {"whole", whole, nullptr},
        {"one byte short", whole.substr(0, whole.size() - 1), "3   records.dat holds 143423 bytes, not 143424"},
        {"one byte more", whole + "x", "3   records.dat holds 143425 bytes, not 143424"},
        {"empty", "", "3   records.dat holds 0 bytes, not 143424"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteWholeFile(path, c.Bytes);
        ASSERT_TRUE(WriteRecordBookReport());
        const auto lines = Report();
        // The home-run record of 61 shows only for the whole file. For the other cases the size
        // line and the not-shown note appear instead.
        EXPECT_EQ(Has(lines, "3   Homeruns        : 61,  (0, )"), c.Problem == nullptr);
        if (c.Problem) {
            EXPECT_TRUE(Has(lines, c.Problem));
            EXPECT_TRUE(Has(lines, "3   The record book is not shown."));
        }
    }
    // Once the file is removed, the report shows the record as never set.
    std::filesystem::remove(path);
    ASSERT_TRUE(WriteRecordBookReport());
    EXPECT_TRUE(Has(Report(), "3   Homeruns        : 0,  (0, )"));
}

class CareerLeadersReportTest : public ReportTest {
protected:
    // A retired player kept as record n of "retired.dat".
    static void Retire(CPlayer& p, int n) {
        p.IsRetired = 1;
        p.PlayerId = static_cast<std::int16_t>(n);
        // The record is saved before the count, and the count is set to n, so calling with 1 gives
        // a file of one player.
        ASSERT_TRUE(SaveRetiredPlayer(n, p));
        ASSERT_TRUE(SaveRetiredCount(n));
    }
    static void Batting(CPlayer& p, int atBats, int hits) {
        // Only history entry 0 is filled, for the year 2000. In these tests the career figures
        // come from this entry.
        p.BattingHistory[0].AtBats = static_cast<std::uint16_t>(atBats);
        p.BattingHistory[0].Hits = static_cast<std::uint16_t>(hits);
        p.BattingHistory[0].Year = 2000;
    }
};

TEST_F(CareerLeadersReportTest, RanksRetiredAndActivePlayersTogether) {
    CPlayer old;
    CopyToFixedBuffer("Old", old.FirstName);
    CopyToFixedBuffer("Timer", old.LastName);
    Batting(old, 2000, 700);
    Retire(old, 1);
    CPlayer& young = NewPlayer("Young", "Star");
    Batting(young, 1999, 900);  // one at-bat short of the average list
    young.SeasonBatting.AtBats = 0;
    CPlayer& active = NewPlayer("Still", "Going");
    Batting(active, 2500, 750);

    ASSERT_TRUE(WriteCareerLeadersReport());
    EXPECT_EQ(g_SortDescending, 1);
    const auto lines = Report();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "2  Career Batting Leaders ");
    const int average = IndexOf(lines, "6  BATTING AVG TOP 25 (Minimum 2000 AB)");
    ASSERT_GE(average, 0);
    // 700/2000 is .350 and 750/2500 is .300. Young Star's 900 in 1999 at-bats would lead but is
    // left off; active players carry a '*' after the name.
    EXPECT_EQ(lines[average + 1], "3   1)  Old Timer             .350");
    EXPECT_EQ(lines[average + 2], "3   2)  Still Going *         .300");
    EXPECT_EQ(lines[average + 3], "");
    const int hits = IndexOf(lines, "6  HITS TOP 25");
    ASSERT_GE(hits, 0);
    // The hits list has no at-bat minimum, so Young Star's 900 leads it.
    EXPECT_EQ(lines[hits + 1], "3   1)  Young Star *           900");
    EXPECT_TRUE(Has(lines, "6  ERA TOP 25  (Minimum 1000 IP)"));
}

TEST_F(CareerLeadersReportTest, RanksFromTenOnLineUpWithTheFirstNine) {
    // Thirty active players with 100 down to 71 hits, so the list must stop at 25 rows.
    for (int i = 0; i < 30; ++i) Batting(NewPlayer("A", "P" + std::to_string(i)), 100, 100 - i);
    ASSERT_TRUE(WriteCareerLeadersReport());
    const auto lines = Report();
    const int hits = IndexOf(lines, "6  HITS TOP 25");
    ASSERT_GE(hits, 0);
    // Ranks up to 9 are followed by two spaces and ranks from 10 by one, so the names start in the
    // same column.
    EXPECT_EQ(lines[hits + 9], "3   9)  A P8 *                  92");
    EXPECT_EQ(lines[hits + 10], "3   10) A P9 *                  91");
    EXPECT_EQ(lines[hits + 26], "");  // 25 rows, then the next section
}

// A count beyond the records the file holds: no retired player is read, and
// the report says which file is damaged and how.
TEST_F(CareerLeadersReportTest, ADamagedRetiredFileCountsAsNoneAndIsNamed) {
    CPlayer old;
    CopyToFixedBuffer("Old", old.FirstName);
    CopyToFixedBuffer("Timer", old.LastName);
    Batting(old, 3000, 900);
    Retire(old, 1);
    // The count now claims 5 players while the file holds only the one record.
    ASSERT_TRUE(SaveRetiredCount(5));
    Batting(NewPlayer("Still", "Going"), 2500, 750);
    ASSERT_TRUE(WriteCareerLeadersReport());
    const auto lines = Report();
    // Timer appears nowhere, though 3000 at-bats and 900 hits would place him in the lists.
    for (const std::string& line : lines) EXPECT_EQ(line.find("Timer"), std::string::npos) << line;
    ASSERT_GE(lines.size(), 2u);
    // The damage notice opens the report, ahead of the title line.
    EXPECT_EQ(lines[0], "3   retired.dat counts 5 players but holds 1");
    EXPECT_EQ(lines[1], "3   The retired players are left out.");
    // The active player is still ranked, now first.
    EXPECT_TRUE(Has(lines, "3   1)  Still Going *         .300"));
}

// A whole file names nothing.
TEST_F(CareerLeadersReportTest, AWholeRetiredFileIsNotNamed) {
    CPlayer old;
    Batting(old, 3000, 900);
    Retire(old, 1);
    ASSERT_TRUE(WriteCareerLeadersReport());
    // When the count and the records agree, no line mentions the retired file.
    for (const std::string& line : Report()) EXPECT_EQ(line.find("retired.dat"), std::string::npos) << line;
}

} // namespace
