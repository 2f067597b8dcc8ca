// The built program under a real X server (Xvfb) that goes away: the
// program must save its league and end with a failure status, not spin on
// the dead connection for ever.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ShippedLeague.h"
#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/LostDisplay.h"
#include "platform/Signals.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/LeaguePaths.h"
#include "shell/LeagueSession.h"
#include "shell/Program.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Bounds for a loaded two-core machine running a sanitized build: each is
// waited out by polling, so a fast machine does not wait them.
constexpr auto kServerStartBound = 60s;
constexpr auto kSettleBound = 240s;
constexpr auto kEndBound = 60s;

std::optional<std::string> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

// A child process, killed and reaped when the object goes away if it has
// not ended.
class Child {
public:
    // Runs program with args in folder, its output to log (if given), with
    // the environment given (NAME=value each).
    Child(const std::string& program, std::vector<std::string> args, const std::string& folder,
          const std::vector<std::string>& environment, const std::string& log, int keepOpen = -1) {
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = environment;
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ != 0) return;
        // Only calls safe after a fork from here on.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
        const int out = ::open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepOpen) ::close(fd);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    // Asked to end first (a server then removes its lock file), then killed.
    ~Child() {
        if (!Running()) return;
        ::kill(pid_, SIGTERM);
        if (WaitForEnd(10s)) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running() {
        if (pid_ <= 0 || status_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return !status_;
    }
    // The wait status once it ended within the bound.
    std::optional<int> WaitForEnd(Clock::duration bound) {
        for (const auto until = Clock::now() + bound; Running() && Clock::now() < until;)
            std::this_thread::sleep_for(20ms);
        return Running() ? std::nullopt : status_;
    }
    void Signal(int signal) { ::kill(pid_, signal); }
    // Processor time used so far, in clock ticks.
    long long CpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the name (which may hold spaces) in parentheses.
        std::stringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long long user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stoll(field);
            if (i == 15) system = std::stoll(field);
        }
        return user + system;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || entry.starts_with(o.substr(0, o.find('=') + 1));
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// The built program started in a copy of its program folder (a first
// start: no "setup.dat") on an X server of its own.
class LostDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto xvfb = FindOnPath("Xvfb");
        if (!xvfb) GTEST_SKIP() << "Xvfb is not installed";
        const fs::path built = BuiltProgramFolder();
        ASSERT_TRUE(fs::exists(built / "velk")) << "the program is not built in " << built;
        ASSERT_TRUE(fs::exists(built / fname::kFallbackLeague / fname::kLeague));
        // The pictures are only read: linked, not copied.
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            const fs::path to = fs::path(program_.Path()) / entry.path().filename();
            if (entry.path().filename() == fname::kGraphicsFolder)
                fs::create_directory_symlink(entry.path(), to);
            else if (entry.path().filename() != "velk")
                fs::copy(entry.path(), to, fs::copy_options::recursive);
        }
        fs::remove(program_.File(fname::kSetup));
        // The league in memory holds its special events (defaults when the
        // file is missing) and only a save writes them.
        fs::remove(LeagueFile(fname::kSpecial));
        players_ = ReadWholeFile(LeagueFile(fname::kPlayers));
        StartServer(*xvfb);
    }

    std::string LeagueFile(const char* name) const {
        return program_.File(std::string(fname::kFallbackLeague) + "/" + name);
    }
    std::string DisplayName() const { return ":" + std::to_string(display_); }
    std::string Log() const { return ReadWholeFile(log_.File("velk.log")); }

    // The server picks a free display number and says it once it listens.
    void StartServer(const std::string& xvfb) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        server_.emplace(xvfb,
                        std::vector<std::string>{"-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                                 "-nolisten", "tcp"},
                        "", EnvironmentWith({}), "", fds[1]);
        ::close(fds[1]);
        std::string number;
        for (const auto until = Clock::now() + kServerStartBound; Clock::now() < until;) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = std::stoi(number);
    }

    // In a window, or over the whole screen, whose window's teardown waits
    // on the server.
    void StartProgram(bool fullScreen) {
        WriteWholeFile(program_.File(fname::kGraphicsIni),
                       fullScreen ? "fullscreen mode,yes\n" : "fullscreen mode,no\n");
        program_process_.emplace(BuiltProgramFolder() + "/velk", std::vector<std::string>{}, program_.Path(),
                                 EnvironmentWith({"DISPLAY=" + DisplayName(), "SDL_VIDEODRIVER=x11"}),
                                 log_.File("velk.log"));
    }

    // Loading keeps a core busy; the main screen (or a box) waiting for
    // input uses a few hundredths of one: settled after two seconds under a
    // fifth of a core.
    bool WaitUntilSettled() {
        const long long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
        int quietSamples = 0;
        long long before = program_process_->CpuTicks();
        for (const auto until = Clock::now() + kSettleBound; Clock::now() < until;) {
            std::this_thread::sleep_for(500ms);
            if (!program_process_->Running()) return false;
            const long long now = program_process_->CpuTicks();
            quietSamples = (now - before) * 10 < ticksPerSecond ? quietSamples + 1 : 0;
            before = now;
            if (quietSamples >= 4) return true;
        }
        return false;
    }

    // Keys typed into the program's window through the server's test
    // extension.
    void Type(const std::string& keys) {
        const auto xdotool = FindOnPath("xdotool");
        ASSERT_TRUE(xdotool) << "xdotool is needed to type into the window (scripts/install-deps.sh)";
        Child typing(*xdotool,
                     {"search", "--sync", "--name", "Velkaran Baseball", "windowfocus", "--sync", "key", "--delay",
                      "100", keys},
                     "", EnvironmentWith({"DISPLAY=" + DisplayName()}), "");
        const auto status = typing.WaitForEnd(kEndBound);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "xdotool failed";
    }

    // Ends the server (SIGTERM: the server ends as at a restart; SIGKILL: it
    // crashes) and requires the program to save its league and end with a
    // failure status.
    void LoseTheDisplayAndExpectTheLeagueSaved(int signal) {
        server_->Signal(signal);
        ASSERT_TRUE(server_->WaitForEnd(kEndBound));
        if (signal == SIGKILL) {  // what a crashed server leaves behind
            const std::string number = std::to_string(display_);
            fs::remove("/tmp/.X" + number + "-lock");
            fs::remove("/tmp/.X11-unix/X" + number);
        }
        const auto status = program_process_->WaitForEnd(kEndBound);
        ASSERT_TRUE(status) << "the program did not end after its display was lost\n" << Log();
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n" << Log();
        EXPECT_EQ(WEXITSTATUS(*status), plat::kLostDisplayStatus) << Log();
        EXPECT_NE(Log().find("The display was lost: the league was saved."), std::string::npos) << Log();
        // Saved as a quit saves: the special events and "setup.dat" written,
        // the players as they were.
        EXPECT_EQ(fs::file_size(LeagueFile(fname::kSpecial)), 196u);
        EXPECT_EQ(std::string(ReadWholeFile(program_.File(fname::kSetup)).c_str()), fname::kFallbackLeague);
        EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kPlayers)), players_);
        EXPECT_FALSE(fs::exists(LeagueFile(fname::kCommitJournal)));
    }

    TempFolder program_;
    TempFolder log_;
    std::string players_;
    int display_ = -1;
    std::optional<Child> server_;
    std::optional<Child> program_process_;
};

TEST_F(LostDisplayTest, OnTheMainScreenTheLeagueIsSavedAndTheProgramEnds) {
    StartProgram(false);
    ASSERT_TRUE(WaitUntilSettled()) << "the program did not settle on its main screen\n" << Log();
    LoseTheDisplayAndExpectTheLeagueSaved(SIGTERM);
}

TEST_F(LostDisplayTest, WithTheQuitQuestionUpTheLeagueIsSavedAndTheProgramEnds) {
    StartProgram(true);
    ASSERT_TRUE(WaitUntilSettled()) << "the program did not settle on its main screen\n" << Log();
    Type("Escape");  // "QUIT VELK 3?"
    ASSERT_TRUE(WaitUntilSettled()) << "the program did not settle on its quit question\n" << Log();
    LoseTheDisplayAndExpectTheLeagueSaved(SIGKILL);
}

// Where the display can be lost with the league in memory part way between
// two commits: saved then, it would mix the work's changes held in memory
// with the files' last commit. The league stays as that commit left it and
// the program says so; elsewhere the league is saved as a quit saves it.
class LostDisplaySaveTest : public ShippedLeagueFixture {};

TEST_F(LostDisplaySaveTest, SavesOnlyAWholeLeague) {
    struct Case {
        const char* Name;
        std::function<void()> Work;  // opens what is open when the display goes
        bool Saved;
    };
    const Case cases[] = {
        {"waiting for input", [] {}, true},
        {"within a run of days",
         [] {
             static const auto held = HoldSeasonRunFiles();
             static const plat::TerminationDeferral run;
         },
         false},
        {"within a day", [] { static const auto held = HoldSeasonDayFiles(); }, false},
        {"within a game from its card", [] { static const plat::TerminationDeferral game; }, false},
        {"within a commit", [] { static plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal); }, false},
    };
    OpenWithDisplay();
    SetLeagueOpen(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(LeaguePath(fname::kSpecial));
        const std::string league = ReadWholeFile(LeaguePath(fname::kLeague));
        EXPECT_EXIT(
            {
                c.Work();
                SaveOnLostDisplay();
                plat::EndOnLostDisplay();
            },
            ::testing::ExitedWithCode(c.Saved ? plat::kLostDisplayStatus : kLeagueNotSavedStatus),
            c.Saved ? "the league was saved" : "it stays as its last commit left it");
        // A save writes the special events the league holds in memory.
        EXPECT_EQ(std::filesystem::exists(LeaguePath(fname::kSpecial)), c.Saved);
        if (!c.Saved) {
            EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kLeague)), league);
        }
    }
}

// A save that fails when the display is lost ends the program with the
// failure status, never with the one that says the league was saved: lost
// on a wait (the disk full as the league is saved) or while the notice of a
// Quit's failed save is up.
TEST_F(LostDisplaySaveTest, ASaveThatFailsEndsWithTheFailureStatus) {
    HeadlessDisplay& screen = OpenWithDisplay();
    SetLeagueOpen(true);
    EXPECT_EXIT(
        {
            plat::FailFileWritesFromNth(1);
            SaveOnLostDisplay();
            plat::EndOnLostDisplay();
        },
        ::testing::ExitedWithCode(kLeagueNotSavedStatus), "the league could not be saved");
    EXPECT_EXIT(
        {
            plat::FailFileWritesFromNth(1);
            screen.SetIdleInput([&] {
                if (screen.HasText(kLeagueNotSavedText)) plat::EndOnLostDisplay();
                return false;
            });
            SaveOnLostDisplay();
            SaveAndCloseLeague();
        },
        ::testing::ExitedWithCode(kLeagueNotSavedStatus), "");
}

} // namespace
