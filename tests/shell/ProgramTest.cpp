#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "platform/Input.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/RecordIo.h"
#include "shell/Program.h"
#include "teams/TradeProposal.h"

namespace {

namespace fs = std::filesystem;

// The program started in a program folder holding a copy of the shipped
// league and no "setup.dat", as a first start after installing.
class ProgramTest : public MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        if (IsSkipped()) return;
        savedCurrent_ = fs::current_path();
        WriteWholeFile(ProgramPath(fname::kGraphicsIni), "fullscreen mode,no\nuses d3d,yes\n");
        fs::create_directory_symlink(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder,
                                     fs::path(ProgramFolder()) / fname::kGraphicsFolder);
        fs::remove(LeaguePath(fname::kSpecial));
        CopyNameLists();
    }
    void TearDown() override {
        if (!savedCurrent_.empty()) fs::current_path(savedCurrent_);
        plat::SetIdleHandler({});
        // The program took the termination signals over; the test process
        // gives them back.
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        MainLoopFixture::TearDown();
    }

    // Starts the program in the program folder and quits at once (Escape,
    // and Escape again for Yes).
    int StartAndQuit(HeadlessDisplay& screen) {
        screen.Key(KEY_ESCAPE);
        screen.Key(KEY_ESCAPE);
        fs::current_path(ProgramFolder());
        return RunProgram(0, nullptr);
    }

private:
    fs::path savedCurrent_;
};

TEST_F(ProgramTest, QuitWritesTheLeagueAndTheNextStartShowsItAgain) {
    HeadlessDisplay& screen = StartDisplay();
    const std::string players = ReadWholeFile(LeaguePath(fname::kPlayers));
    ASSERT_FALSE(players.empty());

    ASSERT_EQ(StartAndQuit(screen), 0);
    EXPECT_TRUE(screen.HasText("QUIT VELK 3?"));
    EXPECT_TRUE(screen.HasText("Saving League"));
    // The run's screen views end with it: the engine has no display to ask.
    EXPECT_EQ(GetDraftView(), nullptr);
    EXPECT_EQ(GetFreeAgencyView(), nullptr);
    EXPECT_EQ(GetTradeView(), nullptr);
    const std::string folder = ProgramFolder() + "/" + fname::kFallbackLeague + "/";
    EXPECT_EQ(fs::file_size(folder + fname::kLeague), 1088u);
    EXPECT_EQ(fs::file_size(folder + fname::kSpecial), 196u);
    EXPECT_EQ(ReadWholeFile(folder + fname::kPlayers), players);
    const std::string setup = ReadWholeFile(ProgramFolder() + "/" + fname::kSetup);
    ASSERT_EQ(setup.size(), 100u);
    EXPECT_EQ(std::string(setup.c_str()), fname::kFallbackLeague);

    // What the first run showed, the second shows again.
    std::vector<std::string> shown;
    for (const DrawnText& t : screen.Texts())
        if (t.Text.ends_with(" STANDINGS") || t.Text.starts_with("DATE: ")) shown.push_back(t.Text);
    ASSERT_GE(shown.size(), 2u);
    screen.ClearTexts();
    ASSERT_EQ(StartAndQuit(screen), 0);
    for (const std::string& text : shown) EXPECT_TRUE(screen.HasText(text)) << text;
    EXPECT_TRUE(screen.HasText("Standard"));
}

TEST_F(ProgramTest, StartsWithoutAnyLeagueFolder) {
    HeadlessDisplay& screen = StartDisplay();
    fs::remove_all(LeagueFolderPath());
    ASSERT_EQ(StartAndQuit(screen), 0);
    EXPECT_TRUE(screen.HasText(" STANDINGS"));  // a league without a name
    EXPECT_EQ(std::string(ReadWholeFile(ProgramFolder() + "/" + fname::kSetup).c_str()), fname::kFallbackLeague);
    EXPECT_FALSE(fs::exists(LeagueFolderPath()));  // nothing made up in its place
}

// Started without a league, the user opens one from File > Open League and
// changes its settings: the Quit saves it, and the next start opens it with
// the change.
TEST_F(ProgramTest, ALeagueOpenedAfterAStartWithoutOneIsSavedAtTheQuit) {
    HeadlessDisplay& screen = StartDisplay();
    fs::rename(LeagueFolderPath(), ProgramPath("other.lg"));  // no league where the start looks
    fs::remove_all(ProgramPath("test.lg"));                   // and one league to list
    int stage = 0;
    int frequency = 0;
    plat::SetIdleHandler([&] {
        if (stage == 0 && screen.HasText(" STANDINGS")) {
            stage = 1;
            ChooseMenuItem(screen, 0, ItemIndex(0, "Open League"));
            ClickAndSettle(screen, 400, 230);  // the one league listed
        } else if (stage == 1 && g_LeagueFolder == "other.lg") {
            stage = 2;
            frequency = CLeague::StepFivePointOption(g_League.TradeFrequency);
            ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
            ClickAndSettle(screen, 105, 320);  // "Trading Frequency:" one step on
            screen.Key(KEY_ESCAPE);            // leaves League Setup
            QuitWithEscapes(screen);
        }
    });
    fs::current_path(ProgramFolder());
    ASSERT_EQ(RunProgram(0, nullptr), 0);
    ASSERT_EQ(stage, 2);
    CLeagueRecord onDisk{};
    ASSERT_TRUE(ReadRecordAt(ProgramPath("other.lg/" + std::string(fname::kLeague)), 0, &onDisk, sizeof onDisk));
    EXPECT_EQ(onDisk.TradeFrequency, frequency);

    // The next start, looked at once it waits for the user.
    int seen = 0;
    std::string seenFolder;
    plat::SetIdleHandler([&] {
        if (!seenFolder.empty()) return;
        seenFolder = g_LeagueFolder;
        seen = g_League.TradeFrequency;
        QuitWithEscapes(screen);
    });
    ASSERT_EQ(RunProgram(0, nullptr), 0);
    EXPECT_EQ(seenFolder, "other.lg");
    EXPECT_EQ(seen, frequency);
}

// Without a name list every player the league generates would be nameless:
// the program names the file and ends, reading and writing nothing.
TEST_F(ProgramTest, AMissingNameListIsNamedAndTheProgramEnds) {
    for (const char* list : {fname::kLastNames, fname::kFirstNames}) {
        SCOPED_TRACE(list);
        HeadlessDisplay& screen = StartDisplay();
        const fs::path path = fs::path(ProgramFolder()) / list;
        const fs::path aside = path.string() + ".aside";
        fs::rename(path, aside);
        const std::string league = ReadWholeFile(LeaguePath(fname::kLeague));
        screen.ClearTexts();
        screen.Key(KEY_ESCAPE);
        fs::current_path(ProgramFolder());
        EXPECT_EQ(RunProgram(0, nullptr), kProgramFolderIncompleteStatus);
        EXPECT_TRUE(screen.HasText("The program folder is not complete."));
        EXPECT_TRUE(screen.HasText(std::string(list) + ": is missing"));
        EXPECT_FALSE(screen.HasText("QUIT VELK 3?"));
        EXPECT_FALSE(fs::exists(fs::path(ProgramFolder()) / fname::kSetup));
        EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kLeague)), league);
        fs::rename(aside, path);
    }
}

} // namespace
