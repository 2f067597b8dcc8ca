// A termination signal at a question inside a step that changes the league:
// the league folder is left as before the step or as after it, never with
// half of it saved, and the program ends saved. One while a new league is
// built (or a lost display) gives the building up: the next start opens the
// league open before it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "platform/FileStep.h"
#include "platform/LostDisplay.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "players/screens/CreatePlayerDialog.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "shell/LeagueSession.h"
#include "shell/NewLeagueScreen.h"
#include "shell/Program.h"
#include "shell/SeasonChange.h"
#include "support/LeagueFolderCrash.h"
#include "support/NewLeagueTemplates.h"
#include "support/SimulatedSeason.h"

namespace {

namespace fs = std::filesystem;

// Centre of the "SELECT POSITION" popup's shortstop.
constexpr int kShortstopX = 392, kShortstopY = 420;

// The files that differ between two folders' files, the first ten named;
// empty when none.
std::string Differences(const FolderFiles& expected, const FolderFiles& found) {
    std::string names;
    int count = 0;
    const auto name = [&](const std::string& text) {
        if (++count <= 10) names += " " + text;
    };
    for (const auto& [file, bytes] : expected)
        if (!found.contains(file) || found.at(file) != bytes) name(file);
    for (const auto& [file, bytes] : found)
        if (!expected.contains(file)) name(file + " (new)");
    if (count > 10) names += " and " + std::to_string(count - 10) + " more";
    return names;
}

struct StepAtAQuestion {
    const char* name;
    const char* question;  // asked inside the step
    bool simulatedSeason;  // else the shipped league
    std::function<void(HeadlessDisplay&)> prepare;  // before the folder is taken as before
    std::function<void()> work;
};

void PrintTo(const StepAtAQuestion& step, std::ostream* out) { *out << step.name; }

class StepSignalTest : public MainLoopFixture, public ::testing::WithParamInterface<StepAtAQuestion> {
protected:
    // The work run in a child process as the program runs it (random
    // numbers seeded, the termination signals handled as the program
    // handles them), the question answered by a window close or a SIGTERM;
    // then the program is asked to end at the main loop's next wait. The
    // child's exit status (50 when it did not end there, 51 when the
    // question was not asked).
    static int RunAsTheProgram(HeadlessDisplay& screen, const StepAtAQuestion& step, bool signal) {
        const pid_t pid = fork();
        if (pid == 0) {
            plat::SeedRandom(23u);
            plat::WatchTerminationSignals();
            EndOnTerminationSignals();
            bool answered = false;
            screen.SetIdleInput([&] {
                if (answered || !screen.HasText(step.question)) return false;
                answered = true;
                if (signal)
                    std::raise(SIGTERM);
                else
                    screen.CloseWindow();
                return true;
            });
            step.work();
            if (!answered) _exit(51);  // the question was never asked
            if (!plat::TerminationRequested()) std::raise(SIGTERM);
            PumpOneMessage();
            _exit(50);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The answer by a window close, then the program asked to end, leaves the
// folder after the step; a SIGTERM at the question leaves it the same.
TEST_P(StepSignalTest, ASignalAtAQuestionInsideAStepLeavesTheFolderBeforeOrAfterIt) {
    const StepAtAQuestion& step = GetParam();
    if (step.simulatedSeason && !CopySimulatedLeagueInto(ProgramFolder())) GTEST_SKIP() << "no simulated season";
    CopyNameLists();
    CopyBuiltProgramFiles({fname::kEras});
    HeadlessDisplay& screen = OpenWithDisplay();
    step.prepare(screen);
    const fs::path league = LeagueFolderPath(), kept = ProgramPath("before");
    fs::copy(league, kept, fs::copy_options::recursive);
    const FolderFiles before = FolderFilesOf(league, CrashScope::WithNews);

    ASSERT_EQ(RunAsTheProgram(screen, step, false), 0);
    const FolderFiles after = FolderFilesOf(league, CrashScope::WithNews);
    ASSERT_NE(Differences(before, after), "");
    fs::remove_all(league);
    fs::copy(kept, league, fs::copy_options::recursive);

    EXPECT_EQ(RunAsTheProgram(screen, step, true), 0);
    const FolderFiles signalled = FolderFilesOf(league, CrashScope::WithNews);
    EXPECT_TRUE(signalled == before || signalled == after)
        << "differ from before:" << Differences(before, signalled) << "\ndiffer from after:"
        << Differences(after, signalled);
    EXPECT_FALSE(fs::exists(league / fname::kCommitJournal));
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, StepSignalTest,
    ::testing::Values(
        // The change of year into 2000 or earlier asks it inside its step.
        StepAtAQuestion{"ChangeOfYear", "Import real rookies ?", true,
                        [](HeadlessDisplay&) {
                            g_League.Year = 1999;
                            ASSERT_TRUE(SaveOpenLeague());
                        },
                        [] { RunProceedToNextYear(); }},
        // A created player's step asks where he goes.
        StepAtAQuestion{"CreatedPlayer", "Make him available for rookie draft ?", false,
                        [](HeadlessDisplay& screen) { screen.Click(kShortstopX, kShortstopY); },
                        [] { CreatePlayerOnRequest(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a request to end finds the league in memory part way outside a step
// (a day's files held, a commit under way), the program ends unsaved, the
// league as its last commit left it; waiting for input, it saves as Quit
// does (the special events with "setup.dat").
class TerminationHandlerTest : public MainLoopFixture {};

TEST_F(TerminationHandlerTest, SavesOnlyAWholeLeague) {
    struct Case {
        const char* name;
        std::function<void()> work;  // opens what is open when the request comes
        int status;
    };
    const Case cases[] = {
        {"waiting for input", [] {}, 0},
        {"within a day", [] { static const auto held = HoldSeasonDayFiles(); }, kLeagueNotSavedStatus},
        {"within a commit", [] { static plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal); },
         kLeagueNotSavedStatus},
    };
    OpenWithDisplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(LeaguePath(fname::kSpecial));
        const std::string league = ReadWholeFile(LeaguePath(fname::kLeague));
        EXPECT_EXIT(
            {
                c.work();
                plat::WatchTerminationSignals();
                EndOnTerminationSignals();
                std::raise(SIGTERM);
                PumpOneMessage();
                std::_Exit(50);
            },
            ::testing::ExitedWithCode(c.status), "");
        EXPECT_EQ(fs::exists(LeaguePath(fname::kSpecial)), c.status == 0);
        EXPECT_TRUE(ReadWholeFile(LeaguePath(fname::kLeague)) == league);
    }
}

// A real league open, and the templates of a new league.
class NewLeagueSignalTest : public NewLeagueTemplatesTest {
protected:
    NewLeagueSignalTest() : NewLeagueTemplatesTest(2005) {}
    void SetUp() override {
        NewLeagueTemplatesTest::SetUp();
        if (IsSkipped()) return;
        OpenSavedOldLeague();
    }

    HeadlessDisplay screen_;
};

// The program ended at the career league's question: the building is given
// up, "setup.dat" names the league open before, and the next start opens it,
// its files as they were.
TEST_F(NewLeagueSignalTest, AnEndWhileACareerLeagueIsBuiltLeavesTheLeagueBeforeToOpen) {
    struct Case {
        const char* name;
        bool lostDisplay;  // else a SIGTERM
        int status;
    };
    const fs::path program = ProgramDir();
    const FolderFiles before = FolderFilesOf(program / "old.lg", CrashScope::EveryFile);
    for (const Case& c : {Case{"a SIGTERM", false, 0}, Case{"a lost display", true, plat::kLostDisplayStatus}}) {
        SCOPED_TRACE(c.name);
        const pid_t pid = fork();
        if (pid == 0) {
            plat::WatchTerminationSignals();
            EndOnTerminationSignals();
            SaveOnLostDisplay();
            screen_.SetIdleInput([&] {
                if (!screen_.HasText("Start league with a draft ?")) return false;
                if (c.lostDisplay) plat::EndOnLostDisplay();
                std::raise(SIGTERM);
                return true;
            });
            CNewLeagueScreen screen;
            screen.LeagueName = "Career";
            screen.CreateCareerLeague();
            _exit(50);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;

        ChooseStartLeague();
        EXPECT_EQ(g_LeagueFolder, "old.lg");
        EXPECT_FALSE(CheckLeagueToOpen(g_LeagueFolder));
        EXPECT_EQ(Differences(before, FolderFilesOf(program / "old.lg", CrashScope::EveryFile)), "");
        EXPECT_FALSE(fs::exists(program / "Career.lg"));
        fs::remove(ProgramPath(fname::kSetup));
    }
}

} // namespace
