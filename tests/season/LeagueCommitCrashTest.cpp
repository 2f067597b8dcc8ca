// A crash at any moment of a simulated day, of the commit at the end of a
// week's run, and of a reset of the season, leaves the league folder as it
// was before the work or as an uninterrupted run leaves it, never between.
//
// The work runs once in a child process for the files it leaves, then again
// here; before each sampled file operation a child of the moment copies the
// league folder (what a kill then would leave), opens the copy as the program
// opens a league and compares it with both.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "game/InjuryTable.h"
#include "platform/FileErrors.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/DaySimulation.h"
#include "season/FantasyDraft.h"
#include "support/FileErrorLog.h"
#include "support/LeagueConsistency.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonReset.h"
#include "support/ShippedLeagueCopy.h"

namespace {

namespace fs = std::filesystem;

// The league's own files by name (the news and box-score subfolders and the
// story index are logs written as the games go, outside the commit), with
// news: and the news folder's files ("news/<name>") and the story index,
// which a reset of the season empties within its step (the story files, no
// longer counted, are never read: the reset empties them after its step).
using Files = std::map<std::string, std::string>;

Files FilesOf(const fs::path& folder, bool news) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (news || name != fname::kStories))
            files[name] = ReadWholeFile(entry.path().string());
    }
    if (news && fs::is_directory(folder / fname::kNewsFolder))
        for (const auto& entry : fs::directory_iterator(folder / fname::kNewsFolder))
            if (entry.is_regular_file() && entry.path().filename().string().rfind("story", 0) != 0)
                files[std::string(fname::kNewsFolder) + "/" + entry.path().filename().string()] =
                    ReadWholeFile(entry.path().string());
    return files;
}

// The files as they are now (and those of the news folder), linked: the
// opening below only renames and removes, and the work waits until it is done.
void LinkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) fs::create_hard_link(entry.path(), to / entry.path().filename());
    if (fs::is_directory(from / fname::kNewsFolder)) LinkFiles(from / fname::kNewsFolder, to / fname::kNewsFolder);
}

// What a child tells of the folder it opened.
enum Outcome { kBefore = 10, kAfter = 11, kNotOpened = 12, kLeftovers = 13, kMixed = 14 };

class LeagueCommitCrashTest : public ShippedLeagueCopy {
protected:
    LeagueCommitCrashTest() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        league_ = fs::path(LeagueFolderPath());
        TakeBefore();
    }
    // The league folder as it is now is the one each work starts from.
    void TakeBefore() {
        before_ = FilesOf(league_, news_);
        fs::remove_all(fs::path(ProgramDir()) / "before");
        fs::copy(league_, fs::path(ProgramDir()) / "before", fs::copy_options::recursive);
    }
    // The news folder and the story index are compared as well.
    void WithNews() {
        news_ = true;
        TakeBefore();
    }
    void TearDown() override {
        plat::SetFileOperationHook({});
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }

    static void Work(const std::function<void()>& work) {
        plat::SeedRandom(23u);
        CRecordBookVisit book;
        work();
    }

    // Runs the work in a child process: the number of file operations it
    // made, and the league folder it left in after_; the folder is then as
    // before again.
    long long RunUninterrupted(const std::function<void()>& work) {
        const fs::path count = fs::path(ProgramDir()) / "operations";
        const pid_t pid = fork();
        if (pid == 0) {
            const long long start = plat::FileOperationCount();
            Work(work);
            WriteWholeFile(count.string(), std::to_string(plat::FileOperationCount() - start));
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        after_ = FilesOf(league_, news_);
        EXPECT_NE(after_, before_);
        EXPECT_EQ(after_.count(fname::kCommitJournal), 0u);
        fs::remove_all(league_);
        fs::copy(fs::path(ProgramDir()) / "before", league_, fs::copy_options::recursive);
        return std::stoll(ReadWholeFile(count.string()));
    }

    // The folder a kill at this moment leaves, opened as the program opens a
    // league: a child's outcome.
    int OpenCopyOfTheMoment() {
        const fs::path copy = fs::path(ProgramDir()) / "crash.lg";
        const pid_t pid = fork();
        if (pid == 0) {
            inChild_ = true;
            LinkFiles(league_, copy);
            if (FinishLeagueCommit(copy.string())) _exit(kNotOpened);
            const Files files = FilesOf(copy, news_);
            for (const auto& [name, bytes] : files)
                if (name == fname::kCommitJournal || name.find(".tmp-") != std::string::npos) _exit(kLeftovers);
            if (files == before_) _exit(kBefore);
            if (files == after_) _exit(kAfter);
            std::string mixed;
            for (const auto& [name, bytes] : files)
                mixed += name + (before_.count(name) && before_.at(name) == bytes ? " old" : "") +
                         (after_.count(name) && after_.at(name) == bytes ? " new" : "") + "; ";
            WriteWholeFile((fs::path(ProgramDir()) / "mixed").string(), mixed);
            _exit(kMixed);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        fs::remove_all(copy);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the work here, opening the copy of the moment before each sampled
    // operation; every copy opens as before or after, and this run leaves
    // what the uninterrupted one left.
    void CrashAtEachSampledOperation(const std::function<void()>& work, long long total,
                                     long long every) {
        std::map<int, int> outcomes;
        const long long start = plat::FileOperationCount();
        plat::SetFileOperationHook([&](long long operation) {
            if (inChild_) return;
            const long long n = operation - start;
            // The last operations are the commit's journal, renames and
            // removal; the rest are sampled, every kind among them, and the
            // renames of a long commit (while its journal is there) too.
            const long long sample = fs::exists(league_ / fname::kCommitJournal) ? 16 : every;
            if (n > 3 && n < total - 30 && n % sample != 0) return;
            const int outcome = OpenCopyOfTheMoment();
            ++outcomes[outcome];
            EXPECT_TRUE(outcome == kBefore || outcome == kAfter)
                << "operation " << n << " of " << total << ": outcome " << outcome << " "
                << (outcome == kMixed ? ReadWholeFile((fs::path(ProgramDir()) / "mixed").string()) : "");
        });
        Work(work);
        plat::SetFileOperationHook({});
        EXPECT_EQ(plat::FileOperationCount() - start, total);
        EXPECT_GT(outcomes[kBefore], 0);
        EXPECT_GT(outcomes[kAfter], 0);
        // Finishing the work from the folder before it gives the same files.
        EXPECT_TRUE(FilesOf(league_, news_) == after_);
    }

    fs::path league_;
    Files before_, after_;
    bool inChild_ = false;
    bool news_ = false;
};

// A day's work of the simulation.
std::function<void()> Simulation(void (CDaySimulation::*run)()) {
    return [run] {
        CDaySimulation simulation(NullSeasonView());
        (simulation.*run)();
    };
}

// The league opens and its files agree with one another.
void ExpectWholeLeague() {
    EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt);
    EXPECT_EQ(CheckLeagueConsistency(), std::nullopt);
}

TEST_F(LeagueCommitCrashTest, ADayIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    const auto day = Simulation(&CDaySimulation::SimulateDay);
    const long long total = RunUninterrupted(day);
    ExpectWholeLeague();
    CrashAtEachSampledOperation(day, total, 800);
    ExpectWholeLeague();
}

TEST_F(LeagueCommitCrashTest, AWeeksRunIsBeforeOrAfterAfterACrashAtAnyFileOperationOfItsCommit) {
    if (!Loaded()) return;
    const auto week = Simulation(&CDaySimulation::SimulateWeek);
    const long long total = RunUninterrupted(week);
    CrashAtEachSampledOperation(week, total, 1000);
    ExpectWholeLeague();
}

TEST_F(LeagueCommitCrashTest, AGamePlayedFromItsCardIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    CScheduleDay today;
    today.Load(g_League.CurrentDay);
    int slot = 0;
    while (slot < kGameSlotsPerDay && today.Games[slot].GameId <= 0) ++slot;
    ASSERT_LT(slot, kGameSlotsPerDay);
    const auto game = [slot] {
        CDaySimulation simulation(NullSeasonView());
        simulation.PlayGame(slot, true);
    };
    const long long total = RunUninterrupted(game);
    CrashAtEachSampledOperation(game, total, 150);
    ExpectWholeLeague();
}

// A rename the day's commit cannot make (a folder full of files comes to
// stand where "players.dat" goes once the journal is saved): the commit fails
// and keeps its journal, the league is refused while the name is taken, never
// opened mixed, and once the name is free the next commit puts the whole day
// in place.
TEST_F(LeagueCommitCrashTest, ADayWhoseRenameFailsIsRefusedUntilItsCommitCanFinish) {
    if (!Loaded()) return;
    const auto day = Simulation(&CDaySimulation::SimulateDay);
    RunUninterrupted(day);
    const fs::path players = league_ / fname::kPlayers;
    bool taken = false;
    plat::SetFileOperationHook([&](long long) {
        if (taken || !fs::exists(league_ / fname::kCommitJournal)) return;
        taken = true;
        fs::remove(players);
        fs::create_directory(players);
        WriteWholeFile((players / "inside").string(), "x");
    });
    {
        FileErrorLog errors;
        Work(day);
        plat::SetFileOperationHook({});
        ASSERT_TRUE(taken);
        EXPECT_TRUE(errors.Mentions(fname::kPlayers));
        EXPECT_TRUE(fs::exists(league_ / fname::kCommitJournal));
        const std::optional<LeagueProblem> refused = FinishLeagueCommit(league_.string());
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->file, fname::kCommitJournal);
    }
    fs::remove_all(players);
    EXPECT_TRUE(CommitLeague());
    EXPECT_TRUE(FilesOf(league_, false) == after_);
    ExpectWholeLeague();
}

// RESET League of the league setup, a week into the season: every team,
// coach and player, the schedule, "league.dat", the trade proposals and the
// news logs go back to the opening day together, or not at all.
TEST_F(LeagueCommitCrashTest, AResetOfTheSeasonIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    Work(Simulation(&CDaySimulation::SimulateWeek));
    WithNews();
    const auto reset = [] { ResetSeason(g_League, false, true); };
    const long long total = RunUninterrupted(reset);
    CrashAtEachSampledOperation(reset, total, 500);
    ExpectWholeLeague();
    EXPECT_EQ(g_League.CurrentDay, g_League.SeasonStartDay);
}

// "Reset,Release All,Draft": the releases, the reset, the free agents, the
// draft's state and its logs, together or not at all.
TEST_F(LeagueCommitCrashTest, AnOffseasonStartIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    WithNews();
    const auto start = [] { StartOffseason(); };
    const long long total = RunUninterrupted(start);
    CrashAtEachSampledOperation(start, total, 500);
    ExpectWholeLeague();
    EXPECT_EQ(g_League.InitialDraft, 1);
}

} // namespace
