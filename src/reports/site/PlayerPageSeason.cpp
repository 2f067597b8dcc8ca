// The season statistics tables of the player page.
#include <algorithm>

#include "records/League.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/site/PlayerPageSections.h"

namespace {

// Each "3  ..." label is padded to this width so the cells start in one column under the heading.
// For example, "3  Overall" (10 characters) gets 7 blanks.
constexpr std::size_t kLabelWidth = 17;

// The cells of a row, each right-aligned and followed by a blank; the season
// line and every split line hold these fields under one name.
template <typename L>
std::string PitchingCells(const L& l) {
    // Each cell's pad width fixes where its column falls. Changing one width shifts every later
    // cell against the heading line of WritePitchingSeasonSection. Innings are printed by
    // InningsText from whole innings plus thirds.
    return PadLeft(FormatDecimal(l.Era, 2), 5) + " " + PadLeft(Count(l.Wins), 2) + " " + PadLeft(Count(l.Losses), 2) +
           " " + PadLeft(Count(l.Saves), 2) + " " + PadLeft(Count(l.Games), 3) + " " +
           PadLeft(Count(l.GamesStarted), 2) + " " + PadLeft(InningsText(l.Innings, l.Thirds), 5) + " " +
           PadLeft(Count(l.Hits), 3) + " " + PadLeft(Count(l.Runs), 3) + " " + PadLeft(Count(l.EarnedRuns), 3) + " " +
           PadLeft(Count(l.Walks), 3) + " " + PadLeft(Count(l.Strikeouts), 3) + " ";
}

// Builds the batting cells the same way as PitchingCells. Average, on-base and slugging use three
// decimals in four characters, and counts use two or three. Because it is a template,
// SeasonBatting and every split line with the same field names share it.
template <typename L>
std::string BattingCells(const L& l) {
    return PadLeft(FormatDecimal(l.Average, 3), 4) + " " + PadLeft(Count(l.HomeRuns), 2) + " " +
           PadLeft(Count(l.RunsBattedIn), 3) + " " + PadLeft(Count(l.AtBats), 3) + " " + PadLeft(Count(l.Hits), 3) +
           " " + PadLeft(Count(l.Doubles), 2) + " " + PadLeft(Count(l.Triples), 2) + " " + PadLeft(Count(l.Runs), 3) +
           " " + PadLeft(Count(l.StolenBases), 2) + " " + PadLeft(Count(l.CaughtStealing), 2) + " " +
           PadLeft(Count(l.Walks), 3) + " " + PadLeft(Count(l.Strikeouts), 3) + " " +
           PadLeft(FormatDecimal(l.OnBasePct, 3), 4) + " " + PadLeft(FormatDecimal(l.SluggingPct, 3), 4) + " ";
}

} // namespace

// rows and kLabels are parallel: label i names split line i. Reordering one without the other
// mislabels the rows.
void WritePitchingSeasonSection(CReportText& page, const CPlayer& player) {
    const SplitPitchingLine* rows[] = {
        &player.HomePitching,     &player.AwayPitching,     &player.LastWeekPitching, &player.ThisWeekPitching,
        &player.MonthPitching[0], &player.MonthPitching[1], &player.MonthPitching[2], &player.MonthPitching[3],
        &player.MonthPitching[4], &player.MonthPitching[5]};
    static constexpr const char* kLabels[] = {"3  At Home", "3  Away", "3  Last Week", "3  This Week", "3  Apr/Mar",
                                              "3  May",     "3  June", "3  July",      "3  August",    "3  Sep/Oct"};
    page.Rule();
    page.Line("6  PITCHING STATS :");
    page.Line();
    page.Line("3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K");
    page.Line(PadRight("3  Overall", kLabelWidth) + PitchingCells(player.SeasonPitching));
    // For example, Month 5 shows 6 rows: the four fixed splits, then Apr/Mar and May. Month 9 or
    // more shows all 10, and a negative Month shows none. The clamp keeps i inside both arrays.
    const int shown = std::clamp<int>(g_League.Month + 1, 0, 10);
    for (int i = 0; i < shown; ++i) page.Line(PadRight(kLabels[i], kLabelWidth) + PitchingCells(*rows[i]));
    page.Line();
}

// The nine fixed splits come first (This Week before Last Week, unlike the pitching table), then
// the six months. kLabels below must follow the same order.
void WriteBattingSeasonSection(CReportText& page, const CPlayer& player) {
    const SplitBattingLine* rows[] = {
        &player.BattingVsRight,      &player.BattingVsLeft,     &player.HomeBatting,
        &player.AwayBatting,         &player.ScoringPositionBatting, &player.PinchHittingBatting,
        &player.CloseLateBatting,    &player.ThisWeekBatting,   &player.LastWeekBatting,
        &player.MonthBatting[0],     &player.MonthBatting[1],   &player.MonthBatting[2],
        &player.MonthBatting[3],     &player.MonthBatting[4],   &player.MonthBatting[5]};
    static constexpr const char* kLabels[] = {
        "3  vs RHP",    "3  vs LHP",    "3  At Home", "3  Away",  "3  R.I.S.P.", "3  Pinch Hitting", "3  Close/Late",
        "3  This Week", "3  Last Week", "3  Apr/Mar", "3  May",   "3  June",     "3  July",          "3  August",
        "3  Sep/Oct"};
    page.Rule();
    page.Line("6  BATTING STATS :");
    page.Line();
    page.Line("3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG");
    page.Line(PadRight("3  Overall", kLabelWidth) + BattingCells(player.SeasonBatting));
    // The table has nine fixed splits instead of four, so the offset is 6. Month 5 gives 11 rows,
    // the same two month rows as the pitching table. Month 9 or more gives all 15.
    const int shown = std::clamp<int>(g_League.Month + 6, 0, 15);
    for (int i = 0; i < shown; ++i) page.Line(PadRight(kLabels[i], kLabelWidth) + BattingCells(*rows[i]));
    page.Line();
}
