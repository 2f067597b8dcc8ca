// The program as a separate process: a termination signal saves the open
// league and ends it as Quit does; at start-up it ends it where it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ShippedLeague.h"
#include "display/ScreenPictures.h"
#include "records/FileNames.h"

namespace {

namespace fs = std::filesystem;

// True once the process runs the program (not the test's own copy before
// exec, which may have inherited the handlers of an in-process run) and has
// its own handler for SIGHUP, which only the program installs (the window
// system handles SIGINT and SIGTERM itself).
bool WatchesSignals(pid_t pid, const std::string& program) {
    std::error_code error;
    if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) != fs::canonical(program, error)) return false;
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

// The built program as a process of its own in the temporary program folder
// (the pictures linked in, a window on SDL's dummy driver).
class ProgramProcess : public ShippedLeagueFixture {
protected:
    // Starts the program and waits until it watches the signals; false when
    // there is no program to start (the test is skipped then).
    // With outputToClosedPipe, its standard output and error stream are a
    // pipe whose reading end is closed. A picture folder the test made is
    // kept.
    bool Start(bool outputToClosedPipe = false) {
        const std::string program = BuiltProgramFolder() + "/velk";
        if (!fs::exists(program)) return false;
        program_ = program;
        WriteWholeFile(ProgramPath(fname::kGraphicsIni), "fullscreen mode,no\n");
        if (!fs::exists(fs::path(ProgramFolder()) / fname::kGraphicsFolder))
            fs::create_directory_symlink(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder,
                                         fs::path(ProgramFolder()) / fname::kGraphicsFolder);
        CopyNameLists();
        int output[2] = {-1, -1};
        if (outputToClosedPipe && pipe(output) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            if (outputToClosedPipe) {
                close(output[0]);
                if (dup2(output[1], STDOUT_FILENO) < 0 || dup2(output[1], STDERR_FILENO) < 0) _exit(92);
                close(output[1]);
            }
            if (chdir(ProgramFolder().c_str()) != 0) _exit(90);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(91);
        }
        if (outputToClosedPipe) {
            close(output[0]);
            close(output[1]);
        }
        const auto started = std::chrono::steady_clock::now();
        while (!WatchesSignals(pid_, program) && std::chrono::steady_clock::now() - started < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    }
    // Sends the signal; the exit status, or -1 when the program did not end.
    int SignalAndWait(int signal) {
        if (!WatchesSignals(pid_, program_)) return -2;
        kill(pid_, signal);
        const int status = WaitForExit(pid_, std::chrono::seconds(10));
        if (status == -1) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        return status;
    }
    // True while the program runs (it did not end, by a signal or otherwise).
    bool Running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
    void Signal(int signal) const { kill(pid_, signal); }

private:
    pid_t pid_ = -1;
    std::string program_;
};

class SignalTest : public ProgramProcess, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, SavesTheLeagueAndEnds) {
    const std::string setup = ProgramPath(fname::kSetup);
    ASSERT_FALSE(fs::exists(setup));
    if (!Start()) GTEST_SKIP() << "no program in " << BuiltProgramFolder();
    EXPECT_EQ(SignalAndWait(GetParam()), 0);
    // Saved as at a Quit: "setup.dat" names the league, whose files are whole.
    EXPECT_EQ(std::string(ReadWholeFile(setup).c_str()), fname::kFallbackLeague);
    EXPECT_EQ(fs::file_size(LeaguePath(fname::kLeague)), 1088u);
}

// A SIGPIPE (a write to a pipe or socket whose reader is gone, the X
// server's) never ends the program: it saves and ends as at a Quit when
// asked to.
TEST_F(ProgramProcess, ASigpipeLeavesTheProgramRunning) {
    if (!Start()) GTEST_SKIP() << "no program in " << BuiltProgramFolder();
    Signal(SIGPIPE);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(Running());
    EXPECT_EQ(SignalAndWait(SIGTERM), 0);
    EXPECT_EQ(std::string(ReadWholeFile(ProgramPath(fname::kSetup)).c_str()), fname::kFallbackLeague);
}

// The screen pictures, read before anything can be shown, are refused
// (named on the standard error stream, whose pipe has no reader) as the
// interface loads, before the first wait acts on the request to end: the
// writes fail, and the program goes on to save and end. The pictures read
// later (the park's background) are whole: a notice at start-up would end
// the program there, unsaved, as a request at start-up does.
TEST_F(ProgramProcess, WritesToAClosedPipeLeaveTheProgramRunning) {
    const fs::path pictures = fs::path(ProgramFolder()) / fname::kGraphicsFolder;
    fs::create_directory(pictures);
    const auto lower = [](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    };
    std::set<std::string> refused;
    for (const ScreenPicture& picture : ScreenPictures()) refused.insert(lower(picture.file));
    for (const auto& entry : fs::directory_iterator(fs::path(BuiltProgramFolder()) / fname::kGraphicsFolder)) {
        if (refused.contains(lower(entry.path().filename().string())))
            WriteWholeFile((pictures / entry.path().filename()).string(), "not a picture");
        else
            fs::create_symlink(entry.path(), pictures / entry.path().filename());
    }
    if (!Start(true)) GTEST_SKIP() << "no program in " << BuiltProgramFolder();
    EXPECT_EQ(SignalAndWait(SIGTERM), 0);
    EXPECT_EQ(std::string(ReadWholeFile(ProgramPath(fname::kSetup)).c_str()), fname::kFallbackLeague);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, SignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             if (info.param == SIGTERM) return std::string("SIGTERM");
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGHUP");
                         });

} // namespace

namespace {

struct StartUpDamage {
    const char* file;
    bool fifo;  // else the file is cut short
};

void PrintTo(const StartUpDamage& damage, std::ostream* out) {
    *out << damage.file << (damage.fifo ? " a FIFO" : " cut short");
}

// A start-up league that is refused: the program neither hangs on a file
// that would block (a FIFO) nor ignores SIGTERM while the notice of the
// damage waits, and it writes nothing.
class StartUpSignalTest : public ProgramProcess, public ::testing::WithParamInterface<StartUpDamage> {};

TEST_P(StartUpSignalTest, EndsWhileTheDamageNoticeWaits) {
    const std::string file = LeaguePath(GetParam().file);
    fs::remove(file);
    if (GetParam().fifo)
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    else
        WriteWholeFile(file, "short");
    if (!Start()) GTEST_SKIP() << "no program in " << BuiltProgramFolder();
    EXPECT_EQ(SignalAndWait(SIGTERM), 0);
    EXPECT_EQ(fs::is_fifo(file), GetParam().fifo);
    EXPECT_FALSE(fs::exists(ProgramPath(fname::kSetup)));
}

INSTANTIATE_TEST_SUITE_P(EachDamage, StartUpSignalTest,
                         ::testing::Values(StartUpDamage{fname::kLeague, true}, StartUpDamage{fname::kSpecial, true},
                                           StartUpDamage{fname::kRecords, true}, StartUpDamage{fname::kRetired, true},
                                           StartUpDamage{fname::kLeague, false}),
                         [](const auto& info) {
                             const std::string name = info.param.file;
                             return name.substr(0, name.find('.')) + (info.param.fifo ? "Fifo" : "Short");
                         });

} // namespace
