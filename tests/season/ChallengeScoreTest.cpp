// The challenge score: the rating of a season, the verdict bands, the
// "score.dat" record and the lines in the league history.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "records/LeaguePaths.h"
#include "season/ChallengeScore.h"
#include "season/SeasonView.h"
#include "SmallLeague.h"
#include "support/TempFolder.h"

namespace {

// Inputs to ScoreTeamSeason and the score it must return; Name becomes the case's test name.
struct ScoreCase {
    const char* Name;
    double WinningPct;
    int Wins, Losses, Market;
    bool Champion;
    int Score;
};
// Lets gtest show the case by its name rather than its raw bytes when a case fails.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Name; }

class SeasonScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(SeasonScore, Rates) {
    const ScoreCase& c = GetParam();
    // Wins and Losses are handed over together as the postseason record, braced.
    EXPECT_EQ(ScoreTeamSeason(c.WinningPct, {c.Wins, c.Losses}, c.Market, c.Champion), c.Score);
}

// Each case is reported as Cases/SeasonScore.Rates/ followed by its Name, through the lambda
// below.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonScore,
    ::testing::Values(
        // 300 - 100 + 0 - 0 + 10 - 50 = 160.
        ScoreCase{"Pct600NoPostseason", .600, 0, 0, 5, false, 46},
        // 300 - 100 + 11 + 10 + 50 (champion) + 50 (no loss) = 321.
        ScoreCase{"ChampionSweep", .600, 11, 0, 5, true, 92},
        // 300 - 100 + 11 - 8 + 10 + 50 = 263.
        ScoreCase{"ChampionWithLosses", .600, 11, 4, 5, true, 75},
        // A market of 0 counts as 1: 300 - 100 + 50 - 50 = 200.
        ScoreCase{"MarketZero", .600, 0, 0, 0, false, 57},
        ScoreCase{"CappedAt100", 1.0, 11, 0, 1, true, 100},
        ScoreCase{"NeverBelowZero", .200, 0, 0, 5, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Checks the bands at edge scores; 55 may draw either of two coach jobs, so either text is
// accepted.
TEST(ChallengeScoreVerdict, BandsByScore) {
    EXPECT_EQ(ChallengeScoreVerdict(0), "This is a terrible score! Job suggestion: Clubhouse Cleaner");
    EXPECT_EQ(ChallengeScoreVerdict(9), "This is a terrible score! Job suggestion: Clubhouse Cleaner");
    EXPECT_EQ(ChallengeScoreVerdict(10), "This is a very bad score! Job suggestion: Grounds Crew Member");
    EXPECT_EQ(ChallengeScoreVerdict(46), "This is an average score! Job suggestion: 1st Base Coach");
    EXPECT_EQ(ChallengeScoreVerdict(79), "This is a very good score! Job suggestion: Team Manager");
    EXPECT_EQ(ChallengeScoreVerdict(99), "This is a brilliant score! Job suggestion: Team Owner");
    EXPECT_EQ(ChallengeScoreVerdict(100), "This is the PERFECT score! Job suggestion: League Owner");
    const std::string coach = ChallengeScoreVerdict(55);
    EXPECT_TRUE(coach == "This is a rather good score! Job suggestion: Hitting Coach" ||
                coach == "This is a rather good score! Job suggestion: Pitching Coach");
}

struct Shown {
    std::string Name;
    int Score;
    bool Champion;
};

// Records every challenge score screen and three-line notice in order instead of showing it; the
// tests install it with SeasonViewScope.
class RecordingView : public ISeasonView {
public:
    void ShowChallengeScore(const std::string& name, int score, bool champion) override {
        Screens.push_back({name, score, champion});
    }
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        Notices.push_back(first + "|" + second + "|" + third);
    }
    std::vector<Shown> Screens;
    std::vector<std::string> Notices;
};

// Four teams with records of 97-65, 81-81, 90-72 and 60-102 under SetRecord; each test starts from
// these.
class ChallengeScore : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 1, 2);
        SetRecord(1, 97, 65);
        SetRecord(2, 81, 81);
        SetRecord(3, 90, 72);
        SetRecord(4, 60, 102);
        g_League.Year = 2003;
    }
    // The Load, change and Save round trip writes the value to the team's stored record, so later
    // loads of team n see it.
    static void SetPct(int n, double pct) {
        CTeam team;
        team.Load(n);
        team.WinningPercentage = pct;
        team.Save(n);
    }
    static void MakeHuman(int n) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = 1;
        team.Save(n);
    }
    RecordingView view_;
};

// Only teams 2 and 3 are human, and both get a history line and a screen, in team order.
TEST_F(ChallengeScore, EveryHumanTeamIsRatedInTheHistoryAndOnTheScreen) {
    // Team 3 lost the final 2-4 to team 1 and beat nobody else.
    g_League.PlayoffTeams[0][0][0] = 3;
    g_League.PlayoffTeams[0][1][0] = 1;
    g_League.PlayoffWins[0][0][0] = 2;
    g_League.PlayoffWins[0][1][0] = 4;
    g_League.ChampionTeam = 1;
    // Team 2 at .600 without a postseason matches the Pct600NoPostseason case, and scores 46.
    SetPct(2, .600);
    MakeHuman(2);
    MakeHuman(3);
    const SPostseasonRecord finalist = PostseasonRecordOf(g_League, 3);
    EXPECT_EQ(finalist.Wins, 2);
    EXPECT_EQ(finalist.Losses, 4);

    // The view calls go to view_ for as long as scope lives.
    SeasonViewScope scope(view_);
    ComputeChallengeScore(g_League);

    // Team 3: .556 -> 278 - 100 + 2 - 8 + 10 = 182 -> 52.
    EXPECT_EQ(NewsFile("lhistory.txt"), "~\n5   TEAM 2 CHALLENGE MODE SCORE: 46\n~\n"
                                        "~\n5   TEAM 3 CHALLENGE MODE SCORE: 52\n~\n");
    // This league leaves ChallengeLeague unset, and no score.dat is written.
    ASSERT_EQ(view_.Screens.size(), 2u);
    EXPECT_EQ(view_.Screens[0].Name, "TEAM 2");
    EXPECT_EQ(view_.Screens[0].Score, 46);
    EXPECT_FALSE(view_.Screens[0].Champion);
    // Neither 46 nor 52 exceeds 80, so there is no notice.
    EXPECT_TRUE(view_.Notices.empty());
    EXPECT_FALSE(std::filesystem::exists(ChallengeScorePath()));
}

TEST_F(ChallengeScore, AChallengeLeagueKeepsAScoreOf80InScoreDat) {
    // Only team 1, the challenge team, is rated, which gives the single screen below.
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = 1;
    CTeam team;
    team.Load(1);
    // The stored title keeps the first 40 characters of this name, as the check of saved.Title
    // shows.
    CopyToFixedBuffer("The Exceptionally Long Named Baseball Club", team.Name);
    team.WinningPercentage = .840;  // 420 - 100 + 10 - 50 = 280 -> 80
    team.Market = 5;
    team.Save(1);

    SeasonViewScope scope(view_);
    ComputeChallengeScore(g_League);
    ASSERT_EQ(view_.Screens.size(), 1u);
    EXPECT_EQ(view_.Screens[0].Score, 80);
    EXPECT_TRUE(view_.Notices.empty());  // only above 80

    CChallengeScore saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(std::string(saved.Title, 40), "The Exceptionally Long Named Baseball Cl");
    // Each stored figure is found at the slot the record names and is read back as that slot's
    // value minus its offset.
    EXPECT_EQ(saved.Slots[saved.ScoreSlot] - saved.ScoreOffset, 80);
    EXPECT_EQ(saved.Slots[saved.WinsSlot] - saved.WinsOffset, 97);
    EXPECT_EQ(saved.Slots[saved.LossesSlot] - saved.LossesOffset, 65);
    // 420 is the first term of the worked sum beside the winning percentage.
    EXPECT_EQ(saved.Slots[saved.PointsSlot] - saved.PointsOffset, 420);
    EXPECT_EQ(saved.Slots[saved.MarketSlot] - saved.MarketOffset, 5);
    EXPECT_EQ(saved.Slots[saved.PostseasonWinsSlot] - saved.PostseasonWinsOffset, 0);
    // score.dat has a fixed size of 4200 bytes, and no temporary "score.dat.tmp" may remain in the
    // program folder after the write.
    EXPECT_EQ(std::filesystem::file_size(ChallengeScorePath()), 4200u);
    for (const auto& entry : std::filesystem::directory_iterator(ProgramDir()))
        EXPECT_EQ(entry.path().filename().string().find("score.dat.tmp"), std::string::npos);

    // 81 asks for the e-mail; 79 leaves the file as it was.
    SetPct(1, .848);
    // The .848 percentage gives the score of 81 that the comment above names.
    ComputeChallengeScore(g_League);
    ASSERT_EQ(view_.Notices.size(), 1u);
    EXPECT_EQ(view_.Notices[0].substr(0, 30), "Your score exceeds 80 points!|");
    const std::string before = ReadWholeFile(ChallengeScorePath());
    SetPct(1, .834);
    ComputeChallengeScore(g_League);
    // A lower score of 79 leaves score.dat byte for byte as it was.
    EXPECT_EQ(view_.Screens.back().Score, 79);
    EXPECT_EQ(ReadWholeFile(ChallengeScorePath()), before);
}

TEST_F(ChallengeScore, ADamagedScoreFileIsNotRead) {
    // 100 bytes instead of the 4200 of a written file: Load fails and leaves the record's fields,
    // here ScoreSlot 7, unchanged.
    WriteWholeFile(ChallengeScorePath(), std::string(100, 'x'));
    CChallengeScore record;
    record.ScoreSlot = 7;
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.ScoreSlot, 7);
}

} // namespace
