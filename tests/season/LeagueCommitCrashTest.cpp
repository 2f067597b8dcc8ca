// A crash at any moment of a simulated day, of the commit at the end of a
// week's run, and of a reset of the season, leaves the league folder as it
// was before the work or as an uninterrupted run leaves it, never between.
//
// The kills are sampled and judged by CLeagueFolderCrashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
#include "support/LeagueFolderCrash.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonReset.h"
#include "support/ShippedLeagueCopy.h"

namespace {

namespace fs = std::filesystem;

class LeagueCommitCrashTest : public ShippedLeagueCopy {
protected:
    LeagueCommitCrashTest() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        league_ = fs::path(LeagueFolderPath());
        crashes_.emplace(ProgramDir(), league_, CrashScope::LeagueFiles);
        crashes_->TakeBefore();
    }
    // The news folder and the story index are compared as well.
    void WithNews() {
        crashes_.emplace(ProgramDir(), league_, CrashScope::WithNews);
        crashes_->TakeBefore();
    }
    void TearDown() override {
        crashes_.reset();
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }

    static void Work(const std::function<void()>& work) {
        plat::SeedRandom(23u);
        CRecordBookVisit book;
        work();
    }
    // The work as the crash runs take it (they seed the random source).
    static std::function<void()> Visiting(const std::function<void()>& work) {
        return [work] {
            CRecordBookVisit book;
            work();
        };
    }

    long long RunUninterrupted(const std::function<void()>& work) {
        const long long total = crashes_->RunUninterrupted(Visiting(work));
        after_ = crashes_->After();
        return total;
    }
    // Every 16th operation while the commit's journal is there.
    void CrashAtEachSampledOperation(const std::function<void()>& work, long long total, long long every) {
        crashes_->CrashAtSampledOperations(Visiting(work), total, {.every = every, .whileCommitting = 16});
    }

    fs::path league_;
    std::optional<CLeagueFolderCrashes> crashes_;
    FolderFiles after_;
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
    EXPECT_TRUE(FolderFilesOf(league_, CrashScope::LeagueFiles) == after_);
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
