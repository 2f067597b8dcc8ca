// Training plans: the default plans and their file, the point rules, the
// coaching staff's proposal, running spring training on the shipped league,
// and the exchange file of an internet league.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "personnel/PeriodView.h"
#include "personnel/TrainingPlans.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// Raw values fed through ScriptRandomDraws to steer the staff's proposal; each case lists them in
// the order the proposal consumes them.
constexpr int kCoinTrue = 0, kCoinFalse = 32767;  // CoinFlip 1 / 0
constexpr int kDrawMiss = 32767;                  // RandomInt(3) gives 3
constexpr int kDrawHit = 16384;                   // RandomInt(3) gives 2

// Ask answers no to every question, so a run that asks questions goes on as if each was declined;
// the count of questions is checked against the human teams.
struct RecordingView : CPeriodView {
    void Notice(const std::string& a, const std::string& b) override { notices.push_back(a + " " + b); }
    bool Ask(const std::string& a, const std::string& b) override {
        questions.push_back(a + " " + b);
        return false;
    }
    std::vector<std::string> notices, questions;
};

// A file that cannot be opened reads as an empty string, since the failed stream yields an empty
// iterator range.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four areas of 5 use the whole budget of 20 for a hitter; a pitcher's plan does not count the
// hitter areas, so all 20 are left.
TEST(TrainingPlanPoints, BudgetAndLessons) {
    CTrainingPlanRecord plan{};
    plan.ContactHitting = plan.Power = plan.StrikeZoneJudgement = plan.Defense = 5;
    EXPECT_EQ(PointsLeft(plan, false), 0);
    EXPECT_EQ(PointsLeft(plan, true), 20);  // a pitcher's areas are the other four
    plan.Defense = 0;
    plan.LearnNew = 3;
    // By these numbers a chosen lesson weighs 5 points: 15 area points with it leave 0, and after
    // Power becomes 9, 19 with it leave -4.
    EXPECT_EQ(PointsLeft(plan, false), 0);
    plan.Power = 9;  // from an exchange file: over the budget, shown as it is
    EXPECT_EQ(PointsLeft(plan, false), -4);

    struct Case {
        int lesson;
        bool pitcher, valid;
    };
    // For a hitter lessons 0 and 2..9 pass while 1 and 10 fail; for a pitcher 0..3 pass while 4
    // and -1 fail.
    for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, false, true}, Case{9, false, true},
                          Case{10, false, false}, Case{0, true, true}, Case{1, true, true}, Case{3, true, true},
                          Case{4, true, false}, Case{-1, true, false}})
        EXPECT_EQ(IsValidLesson(c.lesson, c.pitcher), c.valid) << c.lesson << " " << c.pitcher;
}

// The coaching staff's proposal for one hand-made player.
class CoachingStaffTest : public ::testing::Test {
protected:
    // Player 1 is put both in the league's pool and in the team's list, with a single plan record
    // tied to his id.
    void SetUp() override {
        g_Players.DeleteAll();
        auto* p = new CPlayer();
        p->PlayerId = 1;
        p->Age = 28;
        g_Players.Add(p);
        team_.Players.Add(p);
        plans_.Plans.assign(1, CTrainingPlanRecord{});
        plans_.Plans[0].PlanPlayerId = 1;
    }
    void TearDown() override {
        // The team's list holds the same pointer as g_Players, so it is emptied before the league
        // state is reset.
        team_.Players.RemoveAll();
        ResetLeagueState();
        plat::ClearScriptedDraws();
    }
    CPlayer& Player() { return *g_Players[0]; }
    CTrainingPlanRecord& Plan() { return plans_.Plans[0]; }
    // Sets the even default of 5 in each of the player's four areas; the staff only proposes for a
    // plan still at this default.
    void Default(bool pitcher) {
        Player().IsPitcher = pitcher;
        for (int a = 0; a < 4; ++a) *PlanArea(Plan(), pitcher, a) = 5;
    }
    std::vector<int> Areas(bool pitcher) {
        std::vector<int> areas;
        for (int a = 0; a < 4; ++a) areas.push_back(PlanAreaValue(Plan(), pitcher, a));
        return areas;
    }

    CTeam team_;
    CTrainingPlanSet plans_;
};

TEST_F(CoachingStaffTest, ProposalsByRatings) {
    struct Case {
        const char* name;
        bool pitcher;
        int position, range, role, duration;
        int avg, hr, k, bb;
        std::vector<int> draws;
        std::vector<int> areas;  // display order
    };
    // Pitcher areas read as stuff, velocity, control, stamina; e.g. the starter's {3,3,7,7} moves
    // two points each from stuff and velocity to control and stamina, keeping the sum at 20.
    const Case cases[] = {
        // Pure stuff, velocity, control, stamina.
        {"starter gets stamina and control", true, 1, 0, 1, 1, 6, 0, 5, 4, {kCoinTrue, kCoinTrue, kDrawMiss},
         {3, 3, 7, 7}},
        {"wild pitcher trades control for stuff", true, 1, 0, 2, 3, 4, 0, 6, 8, {kCoinTrue, kDrawMiss}, {6, 6, 3, 5}},
        {"a lost coin changes nothing", true, 1, 0, 2, 3, 4, 0, 6, 8, {kCoinFalse, kDrawMiss}, {5, 5, 5, 5}},
        {"the draw moves velocity to stuff", true, 1, 0, 2, 3, 5, 0, 5, 5, {kDrawHit}, {6, 4, 5, 5}},
        // Contact, power, strike zone, defense.
        {"poor catcher learns defense", false, 2, 1, 0, 0, 5, 5, 0, 5, {kCoinTrue, kDrawMiss, kDrawMiss}, {4, 5, 4, 7}},
        {"designated hitter never trains defense", false, 10, 1, 0, 0, 5, 5, 0, 5, {kDrawMiss, kDrawMiss}, {5, 5, 5, 5}},
        {"slugger learns contact", false, 3, 3, 0, 0, 4, 8, 0, 4, {kCoinTrue, kDrawMiss, kDrawMiss}, {6, 4, 5, 5}},
        {"older hitter leans to power", false, 3, 3, 0, 0, 6, 5, 0, 5, {kDrawHit, kDrawMiss}, {4, 6, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Default(c.pitcher);
        Player().Position = static_cast<std::int16_t>(c.position);
        // Cleared so the previous case's range does not carry over; only positions 1..9 get a
        // range, so the designated hitter (10) has none.
        std::memset(Player().FieldingRange, 0, sizeof Player().FieldingRange);
        if (c.position >= 1 && c.position <= 9) Player().FieldingRange[c.position] = static_cast<std::uint8_t>(c.range);
        Player().PitcherRole = static_cast<std::uint8_t>(c.role);
        Player().DurationAsStarter = static_cast<std::uint8_t>(c.duration);
        // Only ratings 0, 3, 4 and 5 of the player's kind are set; the other array keeps whatever
        // earlier cases left.
        std::uint8_t* ratings = c.pitcher ? Player().PitchingRatings : Player().BattingRatings;
        ratings[0] = static_cast<std::uint8_t>(c.avg);
        ratings[3] = static_cast<std::uint8_t>(c.hr);
        ratings[4] = static_cast<std::uint8_t>(c.k);
        ratings[5] = static_cast<std::uint8_t>(c.bb);
        plat::ClearScriptedDraws();
        plat::ScriptRandomDraws(c.draws);
        AskCoachingStaff(plans_, team_);
        EXPECT_EQ(Areas(c.pitcher), c.areas);
        // Every scripted draw must be used, so a case that draws more or fewer times than listed
        // fails here too.
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
        int sum = 0;
        for (int a : Areas(c.pitcher)) sum += a;
        EXPECT_EQ(sum, 20);
    }
}

// A plan that differs from the default keeps its areas and lesson, and the unchanged draw count
// shows the staff took no random draw for it.
TEST_F(CoachingStaffTest, APlanAwayFromTheDefaultIsLeftAlone) {
    Default(false);
    Plan().Power = 6, Plan().Defense = 4, Plan().LearnNew = 4;
    const auto draws = plat::RandomDrawCount();
    AskCoachingStaff(plans_, team_);
    EXPECT_EQ(Areas(false), (std::vector<int>{5, 6, 5, 4}));
    EXPECT_EQ(Plan().LearnNew, 4);
    EXPECT_EQ(plat::RandomDrawCount(), draws);
}

class SpringTrainingRunTest : public ShippedLeagueCopy {
protected:
    // The news folder is created so the run can write each team's news file; the fixed seed keeps
    // the run repeatable.
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        plat::SeedRandom(9);
        // The plans are reset and spring training opened before Load, so Load reads the default
        // plans the next test checks.
        g_League.ResetSpringPlans();
        g_League.SpringTrainingOpen = 1;
        plans_.Load();
    }
    CTrainingPlanSet plans_;
};

TEST_F(SpringTrainingRunTest, DefaultPlansFillTheFile) {
    const int n = g_Players.GetSize();
    // One 40-byte record per player plus one more; e.g. 1,000 players give 40,040 bytes.
    EXPECT_EQ(std::filesystem::file_size(LeaguePath(fname::kSpring)), static_cast<std::uintmax_t>(n + 1) * 40);
    ASSERT_EQ(plans_.Size(), n);
    for (int id = 1; id <= n; ++id) {
        const CTrainingPlanRecord& p = *plans_.GetPlan(id);
        ASSERT_EQ(p.PlanPlayerId, id);
        EXPECT_EQ(plans_.GetPointsLeft(id), 0);
        const bool pitcher = g_Players[id - 1]->IsPitcher;
        // Default plans give pitchers Stamina 5 and Defense 0, and hitters the reverse.
        EXPECT_EQ(p.Stamina, pitcher ? 5 : 0);
        EXPECT_EQ(p.Defense, pitcher ? 0 : 5);
        EXPECT_EQ(p.LearnNew, 0);
    }
    // Saving writes the same bytes back.
    const std::string before = ReadAll(LeaguePath(fname::kSpring));
    ASSERT_TRUE(plans_.Save());
    EXPECT_EQ(ReadAll(LeaguePath(fname::kSpring)), before);
}

// Each team t must have "tdev<t>.txt" in the news folder holding the spring news header.
void ExpectSpringNewsOfEveryTeam() {
    for (int t = 1; t <= g_League.ValidTeamCount(); ++t) {
        const std::string news = ReadAll(LeagueSubPath(fname::kNewsFolder, "tdev" + std::to_string(t) + ".txt"));
        EXPECT_NE(news.find("2 SPRING TRAINING NEWS:"), std::string::npos) << "team " << t;
    }
}

// Each human team is asked one question and declines it, so the question count must equal the
// number of human teams.
TEST_F(SpringTrainingRunTest, RunningTrainsEveryTeamAndEndsThePreseason) {
    const std::string playersBefore = ReadAll(LeaguePath(fname::kPlayers));
    RecordingView view;
    RunSpringTraining(plans_, view);
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    ExpectSpringNewsOfEveryTeam();
    EXPECT_NE(ReadAll(LeaguePath(fname::kPlayers)), playersBefore);
    int humans = 0;
    for (int t = 1; t <= g_League.ValidTeamCount(); ++t) {
        CTeam team;
        team.Load(t);
        humans += team.IsHumanControlled;
    }
    EXPECT_EQ(static_cast<int>(view.questions.size()), humans);
    // The teams' own saves wrote every trained player as the league's save
    // of all players writes him.
    const std::string playersAfter = ReadAll(LeaguePath(fname::kPlayers));
    // Rewriting all players must give identical bytes, showing the per-team saves wrote each
    // trained player as the league-wide save would.
    ASSERT_TRUE(g_League.SavePlayers());
    EXPECT_EQ(ReadAll(LeaguePath(fname::kPlayers)), playersAfter);
}

// The computer's whole off-season saves every player right after: the teams
// leave the players file alone and the rest of the run is the same.
TEST_F(SpringTrainingRunTest, ACallerSavingEveryPlayerAfterIsLeftThePlayersFile) {
    const std::string playersBefore = ReadAll(LeaguePath(fname::kPlayers));
    RecordingView view;
    // With the caller saving players, the file stays as it was until SavePlayers, and only then
    // shows the training.
    RunSpringTraining(plans_, view, SpringPlayerSave::PlayersSavedByCaller);
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    EXPECT_EQ(ReadAll(LeaguePath(fname::kPlayers)), playersBefore);
    ExpectSpringNewsOfEveryTeam();
    ASSERT_TRUE(g_League.SavePlayers());
    EXPECT_NE(ReadAll(LeaguePath(fname::kPlayers)), playersBefore);
}

TEST_F(SpringTrainingRunTest, ExchangeFileRoundTripAndRefusals) {
    CTeam team;
    team.Load(1);
    team.BuildPlayerList();
    ASSERT_GT(team.Players.GetSize(), 1);
    const int first = team.Players.GetAt(0)->PlayerId;
    // Player ids index g_Players from 1, so id n is at n-1.
    const bool pitcher = g_Players[first - 1]->IsPitcher;
    *PlanArea(*plans_.GetPlan(first), pitcher, 0) = 8;
    *PlanArea(*plans_.GetPlan(first), pitcher, 1) = 2;
    RecordingView view;
    // The export file is a 4-byte count and then 40 bytes per team player; e.g. 30 players give
    // 1,204 bytes.
    ASSERT_TRUE(ExportTeamPlan(plans_, 1, view));
    const std::string path = TrainingPlanExchangePath(1);
    EXPECT_NE(path.find("EXPIMP/TEAMST1.EXP"), std::string::npos);
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 4u + 40u * static_cast<std::size_t>(team.Players.GetSize()));
    EXPECT_EQ(view.notices.back(), "Export done : " + path);

    // A set loaded anew from disk shows the imported 8 came from the file and not from plans_.
    CTrainingPlanSet fresh;
    fresh.Load();
    ASSERT_TRUE(ImportTeamPlan(fresh, 1, view));
    EXPECT_EQ(PlanAreaValue(*fresh.GetPlan(first), pitcher, 0), 8);

    // Damaged files are refused whole; no plan changes.
    auto refused = [&](std::string damaged, const char* why) {
        SCOPED_TRACE(why);
        CTrainingPlanSet set;
        set.Load();
        const std::vector<CTrainingPlanRecord> plansBefore = set.Plans;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        RecordingView v;
        EXPECT_FALSE(ImportTeamPlan(set, 1, v));
        EXPECT_EQ(std::memcmp(set.Plans.data(), plansBefore.data(), plansBefore.size() * 40), 0);
        ASSERT_EQ(v.notices.size(), 1u);
        EXPECT_NE(v.notices[0].find("Invalid training plan file"), std::string::npos);
    };
    // Writes a 4-byte value at offset 4 + 40*record + 4*field; record 1, field 0 is at 44, and
    // record 0, field -1 lands at offset 0, the count.
    auto withField = [&](int record, int field, std::int32_t value) {
        std::string b = bytes;
        std::memcpy(b.data() + 4 + 40 * record + 4 * field, &value, 4);
        return b;
    };
    // One byte short of whole records.
    refused(bytes.substr(0, bytes.size() - 1), "cut short");
    refused(withField(-0, -1, 1000), "count beyond the file");  // field -1 of record 0 is the count
    refused(withField(1, 0, 999999), "unknown player");
    CTeam other;
    other.Load(2);
    // A real player id that belongs to team 2, not team 1.
    refused(withField(1, 0, other.PlayerSlots[0]), "a player of another team");
    // Lesson values that IsValidLesson rejects above: 4 for a pitcher, 1 for a hitter.
    refused(withField(0, 1, pitcher ? 4 : 1), "a lesson of the wrong kind");
    refused(withField(0, 2, -1), "a negative area");
    // A single area of 20 on top of the other areas goes past the budget.
    refused(withField(0, pitcher ? 2 : 5, 20), "over the budget");

    // With the file gone, the import fails with an open error naming the path instead of the
    // invalid-file notice.
    std::filesystem::remove(path);
    RecordingView missing;
    EXPECT_FALSE(ImportTeamPlan(fresh, 1, missing));
    EXPECT_EQ(missing.notices.at(0), "Could not open : " + path);
}

} // namespace
