/*
 * These tests cover the global league's files. They check that league.dat round-trips its
 * 1088-byte record exactly, and that Load resets the HTML settings and derives ChallengeLeague
 * from the serial. They also check short and missing files, special events and the era loaded with
 * the league, defaults, range limits, and the 100-byte setup file. Load and SaveSetupFile both
 * touch globals such as g_SpecialEvents and g_LeagueFolder. The fixture therefore resets the
 * league state before and after each test, so none of them sees another's globals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"
#include "TempLeague.h"

namespace {

class LeagueFiles : public TempLeagueFixture {
protected:
    // The reset must follow the base SetUp, so the globals start fresh inside the temporary league
    // folder.
    void SetUp() override {
        TempLeagueFixture::SetUp();
        ResetLeagueState();
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueFixture::TearDown();
    }
};

TEST_F(LeagueFiles, RoundTripKeepsEveryByteAndResetsHtmlSettings) {
    CLeague league;
    FillWithPattern(league.Record(), 7);
    CopyToFixedBuffer("#123456", league.HtmlTextColour);
    CopyToFixedBuffer("#654321", league.HtmlBackgroundColour);
    CopyToFixedBuffer("#ABCDEF", league.HtmlLinkColour);
    CopyToFixedBuffer("/srv/site", league.HtmlFolder);
    league.Save();

    const std::string file = ReadWholeFile(LeagueFile(fname::kLeague));
    ASSERT_EQ(file.size(), 1088u);
    EXPECT_EQ(file, BytesOf(league.Record()));

    league.Load();
    // After the load the record still equals the file, yet the HTML fields read their defaults. So
    // those fields are not part of the saved record, and Load resets them.
    EXPECT_EQ(BytesOf(league.Record()), file);
    EXPECT_EQ(ReadFixedBuffer(league.HtmlTextColour), "#FFFFFF");
    EXPECT_EQ(ReadFixedBuffer(league.HtmlBackgroundColour), "#353585");
    EXPECT_EQ(ReadFixedBuffer(league.HtmlLinkColour), "#00FFFF");
    EXPECT_EQ(ReadFixedBuffer(league.HtmlFolder), kDefaultHtmlFolder);

    // A second object reads the same bytes, so the round trip does not depend on state kept in the
    // first object.
    CLeague other;
    other.Load();
    EXPECT_EQ(BytesOf(other.Record()), file);
}

// A save replaces the whole file, so it is exactly the record afterwards
// whatever was there (a longer file is refused as damaged when opened).
TEST_F(LeagueFiles, SaveReplacesTheWholeFile) {
    // The old file is 1500 bytes, longer than the 1088-byte record, and the save must cut it.
    WriteWholeFile(LeagueFile(fname::kLeague), PatternBytes(1500, 3));
    CLeague league;
    league.Year = 2001;
    ASSERT_TRUE(league.Save());
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kLeague)), BytesOf(league.Record()));
}

TEST_F(LeagueFiles, ChallengeLeagueFollowsTheSerial) {
    struct Case { std::int32_t serial; std::uint8_t challenge; };
    // Serials above 100000 give 1, and 100000 or less, including negative serials, give 0.
    for (const Case c : {Case{100001, 1}, Case{100000, 0}, Case{99999, 0}, Case{2000000, 1}, Case{-5, 0}}) {
        CLeague league;
        league.LeagueSerial = c.serial;
        league.Save();
        CLeague loaded;
        // The flag starts as the opposite of the expected value, so the check sees only what Load
        // set.
        loaded.ChallengeLeague = 1 - c.challenge;
        loaded.Load();
        EXPECT_EQ(loaded.ChallengeLeague, c.challenge) << "serial " << c.serial;
    }
}

TEST_F(LeagueFiles, FullWidthNameStaysWithinItsField) {
    CLeague league;
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    CopyToFixedBuffer(name, league.Name);
    league.Save();
    CLeague loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Reserved25, 0);
    EXPECT_EQ(ReadFixedBuffer(loaded.Name), name);
    EXPECT_EQ(std::string(loaded.Name), name);  // byte 25 terminates it
}

TEST_F(LeagueFiles, MissingFileLeavesBlockAndSpecialEventsAlone) {
    CSpecialEvents events;
    events.Cycles = 9;
    // special.dat exists, yet g_SpecialEvents keeps Cycles at 0. A missing league.dat stops Load
    // before it reads the special events, though the HTML reset still happens.
    events.Save();  // special.dat exists, league.dat does not

    CLeague league;
    FillWithPattern(league.Record(), 11);
    const std::string before = BytesOf(league.Record());
    CopyToFixedBuffer("#000000", league.HtmlTextColour);
    league.Load();
    EXPECT_EQ(BytesOf(league.Record()), before);
    EXPECT_EQ(ReadFixedBuffer(league.HtmlTextColour), "#FFFFFF");
    EXPECT_EQ(g_SpecialEvents->Cycles, 0);
}

TEST_F(LeagueFiles, ShortFileFillsOnlyWhatItCovers) {
    // Each size is below 1088. For 1060, the first 1060 bytes come from the file and bytes 1060 to
    // 1087 keep the pattern.
    for (const std::size_t size : {std::size_t{0}, std::size_t{500}, std::size_t{1048}, std::size_t{1060}}) {
        const std::string bytes = PatternBytes(size, 21);
        WriteWholeFile(LeagueFile(fname::kLeague), bytes);
        CLeague league;
        FillWithPattern(league.Record(), 22);
        std::string expected = BytesOf(league.Record());
        expected.replace(0, size, bytes);
        league.Load();
        EXPECT_EQ(BytesOf(league.Record()), expected) << size << " bytes";
    }
}

TEST_F(LeagueFiles, LoadBringsInSpecialEventsAndTheEra) {
    CEra era;
    CopyToFixedBuffer("Dead Ball", era.EraName);
    era.TypicalRotation = 4;
    era.Bunting = 2;
    // The era is saved in slot 3, and the league's EraNumber of 3 makes Load read that slot.
    era.Save(3);
    CSpecialEvents events;
    events.MultiHomerGames = 4;
    events.LastCyclePlayerId = 77;
    events.Save();

    CLeague league;
    league.EraNumber = 3;
    league.Save();
    CLeague loaded;
    loaded.Load();
    ASSERT_TRUE(loaded.CurrentEra);
    EXPECT_EQ(ReadFixedBuffer(loaded.CurrentEra->EraName), "Dead Ball");
    EXPECT_EQ(loaded.CurrentEra->TypicalRotation, 4);
    EXPECT_EQ(loaded.CurrentEra->Bunting, 2);
    EXPECT_EQ(g_SpecialEvents->MultiHomerGames, 4);
    EXPECT_EQ(g_SpecialEvents->LastCyclePlayerId, 77);
}

TEST_F(LeagueFiles, NewLeagueHasRunTimeDefaults) {
    const CLeague league;
    // The record is all zeros, so every run-time default below lives outside it.
    EXPECT_EQ(BytesOf(league.Record()), std::string(1088, '\0'));
    EXPECT_EQ(league.HtmlBoxScoreDays, 7);
    EXPECT_EQ(league.IncludeTeamHistory, 1);
    EXPECT_EQ(league.ImportAdjustHitterAtBats, 100);
    EXPECT_EQ(league.ImportAdjustPitcherInnings, 20);
    EXPECT_EQ(league.ImportBadHitterAtBats, 0);
    EXPECT_EQ(league.ImportWholeCareer, 1);
    EXPECT_EQ(league.DatabaseFolder, kDefaultDatabaseFolder);
    EXPECT_TRUE(league.PlayerImportFolder.empty());
    ASSERT_TRUE(league.CurrentEra);
    EXPECT_EQ(BytesOf(league.CurrentEra->Record()), std::string(80, '\0'));
}

TEST_F(LeagueFiles, OptionByteSharedBySubLeagueBlocks) {
    CLeague league;
    league.InjuriesOn() = 1;
    league.ComputerTradesOn() = 1;
    const std::string bytes = BytesOf(league.Record());
    // The two options land on offsets 174 bytes apart, and both bytes must read 1.
    EXPECT_EQ(bytes[691], 1);
    EXPECT_EQ(bytes[865], 1);
}

TEST(LeagueSteps, FivePointOptionsWrap) {
    struct Case { int from, to; };
    // Values 1 to 4 step up by one. 5 wraps to 1, and values outside 1 to 5 also give 1.
    for (const Case c : {Case{1, 2}, Case{4, 5}, Case{5, 1}, Case{0, 1}, Case{9, 1}})
        EXPECT_EQ(CLeague::StepFivePointOption(c.from), c.to) << c.from;
}

TEST(LeagueBounds, CountsAndSubLeaguesFromForeignFilesStayInRange) {
    CLeague league;
    struct Case { std::int16_t teams, subLeagues; int validTeams, validSubLeagues; };
    // Team counts are clamped to 0 through 40 and sub-league counts to 0 through 2. For example,
    // 41 becomes 40, 3 becomes 2, and negative counts become 0.
    for (const Case c : {Case{12, 2, 12, 2}, Case{40, 1, 40, 1}, Case{41, 3, 40, 2}, Case{-4, -1, 0, 0},
                         Case{32767, 0, 40, 0}}) {
        league.TeamCount = c.teams;
        league.SubLeagueCount = c.subLeagues;
        EXPECT_EQ(league.ValidTeamCount(), c.validTeams);
        EXPECT_EQ(league.ValidSubLeagueCount(), c.validSubLeagues);
    }
    // The last case left SubLeagueCount at 0, yet index 1 still returns a pointer. GetSubLeague's
    // range is therefore 0 to 1, whatever the count.
    EXPECT_EQ(league.GetSubLeague(0), &league.SubLeagues[0]);
    EXPECT_EQ(league.GetSubLeague(1), &league.SubLeagues[1]);
    EXPECT_EQ(league.GetSubLeague(2), nullptr);
    EXPECT_EQ(league.GetSubLeague(-1), nullptr);
}

class SetupFile : public LeagueFiles {};

TEST_F(SetupFile, MissingOrEmptyGivesTheDefaultLeague) {
    g_LeagueFolder = "other.lg";
    LoadSetupFile();
    EXPECT_EQ(g_LeagueFolder, "car2000.lg");

    // A file of 100 zero bytes gives an empty name, which falls back to the default just as a
    // missing file does.
    WriteWholeFile(ProgramFile(fname::kSetup), std::string(100, '\0'));
    g_LeagueFolder = "other.lg";
    LoadSetupFile();
    EXPECT_EQ(g_LeagueFolder, "car2000.lg");
}

TEST_F(SetupFile, FolderNamesRoundTrip) {
    // A 99-character name still leaves one zero byte in the 100-byte field.
    const std::string names[] = {"car2001.lg", std::string(99, 'x') + "", "My League.lg"};
    for (const std::string& name : names) {
        g_LeagueFolder = name;
        SaveSetupFile();
        const std::string file = ReadWholeFile(ProgramFile(fname::kSetup));
        ASSERT_EQ(file.size(), 100u);
        EXPECT_EQ(file.substr(0, name.size()), name);
        EXPECT_EQ(file.substr(name.size()), std::string(100 - name.size(), '\0'));
        g_LeagueFolder.clear();
        LoadSetupFile();
        EXPECT_EQ(g_LeagueFolder, name);
    }
}

TEST_F(SetupFile, OverlongNameIsCutToTheField) {
    g_LeagueFolder = std::string(130, 'L');
    SaveSetupFile();
    // A 130-character name is cut to 100 bytes with no terminator, and Load still reads all 100.
    EXPECT_EQ(ReadWholeFile(ProgramFile(fname::kSetup)), std::string(100, 'L'));
    LoadSetupFile();
    EXPECT_EQ(g_LeagueFolder, std::string(100, 'L'));
}

TEST_F(SetupFile, ShorterFileIsReadSafely) {
    // The 6-byte file is shorter than the field, and its whole content becomes the name.
    WriteWholeFile(ProgramFile(fname::kSetup), "abc.lg");
    LoadSetupFile();
    EXPECT_EQ(g_LeagueFolder, "abc.lg");
}

TEST_F(SetupFile, NameThatLeavesTheProgramFolderFallsBack) {
    // Each name either climbs out with ".." or contains a separator, and each is rejected.
    for (const char* name : {"../elsewhere", "a/b.lg", "..", "/etc"}) {
        std::string field(100, '\0');
        field.replace(0, std::strlen(name), name);
        WriteWholeFile(ProgramFile(fname::kSetup), field);
        LoadSetupFile();
        EXPECT_EQ(g_LeagueFolder, "car2000.lg") << name;
    }
}

TEST_F(SetupFile, SavingAlsoSavesTheSpecialEvents) {
    g_SpecialEvents->Cycles = 3;
    g_LeagueFolder = "test.lg";
    SaveSetupFile();
    // Saving the setup also writes the 196-byte special.dat, where byte 12 holds Cycles.
    const std::string special = ReadWholeFile(LeagueFile(fname::kSpecial));
    ASSERT_EQ(special.size(), 196u);
    EXPECT_EQ(special[12], 3);
}

} // namespace
