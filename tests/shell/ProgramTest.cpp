#include <gtest/gtest.h>

#include <filesystem>

#include "ShippedLeague.h"
#include "display/Input.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "records/FileNames.h"
#include "shell/Program.h"
#include "teams/TradeProposal.h"

namespace {

namespace fs = std::filesystem;

// The program started in a program folder holding a copy of the shipped
// league and no "setup.dat", as a first start after installing.
class ProgramTest : public ShippedLeagueFixture {
protected:
    void SetUp() override {
        ShippedLeagueFixture::SetUp();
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
        ShippedLeagueFixture::TearDown();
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
