/*
 * Exercises how a CPark is stored across two files of fixed-size records. It covers how the park
 * count at the start of the parks file is read and bounded, and the combined save that writes both
 * records or neither. It also checks the right-weighted summary factors. A park's bytes split into
 * a 140-byte part for the parks file and the rest for the config file, and each file keeps record
 * n at n times its record size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/Park.h"
#include "records/TextHelpers.h"
#include "TempLeague.h"
#include "support/FileErrorLog.h"

namespace {

using ParkFiles = TempLeagueFixture;

// A CPark is 220 bytes: the first 140 go to the parks file, the other 80 to the config file.
std::string ParkPart(const CPark& park) { return BytesOf(park).substr(0, 140); }
std::string ConfigPart(const CPark& park) { return BytesOf(park).substr(140); }

TEST_F(ParkFiles, WithoutParkFileNothingIsRead) {
    WriteWholeFile(LeagueFile(fname::kParkConfig), std::string(800, '\x7f'));
    EXPECT_EQ(LoadParkCount(), 0);
    CPark park;
    park.Load(3);
    // Without the parks file neither file is read, even though the config file holds data, so a
    // default park stays all zero.
    EXPECT_EQ(BytesOf(park), std::string(220, '\0'));
}

TEST_F(ParkFiles, SavingParkFiveCreatesBothFiles) {
    CPark park;
    FillWithPattern(park, 5);
    park.Save(5);
    const std::string parks = ReadWholeFile(LeagueFile(fname::kParks));
    const std::string config = ReadWholeFile(LeagueFile(fname::kParkConfig));
    // Park 5 sits at 5 x 140 = 700 and 5 x 80 = 400, so the files end at 840 and 480 bytes.
    ASSERT_EQ(parks.size(), 840u);
    ASSERT_EQ(config.size(), 480u);
    EXPECT_EQ(parks.substr(0, 700), std::string(700, '\0'));  // the count too: only SaveParkCount writes it
    EXPECT_EQ(parks.substr(700), ParkPart(park));
    EXPECT_EQ(config.substr(400), ConfigPart(park));

    SaveParkCount(31);
    EXPECT_EQ(LoadParkCount(), 31);
    CPark loaded;
    loaded.Load(5);
    EXPECT_EQ(BytesOf(loaded), BytesOf(park));
}

// The editor's save: both records in place together, or neither (a folder
// where "Parkconfig.dat" goes fails the step, told, and "Park.dat" stays).
TEST_F(ParkFiles, ASaveAsOneStepPutsBothRecordsInPlaceOrNeither) {
    CPark old;
    FillWithPattern(old, 1);
    old.Save(2);
    const std::string parks = ReadWholeFile(LeagueFile(fname::kParks));
    CPark park;
    FillWithPattern(park, 7);
    std::filesystem::remove(LeagueFile(fname::kParkConfig));
    std::filesystem::create_directories(LeagueFile(fname::kParkConfig) + "/inside");
    {
        FileErrorLog errors;
        EXPECT_FALSE(SaveParkAsOneStep(park, 2));
        EXPECT_TRUE(errors.Mentions(fname::kParkConfig));
    }
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kParks)), parks);

    std::filesystem::remove_all(LeagueFile(fname::kParkConfig));
    ASSERT_TRUE(SaveParkAsOneStep(park, 2));
    CPark loaded;
    loaded.Load(2);
    EXPECT_EQ(BytesOf(loaded), BytesOf(park));
}

TEST_F(ParkFiles, MissingConfigOrShortRecordsKeepTheirBytes) {
    CPark stored;
    FillWithPattern(stored, 1);
    stored.Save(1);
    std::filesystem::remove(LeagueFile(fname::kParkConfig));

    CPark park;
    FillWithPattern(park, 2);
    const std::string config = ConfigPart(park);
    park.Load(1);
    EXPECT_EQ(ParkPart(park), ParkPart(stored));
    EXPECT_EQ(ConfigPart(park), config);

    // A count larger than the records: the park beyond the file stays as it was.
    SaveParkCount(40);
    const std::string before = BytesOf(park);
    park.Load(12);
    EXPECT_EQ(BytesOf(park), before);
}

TEST_F(ParkFiles, CountNeedsFourBytes) {
    // Two bytes are too few for the 32-bit count, which then reads as zero.
    WriteWholeFile(LeagueFile(fname::kParks), std::string("\x05\x00", 2));
    EXPECT_EQ(LoadParkCount(), 0);
}

TEST_F(ParkFiles, DamagedCountsAreHeldToTheParksAFileCanNumber) {
    // Negative counts load as zero, and counts above kMaxParkRecords load as that maximum.
    for (const auto& [stored, loaded] : {std::pair{-5, 0}, {kMaxParkRecords, kMaxParkRecords},
                                         {kMaxParkRecords + 1, kMaxParkRecords}, {INT32_MAX, kMaxParkRecords}}) {
        SaveParkCount(stored);
        EXPECT_EQ(LoadParkCount(), loaded) << stored;
    }
}

// The 40-character name must read back whole and the picture name unchanged, so neither field
// spills into the other.
TEST_F(ParkFiles, FullWidthNameDoesNotRunIntoThePicture) {
    CPark park;
    const std::string name(40, 'N');
    CopyToFixedBuffer(name, park.Name);
    CopyToFixedBuffer("park1.bmp", park.PictureFile);
    park.Save(1);
    CPark loaded;
    loaded.Load(1);
    EXPECT_EQ(ReadFixedBuffer(loaded.Name), name);
    EXPECT_EQ(ReadFixedBuffer(loaded.PictureFile), "park1.bmp");
}

TEST(ParkFactors, SummariesWeighRightHandersTwice) {
    struct Case { std::int16_t right, left, summary; };
    // Summaries are (2 x right + left) / 3: 120 and 90 give 330 / 3 = 110, and 80 and 110 give 90.
    for (const Case c : {Case{120, 90, 110}, Case{100, 100, 100}, Case{150, 150, 150}, Case{0, 0, 0},
                         Case{80, 110, 90}}) {
        CPark park;
        park.AvgFactorVsRight = c.right;
        park.AvgFactorVsLeft = c.left;
        park.HrFactorVsRight = c.right;
        park.HrFactorVsLeft = c.left;
        park.ComputeSummaryFactors();
        EXPECT_EQ(park.AvgFactor, c.summary) << c.right << "/" << c.left;
        EXPECT_EQ(park.HrFactor, c.summary) << c.right << "/" << c.left;
    }
}

} // namespace
