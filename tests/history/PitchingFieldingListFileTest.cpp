// The pitching and fielding lists written for a selection: who qualifies,
// the sections of the split and period categories with their titles, and a
// selection without a list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/LeaderFixture.h"

namespace {

// The league of two teams (ABC, XYZ) of the leader lists, with a selection
// written as text or as the lines of the list file.
class PitchingFieldingListFile : public LeaderListTest {
protected:
    // This overload hides the fixture's NewPlayer, so these tests get first name Al. A pitcher
    // gets IsPitcher 1 at position 1; anyone else is a shortstop at 6.
    CPlayer& NewPlayer(int team, const std::string& last, bool pitcher = true) {
        CPlayer& p = LeaderListTest::NewPlayer(team, "Al", last);
        p.IsPitcher = pitcher ? 1 : 0;
        p.Position = pitcher ? 1 : 6;
        return p;
    }
    // Only sets the selection; Build and Text call it before building.
    void Select(int group, int category, int stat) {
        lists_.Group = group;
        lists_.Category = category;
        lists_.StatIndex = stat;
    }
    // Hides the fixture's Build, which this one calls after Select to save the teams and read back
    // the written file.
    std::vector<std::string> Build(int group, int category, int stat) {
        Select(group, category, stat);
        return LeaderListTest::Build();
    }
    // Returns BuildText without writing the file, saving both teams first as Build does.
    std::string Text(int group, int category, int stat) {
        Select(group, category, stat);
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
        return lists_.BuildText();
    }
};

// One pitcher (or shortstop) of the first team judged for one list.
struct QualifyCase {
    // Unlike the qualification suite's struct of the same name, teamGames here goes into team 1's
    // GamesPlayed. setUp may change that team too, so the judgement runs through a saved team and
    // a written file.
    const char* name;
    int group, category, stat, mode;
    int teamGames;
    std::function<void(CPlayer&, CTeam&)> setUp;
    bool listed;
};

class PitchingFieldingQualification : public PitchingFieldingListFile,
                                      public ::testing::WithParamInterface<QualifyCase> {};

TEST_P(PitchingFieldingQualification, ListedOrNot) {
    const QualifyCase& c = GetParam();
    // Team 1's games are the base. The uint8_t field holds the largest value used, 160.
    Team(1).GamesPlayed = static_cast<std::uint8_t>(c.teamGames);
    CPlayer& p = NewPlayer(1, "Abcdef", c.group == kLeaderPitching);
    c.setUp(p, Team(1));
    // This is read after setUp, which may move the player to position 1. Fielding cases filter and
    // sort by the player's own position; other groups use none.
    g_SortPosition = lists_.PositionFilter = c.group == kLeaderFielding ? p.Position : 0;
    lists_.QualifierMode = c.mode;
    // The first section: the whole list, the right-handed batters or the home games.
    std::vector<std::string> lines = Build(c.group, c.category, c.stat);
    // Everything from the first "~" on belongs to later sections. With no rule, find returns end
    // and nothing is cut.
    lines.erase(std::find(lines.begin(), lines.end(), "~"), lines.end());
    EXPECT_EQ(Rows(lines).empty(), !c.listed);
}

void Innings(CPlayer& p, int innings, int asStarter) {
    p.SeasonPitching.Innings = static_cast<std::uint16_t>(innings);
    p.SeasonPitching.StarterInnings = static_cast<std::uint16_t>(asStarter);
}
// Season innings are fixed at 100. homeGames is split into wins and losses: 10 into 5 and 5, 7
// into 3 and 4.
void HomeInnings(CPlayer& p, CTeam& team, int innings, int asStarter, int homeGames) {
    Innings(p, 100, asStarter);
    p.HomePitching.Innings = static_cast<std::uint16_t>(innings);
    team.HomeWins = static_cast<std::uint8_t>(homeGames / 2);
    team.HomeLosses = static_cast<std::uint8_t>(homeGames - homeGames / 2);
}
void Shortstop(CPlayer& p, int games) { p.FieldingByPosition[6].Games = static_cast<std::uint8_t>(games); }
// Thirty games at pitcher, so the chances alone decide.
void PitcherChances(CPlayer& p, int chances) {
    p.IsPitcher = 1;
    p.Position = 1;
    p.FieldingByPosition[1].Games = 30;
    p.FieldingByPosition[1].TotalChances = static_cast<std::uint16_t>(chances);
}

// Worked edges: relief 50 − 38 = 12 clears 0.33 × 36 = 11.88, but 50 − 39 = 11 does not. A
// shortstop's 94 games clear 0.62 × 150 = 93, and 92 do not. 30 pitcher chances clear 0.19 × 150 =
// 28.5 but not 0.19 × 160 = 30.4. The home ERA base is the team's 10 home games, not its 150. In
// HomeReliefSigned, 5 − 20 = −15 home relief innings fail even against a base of 0.
const QualifyCase kQualifyCases[] = {
    // Starters: whole innings at least the team's games, for the rate lists.
    {"StarterEra29Of30", kLeaderPitching, 0, 0, 1, 30, [](CPlayer& p, CTeam&) { Innings(p, 29, 29); }, false},
    {"StarterEra30Of30", kLeaderPitching, 0, 0, 1, 30, [](CPlayer& p, CTeam&) { Innings(p, 30, 30); }, true},
    {"StarterWinsAnyInnings", kLeaderPitching, 0, 3, 1, 30, [](CPlayer& p, CTeam&) { Innings(p, 0, 0); }, true},
    {"StarterRunnersPer9Short", kLeaderPitching, 2, 10, 1, 40, [](CPlayer& p, CTeam&) { Innings(p, 39, 0); }, false},
    {"StarterBattersFacedNone", kLeaderPitching, 2, 0, 1, 40, [](CPlayer& p, CTeam&) { Innings(p, 0, 0); }, true},
    {"StarterVsHandAverage", kLeaderPitching, 3, 0, 1, 40, [](CPlayer& p, CTeam&) { Innings(p, 39, 0); }, false},
    {"StarterVsHandHits", kLeaderPitching, 3, 2, 1, 40, [](CPlayer& p, CTeam&) { Innings(p, 0, 0); }, true},
    // Relievers: innings less those as a starter at least 0.33 x team games.
    {"Relief12Of36", kLeaderPitching, 2, 0, 2, 36, [](CPlayer& p, CTeam&) { Innings(p, 50, 38); }, true},
    {"Relief11Of36", kLeaderPitching, 2, 0, 2, 36, [](CPlayer& p, CTeam&) { Innings(p, 50, 39); }, false},
    {"ReliefStarterOnly", kLeaderPitching, 3, 5, 2, 1, [](CPlayer& p, CTeam&) { Innings(p, 80, 80); }, false},
    {"ReliefNoGamesYet", kLeaderPitching, 1, 0, 2, 0, [](CPlayer& p, CTeam&) { Innings(p, 0, 0); }, true},
    // Home earned run average: the team's home games are the base.
    {"HomeStarter10Of10", kLeaderPitching, 5, 0, 1, 150,
     [](CPlayer& p, CTeam& t) { HomeInnings(p, t, 10, 0, 10); }, true},
    {"HomeStarter9Of10", kLeaderPitching, 5, 0, 1, 150, [](CPlayer& p, CTeam& t) { HomeInnings(p, t, 9, 0, 10); },
     false},
    // Fewer period innings than season innings as a starter: below zero, never a huge count.
    {"HomeReliefSigned", kLeaderPitching, 5, 0, 2, 0, [](CPlayer& p, CTeam& t) { HomeInnings(p, t, 5, 20, 0); },
     false},
    {"StreaksEveryPitcher", kLeaderPitching, 6, 0, 2, 150, [](CPlayer& p, CTeam&) { Innings(p, 0, 0); }, true},
    // Fielding percentage: games above 0.62 x team games, at pitcher chances above 0.19 x.
    {"Shortstop94Of150", kLeaderFielding, 0, 7, 1, 150, [](CPlayer& p, CTeam&) { Shortstop(p, 94); }, true},
    {"Shortstop92Of150", kLeaderFielding, 0, 7, 1, 150, [](CPlayer& p, CTeam&) { Shortstop(p, 92); }, false},
    {"ShortstopErrorsOneGame", kLeaderFielding, 0, 6, 1, 150, [](CPlayer& p, CTeam&) { Shortstop(p, 1); }, true},
    {"ShortstopNoGame", kLeaderFielding, 0, 6, 1, 150, [](CPlayer& p, CTeam&) { Shortstop(p, 0); }, false},
    {"ShortstopNoGameAll", kLeaderFielding, 0, 6, 0, 150, [](CPlayer& p, CTeam&) { Shortstop(p, 0); }, true},
    {"Pitcher30ChancesOf150", kLeaderFielding, 0, 7, 1, 150, [](CPlayer& p, CTeam&) { PitcherChances(p, 30); }, true},
    {"Pitcher30ChancesOf160", kLeaderFielding, 0, 7, 1, 160, [](CPlayer& p, CTeam&) { PitcherChances(p, 30); },
     false},
};

INSTANTIATE_TEST_SUITE_P(Lists, PitchingFieldingQualification, ::testing::ValuesIn(kQualifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only players whose primary position is 6 are listed, so the second baseman's 20 games at short
// don't bring him in. With no chances the percentage prints .000.
TEST_F(PitchingFieldingListFile, FieldingListsOnlyThePlayersOfThePosition) {
    CPlayer& shortstop = NewPlayer(1, "Short", false);
    shortstop.FieldingByPosition[6].Games = 100;
    shortstop.FieldingByPosition[6].Putouts = 200;
    CPlayer& second = NewPlayer(2, "Second", false);
    second.Position = 4;
    second.FieldingByPosition[6].Games = 20;  // games at short, but he is a second baseman
    second.FieldingByPosition[4].Games = 120;
    // Both the sort position and the list's filter point at shortstop, as in the parameterised
    // cases.
    g_SortPosition = lists_.PositionFilter = 6;
    const std::vector<std::string> lines = (Build(kLeaderFielding, 0, 2));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Putouts (Shortstop) :");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "6  Pos  Player                  PO   A   TC  E   PCT  DP");
    EXPECT_EQ(lines[3], "3  1.   A. Short ABC           200   0    0  0  .000   0 ");
    // The title's blank of list 5.
    EXPECT_EQ(Build(kLeaderFielding, 0, 5)[0], "6 Combined League Leaders  Double Plays (Shortstop) :");
}

// Each hand gets its own section of title, blank, header and row, right-handed batters first, with
// a "~" between: 4 + 1 + 4 = 9 lines. The AB figure sits in characters 30 to 34.
TEST_F(PitchingFieldingListFile, HandedListsRightThenLeft) {
    CPlayer& p = NewPlayer(1, "Abcdef");
    p.PitchingVsRight.AtBats = 120;
    p.PitchingVsLeft.AtBats = 80;
    const std::vector<std::string> lines = (Build(kLeaderPitching, 3, 1));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  against RHB AB :");
    EXPECT_EQ(lines[3].substr(30, 5), " 120 ");
    EXPECT_EQ(lines[4], "~");
    EXPECT_EQ(lines[5], "6 Combined League Leaders  against LHB AB :");
    EXPECT_EQ(lines[8].substr(30, 5), "  80 ");
}

// The sections of the Weekly/Monthly category follow the league's month.
struct PeriodCase {
    int month;
    std::vector<const char*> sections;
};

class PitchingPeriodSections : public PitchingFieldingListFile, public ::testing::WithParamInterface<PeriodCase> {};

// Only title lines are collected. Each one after the first must follow a "~" line; the first is
// compared with "~" itself, so its check always holds.
TEST_P(PitchingPeriodSections, FollowTheMonth) {
    NewPlayer(1, "Abcdef");
    // The month is set before Build, which chooses the sections from it.
    g_League.Month = static_cast<std::int16_t>(GetParam().month);
    std::vector<std::string> titles;
    const std::vector<std::string> lines = (Build(kLeaderPitching, 4, 1));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("6 Combined", 0) != 0) continue;
        titles.push_back(lines[i]);
        // A rule before every section but the first.
        EXPECT_EQ(i == 0 ? std::string("~") : lines[i - 1], "~") << lines[i];
    }
    ASSERT_EQ(titles.size(), GetParam().sections.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(titles[i], std::string("6 Combined League Leaders ") + GetParam().sections[i] + "Games :");
}

// Month 3 gives only the two weeks. From month 4 March/April appears, and each later month adds
// its own section, up to September/October at month 10.
INSTANTIATE_TEST_SUITE_P(
    Months, PitchingPeriodSections,
    ::testing::Values(PeriodCase{3, {" This Week ", " Last Week "}},
                      PeriodCase{4, {" This Week ", " Last Week ", " March/April "}},
                      PeriodCase{6, {" This Week ", " Last Week ", " March/April ", " May ", " June "}},
                      PeriodCase{10,
                                 {" This Week ", " Last Week ", " March/April ", " May ", " June ", " July ",
                                  " August ", " September/October "}}));

// Innings print as whole innings, a dot and thirds, so 20 and one third shows as 20.1. This title
// has a blank before Innings Pitched and none before its colon. Each section has four lines with a
// "~" between.
TEST_F(PitchingFieldingListFile, HomeAndRoadSections) {
    CPlayer& p = NewPlayer(1, "Abcdef");
    p.HomePitching.Innings = 30;
    p.AwayPitching.Innings = 20;
    p.AwayPitching.Thirds = 1;
    const std::vector<std::string> lines = Build(kLeaderPitching, 5, 6);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  at Home  Innings Pitched:");
    EXPECT_EQ(lines[2], "6  Pos  Player                 IP   G GS");
    EXPECT_EQ(lines[3], "3  1.   A. Abcdef ABC        30.0   0  0 ");
    EXPECT_EQ(lines[4], "~");
    EXPECT_EQ(lines[5], "6 Combined League Leaders  on the Road  Innings Pitched:");
    EXPECT_EQ(lines[8], "3  1.   A. Abcdef ABC        20.1   0  0 ");
}

TEST_F(PitchingFieldingListFile, StatIndexWithoutAList) {
    NewPlayer(1, "Abcdef");
    // "Overall 3" has no list 9: the scope title alone, without a line end.
    EXPECT_EQ(Text(kLeaderPitching, 2, 9), "6 Combined League Leaders ");
    // Category 6 has no list 18 and fielding has no list 12; each gives the same bare title.
    EXPECT_EQ(Text(kLeaderPitching, 6, 18), "6 Combined League Leaders ");
    EXPECT_EQ(Text(kLeaderFielding, 0, 12), "6 Combined League Leaders ");
    // Each side of "vs LHB/RHB" still names itself.
    EXPECT_EQ(Text(kLeaderPitching, 3, 11),
              "6 Combined League Leaders  against RHB ~\n6 Combined League Leaders  against LHB ");
}

// Player i has i wins. With the cut at 15, the first row's wins in characters 28 and 29 read 19
// descending and 0 ascending. A cut of 30, above the 20 players, keeps them all.
TEST_F(PitchingFieldingListFile, ShowTopAndDirection) {
    for (int i = 0; i < 20; ++i) NewPlayer(1 + i % 2, "P" + std::to_string(i)).SeasonPitching.Wins =
                                     static_cast<std::uint8_t>(i);
    lists_.RowCount = 15;
    std::vector<std::string> lines = Build(kLeaderPitching, 0, 3);
    EXPECT_EQ(Rows(lines).size(), 15u);
    EXPECT_EQ(lines[3].substr(28, 2), "19");
    g_SortDescending = 0;
    lines = Build(kLeaderPitching, 0, 3);
    EXPECT_EQ(lines[3].substr(28, 2), " 0");
    lists_.RowCount = 30;
    EXPECT_EQ(Rows(Build(kLeaderPitching, 0, 3)).size(), 20u);
}

} // namespace
