// The "Batting Stats" page of the player screen: the overall lines of this
// and last season with the lines against left- and right-handed pitchers,
// the situational, postseason and minor-league lines, the streaks and the
// personal records. (The game log and career sub-pages are drawn by the
// screen itself.)
#include <vector>

#include "players/screens/PlayerScreen.h"
#include "players/screens/StatTables.h"
#include "records/League.h"
#include "records/Player.h"

namespace {

using BL = BattingLine;
using SL = SplitBattingLine;
using B = Figures<BL>;
using S = Figures<SL>;

// The overall table's first band, with this season's and last season's lines. Each entry is a
// header, an x and a Figures formatter that reads one member: counts print as integers and the
// three rates with three decimals.
constexpr StatColumn<BL> kOverallColumns[] = {
    {"G", 120, B::Count<&BL::Games>},
    {"GS", 170, B::Count<&BL::GamesStarted>},
    {"PA", 220, B::Count<&BL::PlateAppearances>},
    {"AB", 270, B::Count<&BL::AtBats>},
    {"H", 320, B::Count<&BL::Hits>},
    {"2B", 355, B::Count<&BL::Doubles>},
    {"3B", 390, B::Count<&BL::Triples>},
    {"HR", 425, B::Count<&BL::HomeRuns>},
    {"RBI", 475, B::Count<&BL::RunsBattedIn>},
    {"R", 525, B::Count<&BL::Runs>},
    {"K", 575, B::Count<&BL::Strikeouts>},
    {"BB", 625, B::Count<&BL::Walks>},
    {"IW", 660, B::Count<&BL::IntentionalWalks>},
    {"HP", 695, B::Count<&BL::HitByPitch>},
    {"SH", 730, B::Count<&BL::SacrificeHits>},
    {"SF", 765, B::Count<&BL::SacrificeFlies>},
    {"CI", 800, B::Count<&BL::CatcherInterference>},
    {"AVG", 860, B::Decimal<&BL::Average, 3>},
    {"OBP", 920, B::Decimal<&BL::OnBasePct, 3>},
    {"SLG", 980, B::Decimal<&BL::SluggingPct, 3>},
};

// The second band of the overall table, with derived figures: RC shows one decimal, RC/27 two and
// SB% one.
constexpr StatColumn<BL> kDerivedColumns[] = {
    {"TB", 120, B::Count<&BL::TotalBases>},
    {"EBH", 170, B::Count<&BL::ExtraBaseHits>},
    {"ISO", 235, B::Decimal<&BL::IsolatedPower, 3>},
    {"TAVG", 300, B::Decimal<&BL::TotalAverage, 3>},
    {"OPS", 365, B::Decimal<&BL::Ops, 3>},
    {"RC", 430, B::Decimal<&BL::RunsCreated, 1>},
    {"RC/27", 495, B::Decimal<&BL::RunsCreatedPer27, 2>},
    {"GW", 540, B::Count<&BL::GameWinningHits>},
    {"GDP", 585, B::Count<&BL::GroundedIntoDoublePlays>},
    {"SB", 635, B::Count<&BL::StolenBases>},
    {"CS", 670, B::Count<&BL::CaughtStealing>},
    {"SB%", 735, B::Decimal<&BL::StolenBasePct, 1>},
};

// Columns for the tables against left- and right-handed pitchers, read from the split line type;
// they open with PA instead of G and GS.
constexpr StatColumn<SL> kHandColumns[] = {
    {"PA", 120, S::Count<&SL::PlateAppearances>},
    {"AB", 170, S::Count<&SL::AtBats>},
    {"H", 220, S::Count<&SL::Hits>},
    {"2B", 255, S::Count<&SL::Doubles>},
    {"3B", 290, S::Count<&SL::Triples>},
    {"HR", 325, S::Count<&SL::HomeRuns>},
    {"RBI", 375, S::Count<&SL::RunsBattedIn>},
    {"K", 425, S::Count<&SL::Strikeouts>},
    {"BB", 475, S::Count<&SL::Walks>},
    {"SH", 510, S::Count<&SL::SacrificeHits>},
    {"SF", 545, S::Count<&SL::SacrificeFlies>},
    {"AVG", 605, S::Decimal<&SL::Average, 3>},
    {"OBP", 665, S::Decimal<&SL::OnBasePct, 3>},
    {"SLG", 725, S::Decimal<&SL::SluggingPct, 3>},
};

// The columns of the period tables. Three sets share most columns: the
// games set, the close-and-late set (PA, SH and SF for G, SB and CS) and
// the plate-appearance set (the close-and-late set without R).
enum PeriodSet : unsigned { GAMES_SET = 1, CLOSE_LATE_SET = 2, PLATE_SET = 4, EVERY_SET = 7 };
// A period column tagged with a bit mask of the PeriodSet values it belongs to, so one entry can
// serve several sets.
struct PeriodColumn {
    StatColumn<SL> Column;
    unsigned Sets;
};
// Columns that share an x never meet in one set: G and PA at 280, SB and SH at 645, CS and SF at
// 670. For example, GAMES_SET yields 16 columns (G, AB through R, K, BB, HP, SB, CS, AVG, OBP,
// SLG), CLOSE_LATE_SET 16, and PLATE_SET 15, having no R.
constexpr PeriodColumn kPeriodColumns[] = {
    {{"G", 280, S::Count<&SL::Games>}, GAMES_SET},
    {{"PA", 280, S::Count<&SL::PlateAppearances>}, CLOSE_LATE_SET | PLATE_SET},
    {{"AB", 320, S::Count<&SL::AtBats>}, EVERY_SET},
    {{"H", 360, S::Count<&SL::Hits>}, EVERY_SET},
    {{"2B", 385, S::Count<&SL::Doubles>}, EVERY_SET},
    {{"3B", 410, S::Count<&SL::Triples>}, EVERY_SET},
    {{"HR", 435, S::Count<&SL::HomeRuns>}, EVERY_SET},
    {{"RBI", 475, S::Count<&SL::RunsBattedIn>}, EVERY_SET},
    {{"R", 515, S::Count<&SL::Runs>}, GAMES_SET | CLOSE_LATE_SET},
    {{"K", 555, S::Count<&SL::Strikeouts>}, EVERY_SET},
    {{"BB", 595, S::Count<&SL::Walks>}, EVERY_SET},
    {{"HP", 620, S::Count<&SL::HitByPitch>}, EVERY_SET},
    {{"SB", 645, S::Count<&SL::StolenBases>}, GAMES_SET},
    {{"SH", 645, S::Count<&SL::SacrificeHits>}, CLOSE_LATE_SET | PLATE_SET},
    {{"CS", 670, S::Count<&SL::CaughtStealing>}, GAMES_SET},
    {{"SF", 670, S::Count<&SL::SacrificeFlies>}, CLOSE_LATE_SET | PLATE_SET},
    {{"AVG", 720, S::Decimal<&SL::Average, 3>}, EVERY_SET},
    {{"OBP", 770, S::Decimal<&SL::OnBasePct, 3>}, EVERY_SET},
    {{"SLG", 820, S::Decimal<&SL::SluggingPct, 3>}, EVERY_SET},
};

// A column is kept when its mask shares a bit with the requested set, and the table's order is
// kept, so x rises from left to right.
std::vector<StatColumn<SL>> PeriodColumns(PeriodSet set) {
    std::vector<StatColumn<SL>> columns;
    for (const PeriodColumn& c : kPeriodColumns)
        if (c.Sets & set) columns.push_back(c.Column);
    return columns;
}

// The label x defaults to 170; the minor-league rows pass 180.
void DrawGroup(PeriodSet set, int firstY, std::vector<PeriodRow<SL>> rows, int labelX = 170) {
    DrawPeriodGroup<SL>(PeriodColumns(set), labelX, firstY, rows);
}

// Each table is given three y positions 20 apart, with this season's line passed before last
// season's; the split tables against each hand follow the same pattern.
void DrawOverall(const CPlayer& p) {
    DrawStatPanel(20, 130, 977, 400);
    SetFontNumber(5);
    DrawStatTitle(40, 150, "Overall Batting Stats :", true);
    DrawTwoSeasonTable<BL>(kOverallColumns, 180, 200, 220, p.SeasonBatting, p.LastYearBatting);
    DrawTwoSeasonTable<BL>(kDerivedColumns, 250, 270, 290, p.SeasonBatting, p.LastYearBatting);
    DrawStatTitle(40, 330, "Versus LHP :", true);
    DrawTwoSeasonTable<SL>(kHandColumns, 360, 380, 400, p.BattingVsLeft, p.LastYearBattingVsLeft);
    DrawStatTitle(40, 440, "Versus RHP :", true);
    DrawTwoSeasonTable<SL>(kHandColumns, 470, 490, 510, p.BattingVsRight, p.LastYearBattingVsRight);
}

// Groups are stacked at fixed y positions. The six month rows come from MonthBatting[0..5] with
// kPeriodMonthNames as labels. Close/late uses its own set, and scoring position and pinch hitting
// use the plate set, which has no runs column.
void DrawSituational(const CPlayer& p) {
    DrawPeriodPanel(440, "Situational Batting Stats:");
    DrawGroup(GAMES_SET, 195, {{"This Week", &p.ThisWeekBatting}, {"Last Week", &p.LastWeekBatting}});
    std::vector<PeriodRow<SL>> months;
    for (int m = 0; m < 6; ++m) months.push_back({kPeriodMonthNames[m], &p.MonthBatting[m]});
    DrawGroup(GAMES_SET, 260, months);
    DrawGroup(GAMES_SET, 385, {{"At home", &p.HomeBatting}, {"Away", &p.AwayBatting}});
    DrawGroup(CLOSE_LATE_SET, 450, {{"Close/Late", &p.CloseLateBatting}});
    DrawGroup(PLATE_SET, 495, {{"Run. i.s.p.", &p.ScoringPositionBatting}});
    DrawGroup(PLATE_SET, 540, {{"Pinch hitting", &p.PinchHittingBatting}});
}

// A single row, labelled with the current season, in the games set.
void DrawPostseason(const CPlayer& p) {
    DrawPeriodPanel(90, "Postseason Batting Stats:");
    DrawGroup(GAMES_SET, 195, {{ThisSeasonLabel(), &p.PostseasonBatting}});
}

// One row for each of the three minor-league levels, with labels placed at 180 rather than 170.
void DrawMinors(const CPlayer& p) {
    DrawPeriodPanel(120, "Minor League Batting Stats:");
    std::vector<PeriodRow<SL>> levels;
    for (int level = 0; level < 3; ++level) levels.push_back({kMinorLevelNames[level], &p.MinorLeagueBatting[level]});
    DrawGroup(GAMES_SET, 195, levels, 180);
}

// Current and longest pairs sit 20 pixels apart, with 25 pixels between pairs, for hits, home
// runs, RBI and runs.
void DrawStreaks(const CPlayer& p) {
    DrawFiguresPanel(225, "Hitting Streaks:");
    const LabelledFigure rows[] = {
        {175, "Current hitting streak:", IntToString(p.CurrentHittingStreak)},
        {195, "Longest hitting streak:", IntToString(p.LongestHittingStreak)},
        {220, "Current Homeruns streak:", IntToString(p.CurrentHomeRunStreak)},
        {240, "Longest Homeruns streak:", IntToString(p.LongestHomeRunStreak)},
        {265, "Current RBI streak:", IntToString(p.CurrentRbiStreak)},
        {285, "Longest RBI streak:", IntToString(p.LongestRbiStreak)},
        {310, "Current Runs streak:", IntToString(p.CurrentRunStreak)},
        {330, "Longest Runs streak:", IntToString(p.LongestRunStreak)},
    };
    DrawLabelledFigures(170, 420, rows);
}

// The three longest home runs are joined into one line, and the last row takes its label from the
// league's batter award name, with the years he won it taken from his batting history.
void DrawRecords(const CPlayer& p) {
    DrawFiguresPanel(230, "Batting Awards and Personal Records:");
    const std::string homeRuns = IntToString(p.LongestHomeRuns[0]) + " feet," + IntToString(p.LongestHomeRuns[1]) +
                                 " feet," + IntToString(p.LongestHomeRuns[2]) + " feet.";
    const LabelledFigure rows[] = {
        {175, "Longest hitting streak :", IntToString(p.LongestCareerHittingStreak) + " Games"},
        {195, "3 longest homeruns :", homeRuns},
        {215, "R/Game :", IntToString(p.MostRunsInGame) + " Runs"},
        {235, "H/Game :", IntToString(p.MostHitsInGame) + " Hits"},
        {255, "RBI/Game :", IntToString(p.MostRbiInGame) + " RBI"},
        {275, "Player Of The Game :", IntToString(p.Awards[AWARD_PLAYER_OF_THE_GAME])},
        {295, "Player Of The Week :", IntToString(p.Awards[AWARD_BATTER_OF_WEEK])},
        {315, "Batter Of The Month :", IntToString(p.Awards[AWARD_BATTER_OF_MONTH])},
        {340, ReadFixedBuffer(g_League.BatterAwardName) + " :",
         AwardYears(p.BattingHistory, &BattingHistorySlot::BatterOfTheYear)},
    };
    DrawLabelledFigures(170, 380, rows);
}

// Links each sub-page id to its drawer; DrawStatsSubPage looks up subPage in this table.
constexpr StatsSubPage kSubPages[] = {
    {PLAYER_SUBPAGE_OVERALL, DrawOverall},   {PLAYER_SUBPAGE_SITUATIONAL, DrawSituational},
    {PLAYER_SUBPAGE_POSTSEASON, DrawPostseason}, {PLAYER_SUBPAGE_STREAKS, DrawStreaks},
    {PLAYER_SUBPAGE_RECORDS, DrawRecords},   {PLAYER_SUBPAGE_MINORS, DrawMinors},
};

} // namespace

// Draws the batting sub-page chosen by subPage for this player through the shared sub-page
// dispatcher.
void DrawBattingStatsSubPage(const CPlayer& player, int subPage) { DrawStatsSubPage(kSubPages, player, subPage); }
