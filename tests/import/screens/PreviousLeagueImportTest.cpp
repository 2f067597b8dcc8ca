// File > "Import VELK 2 League": an old league's folder, named by the user,
// becomes a league of its own folder; the old folder is only read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "display/Input.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"
#include "shell/PreviousLeagueImport.h"
#include "shell/ScreenCommands.h"
#include "support/Headless.h"
#include "support/NewLeagueTemplates.h"

namespace {

namespace fs = std::filesystem;

// Held as uintmax_t so the sizes built from it match what fs::resize_file takes and fs::file_size
// returns; at 504 bytes a day, 366 days come to 184464 bytes and 367 days to 184968.
constexpr auto kScheduleDayBytes = static_cast<std::uintmax_t>(kScheduleDayRecordSize);

// Each test gets an old league folder copied from the shipped fallback league into a temporary
// parent, altered to look like the previous version, and a snapshot of its bytes; tests then check
// that importing it never writes to it.
class PreviousLeagueImportTest : public NewLeagueTemplatesTest {
protected:
    PreviousLeagueImportTest() : NewLeagueTemplatesTest(2) {}

    // The base SetUp runs first, and a skip it makes returns here before any folder is copied.
    void SetUp() override {
        NewLeagueTemplatesTest::SetUp();
        if (IsSkipped()) return;
        const fs::path shipped = fs::path(VELK_GAME_DIR) / fname::kFallbackLeague;
        if (!fs::exists(shipped / fname::kLeague)) GTEST_SKIP() << "no shipped league";
        // The copy lives under a temporary parent so it never lands among the program's own league
        // folders.
        old_ = fs::path(oldParent_.Path()) / "old2.lg";
        fs::copy(shipped, old_, fs::copy_options::recursive);
        // The previous version had neither staff records nor park layouts.
        fs::remove(old_ / fname::kTeams2);
        fs::remove(old_ / fname::kParkConfig);
        // A news item no new league has, so finding it in the imported folder shows the news
        // folder's contents are carried over.
        WriteWholeFile((old_ / fname::kNewsFolder / "oldnews.txt").string(), "an old item\n");
        std::string league = ReadWholeFile((old_ / fname::kLeague).string());
        // The main test expects every password byte of the imported league to be zero, so this
        // nonzero byte shows the import clears the password rather than copying it.
        league[291] = 7;  // a commissioner password
        WriteWholeFile((old_ / fname::kLeague).string(), league);
        // Taken after every change above, so any later difference can only come from the import.
        before_ = Listing(old_);
    }

    // Maps each regular file's full path to its bytes; two listings are equal only when the same
    // files hold the same bytes, and folders themselves are ignored.
    static std::map<std::string, std::string> Listing(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path().string()] = ReadWholeFile(entry.path().string());
        return files;
    }

    HeadlessDisplay screen_;
    TempFolder oldParent_;
    fs::path old_;
    std::map<std::string, std::string> before_;
};

// Keys are queued before the command runs and are consumed by its prompts in order: the folder,
// typed with a trailing backslash, then the new league's name.
TEST_F(PreviousLeagueImportTest, TheOldLeagueBecomesANewFolderAndStaysAsItWas) {
    screen_.Type(old_.string() + "\\");
    screen_.Key(KEY_ENTER);
    screen_.Type("Imported");
    screen_.Key(KEY_ENTER);
    screen_.QuitWhenIdle();
    // File > "Import VELK 2 League".
    const ScreenCommand* command = FindScreenCommand(CMD_IMPORT_LEAGUE);
    ASSERT_TRUE(command && command->run);
    EXPECT_TRUE(command->run());
    const fs::path made = fs::path(ProgramDir()) / "Imported.lg";
    // The staff and park files were removed in SetUp, so finding them here shows the import
    // creates them.
    for (const char* name : {fname::kLeague, fname::kPlayers, fname::kTeams, fname::kTeams2, fname::kParkConfig})
        EXPECT_TRUE(fs::exists(made / name)) << name;
    EXPECT_TRUE(fs::exists(made / fname::kNewsFolder / "oldnews.txt"));
    EXPECT_EQ(g_LeagueFolder, "Imported.lg");
    EXPECT_EQ(g_League.EraNumber, 5);
    EXPECT_EQ(g_League.CoachSystemOn, 1);
    EXPECT_EQ(g_League.TradeFrequency, 3);
    EXPECT_EQ(ReadFixedBuffer(g_League.RookieAwardName), "Newcomer of the Year");
    // The byte set to 7 in SetUp is not carried over.
    for (const std::uint8_t byte : g_League.CommissionerPassword) EXPECT_EQ(byte, 0);
    EXPECT_GT(g_Players.GetSize(), 0);
    EXPECT_EQ(LoadParkCount(), 31);
    CPark park;
    park.Load(31);
    EXPECT_EQ(ReadFixedBuffer(park.FieldPictureFile), "FIELD1.BMP");
    // The old folder, news item included, is byte for byte as SetUp left it.
    EXPECT_EQ(Listing(old_), before_);
}

TEST_F(PreviousLeagueImportTest, AFileOfTheWrongSizeOrMissingRefusesTheImport) {
    const struct {
        const char* File;
        std::function<void(const fs::path&)> Damage;
    } cases[] = {
        {fname::kPlayers, [](const fs::path& file) { WriteWholeFile(file.string(), ReadWholeFile(file.string()) + '\0'); }},
        {fname::kSchedule, [](const fs::path& file) { fs::remove(file); }},
        // A schedule holds 366 or 367 days of 504 bytes: one day fewer or
        // more, or a part of a day, is no schedule.
        {fname::kSchedule, [](const fs::path& file) { fs::resize_file(file, 365 * kScheduleDayBytes); }},
        {fname::kSchedule, [](const fs::path& file) { fs::resize_file(file, 368 * kScheduleDayBytes); }},
        {fname::kSchedule, [](const fs::path& file) { fs::resize_file(file, 367 * kScheduleDayBytes - 1); }},
    };
    // Each case damages one file and puts its bytes back at the end, so every case starts from an
    // otherwise intact folder; rewriting the saved bytes also restores the removed schedule.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const fs::path file = old_ / c.File;
        const std::string before = ReadWholeFile(file.string());
        c.Damage(file);
        screen_.ClearTexts();
        screen_.Type(old_.string());
        screen_.Key(KEY_ENTER);
        // Only the path is typed: the refusal comes before any name is asked for, so the second
        // Enter closes the notice.
        screen_.Key(KEY_ENTER);  // the notice
        screen_.QuitWhenIdle();
        EXPECT_TRUE(RunImportPreviousLeague());
        EXPECT_TRUE(screen_.HasText(std::string("\"") + c.File + "\" of the old league"));
        EXPECT_FALSE(screen_.HasText("Enter new name for league:"));
        // The league open before the import stays loaded.
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
        WriteWholeFile(file.string(), before);
    }
}

// Both lengths a schedule comes in import: 366 days, and 367 (a leap year's
// last day), the day past the shipped league's schedule an empty one.
TEST_F(PreviousLeagueImportTest, SchedulesOf366Or367DaysImport) {
    for (const std::uintmax_t days : {366u, 367u}) {
        SCOPED_TRACE(days);
        // Growing the file to 367 days adds zero bytes after the shipped schedule.
        fs::resize_file(old_ / fname::kSchedule, days * kScheduleDayBytes);
        // A different name for each length keeps the second import from meeting the first one's
        // folder.
        const std::string name = "Days" + std::to_string(days);
        screen_.ClearTexts();
        screen_.Type(old_.string());
        screen_.Key(KEY_ENTER);
        screen_.Type(name);
        screen_.Key(KEY_ENTER);
        screen_.QuitWhenIdle();
        EXPECT_TRUE(RunImportPreviousLeague());
        EXPECT_FALSE(screen_.HasText("of the old league"));
        EXPECT_EQ(g_LeagueFolder, name + ".lg");
        // The imported schedule keeps the old one's exact length.
        EXPECT_EQ(fs::file_size(fs::path(ProgramDir()) / (name + ".lg") / fname::kSchedule), days * kScheduleDayBytes);
    }
}

// A record of the old league changed in place: the type laid over the bytes
// at record n of the file.
template <class Record>
void ChangeRecord(const fs::path& file, std::size_t at, const std::function<void(Record&)>& change) {
    // The offset is in bytes, so passing kTeamRecordSize picks the record after the first; a file
    // too short fails the assertion and leaves this helper before anything is written.
    std::string bytes = ReadWholeFile(file.string());
    ASSERT_GE(bytes.size(), at + sizeof(Record));
    Record record{};
    // Copied into a local record rather than read through a pointer into the string, which need
    // not be aligned for the record type.
    std::memcpy(static_cast<void*>(&record), bytes.data() + at, sizeof record);
    change(record);
    std::memcpy(bytes.data() + at, static_cast<const void*>(&record), sizeof record);
    WriteWholeFile(file.string(), bytes);
}

// An old league whose files have the right sizes but hold what no league
// holds is checked as every league is before it opens: refused by file and
// reason, the new folder gone, the open league and the old one untouched.
TEST_F(PreviousLeagueImportTest, ADamagedOldLeagueIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::string message;
    };
    // Turns a change to the league record, which sits at offset 0 of the league file, into a
    // damage applied to the folder.
    const auto league = [](const std::function<void(CLeagueRecord&)>& change) {
        return [change](const fs::path& old) { ChangeRecord<CLeagueRecord>(old / fname::kLeague, 0, change); };
    };
    const Case cases[] = {
        {"team count", league([](CLeagueRecord& l) { l.TeamCount = 200; }),
         "league.dat: the team count is 200, not 1 to 40"},
        {"day", league([](CLeagueRecord& l) { l.CurrentDay = 900; }),
         "league.dat: the day of the year is 900, not 0 to 366"},
        {"player of a team",
         [](const fs::path& old) {
             ChangeRecord<CTeamRecord>(old / fname::kTeams, kTeamRecordSize,
                                       [](CTeamRecord& t) { t.PlayerSlots[0] = 60000; });
         },
         "Teams.dat: team 1 lists player 60000 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy of the shipped league for every case, so one case's damage never reaches
        // the next; this also undoes the changes SetUp made.
        fs::remove_all(old_);
        fs::copy(fs::path(VELK_GAME_DIR) / fname::kFallbackLeague, old_, fs::copy_options::recursive);
        c.damage(old_);
        const auto oldBefore = Listing(old_);
        // The program folder is listed too, to show the refused import leaves no new folder or
        // file behind.
        const auto programBefore = Listing(ProgramDir());
        screen_.ClearTexts();
        screen_.Type(old_.string());
        screen_.Key(KEY_ENTER);
        screen_.Type("Imported");
        screen_.Key(KEY_ENTER);
        // Here the name is asked for and given before the refusal, so a third Enter closes the
        // notice.
        screen_.Key(KEY_ENTER);  // the notice
        screen_.QuitWhenIdle();
        EXPECT_TRUE(RunImportPreviousLeague());
        EXPECT_TRUE(screen_.HasTextOverRows("The old league is damaged and was not imported."));
        EXPECT_TRUE(screen_.HasTextOverRows(c.message)) << c.message;
        EXPECT_FALSE(fs::exists(fs::path(ProgramDir()) / "Imported.lg"));
        EXPECT_EQ(Listing(ProgramDir()), programBefore);
        EXPECT_EQ(Listing(old_), oldBefore);
        // The league that was open stays open and loaded.
        EXPECT_EQ(g_LeagueFolder, "old.lg");
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
    }
}

TEST_F(PreviousLeagueImportTest, AFolderThatIsNotThereIsTold) {
    screen_.Type(old_.string() + "-missing");
    screen_.Key(KEY_ENTER);
    // The second Enter closes the "Path not found!" message.
    screen_.Key(KEY_ENTER);
    screen_.QuitWhenIdle();
    EXPECT_TRUE(RunImportPreviousLeague());
    EXPECT_TRUE(screen_.HasText("Path not found!"));
}

} // namespace
