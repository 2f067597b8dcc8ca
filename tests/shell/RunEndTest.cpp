// How a run of simulated days ends when the program is asked to end or the
// disk fills: the league folder is never left between the run's start and
// its end, and a league that could not be saved is not ended as if saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "MainLoopFixture.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/RecordIo.h"
#include "shell/Program.h"
#include "support/LeagueConsistency.h"

namespace {

namespace fs = std::filesystem;

CLeagueRecord LeagueOnDisk() {
    CLeagueRecord league{};
    ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league);
    return league;
}

// The league's own files, without the story index: a log written as the
// games go, outside the run's commit.
std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(LeagueFolderPath())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != fname::kStories) files[name] = ReadWholeFile(entry.path().string());
    }
    return files;
}

class RunEndTest : public PlayingMainLoopFixture {
protected:
    // League > Schedule, then the Simulate menu's item (1 WEEK, 3 SEASON).
    static void StartRun(HeadlessDisplay& screen, int item) {
        OpenCalendar(screen);
        RunFromCalendar(screen, item);
    }
    static void OpenCalendar(HeadlessDisplay& screen) {
        TurnOffJumpIns();
        g_League.NoticeInjuries = 0;
        ChooseMenuItem(screen, 1, 1);
    }
    static void RunFromCalendar(HeadlessDisplay& screen, int item) {
        ChooseMenuItem(screen, 3, item);
        if (item == 3) ClickAndSettle(screen, 585, 460);  // "Stop before playoffs ?" No
        screen.SetIdleLimit(std::chrono::minutes(30), 1 << 30);
    }
};

// SIGTERM in the middle of a season run: the run ends at the next game,
// commits what it played, and then the program saves and ends as Quit does.
TEST_F(RunEndTest, ATerminationSignalEndsASeasonRunWithItsFinishedDaysSaved) {
    const int firstDay = LeagueOnDisk().CurrentDay;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        HeadlessDisplay& screen = OpenWithDisplay();
        LoadInjuryTable();
        plat::WatchTerminationSignals();
        EndOnTerminationSignals();
        StartRun(screen, 3);
        plat::SetIdleHandler([&] {
            if (g_League.CurrentDay >= firstDay + 3 && !plat::TerminationRequested()) std::raise(SIGTERM);
        });
        CMainScreen main;
        RunMainScreen(main);
        _exit(50);  // the signal was to end the program
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt);
    EXPECT_EQ(CheckLeagueConsistency(), std::nullopt);
    const CLeagueRecord league = LeagueOnDisk();
    EXPECT_GE(league.CurrentDay, firstDay + 3);  // the finished days are kept
    EXPECT_EQ(league.SeasonOver, 0);
}

// The disk fills as a week's run is saved and stays full: the run and the
// Quit say so, the league folder stays as it was before the run, and the
// program ends with the status of a league not saved.
TEST_F(RunEndTest, AFullDiskAtTheEndOfARunKeepsTheLeagueAsBeforeAndIsNotEndedAsSaved) {
    HeadlessDisplay& screen = StartDisplay();
    WriteWholeFile(ProgramPath(fname::kGraphicsIni), "fullscreen mode,no\n");
    fs::create_directory_symlink(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder,
                                 fs::path(ProgramFolder()) / fname::kGraphicsFolder);
    CopyBuiltProgramFiles({fname::kInjuryTable, fname::kLastNames, fname::kFirstNames});
    std::map<std::string, std::string> before;
    int stage = 0;
    // The notice's line may be wrapped (a long folder): read over its rows.
    const auto failureShown = [&] {
        std::string joined;
        for (const DrawnText& text : screen.Texts()) joined += text.Text + " ";
        const auto told = joined.find("Could not save ");
        return told != std::string::npos && joined.find(fname::kPlayers, told) != std::string::npos;
    };
    plat::SetIdleHandler([&] {
        const auto& texts = screen.Texts();
        const bool mainScreen =
            std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.Text.ends_with(" STANDINGS"); });
        if (stage == 0 && mainScreen) {
            stage = 1;
            OpenCalendar(screen);
        } else if (stage == 1 && screen.HasText("Simulate")) {
            stage = 2;
            before = LeagueFiles();
            // The disk is full from the first save of players.dat on.
            plat::SetFileOpenTap([](const std::string& path, bool forWriting) {
                if (forWriting && path.ends_with(std::string("/") + fname::kPlayers)) plat::FailFileWritesFromNth(1);
            });
            RunFromCalendar(screen, 1);
        } else if (stage == 2 && failureShown()) {
            stage = 3;
        } else if (stage == 3) {
            screen.Key(KEY_ESCAPE);  // the notices, the calendar, Quit and its question
        }
    });
    const fs::path current = fs::current_path();
    fs::current_path(ProgramFolder());
    const int status = RunProgram(0, nullptr);
    fs::current_path(current);
    // The program took the termination signals over; this process gives them back.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    plat::SetIdleHandler({});
    plat::SetFileOpenTap({});
    plat::FailNthFileWrite(0);

    EXPECT_EQ(stage, 3);
    EXPECT_EQ(status, kLeagueNotSavedStatus);
    EXPECT_TRUE(screen.HasText(kLeagueNotSavedText));
    auto after = LeagueFiles();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) EXPECT_TRUE(after[name] == bytes) << name << " changed";
}

} // namespace
