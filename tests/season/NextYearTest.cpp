// The change of year: its rules on single players and teams, and the whole
// run on a small league.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "SmallLeague.h"
#include "personnel/DraftState.h"
#include "platform/Files.h"
#include "players/PlayerGeneration.h"
#include "records/FileNames.h"
#include "records/LeagueCommit.h"
#include "records/PlayerFiles.h"
#include "records/TrainingPlan.h"
#include "season/NextYear.h"
#include "season/SeasonView.h"

namespace {

// A batter with an ordinary season and some career behind him.
CPlayer OrdinaryBatter(int age) {
    // Gives the player 400 plate appearances, 350 at-bats and 2000 career at-bats in history slot
    // 0, so the no-play and no-career retirement rules stay quiet unless a case clears these
    // fields.
    CPlayer p;
    p.Age = static_cast<std::int16_t>(age);
    p.SeasonBatting.PlateAppearances = 400;
    p.SeasonBatting.AtBats = 350;
    p.SeasonBatting.Average = 0.250;
    p.SeasonBatting.HomeRuns = 5;
    p.BattingHistory[0].Year = 2000;
    p.BattingHistory[0].AtBats = 2000;
    return p;
}

// One row of the retirement table: name becomes the generated test name, make edits the ordinary
// 30-year-old batter, and retires is the outcome DecideRetirement must give.
struct RetirementCase {
    const char* name;
    std::function<void(CPlayer&)> make;
    bool retires;
};

class Retirement : public ::testing::TestWithParam<RetirementCase> {
protected:
    // Every draw answers "no", so only the rules without chance decide.
    void SetUp() override { plat::ScriptRandomDraws(std::vector<int>(20, plat::kRandomMax)); }
    // Clearing the scripted draws after each case keeps leftover values from reaching later tests.
    void TearDown() override { plat::ClearScriptedDraws(); }
};

// IsRetired is compared as a truth value against zero, so any nonzero flag counts as retired.
TEST_P(Retirement, FollowsTheRulesAndKeepsAGoodSeason) {
    CPlayer p = OrdinaryBatter(30);
    GetParam().make(p);
    DecideRetirement(p);
    EXPECT_EQ(p.IsRetired != 0, GetParam().retires);
}

// Cases come in pairs around each threshold. No plate appearances retires at 34 but not at 33. No
// career at all retires at 30 but not at 29. At 44, 20 homers retires while 21 keeps him, as does
// .270 over 301 at-bats. A second free-agent year retires at 40 but not at 39, and a fourth
// retires at 30. A career-over injury retires even with 30 homers.
INSTANTIATE_TEST_SUITE_P(
    Rules, Retirement,
    ::testing::Values(
        RetirementCase{"NoPlateAppearanceAt33", [](CPlayer& p) { p.Age = 33, p.SeasonBatting.PlateAppearances = 0; }, false},
        RetirementCase{"NoPlateAppearanceAt34", [](CPlayer& p) { p.Age = 34, p.SeasonBatting.PlateAppearances = 0; }, true},
        RetirementCase{"NoCareerAt29",
                       [](CPlayer& p) { p.Age = 29, p.SeasonBatting.AtBats = 0, p.BattingHistory[0] = {}; }, false},
        RetirementCase{"NoCareerAt30", [](CPlayer& p) { p.SeasonBatting.AtBats = 0, p.BattingHistory[0] = {}; }, true},
        RetirementCase{"CareerOverWith30Homers",
                       [](CPlayer& p) { p.InjuryDays = kInjuryCareerOver, p.SeasonBatting.HomeRuns = 30; }, true},
        RetirementCase{"At44With21Homers", [](CPlayer& p) { p.Age = 44, p.SeasonBatting.HomeRuns = 21; }, false},
        RetirementCase{"At44With20Homers", [](CPlayer& p) { p.Age = 44, p.SeasonBatting.HomeRuns = 20; }, true},
        RetirementCase{"At44Hitting270", [](CPlayer& p) { p.Age = 44, p.SeasonBatting.AtBats = 301, p.SeasonBatting.Average = 0.270; }, false},
        RetirementCase{"SecondFreeAgentYearAt40", [](CPlayer& p) { p.Age = 40, p.IsFreeAgent = 1, p.FreeAgentYears = 1; }, true},
        RetirementCase{"SecondFreeAgentYearAt39", [](CPlayer& p) { p.Age = 39, p.IsFreeAgent = 1, p.FreeAgentYears = 1; }, false},
        RetirementCase{"FourthFreeAgentYear", [](CPlayer& p) { p.IsFreeAgent = 1, p.FreeAgentYears = 3; }, true},
        RetirementCase{"FadedVeteranPitcher",
                       [](CPlayer& p) {
                           // This pair differs only in career innings, 1482 against 1480. With
                           // this season's 20 innings, the retirement mark lies above 1500 and at
                           // or below 1502.
                           p.Age = 36, p.IsPitcher = 1, p.SeasonPitching.BattersFaced = 90, p.SeasonPitching.Innings = 20;
                           p.SeasonPitching.Era = 7.0, p.PitchingHistory[0].Innings = 1482;  // 1502 with the season
                       },
                       true},
        RetirementCase{"VeteranPitcherOneInningShort",
                       [](CPlayer& p) {
                           // The same faded pitcher with two career innings fewer keeps playing.
                           p.Age = 36, p.IsPitcher = 1, p.SeasonPitching.BattersFaced = 90, p.SeasonPitching.Innings = 20;
                           p.SeasonPitching.Era = 7.0, p.PitchingHistory[0].Innings = 1480;
                       },
                       false}),
    [](const ::testing::TestParamInfo<RetirementCase>& info) { return std::string(info.param.name); });

// The batting line lands in history slot 1, after the 2000 line in slot 0, and keeps the team name
// put there beforehand, while the empty pitching history takes the season in slot 0.
TEST(CloseSeasonLines, ThePlayedSeasonGoesIntoTheHistoryUnderItsTeam) {
    CPlayer p = OrdinaryBatter(28);
    p.IsPitcher = 1;
    p.SeasonBatting = {};
    p.SeasonBatting.AtBats = 4;
    p.SeasonBatting.Hits = 1;
    p.SeasonBatting.Doubles = 1;
    p.SeasonPitching.Games = 30;
    p.SeasonPitching.Thirds = 2;  // only thirds: ERA 0
    p.SeasonPitching.EarnedRuns = 3;
    p.SeasonPitching.Wins = 2;
    CopyToFixedBuffer("ABC", p.BattingHistory[1].Teams);
    p.Awards[1] = 4;
    p.FieldingByPosition[1].Games = 30;

    CloseSeasonLines(p, 2001);

    const BattingHistorySlot& batting = p.BattingHistory[1];
    EXPECT_EQ(batting.Year, 2001);
    EXPECT_EQ(ReadFixedBuffer(batting.Teams), "ABC");
    EXPECT_EQ(batting.Games, 30);  // a pitcher's games are his pitching games
    // One hit that is a double gives 2 total bases, an average of 1/4 = .250 and slugging of 2/4 =
    // .500.
    EXPECT_EQ(batting.TotalBases, 2);
    EXPECT_DOUBLE_EQ(batting.Average, 0.25);
    EXPECT_DOUBLE_EQ(batting.SluggingPct, 0.5);
    const PitchingHistorySlot& pitching = p.PitchingHistory[0];
    EXPECT_EQ(pitching.Year, 2001);
    EXPECT_EQ(pitching.Thirds, 2);
    EXPECT_EQ(pitching.Wins, 2);
    EXPECT_EQ(pitching.Era, 0.0);
    EXPECT_EQ(p.LastYearPitching.Games, 30);
    EXPECT_EQ(p.FieldingByPosition[11].Games, 30);
    EXPECT_EQ(p.AwardsAtSeasonStart[1], 4);
    EXPECT_EQ(p.YearsOfService, 1);

    // With no batting this season, nothing is written to history and no year of service is added.
    CPlayer idle = OrdinaryBatter(25);
    idle.SeasonBatting = {};
    CloseSeasonLines(idle, 2001);
    EXPECT_EQ(idle.BattingHistory[1].Year, 0);
    EXPECT_EQ(idle.YearsOfService, 0);
}

// Eight maximum draws let the test count how many are consumed. Age 55 draws nothing, 56 consumes
// one and stays on, and 71 retires whatever the draw. A scripted 0 then makes the draw succeed at
// 56.
TEST(CoachRetirement, DrawsOnlyAbove55AndAlwaysAbove70) {
    plat::ScriptRandomDraws(std::vector<int>(8, plat::kRandomMax));
    EXPECT_FALSE(DrawCoachRetirement(55));
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 8u);
    EXPECT_FALSE(DrawCoachRetirement(56));
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 7u);
    EXPECT_TRUE(DrawCoachRetirement(71));
    plat::ClearScriptedDraws();
    plat::ScriptRandomDraws({0});  // RandomInt(30) gives 1
    EXPECT_TRUE(DrawCoachRetirement(56));
    plat::ClearScriptedDraws();
}

// The pool is split by the team count: 9,000,000 over 3 gives 3,000,000. 9,000,000,000 over 2
// would be 4,500,000,000 but comes back capped at 5,000,000. A team count of 0 returns 0 instead
// of dividing.
TEST(RevenueShare, IsCappedAndSafeForLargePools) {
    EXPECT_EQ(RevenueShare(0, 3), 0);
    EXPECT_EQ(RevenueShare(9'000'000, 3), 3'000'000);
    EXPECT_EQ(RevenueShare(9'000'000'000LL, 2), 5'000'000);
    EXPECT_EQ(RevenueShare(1'000'000, 0), 0);
}

// Builds a small league of three teams with day 91 as an April 1 season start. It then moves the
// current day to 290 with the season over and turns finances on with a 50,000,000 cash maximum.
class NextYear : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 3);
        g_League.SeasonStartDay = 91;
        CScheduleDay opening = Day(91);
        opening.Day = 1;
        opening.Month = 4;
        opening.Save(91);
        SetDay(290, 17, 10, 3);
        g_League.SeasonOver = 1;
        g_League.TeamCashMaximum = 50'000'000;
        g_League.FinancesOn = 1;
    }

    // A team's organisation filled up to n players.
    void FillTeam(int team, int n) {
        // Adds one generated player at a time until BuildRoster reports n. Each player gets a
        // minimal one-game batting line.
        while (Team(team)->BuildRoster() < n) {
            CPlayer& p = NewPlayer(team, false, 6);
            p.BirthYear = 1975;
            p.SeasonBatting.Games = 1;
            p.SeasonBatting.PlateAppearances = 1;
            p.SeasonBatting.AtBats = 1;
        }
    }

    static std::int32_t Cash(int n) { return Team(n)->Cash; }
};

// Within a league step a new player takes the number after the players in
// memory (none is empty here) and reaches "players.dat" only with the step.
TEST_F(NextYear, NewPlayersOfAStepFollowThePlayersInMemoryAndWaitForItsCommit) {
    FillTeam(1, 3);
    const int before = g_Players.GetSize();
    const std::int64_t size = plat::RegularFileSize(PlayersFilePath());
    {
        // The step lives only for this block, so every file check happens before it ends.
        CLeagueStep step;
        const CPlayer* first = GeneratePlayer();
        const CPlayer* second = GeneratePlayer();
        EXPECT_EQ(first->PlayerId, before + 1);
        EXPECT_EQ(second->PlayerId, before + 2);
        EXPECT_EQ(g_Players.GetSize(), before + 2);
        // SavePlayers succeeds while players.dat keeps its earlier size, so the new records are
        // held back for the step.
        EXPECT_TRUE(Team(1)->SavePlayers());
        EXPECT_EQ(plat::RegularFileSize(PlayersFilePath()), size);
    }
}

// Team 1: -3,000,000 + 1,000,000 - 4,000,000 = -6,000,000, which the floor raises to -5,000,000,
// with no owner money at 26 players. Team 2 reaches the same floor, then gets the owner's
// 5,000,000 and ends at 0. Team 3 adds its 1 and also gets 5,000,000.
TEST_F(NextYear, FinancesRollOverWithTheCashFloorTheOwnersMoneyAndTheSharingPool) {
    FillTeam(1, 26);
    FillTeam(2, 25);
    auto set = [](int n, std::int32_t cash, std::int32_t merchandising, std::int32_t expenses) {
        auto team = Team(n);
        team->Cash = cash;
        team->MerchandisingRevenue = merchandising;
        team->PlayerExpenses = expenses;
        team->Save(n);
    };
    set(1, -3'000'000, 1'000'000, 4'000'000);  // -6,000,000 after the year
    set(2, -3'000'000, 1'000'000, 4'000'000);
    set(3, 2'000'000, 1, 0);

    // Each team's return is added to the sharing pool, and each team is saved before the next one
    // rolls over.
    std::int64_t pool = 0;
    for (int n = 1; n <= 3; ++n) {
        auto team = Team(n);
        pool += RollOverTeamFinances(*team, g_League);
        team->Save(n);
    }

    EXPECT_EQ(Cash(1), -5'000'000);  // 26 players: no owner money
    EXPECT_EQ(Cash(2), 0);           // the floor, then the owner's 5,000,000
    EXPECT_EQ(Cash(3), 2'000'001 + 5'000'000);
    EXPECT_EQ(pool, 1);
    // This year's merchandising and expenses move into the last-year fields, and merchandising
    // restarts at 0.
    EXPECT_EQ(Team(1)->MerchandisingRevenueLastYear, 1'000'000);
    EXPECT_EQ(Team(1)->MerchandisingRevenue, 0);
    EXPECT_EQ(Team(1)->PlayerExpensesLastYear, 4'000'000);
    // Only team 2 appears in the league news for owner money, and its own team news carries the
    // matching line.
    const std::string news = NewsFile("lnews.txt");
    EXPECT_EQ(news.find("Team 1 gets $5,000,000"), std::string::npos);
    EXPECT_NE(news.find("1    Team 2 gets $5,000,000 from the owner !"), std::string::npos);
    EXPECT_NE(NewsFile("tnews2.txt").find("1    We get $5,000,000 from our owner !"), std::string::npos);
}

// The records set the draft order worst first: team 2 at 70-92, team 1 at 80-82, team 3 at 90-72.
// Four career-over 36-year-olds straddle the marks for keeping a record in retired.dat. A 50-homer
// slugger checks the history, the age on opening day and the 50-homer list.
TEST_F(NextYear, TheWholeRunOpensTheNewYearInItsPreseason) {
    SetRecord(1, 80, 82);
    SetRecord(2, 70, 92);
    SetRecord(3, 90, 72);
    CPlayer& slugger = NewPlayer(1, false, 9);
    slugger.Age = 27;
    slugger.BirthYear = 1974;
    slugger.BirthMonth = 6;
    slugger.BirthDay = 1;
    slugger.SeasonBatting.Games = 150;
    slugger.SeasonBatting.PlateAppearances = 600;
    slugger.SeasonBatting.AtBats = 550;
    slugger.SeasonBatting.Hits = 165;
    slugger.SeasonBatting.HomeRuns = 50;
    slugger.SeasonBatting.Average = 0.300;
    CPlayer& keptRecord = NewPlayer(2, true, 1);   // 501 career innings: kept in "retired.dat"
    CPlayer& lostRecord = NewPlayer(2, true, 1);   // 500: not kept
    CPlayer& keptBatter = NewPlayer(3, false, 4);  // 1001 career at-bats
    CPlayer& lostBatter = NewPlayer(3, false, 5);  // 1000
    for (CPlayer* p : {&keptRecord, &lostRecord, &keptBatter, &lostBatter}) {
        p->InjuryDays = kInjuryCareerOver;
        p->Age = 36;
        p->BirthYear = 1965;
    }
    keptRecord.PitchingHistory[0] = {};
    keptRecord.PitchingHistory[0].Year = 2000;
    keptRecord.PitchingHistory[0].Innings = 501;
    lostRecord.PitchingHistory[0].Year = 2000;
    lostRecord.PitchingHistory[0].Innings = 500;
    keptBatter.BattingHistory[0].Year = 2000;
    keptBatter.BattingHistory[0].AtBats = 1001;
    lostBatter.BattingHistory[0].Year = 2000;
    lostBatter.BattingHistory[0].AtBats = 1000;
    const int keptId = keptRecord.PlayerId;

    // Afterwards the league is in 2002, in the draft and in spring training, with the season
    // reopened and the day set back to the season start, 91.
    AdvanceToNextYear(g_League);

    EXPECT_EQ(g_League.Year, 2002);
    EXPECT_EQ(g_League.InDraft, 1);
    EXPECT_EQ(g_League.SpringTrainingOpen, 1);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.CurrentDay, 91);
    // "league.dat" holds the new year.
    CLeague reopened;
    reopened.Load();
    EXPECT_EQ(reopened.Year, 2002);
    EXPECT_EQ(reopened.InDraft, 1);

    CDraftState draft;
    ASSERT_TRUE(draft.Load());
    EXPECT_EQ(draft.Order[0], 2);
    EXPECT_EQ(draft.Order[1], 1);
    EXPECT_EQ(draft.Order[2], 3);
    EXPECT_EQ(draft.Rounds, 5);
    EXPECT_EQ(draft.IsAmateur, 1);
    // Each log holds only its opening headers, since no pick or signing has been made yet.
    EXPECT_EQ(NewsFile("draftlog.txt"), "6  Round 1:\n");
    EXPECT_EQ(NewsFile("agentlog.txt"), "6  Free agent signings :\n\n6  Round 1 :\n");

    // Only the records with enough of a career are kept.
    ASSERT_EQ(LoadRetiredCount(), 2);
    // Retired records are read by their number in retired.dat: the 501-inning pitcher is record 1,
    // whose stored PlayerId reads 1, and the 1001-at-bat batter is record 2.
    CPlayer retired;
    ASSERT_TRUE(ReadPlayerRecord(RetiredFilePath(), 1, retired.Body()));
    EXPECT_EQ(retired.PitchingHistory[0].Innings, 501);
    EXPECT_EQ(retired.PlayerId, 1);
    ASSERT_TRUE(ReadPlayerRecord(RetiredFilePath(), 2, retired.Body()));
    EXPECT_EQ(retired.BattingHistory[0].AtBats, 1001);
    // The players were reloaded: a retired player's slot is empty or holds a rookie now.
    ASSERT_GE(g_Players.GetSize(), keptId);
    const CPlayer& slot = *g_Players[keptId - 1];
    EXPECT_TRUE(slot.IsEmptySlot || slot.Age < 30) << slot.Age;
    EXPECT_EQ(slot.PlayerId, keptId);
    EXPECT_NE(slot.PitchingHistory[0].Innings, 501);
    const auto team2 = Team(2);
    EXPECT_EQ(std::count(std::begin(team2->PlayerSlots), std::end(team2->PlayerSlots), keptId), 0);

    const CPlayer& star = *g_Players[0];
    EXPECT_EQ(star.Age, 27);  // on the opening day of 2002, before his June birthday
    EXPECT_EQ(star.BattingHistory[0].Year, 2001);
    EXPECT_EQ(star.BattingHistory[0].HomeRuns, 50);
    EXPECT_EQ(ReadFixedBuffer(star.BattingHistory[1].Teams), "T1");
    // The new season's line starts from zero while LastYearBatting keeps the 50 homers.
    EXPECT_EQ(star.SeasonBatting.HomeRuns, 0);
    EXPECT_EQ(star.LastYearBatting.HomeRuns, 50);
    EXPECT_NE(NewsFile("l50hr.txt").find("2001, First1 Last1 (Team 1), 50 Homeruns"), std::string::npos);
    EXPECT_NE(NewsFile("lhistory.txt").find("6 2002 RECAP:"), std::string::npos);
    EXPECT_NE(NewsFile("this1.txt").find("6 Year 2002 Recap :"), std::string::npos);

    CTrainingPlan plan;
    plan.Load(1);
    EXPECT_EQ(plan.PlanPlayerId, 1);
    EXPECT_EQ(plan.ContactHitting, 5);
    EXPECT_EQ(plan.Stamina, 0);
}

TEST_F(NextYear, AFreeAgentWhoRetiresLeavesAnEmptyRecordThatIsNoFreeAgent) {
    // More retiring free agents than the three teams' 15 rookies can take the
    // records of: some records stay empty.
    for (int i = 0; i < 20; ++i) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        // Each added record takes its 1-based position in g_Players as its id, read right after
        // Add.
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        p->IsFreeAgent = 1;
        p->FreeAgentYears = 3;  // his fourth year as a free agent retires him
        p->Age = 33;
        p->BirthYear = 1968;
    }
    AdvanceToNextYear(g_League);
    int empty = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        if (!p.IsEmptySlot) continue;
        ++empty;
        // Each empty record is checked on its own and reported by its 1-based number.
        EXPECT_EQ(p.IsFreeAgent, 0) << "record " << i + 1;
    }
    // 20 retired free agents less 15 rookies leaves 5 empty records.
    EXPECT_EQ(empty, 5);
}

// Records the questions and notices of the change of year and answers Yes.
class CRecordingView : public ISeasonView {
public:
    // Questions and notices are stored as first|second, so a question with an empty second text
    // ends in a bare bar, as in the rookie-import check.
    bool AskYesNo(const std::string& first, const std::string& second) override {
        Shown.push_back(first + "|" + second);
        return true;
    }
    void ShowNotice(const std::string& first, const std::string& second) override {
        Shown.push_back(first + "|" + second);
    }
    void ShowWaitBox(const std::string& text) override { Shown.push_back(text); }
    // The percent is truncated toward zero when recorded, so 99.6 is stored as "GENERATING ROOKIES
    // 99%".
    void ShowProgressBox(const std::string& text, double percent) override {
        Shown.push_back(text + " " + std::to_string(static_cast<int>(percent)) + "%");
    }
    std::vector<std::string> Shown;
};

TEST_F(NextYear, RealRookiesAreOfferedUpToTheYear2000AndGeneratedWhenTheViewImportsNone) {
    for (int year : {1999, 2000}) {
        // Year and SeasonOver are reset on each pass because the previous advance moved the year
        // on and reopened the season.
        g_League.Year = static_cast<std::int16_t>(year);
        g_League.SeasonOver = 1;
        CRecordingView view;
        SeasonViewScope scope(view);
        AdvanceToNextYear(g_League);
        const bool asked = std::count(view.Shown.begin(), view.Shown.end(), "Import real rookies ?|") == 1;
        EXPECT_EQ(asked, year == 1999) << year;
        EXPECT_EQ(std::count(view.Shown.begin(), view.Shown.end(), "GENERATING ROOKIES"), 1) << year;
        // The bar fills as the rookies are made, team by team, to the last.
        EXPECT_EQ(std::count_if(view.Shown.begin(), view.Shown.end(),
                                [](const std::string& s) { return s.rfind("GENERATING ROOKIES ", 0) == 0; }),
                  g_League.TeamCount)
            << year;
        EXPECT_EQ(std::count(view.Shown.begin(), view.Shown.end(), "GENERATING ROOKIES 100%"), 1) << year;
        EXPECT_EQ(std::count(view.Shown.begin(), view.Shown.end(), "PROCESSING FREE AGENTS"), 1) << year;
    }
    // Two advances starting from 2000 leave the league in 2001.
    EXPECT_EQ(g_League.Year, 2001);
}

} // namespace
