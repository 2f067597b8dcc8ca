// The program as a separate process: a termination signal saves the open
// league and ends it as Quit does.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "ShippedLeague.h"
#include "records/FileNames.h"

namespace {

namespace fs = std::filesystem;

// True once the process has its own handler for SIGHUP, which only the
// program installs (the window system handles SIGINT and SIGTERM itself).
bool WatchesSignals(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGHUP - 1)) & 1;
    return false;
}

// Waits for the process to end; its exit status, or -1 when it did not end
// in time.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

class SignalTest : public ShippedLeagueFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, SavesTheLeagueAndEnds) {
    const std::string program = BuiltProgramFolder() + "/velk";
    if (!fs::exists(program)) GTEST_SKIP() << "no program at " << program;
    WriteWholeFile(ProgramPath(fname::kGraphicsIni), "fullscreen mode,no\n");
    fs::create_directory_symlink(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder,
                                 fs::path(ProgramFolder()) / fname::kGraphicsFolder);
    const std::string setup = ProgramPath(fname::kSetup);
    ASSERT_FALSE(fs::exists(setup));

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(ProgramFolder().c_str()) != 0) _exit(90);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(91);
    }
    const auto started = std::chrono::steady_clock::now();
    while (!WatchesSignals(pid) && std::chrono::steady_clock::now() - started < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(WatchesSignals(pid)) << "the program did not start";
    kill(pid, GetParam());
    const int status = WaitForExit(pid, std::chrono::seconds(10));
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(status, 0);
    // Saved as at a Quit: "setup.dat" names the league, whose files are whole.
    EXPECT_EQ(std::string(ReadWholeFile(setup).c_str()), fname::kFallbackLeague);
    EXPECT_EQ(fs::file_size(LeaguePath(fname::kLeague)), 1088u);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, SignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             if (info.param == SIGTERM) return std::string("SIGTERM");
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGHUP");
                         });

} // namespace
