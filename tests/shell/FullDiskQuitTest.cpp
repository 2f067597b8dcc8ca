// File > Quit with the disk full: the quit goes through from the calendar as
// from the main screen. The calendar saves the record book on its way out;
// that failure is told and the quit goes on to its question, the failed
// league save is told, and the program ends with the status of a league not
// saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "MainLoopFixture.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "shell/Program.h"

namespace {

namespace fs = std::filesystem;

class FullDiskQuitTest : public MainLoopFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        fs::current_path(current_);
        // The program took the termination signals over; this process gives them back.
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        plat::FailNthFileWrite(0);
        MainLoopFixture::TearDown();
    }
    const fs::path current_ = fs::current_path();
};

TEST_P(FullDiskQuitTest, QuitEndsTheProgramWithTheLeagueNotSaved) {
    const bool fromCalendar = GetParam();
    HeadlessDisplay& screen = StartDisplay();
    WriteWholeFile(ProgramPath(fname::kGraphicsIni), "fullscreen mode,no\n");
    fs::create_directory_symlink(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder,
                                 fs::path(ProgramFolder()) / fname::kGraphicsFolder);
    CopyBuiltProgramFiles({fname::kInjuryTable, fname::kLastNames, fname::kFirstNames});
    // The disk fills on the screen quit from (the main screen saves the
    // standings' teams as it draws them): File > Quit VELK 3 there. Then each
    // notice and the quit question are taken with Enter (OK, Yes), a few
    // times at most: a quit that was dropped leaves the program waiting.
    int step = fromCalendar ? 0 : 1;
    int answers = 0;
    screen.SetIdleInput([&] {
        if (step == 0) {
            ChooseMenuItem(screen, 1, 1);  // League > Schedule
        } else if (step == 1) {
            plat::FailFileWritesFromNth(1);
            ChooseMenuItem(screen, 0, 8);
        } else {
            if (++answers > 8) return false;
            screen.Key(KEY_ENTER);
        }
        ++step;
        return true;
    });
    fs::current_path(ProgramFolder());
    const int status = RunProgram(0, nullptr);
    screen.SetIdleInput({});

    EXPECT_EQ(status, kLeagueNotSavedStatus);
    EXPECT_TRUE(screen.HasText("QUIT VELK 3?"));
    EXPECT_TRUE(screen.HasText(kLeagueNotSavedText));
    // Each failed save is told in one notice (a notice draws each line with
    // its shadow: counted as the notice of the league not saved is).
    const auto draws = [&](const auto& matches) {
        return std::count_if(screen.Texts().begin(), screen.Texts().end(),
                             [&](const DrawnText& t) { return matches(t.Text); });
    };
    const auto oneNotice = draws([](const std::string& text) { return text == kLeagueNotSavedText; });
    // A long folder wraps the failure's line: it is read up to the notice's
    // second line.
    const auto toldOf = [&](const char* file) {
        int told = 0;
        const auto& texts = screen.Texts();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (!it->Text.starts_with("Could not save ")) continue;
            std::string line;
            for (auto row = it; row != texts.end() && !row->Text.starts_with("Check the free disk"); ++row)
                line += row->Text;
            told += line.find(std::string("/") + file) != std::string::npos;
        }
        return told;
    };
    for (const char* file : {fname::kRecords, fname::kPlayers}) {
        const auto told = toldOf(file);
        EXPECT_EQ(told, fromCalendar || file == std::string(fname::kPlayers) ? oneNotice : 0) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachScreen, FullDiskQuitTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Calendar" : "MainScreen"; });

} // namespace
