// A single pick of the draft and a signing from the free-agent pool screen
// are each one league step: a crash at any moment leaves the league folder
// as before or as after, the player on his team exactly when his record
// says he is signed, and a commit that fails is told by file and leaves
// the folder as it was and the league in memory as the folder holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>

#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "personnel/PoolSigning.h"
#include "players/ContractOffer.h"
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
#include "records/RecordIo.h"
#include "records/Team.h"
#include "season/FantasyDraft.h"
#include "support/CaseNames.h"
#include "support/FileErrorLog.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The first player of the league the predicate takes (none: null).
template <typename Predicate>
CPlayer* FirstPlayer(Predicate taken) {
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]; p && taken(*p)) return p;
    return nullptr;
}

// The draft's picks, each from the state "draft.dat" holds.
bool ManagersPick() {
    CDraftState state;
    if (!state.Load()) return false;
    CDraftPicks picks(state);
    picks.BuildPool();
    CPlayer* player = FirstPlayer([](const CPlayer& p) { return IsDraftable(p); });
    bool placed = false;
    return player && PickAsOneStep(state, [&] { placed = picks.RecordHumanPick(*player); }) && placed;
}

bool ComputerPick() {
    CDraftState state;
    if (!state.Load()) return false;
    CDraftPicks picks(state);
    bool picked = false;
    return PickAsOneStep(state, [&] { picked = picks.MakePick() != nullptr; }) && picked;
}

// The draft set to end with the pick on the clock: the last team of its
// only round.
void MakeTheNextPickTheLast() {
    CDraftState state;
    ASSERT_TRUE(state.Load());
    state.Rounds = state.Round = 1;
    state.IsReversed = 0;
    state.PickIndex = g_League.ValidTeamCount();
    ASSERT_TRUE(state.Save());
}

// "Sign ... ?" of the pool screen for team 1.
bool SignWithoutTalks() {
    CPlayer* player = FirstPlayer([](const CPlayer& p) { return p.IsFreeAgent && !p.IsEmptySlot; });
    CTeam team;
    team.Load(1);
    return player && SignFromPool(team, *player) == PoolSigning::Signed;
}

// A contract of the offer popup's talks for team 1 with the first free
// agent: signed outside the free-agent period, his best offer within it.
bool OfferAContract() {
    CPlayer* player = FirstPlayer([](const CPlayer& p) { return p.IsFreeAgent && !p.IsEmptySlot; });
    if (!player) return false;
    CTeam team;
    team.Load(1);
    team.Cash = 100'000'000;  // room for the deal
    SubmitResult result = SubmitResult::CannotAfford;
    const bool saved = OfferContractAsOneStep(team, *player, [&] {
        ContractTalk talk(team, *player, false);
        talk.SetSalary(500'000);
        talk.SetYears(2);
        result = SubmitContractOffer(talk);
        return true;
    });
    return saved && result == SubmitResult::Done;
}

struct SmallStep {
    const char* Name;
    bool InDraft;       // run in the fantasy draft "Reset,Release All,Draft" sets up
    void (*Prepare)();  // before the league folder is taken
    bool (*Run)();      // false when it reports that it was not saved
    bool EndsDraft = false;
};

const SmallStep kSteps[] = {
    {"a manager's pick", true, nullptr, ManagersPick},
    {"Computer Pick", true, nullptr, ComputerPick},
    {"the pick that ends the draft", true, MakeTheNextPickTheLast, ComputerPick, true},
    {"a signing without talks", false, nullptr, SignWithoutTalks},
    {"a contract signed in its offer", false, nullptr, OfferAContract},
};

void PrintTo(const SmallStep& step, std::ostream* out) { *out << step.Name; }

// The files only: every player a team's organisation holds is signed and
// holds one place, and every signed player holds one.
std::optional<std::string> FindSigningOutOfPlace() {
    if (auto problem = FindPlayerOutOfPlace()) return problem;
    CLeagueRecord league{};
    if (!ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league)) return "no league.dat";
    for (int n = 1; n <= std::clamp<int>(league.TeamCount, 0, kMaxTeams); ++n) {
        CTeam team;
        team.Load(n);
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0) continue;
            CPlayer player;
            if (!ReadPlayerRecord(PlayersFilePath(), id, player.Body()) || player.IsFreeAgent || player.IsEmptySlot)
                return "player " + std::to_string(id) + " is on team " + std::to_string(n) + " but not signed";
        }
    }
    return std::nullopt;
}

class PickAndSigningStepTest : public ShippedLeagueCopy, public ::testing::WithParamInterface<SmallStep> {
protected:
    PickAndSigningStepTest()
        : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable, fname::kLastNames, fname::kFirstNames,
                             fname::kCities}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(5u);
        g_League.CoachSystemOn = 0;  // every team sees the exact ratings: the players in memory are the folder's
        if (GetParam().InDraft) {
            ASSERT_TRUE(StartOffseason());
        } else {
            ASSERT_TRUE(CommitLeague());
        }
        if (GetParam().Prepare) GetParam().Prepare();
        league_ = fs::path(LeagueFolderPath());
        crashes_.emplace(ProgramDir(), league_, CrashScope::EveryFile);
        crashes_->TakeBefore();
        ExpectWholeLeague("before");
    }
    void TearDown() override {
        crashes_.reset();
        ShippedLeagueCopy::TearDown();
    }

    static void ExpectWholeLeague(const std::string& when) {
        EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt) << when;
        EXPECT_EQ(FindSigningOutOfPlace(), std::nullopt) << when;
    }

    fs::path league_;
    std::optional<CLeagueFolderCrashes> crashes_;
};

// "players.dat" as a file: written in place, it stays the same file.
ino_t FileNumber(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Killed at every file operation of the step (a few dozen).
TEST_P(PickAndSigningStepTest, IsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    const SmallStep& step = GetParam();
    const auto work = [&step] { EXPECT_TRUE(step.Run()) << step.Name; };
    const long long total = crashes_->RunUninterrupted(work);
    ASSERT_LT(total, 100);  // a few records: not "players.dat" saved whole
    const ino_t players = FileNumber(league_ / fname::kPlayers);
    crashes_->CrashAtSampledOperations(work, total, {.every = 1});
    ExpectWholeLeague("after");
    // Its records written, not every player saved.
    EXPECT_EQ(FileNumber(league_ / fname::kPlayers), players);
    // The draft moved on with the pick, in the same step.
    if (step.InDraft) {
        EXPECT_NE(crashes_->After().at(fname::kDraft), crashes_->Before().at(fname::kDraft));
    }
    if (step.EndsDraft) {
        CDraftState state;
        ASSERT_TRUE(state.Load());
        EXPECT_TRUE(state.IsOver);
    }
    // One player more is signed.
    const auto signedPlayers = [](const FolderFiles& files) {
        const std::string& bytes = files.at(fname::kPlayers);
        int count = 0;
        for (std::size_t at = sizeof(PlayerRecord); at + sizeof(PlayerRecord) <= bytes.size(); at += sizeof(PlayerRecord)) {
            CPlayer player;
            std::copy_n(bytes.data() + at, sizeof(PlayerRecord), reinterpret_cast<char*>(&player.Body()));
            count += !player.IsFreeAgent && !player.IsEmptySlot;
        }
        return count;
    };
    EXPECT_GT(signedPlayers(crashes_->After()), signedPlayers(crashes_->Before()));
}

// A folder where the step's journal goes or where a file of the step goes
// (the team's second file: each step saves the team), or a full disk from
// the step's first write: the step says so naming a file of the league (the
// one in the way), every file of the league folder is as it was, and
// nothing of the step waits in memory for the next save.
TEST_P(PickAndSigningStepTest, AStepWhoseCommitFailsIsToldByFileAndLeavesTheLeagueAsItWas) {
    const SmallStep& step = GetParam();
    const fs::path aside = fs::path(ProgramDir()) / "aside";
    for (const char* blocking : {fname::kCommitJournal, fname::kTeams2, static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(blocking ? std::string("a folder at ") + blocking : "a full disk");
        const fs::path blocked = league_ / (blocking ? blocking : "");
        const bool there = blocking && fs::exists(blocked);
        if (blocking) {
            if (there) fs::rename(blocked, aside);
            fs::create_directories(blocked / "inside");
        } else {
            plat::FailFileWritesFromNth(1);
        }
        const FolderFiles before = FolderFilesOf(league_, CrashScope::EveryFile);
        FileErrorLog errors;
        EXPECT_FALSE(step.Run());
        plat::FailFileWritesFromNth(0);
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front().file.rfind(LeagueFolderPath(), 0), 0u);
        if (blocking) {
            EXPECT_TRUE(errors.Mentions(blocking));
        }
        EXPECT_TRUE(FolderFilesOf(league_, CrashScope::EveryFile) == before);
        if (blocking) {
            fs::remove_all(blocked);
            if (there) fs::rename(aside, blocked);
        }
        ASSERT_TRUE(FolderFilesOf(league_, CrashScope::EveryFile) == crashes_->Before());
        ASSERT_TRUE(CommitLeague());
        const FolderFiles after = FolderFilesOf(league_, CrashScope::EveryFile);
        for (const char* name : {fname::kTeams, fname::kTeams2, fname::kPlayers, fname::kDraft})
            EXPECT_TRUE(after.contains(name) ? crashes_->Before().contains(name) && after.at(name) == crashes_->Before().at(name)
                                             : !crashes_->Before().contains(name))
                << name << " holds changes of the failed step";
        ExpectWholeLeague("after the next commit");
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, PickAndSigningStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return CaseName(info.param.Name); });

class ContractOfferStepTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
    }
};

// In the free-agent period the talks leave his best offer in his record,
// which the step saves with them.
TEST_F(ContractOfferStepTest, AnOfferInThePeriodIsSavedWithItsTalks) {
    g_League.InFreeAgency = 1;
    const CPlayer* player = FirstPlayer([](const CPlayer& p) { return p.IsFreeAgent && !p.IsEmptySlot; });
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(OfferAContract());
    CPlayer saved;
    ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), player->PlayerId, saved.Body()));
    EXPECT_EQ(saved.BestOffer.Team, 1);
    EXPECT_EQ(saved.BestOffer.Salary, 500'000);
    EXPECT_TRUE(saved.IsFreeAgent);
}

} // namespace
