// Who takes part in a leader list, case by case at the edge of each minimum.
#include <functional>

#include "history/LeaderFixture.h"

namespace {

// One judgement case. Group, category and stat pick the list, and mode becomes QualifierMode.
// teamGames is written straight into lists_.TeamGames rather than to a team. section is the split
// index, except in fielding where it is the position. expected is the IsQualified result.
struct QualifyCase {
    const char* name;
    int group, category, stat, mode, teamGames, section;
    std::function<void(CPlayer&)> setup;
    bool expected;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name instead of raw bytes.
void PrintTo(const QualifyCase& c, std::ostream* os) { *os << c.name; }

void Pa(CPlayer& p, int n) { p.SeasonBatting.PlateAppearances = static_cast<std::uint16_t>(n); }
void SplitPa(CPlayer& p, int n) { p.SplitBatting.PlateAppearances = static_cast<std::uint16_t>(n); }
// Pitcher also moves the player to position 1, overwriting any earlier position. innings is the
// season total, and asStarter is the part of it pitched as a starter.
void Pitcher(CPlayer& p, int innings, int asStarter) {
    p.IsPitcher = 1;
    p.Position = 1;
    p.SeasonPitching.Innings = static_cast<std::uint16_t>(innings);
    p.SeasonPitching.StarterInnings = static_cast<std::uint16_t>(asStarter);
}
void SplitInnings(CPlayer& p, int innings) { p.SplitPitching.Innings = static_cast<std::uint16_t>(innings); }
// The stealing cases are judged by this count: 2 fails and 3 passes against 25 team games.
void Steals(CPlayer& p, int attempts) { p.SeasonBatting.StolenBases = static_cast<std::uint8_t>(attempts); }

// A batting case of a rate board with n plate appearances (season or split).
QualifyCase BattingPa(const char* name, int category, int stat, int section, int pa, bool expected) {
    return {name, kLeaderBatting, category, stat, 1, 25, section,
            [category, pa](CPlayer& p) { category <= 1 ? Pa(p, pa) : SplitPa(p, pa); }, expected};
}

// A fielding case at position 2 (catcher) or 1 (pitcher) with games and chances there.
QualifyCase Fielding(const char* name, int position, int stat, int games, int chances, bool expected) {
    return {name, kLeaderFielding, 0, stat, 1, 90, position,
            [position, games, chances](CPlayer& p) {
                p.Position = static_cast<std::int16_t>(position);
                p.FieldingByPosition[position].Games = static_cast<std::uint8_t>(games);
                p.FieldingByPosition[position].TotalChances = static_cast<std::uint16_t>(chances);
            },
            expected};
}

// Minimums are met inclusively against a fractional value: 30 innings for 30 games pass, 78 plate
// appearances clear 77.5, and 10 relief innings clear 9.9. With no team games the batting base is
// 0, yet zero plate appearances still fail; a reliever with no relief innings passes at zero team
// games. The vs RHP base is 25 × 0.66 × 3.1 = 51.15. Starter rate lists read season innings, not
// starter innings. Relief innings are period innings less starter innings, so 2 − 10 = −8 fails.
const QualifyCase kCases[] = {
    // Batting, 25 team games: 3.1 x 25 = 77.5 plate appearances.
    BattingPa("AverageWith77PaFails", 0, 0, 0, 77, false),
    BattingPa("AverageWith78PaPasses", 0, 0, 0, 78, true),
    BattingPa("OnBaseWith77PaFails", 1, 4, 0, 77, false),
    BattingPa("OpsWith78PaPasses", 1, 10, 0, 78, true),
    BattingPa("AtBatsListHasNoMinimum", 0, 1, 0, 0, true),
    {"AverageWithoutTeamGamesStillNeedsAPlateAppearance", kLeaderBatting, 0, 0, 1, 0, 0, [](CPlayer&) {}, false},
    BattingPa("GamesStartedListHasNoMinimum", 1, 0, 0, 0, true),
    {"StealingWith2AttemptsFails", kLeaderBatting, 0, 19, 1, 25, 0, [](CPlayer& p) { Steals(p, 2); }, false},
    {"StealingWith3AttemptsPasses", kLeaderBatting, 0, 19, 1, 25, 0, [](CPlayer& p) { Steals(p, 3); }, true},
    // Split minimums: vs LHP 25 x 0.33 x 3.1 = 25.575, vs RHP 51.15.
    BattingPa("VsLeftWith25Fails", 2, 0, 0, 25, false),
    BattingPa("VsLeftWith26Passes", 2, 0, 0, 26, true),
    BattingPa("VsRightWith51Fails", 2, 12, 1, 51, false),
    BattingPa("VsRightWith52Passes", 2, 13, 1, 52, true),
    BattingPa("VsRightAtBatsHasNoMinimum", 2, 1, 1, 0, true),
    // Weekly/monthly on Wednesday 15 June: 9.3, 18.6, a past month 86.8, June 46.5.
    BattingPa("CurrentWeekWith9Fails", 3, 0, 0, 9, false),
    BattingPa("CurrentWeekWith10Passes", 3, 0, 0, 10, true),
    BattingPa("LastWeekWith18Fails", 3, 0, 1, 18, false),
    BattingPa("LastWeekWith19Passes", 3, 0, 1, 19, true),
    BattingPa("PastMonthWith86Fails", 3, 0, 2, 86, false),
    BattingPa("PastMonthWith87Passes", 3, 0, 2, 87, true),
    BattingPa("CurrentMonthWith46Fails", 3, 0, 4, 46, false),
    BattingPa("CurrentMonthWith47Passes", 3, 0, 4, 47, true),
    // Home/Road 38.75; close/late 7.75, scoring position 15.5; pinch 3.75.
    BattingPa("RoadWith38Fails", 4, 0, 1, 38, false),
    BattingPa("HomeWith39Passes", 4, 0, 0, 39, true),
    BattingPa("CloseLateWith7Fails", 5, 0, 0, 7, false),
    BattingPa("CloseLateWith8Passes", 5, 0, 0, 8, true),
    BattingPa("ScoringPositionWith15Fails", 5, 0, 1, 15, false),
    BattingPa("ScoringPositionWith16Passes", 5, 0, 1, 16, true),
    BattingPa("PinchWith3Fails", 6, 0, 0, 3, false),
    BattingPa("PinchWith4Passes", 6, 0, 0, 4, true),
    // The qualifier off takes everyone, a pitcher in a batting list too.
    {"QualifierOffTakesAPlayerWithoutStatistics", kLeaderBatting, 0, 0, 0, 25, 0, [](CPlayer&) {}, true},
    {"QualifierOffTakesAPitcherInBatting", kLeaderBatting, 0, 0, 0, 25, 0, [](CPlayer& p) { Pitcher(p, 0, 0); },
     true},
    // Pitching starters, 30 team games.
    {"StarterEraWith29InningsFails", kLeaderPitching, 0, 0, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 29, 29); }, false},
    {"StarterEraWith30InningsPasses", kLeaderPitching, 0, 0, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 30, 30); }, true},
    {"StarterOpponentsSlgNeedsInnings", kLeaderPitching, 0, 19, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 29, 0); },
     false},
    {"StarterWinsListHasNoMinimum", kLeaderPitching, 0, 3, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 0, 0); }, true},
    {"StarterOverall2HasNoMinimum", kLeaderPitching, 1, 1, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 0, 0); }, true},
    {"StarterPer9NeedsInnings", kLeaderPitching, 2, 10, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 29, 0); }, false},
    {"StarterBattersFacedHasNoMinimum", kLeaderPitching, 2, 0, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 0, 0); }, true},
    {"StarterVsLeftAverageUsesSeasonInnings", kLeaderPitching, 3, 9, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 30, 0); },
     true},
    // Against a hand the AVG, OBP and SLG boards take the season's innings.
    {"StarterVsHandAverageWith29InningsFails", kLeaderPitching, 3, 0, 1, 30, 0,
     [](CPlayer& p) { Pitcher(p, 29, 29); }, false},
    {"StarterVsHandOnBaseWith29InningsFails", kLeaderPitching, 3, 9, 1, 30, 0,
     [](CPlayer& p) { Pitcher(p, 29, 29); }, false},
    {"StarterVsHandSluggingWith29InningsFails", kLeaderPitching, 3, 10, 1, 30, 1,
     [](CPlayer& p) { Pitcher(p, 29, 29); }, false},
    {"StarterVsHandSluggingWith30InningsPasses", kLeaderPitching, 3, 10, 1, 30, 1,
     [](CPlayer& p) { Pitcher(p, 30, 30); }, true},
    {"StarterVsHandStrikeoutsHaveNoMinimum", kLeaderPitching, 3, 8, 1, 30, 0, [](CPlayer& p) { Pitcher(p, 0, 0); },
     true},
    {"NonPitcherIsOutOfPitchingLists", kLeaderPitching, 0, 3, 0, 30, 0, [](CPlayer&) {}, false},
    // Relievers: relief innings >= 0.33 x 30 = 9.9.
    {"RelieverWith9ReliefInningsFails", kLeaderPitching, 0, 5, 2, 30, 0, [](CPlayer& p) { Pitcher(p, 20, 11); },
     false},
    {"RelieverWith10ReliefInningsPasses", kLeaderPitching, 1, 5, 2, 30, 0, [](CPlayer& p) { Pitcher(p, 20, 10); },
     true},
    {"StarterOnlyIsNoReliever", kLeaderPitching, 0, 3, 2, 1, 0, [](CPlayer& p) { Pitcher(p, 50, 50); }, false},
    {"StarterOnlyPassesWithoutTeamGames", kLeaderPitching, 0, 3, 2, 0, 0, [](CPlayer& p) { Pitcher(p, 50, 50); },
     true},
    // Weekly/monthly ERA by the period: Wednesday gives 2 days this week,
    // last week 6, April (past) 25, June (current) the 15th.
    {"ThisWeekNeedsTwoInnings", kLeaderPitching, 4, 0, 1, 90, 0,
     [](CPlayer& p) { Pitcher(p, 40, 0), SplitInnings(p, 1); }, false},
    {"LastWeekWith6InningsPasses", kLeaderPitching, 4, 0, 1, 90, 1,
     [](CPlayer& p) { Pitcher(p, 40, 0), SplitInnings(p, 6); }, true},
    {"LastWeekWith5InningsFails", kLeaderPitching, 4, 0, 1, 90, 1,
     [](CPlayer& p) { Pitcher(p, 40, 0), SplitInnings(p, 5); }, false},
    {"PastMonthNeeds25Innings", kLeaderPitching, 4, 0, 1, 90, 2,
     [](CPlayer& p) { Pitcher(p, 40, 0), SplitInnings(p, 24); }, false},
    {"CurrentMonthNeeds15Innings", kLeaderPitching, 4, 0, 1, 90, 4,
     [](CPlayer& p) { Pitcher(p, 40, 0), SplitInnings(p, 15); }, true},
    {"WeeklyWinsHaveNoMinimum", kLeaderPitching, 4, 3, 1, 90, 4, [](CPlayer& p) { Pitcher(p, 0, 0); }, true},
    // A starter's innings above the period's are no relief innings (signed).
    {"RelieverPeriodInningsBelowStarterInningsFail", kLeaderPitching, 4, 0, 2, 90, 1,
     [](CPlayer& p) { Pitcher(p, 40, 10), SplitInnings(p, 2); }, false},
    {"HomeEraNeedsTeamGames", kLeaderPitching, 5, 0, 1, 30, 0,
     [](CPlayer& p) { Pitcher(p, 90, 0), SplitInnings(p, 29); }, false},
    {"RoadEraWithTeamGamesPasses", kLeaderPitching, 5, 0, 1, 30, 1,
     [](CPlayer& p) { Pitcher(p, 90, 0), SplitInnings(p, 30); }, true},
    {"StreaksHaveNoMinimum", kLeaderPitching, 6, 0, 2, 30, 0, [](CPlayer& p) { Pitcher(p, 0, 0); }, true},
    // Fielding, 90 team games: catcher PCT 0.62 x 90 = 55.8 games, pitcher 0.19 x 90 = 17.1 chances.
    Fielding("CatcherPctWith55GamesFails", 2, 7, 55, 500, false),
    Fielding("CatcherPctWith56GamesPasses", 2, 7, 56, 0, true),
    Fielding("PitcherPctWith17ChancesFails", 1, 7, 80, 17, false),
    Fielding("PitcherPctWith18ChancesPasses", 1, 7, 1, 18, true),
    Fielding("NoGameAtThePositionFails", 2, 0, 0, 50, false),
    Fielding("PutoutsListTakesOneGame", 2, 2, 1, 0, true),
};

} // namespace

class LeaderQualificationTest : public LeaderListTest, public ::testing::WithParamInterface<QualifyCase> {};

TEST_P(LeaderQualificationTest, JudgesThePlayerAtTheEdgeOfTheMinimum) {
    const QualifyCase& c = GetParam();
    CPlayer& p = NewPlayer(1, "Al", "Abcdef");
    // setup runs before the selection is set. IsQualified is called directly, so no team is saved
    // and lists_.TeamGames is the only games base.
    c.setup(p);
    lists_.Group = c.group;
    lists_.Category = c.category;
    lists_.StatIndex = c.stat;
    lists_.QualifierMode = c.mode;
    lists_.TeamGames = c.teamGames;
    lists_.SplitIndex = c.section;
    // Fielding cases carry their position in section. It goes to PositionFilter, and the next line
    // resets SplitIndex to 0 after the line above set it, so the order matters.
    lists_.PositionFilter = c.group == kLeaderFielding ? c.section : 0;
    if (c.group == kLeaderFielding) lists_.SplitIndex = 0;
    EXPECT_EQ(lists_.IsQualified(p), c.expected);
}

// Test names come from the case names, which gtest needs to be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LeaderQualificationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a Monday the weekly ERA asks for no innings. IsQualified writes the period's base into
// TeamGames, replacing 80 with 0, so a pitcher with no innings qualifies.
TEST_F(LeaderListTest, WeeklyEraOnAMondayNeedsNoInningsAndLeavesThePeriodAsTeamGames) {
    g_League.Weekday = 1;
    CPlayer& p = NewPlayer(1, "Al", "Abcdef");
    Pitcher(p, 0, 0);
    lists_.Group = kLeaderPitching;
    lists_.Category = 4;
    lists_.TeamGames = 80;
    EXPECT_TRUE(lists_.IsQualified(p));
    EXPECT_EQ(lists_.TeamGames, 0);
}

// A rookie is judged by earlier seasons only: the hitter by BattingHistory at-bats and the pitcher
// by PitchingHistory innings. This season's figures and the other kind of history don't count. 130
// earlier at-bats and 25 earlier innings pass. One more at-bat, or three thirds making one more
// inning, puts each out.
TEST_F(LeaderListTest, RookiesAreJudgedByEarlierAtBatsOrEarlierInnings) {
    CPlayer& hitter = NewPlayer(1, "Al", "Hitter");
    hitter.SeasonBatting.AtBats = 300;
    hitter.BattingHistory[0].AtBats = 130;
    hitter.PitchingHistory[0].Innings = 500;  // never counts for a hitter
    CPlayer& pitcher = NewPlayer(1, "Bo", "Pitcher");
    Pitcher(pitcher, 100, 100);
    pitcher.PitchingHistory[0].Innings = 25;
    pitcher.BattingHistory[0].AtBats = 900;  // never counts for a pitcher
    lists_.RookiesOnly = true;
    // With the qualifier off, only the rookie rule decides.
    lists_.QualifierMode = 0;
    EXPECT_TRUE(lists_.IsQualified(hitter));
    EXPECT_TRUE(lists_.IsQualified(pitcher));
    hitter.BattingHistory[1].AtBats = 1;
    pitcher.PitchingHistory[1].Thirds = 3;  // a whole inning more
    EXPECT_FALSE(lists_.IsQualified(hitter));
    EXPECT_FALSE(lists_.IsQualified(pitcher));
}

TEST_F(LeaderListTest, PositionFilterKeepsThePrimaryPositionOutsidePitching) {
    CPlayer& shortstop = NewPlayer(1, "Al", "Short");
    shortstop.Position = 6;
    CPlayer& third = NewPlayer(1, "Bo", "Third");
    third.Position = 5;
    // Pitcher also sets Position to 1, so this player is at 1, not 5, when judged.
    Pitcher(third, 0, 0);
    lists_.QualifierMode = 0;
    lists_.PositionFilter = 6;
    // In batting the filter keeps players whose primary Position is 6, so the pitcher at 1 is
    // dropped.
    EXPECT_TRUE(lists_.IsQualified(shortstop));
    EXPECT_FALSE(lists_.IsQualified(third));
    // Pitching lists ignore the filter but take only pitchers, so the shortstop drops out and the
    // pitcher comes in.
    lists_.Group = kLeaderPitching;
    EXPECT_TRUE(lists_.IsQualified(third));
    EXPECT_FALSE(lists_.IsQualified(shortstop));
}
