#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "display/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/TextHelpers.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "shell/LeagueSession.h"

namespace {

class LeagueSessionTest : public ShellFixture {};

TEST_F(LeagueSessionTest, StartLeagueComesFromSetupWithTheShippedFallback) {
    namespace fs = std::filesystem;
    const std::string setup = ProgramPath(fname::kSetup);
    // No setup.dat and no car2000.lg: car2001.lg, even when it is missing too.
    ChooseStartLeague();
    EXPECT_EQ(g_LeagueFolder, "car2001.lg");

    fs::create_directory(ProgramPath("car2000.lg"));
    ChooseStartLeague();
    EXPECT_EQ(g_LeagueFolder, "car2000.lg");

    g_LeagueFolder = "test.lg";
    SaveSetupFile();
    EXPECT_EQ(fs::file_size(setup), 100u);
    ChooseStartLeague();
    EXPECT_EQ(g_LeagueFolder, "test.lg");

    fs::remove_all(ProgramPath("test.lg"));  // named, then deleted
    ChooseStartLeague();
    EXPECT_EQ(g_LeagueFolder, "car2001.lg");
}

// A quit killed while it saved "setup.dat" leaves the save's temporary file
// in the program folder: the next start removes it, and nothing that only
// looks like one.
TEST_F(LeagueSessionTest, StartRemovesTheTemporaryFilesOfSavesCutShortInTheProgramFolder) {
    namespace fs = std::filesystem;
    const std::vector<std::string> leftovers = {"setup.dat.tmp-A1b2C3", "score.dat.tmp-zzzzzz"};
    const std::vector<std::string> kept = {"setup.dat.tmp-A1b2C", "setup.dat.tmp-A1b2C3x", "notes.tmp-",
                                           "setup.dat.tmp-A1b-C3", "setup.dat", "my.tmp-file.txt"};
    for (const std::string& name : leftovers) WriteWholeFile(ProgramPath(name), "partial");
    for (const std::string& name : kept) WriteWholeFile(ProgramPath(name), "mine");
    fs::create_directory(ProgramPath("photos.tmp-Q1w2E3"));  // a folder is never a leftover file

    ChooseStartLeague();

    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(ProgramPath(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadWholeFile(ProgramPath(name)), "mine") << name;
    EXPECT_TRUE(fs::is_directory(ProgramPath("photos.tmp-Q1w2E3")));
}

// The start removes only the program's own temporary files from the program
// folder (in any case of their names): a user's file named like one stays.
// The start league's folder is still cleared of its own.
TEST_F(LeagueSessionTest, StartKeepsAUsersFileNamedLikeATemporaryFile) {
    namespace fs = std::filesystem;
    StartDisplay();
    MakeLeagueFolder(fname::kDefaultLeague, "Start League");
    const std::string leftover = ProgramPath(std::string(fname::kDefaultLeague) + "/players.dat.tmp-x9Y8z7");
    WriteWholeFile(leftover, "partial");
    WriteWholeFile(ProgramPath("notes.txt.tmp-Qw3rty"), "mine");
    WriteWholeFile(ProgramPath("SETUP.DAT.tmp-A1b2C3"), "partial");

    ChooseStartLeague();
    ASSERT_EQ(g_LeagueFolder, fname::kDefaultLeague);
    ResetLeagueObjects();
    EXPECT_TRUE(OpenStartLeague());

    EXPECT_EQ(ReadWholeFile(ProgramPath("notes.txt.tmp-Qw3rty")), "mine");
    EXPECT_FALSE(fs::exists(ProgramPath("SETUP.DAT.tmp-A1b2C3")));
    EXPECT_FALSE(fs::exists(leftover));
}

// However the program started, a league it switches to is the open one:
// saved at the next switch (and at the quit).
TEST_F(LeagueSessionTest, ALeagueSwitchedToAfterAStartWithoutOneIsSaved) {
    StartDisplay();
    SetLeagueOpen(false);  // as a start without a league leaves it
    MakeLeagueFolder("new.lg", "New League");
    MakeLeagueFolder("third.lg", "Third League");

    ASSERT_TRUE(SwitchToLeague("new.lg"));
    EXPECT_TRUE(LeagueIsOpen());
    EXPECT_FALSE(std::filesystem::exists(ProgramPath("test.lg/league.dat")));  // nothing written for test.lg
    g_League.Month = 9;
    ASSERT_TRUE(SwitchToLeague("third.lg"));

    g_LeagueFolder = "new.lg";
    CLeague saved;
    saved.Load();
    EXPECT_EQ(ReadFixedBuffer(saved.Name), "New League");
    EXPECT_EQ(saved.Month, 9);
}

TEST_F(LeagueSessionTest, SwitchSavesTheOpenLeagueAndLoadsTheOther) {
    StartDisplay();
    CopyToFixedBuffer("Old League", g_League.Name);
    g_League.Month = 7;
    g_SpecialEvents->Cycles = 3;
    MakeLeagueFolder("new.lg", "New League");

    ASSERT_TRUE(SwitchToLeague("new.lg"));
    EXPECT_EQ(g_LeagueFolder, "new.lg");
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "New League");
    EXPECT_EQ(g_SpecialEvents->Cycles, 0);  // the new league has none of its own

    // The old league was written before the switch.
    g_LeagueFolder = "test.lg";
    CLeague old;
    old.Load();
    EXPECT_EQ(ReadFixedBuffer(old.Name), "Old League");
    EXPECT_EQ(old.Month, 7);
    CSpecialEvents events;
    events.Load();
    EXPECT_EQ(events.Cycles, 3);
}

TEST_F(LeagueSessionTest, FolderWithoutAWholeLeagueRecordIsRefused) {
    auto& screen = StartDisplay();
    CopyToFixedBuffer("Old League", g_League.Name);
    std::filesystem::create_directory(ProgramPath("empty.lg"));
    MakeLeagueFolder("short.lg", "Short");
    std::filesystem::resize_file(ProgramPath("short.lg/league.dat"), 500);
    for (const char* folder : {"empty.lg", "short.lg", "missing.lg", "../test.lg"}) {
        screen.ClearTexts();
        screen.Key(KEY_ENTER);  // the notice
        EXPECT_FALSE(SwitchToLeague(folder)) << folder;
        EXPECT_TRUE(screen.HasText("The open league stays open.")) << folder;
        EXPECT_EQ(g_LeagueFolder, "test.lg");
        EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Old League");
    }
    // Nothing of the open league was written either.
    EXPECT_FALSE(std::filesystem::exists(LeaguePath(fname::kLeague)));
}

// Opening a league finishes the commit a crash cut short and clears what a
// crash left of unfinished saves; a journal that is not whole refuses it.
TEST_F(LeagueSessionTest, OpeningFinishesAnInterruptedCommitAndRemovesLeftovers) {
    namespace fs = std::filesystem;
    auto& screen = StartDisplay();
    MakeLeagueFolder("new.lg", "New League");
    MakeLeagueFolder("torn.lg", "Torn League");
    const std::string folder = ProgramPath("new.lg");
    // Its league record renamed, as the commit left it beside the old one.
    CLeagueRecord renamed{};
    const std::string old = ReadWholeFile(folder + "/league.dat");
    ASSERT_EQ(old.size(), sizeof renamed);
    std::memcpy(&renamed, old.data(), sizeof renamed);
    CopyToFixedBuffer("Committed", renamed.Name);
    WriteWholeFile(folder + "/league.dat.tmp-A1b2C3", std::string(reinterpret_cast<const char*>(&renamed), sizeof renamed));
    WriteWholeFile(folder + "/" + fname::kCommitJournal, "step\nleague.dat.tmp-A1b2C3\tleague.dat\nend\n");
    WriteWholeFile(folder + "/players.dat.tmp-x9Y8z7", std::string(20000, 'p'));
    WriteWholeFile(ProgramPath("torn.lg") + "/" + fname::kCommitJournal, "step\nleague.dat.tmp-A1b2C3\tleague.dat\n");

    ASSERT_TRUE(SwitchToLeague("new.lg"));
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Committed");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_FALSE(fs::exists(folder + "/" + fname::kCommitJournal));

    screen.Key(KEY_ENTER);  // the notice
    EXPECT_FALSE(SwitchToLeague("torn.lg"));
    EXPECT_TRUE(screen.HasTextOverRows("commit.jnl: is damaged: the last save cannot be completed"));
    EXPECT_EQ(g_LeagueFolder, "new.lg");
}

} // namespace
