// "Fill all minor league teams", adding a team and deleting a team are each
// one league step: a crash at any moment leaves the league folder as before
// or as after the change, its teams and players agreeing, and a commit that
// fails is told by file and leaves the league as it was, in the folder and
// in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/InjuryTable.h"
#include "platform/FileErrors.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/DaySimulation.h"
#include "setup/CommissionerActions.h"
#include "setup/LeagueStructure.h"
#include "support/FileErrorLog.h"
#include "support/LeagueConsistency.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A step of the league setup, with the structure editor's lists as the
// screen keeps them; false when it reports that it was not saved.
// A deleted team's games leave the schedule and its pitchers keep their
// decisions as free agents: the standings no longer add up after it.
struct SetupStep {
    const char* Name;
    std::function<bool(CLeagueStructure&)> Run;
    bool StandingsAddUp = true;
};

bool Fill(CLeagueStructure&) { return FillAllMinorLeagueTeams(g_League); }

bool AddTeamToTheFirstDivision(CLeagueStructure& structure) {
    return AddTeam(structure, 0, 0) == AddTeamResult::Added;
}

// Team 1: every later team takes a new number with its files.
bool DeleteTheFirstTeam(CLeagueStructure& structure) { return DeleteTeam(structure, 1); }

bool ExchangeTheFirstTwoTeams(CLeagueStructure& structure) { return ExchangeTeams(structure, 1, 2); }

const SetupStep kSteps[] = {
    {"fill", Fill},
    {"add", AddTeamToTheFirstDivision},
    {"delete", DeleteTheFirstTeam, false},
    {"exchange", ExchangeTheFirstTwoTeams},
};

bool RunStep(const SetupStep& step) {
    CLeagueStructure structure;
    structure.LoadFromLeague();
    return step.Run(structure);
}

// The league opens, its standings, schedule and pitchers agree, and every
// signed player holds one place on a team.
void ExpectWholeLeague(const std::string& when, bool standingsAddUp = true) {
    EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt) << when;
    if (standingsAddUp) {
        EXPECT_EQ(CheckLeagueConsistency(), std::nullopt) << when;
    }
    EXPECT_EQ(FindPlayerOutOfPlace(), std::nullopt) << when;
}

// The shipped league after its first day: standings, pitchers' decisions,
// box scores and the teams' news logs to carry through a renumbering.
// Every file of the league folder and of its folders is compared.
class LeagueStepCrashTest : public ShippedLeagueCopy {
protected:
    LeagueStepCrashTest()
        : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable, fname::kLastNames, fname::kFirstNames,
                             fname::kCities}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        plat::SeedRandom(1u);  // the same day whatever ran before
        CDaySimulation(NullSeasonView()).SimulateDay();
        league_ = fs::path(LeagueFolderPath());
        crashes_.emplace(ProgramDir(), league_, CrashScope::EveryFile);
        crashes_->TakeBefore();
        ExpectWholeLeague("before");
    }
    void TearDown() override {
        crashes_.reset();
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }

    void CrashThrough(const SetupStep& step, long long every) {
        const auto work = [&step] { EXPECT_TRUE(RunStep(step)) << step.Name; };
        const long long total = crashes_->RunUninterrupted(work);
        crashes_->CrashAtSampledOperations(work, total, {.every = every});
        ExpectWholeLeague(step.Name, step.StandingsAddUp);
    }

    fs::path league_;
    std::optional<CLeagueFolderCrashes> crashes_;
};

TEST_F(LeagueStepCrashTest, FillingTheMinorLeaguesIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    const auto organisations = [] {
        std::vector<int> sizes;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            sizes.push_back(static_cast<int>(std::count_if(std::begin(team.PlayerSlots) + kOrganisationSlots.First,
                                                           std::begin(team.PlayerSlots) + kOrganisationSlots.End,
                                                           [](std::uint16_t id) { return id != 0; })));
        }
        return sizes;
    };
    const std::vector<int> organisationsBefore = organisations();
    const int players = g_Players.GetSize();
    CrashThrough(kSteps[0], 200);
    // The roster moves of the fill wrote their lines to teams' transaction
    // logs within the step.
    int logs = 0;
    const FolderFiles& before = crashes_->Before();
    for (const auto& [name, bytes] : crashes_->After())
        if (name.rfind("news/ttrans", 0) == 0 && (!before.count(name) || before.at(name) != bytes)) ++logs;
    EXPECT_GT(logs, 0);
    // Every team gained players, each new one in the place his id names.
    const std::vector<int> after = organisations();
    ASSERT_EQ(after.size(), organisationsBefore.size());
    for (std::size_t t = 0; t < after.size(); ++t) EXPECT_GT(after[t], organisationsBefore[t]) << "team " << t + 1;
    EXPECT_GT(g_Players.GetSize(), players);
    int misplaced = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (!g_Players[i]->IsEmptySlot && g_Players[i]->PlayerId != i + 1) ++misplaced;
    EXPECT_EQ(misplaced, 0);
}

TEST_F(LeagueStepCrashTest, AddingATeamIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    const int teams = g_League.TeamCount;
    CrashThrough(kSteps[1], 200);
    EXPECT_EQ(g_League.TeamCount, teams + 1);
}

TEST_F(LeagueStepCrashTest, DeletingATeamIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    const int teams = g_League.TeamCount;
    CrashThrough(kSteps[2], 200);
    EXPECT_EQ(g_League.TeamCount, teams - 1);
}

// A commit that cannot be made (a folder where the step's journal goes, or a
// full disk from the step's first write): the step says so and names the
// file, every file of the league folder is as it was, and the league in
// memory (the editor's lists too) is the folder's, so the next save writes
// none of the step.
TEST_F(LeagueStepCrashTest, AStepWhoseCommitFailsIsToldByFileAndLeavesTheLeagueAsItWas) {
    if (!Loaded()) return;
    const fs::path journal = league_ / fname::kCommitJournal;
    const int players = g_Players.GetSize(), teams = g_League.TeamCount;
    for (const SetupStep& step : kSteps)
        for (const bool fullDisk : {false, true}) {
            const std::string what = std::string(step.Name) + (fullDisk ? ", a full disk" : ", a folder at the journal");
            CLeagueStructure structure;
            structure.LoadFromLeague();
            FileErrorLog errors;
            if (fullDisk) plat::FailFileWritesFromNth(1);
            else fs::create_directory(journal);
            EXPECT_FALSE(step.Run(structure)) << what;
            plat::FailFileWritesFromNth(0);
            // The full disk names the file whose write failed first.
            ASSERT_FALSE(errors.Errors().empty()) << what;
            EXPECT_EQ(errors.Errors().front().file.rfind(LeagueFolderPath(), 0), 0u) << what;
            if (!fullDisk) {
                EXPECT_TRUE(errors.Mentions(fname::kCommitJournal)) << what;
            }
            fs::remove(journal);
            EXPECT_TRUE(FolderFilesOf(league_, CrashScope::EveryFile) == crashes_->Before()) << what;
            EXPECT_EQ(g_Players.GetSize(), players) << what;
            EXPECT_EQ(g_League.TeamCount, teams) << what;
            EXPECT_EQ(structure.CountTeams(), teams) << what;
            CTeam first;
            first.Load(1);
            ASSERT_NE(structure.Find(1), nullptr) << what;
            EXPECT_EQ(ReadFixedBuffer(structure.Find(1)->Name), ReadFixedBuffer(first.Name)) << what;
            ASSERT_TRUE(CommitLeague()) << what;
            EXPECT_EQ(ReadWholeFile((league_ / fname::kTeams).string()), crashes_->Before().at(fname::kTeams)) << what;
            ExpectWholeLeague(what);
        }
}

} // namespace
