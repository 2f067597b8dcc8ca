// The change of year reaches the league folder as one step: a crash at any
// of its file operations leaves the finished season or the new year, never a
// mix, and a commit that fails leaves the folder as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "season/NextYear.h"
#include "support/FileErrorLog.h"
#include "support/LeagueFolderCrash.h"
#include "support/SimulatedSeason.h"

namespace {

namespace fs = std::filesystem;

// Teams and players of the folder agree: the teams' wins and losses are the
// pitchers' decisions, and every signed player is on his team.
std::optional<std::string> TeamsAndPlayersDisagree() {
    CLeagueRecord league{};
    if (!ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league)) return "no league.dat";
    CPlayerArray players;
    ReadPlayerFile(PlayersFilePath(), players, kMaxPlayerRecords, true);
    long long teamWins = 0, teamLosses = 0, pitcherWins = 0, pitcherLosses = 0;
    std::set<int> onTeams;
    for (int n = 1; n <= std::clamp<int>(league.TeamCount, 0, kMaxTeams); ++n) {
        CTeam team;
        team.Load(n);
        teamWins += team.Wins;
        teamLosses += team.Losses;
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
            if (team.PlayerSlots[slot]) onTeams.insert(team.PlayerSlots[slot]);
    }
    std::optional<std::string> fault;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& p = *players[i];
        pitcherWins += p.SeasonPitching.Wins;
        pitcherLosses += p.SeasonPitching.Losses;
        if (!fault && !p.IsEmptySlot && !p.IsFreeAgent && !onTeams.count(i + 1))
            fault = "player " + std::to_string(i + 1) + " is signed but on no team";
    }
    players.DeleteAll();
    if (teamWins != pitcherWins || teamLosses != pitcherLosses)
        return "the teams stand " + std::to_string(teamWins) + "-" + std::to_string(teamLosses) +
               ", the pitchers hold " + std::to_string(pitcherWins) + "-" + std::to_string(pitcherLosses);
    return fault;
}

class NextYearCrash : public SimulatedSeasonCopy {
protected:
    static void ChangeYear() { EXPECT_TRUE(AdvanceToNextYear(g_League)); }
};

// Killed at its first operations, its last 30 (the commit's journal, renames
// and removal), every 16th while the journal is there and a spread of
// the rest (each kind among them), the change of year leaves a league that
// opens as the finished season or as the new year, news logs included, and
// whose teams and players agree.
TEST_F(NextYearCrash, IsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    ASSERT_TRUE(g_League.SeasonOver);
    EXPECT_EQ(TeamsAndPlayersDisagree(), std::nullopt);
    const int year = g_League.Year;
    CLeagueFolderCrashes crashes(ProgramDir(), LeagueFolderPath(), CrashScope::WithNews);
    crashes.TakeBefore();
    const long long total = crashes.RunUninterrupted(ChangeYear);
    crashes.CrashAtSampledOperations(ChangeYear, total, {.every = std::max(total / 60, 1LL), .whileCommitting = 16});
    EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt);
    EXPECT_EQ(TeamsAndPlayersDisagree(), std::nullopt);
    EXPECT_EQ(g_League.Year, year + 1);
}

// What keeps the change of year from being committed, and the file its
// refusal names.
struct SFailure {
    const char* name;
    std::function<void(const fs::path& league)> make;
    const char* file;
};

class NextYearRefused : public SimulatedSeasonCopy, public ::testing::WithParamInterface<SFailure> {
protected:
    void TearDown() override {
        plat::FailFileWritesFromNth(0);
        SimulatedSeasonCopy::TearDown();
    }
};

// The change of year is refused naming the file, told once (a full disk
// refuses every later save of the step too), the folder keeps every byte,
// and nothing of it is committed.
TEST_P(NextYearRefused, NamesTheFileAndLeavesTheFolderAsItWas) {
    if (!Loaded()) return;
    const fs::path league = LeagueFolderPath();
    GetParam().make(league);
    const FolderFiles before = FolderFilesOf(league, CrashScope::WithNews);
    FileErrorLog errors;
    EXPECT_FALSE(AdvanceToNextYear(g_League));
    plat::FailFileWritesFromNth(0);
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Mentions(GetParam().file));
    EXPECT_TRUE(FolderFilesOf(league, CrashScope::WithNews) == before);
    for (const auto& entry : fs::recursive_directory_iterator(league))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NextYearRefused,
    ::testing::Values(
        // A folder where "retired.dat" goes.
        SFailure{"AFolderAtTheRetiredPlayers",
                 [](const fs::path& league) {
                     fs::remove(league / fname::kRetired);
                     fs::create_directory(league / fname::kRetired);
                     WriteWholeFile((league / fname::kRetired / "inside").string(), "x");
                 },
                 fname::kRetired},
        // A full disk: its first save ("records.dat") fails, and so the commit.
        SFailure{"AFullDisk", [](const fs::path&) { plat::FailFileWritesFromNth(1); }, fname::kRecords}),
    [](const ::testing::TestParamInfo<SFailure>& info) { return std::string(info.param.name); });

} // namespace
