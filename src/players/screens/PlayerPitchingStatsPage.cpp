// The "Pitching Stats" page of the player screen: the overall lines of this
// and last season with the lines against left- and right-handed batters,
// the situational, postseason and minor-league lines, the streaks and the
// personal records. (The game log and career sub-pages are drawn by the
// screen itself.)
#include <vector>

#include "players/screens/PlayerScreen.h"
#include "players/screens/StatTables.h"
#include "records/League.h"
#include "records/Player.h"

namespace {

using PL = PitchingLine;
using SL = SplitPitchingLine;
using P = Figures<PL>;
using S = Figures<SL>;

// The first of three bands that split one PitchingLine across the overall panel. DrawOverall draws
// each band for this season and last season.
constexpr StatColumn<PL> kTableA[] = {
    {"G", 140, P::Count<&PL::Games>},
    {"GS", 175, P::Count<&PL::GamesStarted>},
    {"W", 210, P::Count<&PL::Wins>},
    {"L", 245, P::Count<&PL::Losses>},
    {"S", 280, P::Count<&PL::Saves>},
    {"IP", 340, P::Innings},
    {"HA", 390, P::Count<&PL::Hits>},
    {"R", 440, P::Count<&PL::Runs>},
    {"ER", 490, P::Count<&PL::EarnedRuns>},
    {"ERA", 550, P::Decimal<&PL::Era, 2>},
    {"BB", 600, P::Count<&PL::Walks>},
    {"K", 650, P::Count<&PL::Strikeouts>},
    {"2B", 685, P::Count<&PL::Doubles>},
    {"3B", 720, P::Count<&PL::Triples>},
    {"HR", 755, P::Count<&PL::HomeRuns>},
    {"AVG", 815, P::Decimal<&PL::OpponentAverage, 3>},
    {"OBP", 875, P::Decimal<&PL::OpponentOnBasePct, 3>},
    {"SLG", 935, P::Decimal<&PL::OpponentSluggingPct, 3>},
};

// In the second band the /9 columns and RS/G print with one decimal, and CERA prints with two,
// like ERA.
constexpr StatColumn<PL> kTableB[] = {
    {"BF", 140, P::Count<&PL::BattersFaced>},
    {"HP", 175, P::Count<&PL::HitBatsmen>},
    {"CI", 210, P::Count<&PL::CatcherInterference>},
    {"SF", 245, P::Count<&PL::SacrificeFlies>},
    {"SH", 280, P::Count<&PL::SacrificeHits>},
    {"WP", 315, P::Count<&PL::WildPitches>},
    {"BK", 350, P::Count<&PL::Balks>},
    {"SB", 410, P::Count<&PL::StolenBases>},
    {"CS", 445, P::Count<&PL::CaughtStealing>},
    {"GDP", 495, P::Count<&PL::DoublePlays>},
    {"R/9", 555, P::Decimal<&PL::RunnersPer9, 1>},
    {"H/9", 615, P::Decimal<&PL::HitsPer9, 1>},
    {"BB/9", 675, P::Decimal<&PL::WalksPer9, 1>},
    {"K/9", 735, P::Decimal<&PL::StrikeoutsPer9, 1>},
    {"HR/9", 795, P::Decimal<&PL::HomeRunsPer9, 1>},
    {"CERA", 855, P::Decimal<&PL::ComponentEra, 2>},
    {"RS/G", 915, P::Decimal<&PL::RunSupportPer9, 1>},
};

// In the third band SV% goes through RatioAsPercent rather than Decimal, unlike the other
// percentage columns, which print one decimal.
constexpr StatColumn<PL> kTableC[] = {
    {"RL", 140, P::Count<&PL::RunnersLeft>},
    {"RLS", 190, P::Count<&PL::RunnersLeftScored>},
    {"RLS%", 245, P::Decimal<&PL::RunnersLeftScoredPct, 1>},
    {"IR", 295, P::Count<&PL::InheritedRunners>},
    {"IRS", 345, P::Count<&PL::InheritedRunnersScored>},
    {"IRS%", 400, P::Decimal<&PL::InheritedRunnersScoredPct, 1>},
    {"SVO", 450, P::Count<&PL::SaveOpportunities>},
    {"BS", 485, P::Count<&PL::BlownSaves>},
    {"SV%", 535, P::RatioAsPercent<&PL::SavePct>},
    {"HLD", 580, P::Count<&PL::Holds>},
    {"RA", 615, P::Count<&PL::ReliefAppearances>},
    {"GF", 650, P::Count<&PL::GamesFinished>},
    {"CG", 685, P::Count<&PL::CompleteGames>},
    {"CG%", 735, P::Decimal<&PL::CompleteGamePct, 1>},
    {"SHO", 785, P::Count<&PL::Shutouts>},
    {"QS", 820, P::Count<&PL::QualityStarts>},
    {"QS%", 870, P::Decimal<&PL::QualityStartPct, 1>},
};

// Shared by the versus-left and versus-right tables. These rows are SplitPitchingLine rather than
// PitchingLine, so they need a column set of their own.
constexpr StatColumn<SL> kHandColumns[] = {
    {"BF", 140, S::Count<&SL::BattersFaced>},
    {"AB", 190, S::Count<&SL::AtBats>},
    {"H", 240, S::Count<&SL::Hits>},
    {"2B", 275, S::Count<&SL::Doubles>},
    {"3B", 310, S::Count<&SL::Triples>},
    {"HR", 345, S::Count<&SL::HomeRuns>},
    {"RBI", 395, S::Count<&SL::RunsBattedIn>},
    {"K", 445, S::Count<&SL::Strikeouts>},
    {"BB", 495, S::Count<&SL::Walks>},
    {"HP", 530, S::Count<&SL::HitBatsmen>},
    {"SH", 565, S::Count<&SL::SacrificeHits>},
    {"SF", 600, S::Count<&SL::SacrificeFlies>},
    {"AVG", 660, S::Decimal<&SL::OpponentAverage, 3>},
    {"OBP", 720, S::Decimal<&SL::OpponentOnBasePct, 3>},
    {"SLG", 780, S::Decimal<&SL::OpponentSluggingPct, 3>},
};

// The period table; its x are offsets from the table's base x.
constexpr StatColumn<SL> kPeriodColumns[] = {
    {"G", 0, S::Count<&SL::Games>},
    {"GS", 25, S::Count<&SL::GamesStarted>},
    {"W", 50, S::Count<&SL::Wins>},
    {"L", 75, S::Count<&SL::Losses>},
    {"S", 100, S::Count<&SL::Saves>},
    {"IP", 150, S::Innings},
    {"HA", 190, S::Count<&SL::Hits>},
    {"R", 215, S::Count<&SL::Runs>},
    {"ER", 240, S::Count<&SL::EarnedRuns>},
    {"ERA", 290, S::Decimal<&SL::Era, 2>},
    {"BB", 330, S::Count<&SL::Walks>},
    {"K", 370, S::Count<&SL::Strikeouts>},
    {"AVG", 420, S::Decimal<&SL::OpponentAverage, 3>},
    {"CG", 460, S::Count<&SL::CompleteGames>},
    {"SHO", 500, S::Count<&SL::Shutouts>},
};
// Added to the period table's offsets, so its G column stands at 280 and SHO at 780 (280 + 500).
constexpr int kPeriodBaseX = 280;
// Starts the postseason table 80 pixels further left, putting SHO at 700.
constexpr int kPostseasonBaseX = 200;

// Every period group on this page goes through here, and only the postseason passes a base other
// than 280.
void DrawGroup(int firstY, const std::vector<PeriodRow<SL>>& rows, int baseX = kPeriodBaseX) {
    DrawPeriodGroup<SL>(kPeriodColumns, 170, firstY, rows, baseX);
}

// A single 977-wide panel holds the three overall bands and both hand splits.
void DrawOverall(const CPlayer& p) {
    DrawStatPanel(20, 130, 977, 400);
    SetFontNumber(5);
    DrawStatTitle(40, 150, "Overall Pitching Stats :", true);
    // Each band takes three y values, 20 and then 15 apart, and the bands sit 60 pixels apart at
    // 180, 240 and 300.
    DrawTwoSeasonTable<PL>(kTableA, 180, 200, 215, p.SeasonPitching, p.LastYearPitching);
    DrawTwoSeasonTable<PL>(kTableB, 240, 260, 275, p.SeasonPitching, p.LastYearPitching);
    DrawTwoSeasonTable<PL>(kTableC, 300, 320, 335, p.SeasonPitching, p.LastYearPitching);
    // The split tables reuse the same three-y pattern, starting 20 below their titles.
    DrawStatTitle(40, 365, "Versus LHB:", true);
    DrawTwoSeasonTable<SL>(kHandColumns, 385, 405, 420, p.PitchingVsLeft, p.LastYearPitchingVsLeft);
    DrawStatTitle(40, 450, "Versus RHB:", true);
    DrawTwoSeasonTable<SL>(kHandColumns, 470, 490, 505, p.PitchingVsRight, p.LastYearPitchingVsRight);
}

void DrawSituational(const CPlayer& p) {
    DrawPeriodPanel(300, "Situational Pitching Stats:");
    // Groups start at 195, 255 and 390, which leaves room for the two week rows, then six month
    // rows, then the home and away pair.
    DrawGroup(195, {{"This Week", &p.ThisWeekPitching}, {"Last Week", &p.LastWeekPitching}});
    std::vector<PeriodRow<SL>> months;
    // Builds six month rows in order. The same index picks both the name from kPeriodMonthNames
    // and the line from MonthPitching.
    for (int m = 0; m < 6; ++m) months.push_back({kPeriodMonthNames[m], &p.MonthPitching[m]});
    DrawGroup(255, months);
    DrawGroup(390, {{"At home", &p.HomePitching}, {"Away", &p.AwayPitching}});
}

void DrawPostseason(const CPlayer& p) {
    DrawPeriodPanel(90, "Postseason Pitching Stats:");
    // A single row with an empty label.
    DrawGroup(195, {{"", &p.PostseasonPitching}}, kPostseasonBaseX);
}

void DrawMinors(const CPlayer& p) {
    DrawPeriodPanel(120, "Minor League Pitching Stats:");
    std::vector<PeriodRow<SL>> levels;
    // Builds one row per minor-league level, three in all, with labels from kMinorLevelNames.
    for (int level = 0; level < 3; ++level) levels.push_back({kMinorLevelNames[level], &p.MinorLeaguePitching[level]});
    DrawGroup(195, levels);
}

void DrawStreaks(const CPlayer& p) {
    DrawFiguresPanel(195, "Pitching Streaks:");
    // Rows step 20 pixels from 175, except the seventh, which sits 25 below the sixth and stands
    // apart from the streaks.
    const LabelledFigure current[] = {
        {175, "Current winning streak:", IntToString(p.CurrentWinningStreak)},
        {195, "Current losing streak:", IntToString(p.CurrentLosingStreak)},
        {215, "Current home winning streak:", IntToString(p.CurrentHomeWinningStreak)},
        {235, "Current home losing streak:", IntToString(p.CurrentHomeLosingStreak)},
        {255, "Current away winning streak:", IntToString(p.CurrentAwayWinningStreak)},
        {275, "Current away losing streak:", IntToString(p.CurrentAwayLosingStreak)},
        {300, "Consecutive save opportunities converted:", IntToString(p.ConsecutiveSavesConverted)},
    };
    const LabelledFigure longest[] = {
        {175, "Longest winning streak :", IntToString(p.LongestWinningStreak)},
        {195, "Longest losing streak :", IntToString(p.LongestLosingStreak)},
        {215, "Longest home winning streak :", IntToString(p.LongestHomeWinningStreak)},
        {235, "Longest home losing streak :", IntToString(p.LongestHomeLosingStreak)},
        {255, "Longest away winning streak :", IntToString(p.LongestAwayWinningStreak)},
        {275, "Longest away losing streak :", IntToString(p.LongestAwayLosingStreak)},
    };
    // The first six current streaks fill the left column, with values at 420, and the longest
    // streaks fill the right column. The last current row, which has a longer label, is drawn on
    // its own with its value at 520.
    DrawLabelledFigures(170, 420, std::span(current).first(6));
    DrawLabelledFigures(470, 720, longest);
    DrawLabelledFigures(170, 520, std::span(current).last(1));
}

void DrawRecords(const CPlayer& p) {
    DrawFiguresPanel(230, "Pitching Recods:");
    // Rows step 20 pixels from 175. Award counts are read from p.Awards by award index, and the
    // last row's label comes from the league's pitcher award name.
    const LabelledFigure rows[] = {
        {175, "Longest winning streak :", IntToString(p.LongestCareerWinningStreak) + " consecutive decisions"},
        {195, "Longest losing streak :", IntToString(p.LongestCareerLosingStreak) + " consecutive decisions"},
        {215, "K/Game :", IntToString(p.MostStrikeoutsInGame) + " K`s"},
        {235, "BB/Game :", IntToString(p.MostWalksAllowedInGame) + " BB`s"},
        {255, "HA/Game :", IntToString(p.MostHitsAllowedInGame) + " HA"},
        {275, "Player Of The Game :", IntToString(p.Awards[AWARD_PLAYER_OF_THE_GAME])},
        {295, "Player Of The Week :", IntToString(p.Awards[AWARD_PITCHER_OF_WEEK])},
        {315, "Pitcher Of The Month :", IntToString(p.Awards[AWARD_PITCHER_OF_MONTH])},
        {335, ReadFixedBuffer(g_League.PitcherAwardName) + " :",
         AwardYears(p.PitchingHistory, &PitchingHistorySlot::PitcherOfTheYear)},
    };
    // Uses label x 170 and value x 420, the same as the left streak column.
    DrawLabelledFigures(170, 420, rows);
}

// Pairs each sub-page id with the function that draws it. DrawPitchingStatsSubPage hands this
// table and the requested sub-page to DrawStatsSubPage together.
constexpr StatsSubPage kSubPages[] = {
    {PLAYER_SUBPAGE_OVERALL, DrawOverall},   {PLAYER_SUBPAGE_SITUATIONAL, DrawSituational},
    {PLAYER_SUBPAGE_POSTSEASON, DrawPostseason}, {PLAYER_SUBPAGE_STREAKS, DrawStreaks},
    {PLAYER_SUBPAGE_RECORDS, DrawRecords},   {PLAYER_SUBPAGE_MINORS, DrawMinors},
};

} // namespace

void DrawPitchingStatsSubPage(const CPlayer& player, int subPage) { DrawStatsSubPage(kSubPages, player, subPage); }
