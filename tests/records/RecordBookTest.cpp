/*
 * Tests CRecordBook's fixed 143424-byte record file in a temporary league directory. A new book
 * saves as zeros, entries land at fixed offsets, and a single-game entry survives Save and Load.
 * Load leaves any bytes a missing or short file doesn't cover, and Clear zeros everything. The
 * section accessors return null outside their ranges. The kind table's labels, value kinds and
 * team flags are checked against the report's layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "records/FileNames.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "TempLeague.h"

namespace {

using RecordBookFile = TempLeagueFixture;

TEST_F(RecordBookFile, NewBookSavesAsZeros) {
    auto book = std::make_unique<CRecordBook>();
    book->Save();
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kRecords)), std::string(143424, '\0'));
}

TEST_F(RecordBookFile, SectionsLieWhereTheFileKeepsThem) {
    auto book = std::make_unique<CRecordBook>();
    book->TeamEntry(40, 0)->CountValue = 0x01020304;
    book->TeamEntry(40, kTeamRecordKinds - 1)->HolderId = 0x0A0B0C0D;
    book->SubLeagueEntry(1, 0)->CountValue = 0x11;
    book->TeamEntry(1, 0)->CountValue = 0x22;
    book->Save();
    const std::string file = ReadWholeFile(LeagueFile(fname::kRecords));
    ASSERT_EQ(file.size(), 143424u);
    // Entries are 96 bytes. Team section 40 is the last one, starting 35 x 96 = 3360 bytes from
    // the end; CountValue is its first field, stored little-endian.
    EXPECT_EQ(file.substr(143424 - 3360, 4), "\x04\x03\x02\x01");
    // The last kind's HolderId lies 88 bytes into its 96-byte entry, which puts it 8 bytes before
    // the end of the file.
    EXPECT_EQ(file.substr(143424 - 8, 4), "\x0D\x0C\x0B\x0A");
    // Sub-league section 1 starts after section 0's 47 x 96 = 4512 bytes. Team sections follow
    // both sub-league sections at 9024 and are numbered from 1, so the whole file is 9024 + 40 x
    // 3360.
    EXPECT_EQ(file[4512], 0x11);
    EXPECT_EQ(file[9024], 0x22);
}

TEST_F(RecordBookFile, SingleGameRecordKeepsItsDate) {
    auto book = std::make_unique<CRecordBook>();
    RecordEntry* entry = book->SubLeagueEntry(0, REC_HITS_IN_GAME);
    entry->CountValue = 6;
    entry->RecordDay = 12;
    entry->RecordMonth = 7;
    entry->RecordYear = 2001;
    entry->HolderId = 345;
    CopyToFixedBuffer("Pete Example", entry->HolderName);
    CopyToFixedBuffer("Springfield Robins Club", entry->HolderTeam);  // cut to 20
    book->Save();

    auto loaded = std::make_unique<CRecordBook>();
    loaded->Load();
    const RecordEntry* back = loaded->SubLeagueEntry(0, REC_HITS_IN_GAME);
    EXPECT_EQ(back->CountValue, 6);
    EXPECT_EQ(back->RecordDay, 12);
    EXPECT_EQ(back->RecordMonth, 7);
    EXPECT_EQ(back->RecordYear, 2001);
    EXPECT_EQ(back->HolderId, 345);
    EXPECT_EQ(ReadFixedBuffer(back->HolderName), "Pete Example");
    EXPECT_EQ(ReadFixedBuffer(back->HolderTeam), "Springfield Robins C");
}

TEST_F(RecordBookFile, MissingOrShortFileKeepsWhatItDoesNotCover) {
    auto book = std::make_unique<CRecordBook>();
    FillWithPattern(book->Record(), 5);
    std::string expected = BytesOf(book->Record());
    book->Load();  // no file
    EXPECT_EQ(BytesOf(book->Record()), expected);

    const std::string partial = PatternBytes(5000, 6);
    WriteWholeFile(LeagueFile(fname::kRecords), partial);
    book->Load();
    // Load copies just the 5000 bytes the file holds over the start of the record and leaves the
    // rest as it was filled.
    expected.replace(0, partial.size(), partial);
    EXPECT_EQ(BytesOf(book->Record()), expected);
}

TEST_F(RecordBookFile, ClearEmptiesEveryRecord) {
    auto book = std::make_unique<CRecordBook>();
    FillWithPattern(book->Record(), 9);
    book->Clear();
    EXPECT_EQ(BytesOf(book->Record()), std::string(143424, '\0'));
}

TEST(RecordBookSections, NumbersOutsideTheBookReachNothing) {
    auto book = std::make_unique<CRecordBook>();
    struct Case { int section, kind; bool team; bool inside; };
    const Case cases[] = {
        {0, 0, false, true}, {1, 46, false, true}, {2, 0, false, false}, {-1, 0, false, false},
        {0, 47, false, false}, {0, -1, false, false},
        {1, 0, true, true}, {40, 34, true, true}, {0, 0, true, false}, {41, 0, true, false},
        {1, 35, true, false}, {255, 3, true, false},
    };
    for (const Case& c : cases) {
        const RecordEntry* entry =
            c.team ? book->TeamEntry(c.section, c.kind) : book->SubLeagueEntry(c.section, c.kind);
        EXPECT_EQ(entry != nullptr, c.inside) << (c.team ? "team " : "sub-league ") << c.section << " kind "
                                              << c.kind;
    }
    // Team section n is stored as TeamSections[n - 1].
    EXPECT_EQ(book->TeamEntry(3, 2), &book->TeamSections[2][2]);
}

TEST(RecordBookKinds, LabelsAndSectionsOfTheReport) {
    EXPECT_STREQ(kRecordKinds[REC_BATTING_AVERAGE].Label, "Batting Average");
    EXPECT_EQ(kRecordKinds[REC_ERA].Value, RecordValueKind::LowerRate);
    EXPECT_EQ(kRecordKinds[REC_ROOKIE_AVERAGE].Value, RecordValueKind::Rate);
    EXPECT_STREQ(kRecordKinds[REC_STOLEN_BASES_IN_GAME].Label, "Stolen Bases");
    EXPECT_EQ(kRecordKinds[REC_STRIKEOUTS_IN_GAME].Value, RecordValueKind::SingleGame);
    EXPECT_TRUE(kRecordKinds[REC_STRIKEOUTS_IN_GAME].InTeamSections);
    EXPECT_FALSE(kRecordKinds[REC_WALKS_IN_GAME].InTeamSections);
    EXPECT_FALSE(kRecordKinds[REC_ROOKIE_HITS].InTeamSections);
    int reserved = 0;
    for (const RecordKindInfo& kind : kRecordKinds) {
        if (kind.Value == RecordValueKind::Reserved) ++reserved;
        EXPECT_EQ(kind.Value == RecordValueKind::Reserved, std::string(kind.Label).empty());
    }
    // The loop above shows that the six reserved kinds are exactly the ones with empty labels.
    EXPECT_EQ(reserved, 6);
    // The kinds from kTeamRecordKinds up to kSubLeagueRecordKinds exist only in the two sub-league
    // sections.
    for (int k = kTeamRecordKinds; k < kSubLeagueRecordKinds; ++k) EXPECT_FALSE(kRecordKinds[k].InTeamSections);
}

} // namespace
