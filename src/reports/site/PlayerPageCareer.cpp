// The career tables of the player page: one row per past season, then the
// career totals (the current season counted).
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/site/PlayerPageSections.h"

namespace {

// " NYA BOS" as the page shows it: "NYA,BOS".
std::string TeamsText(const char (&field)[15]) {
    // Blanks from the second character on become commas, so inner blanks turn into separators. A
    // leading blank is skipped by the loop and then erased.
    std::string teams = ReadFixedBuffer(field);
    for (std::size_t i = 1; i < teams.size(); ++i)
        if (teams[i] == ' ') teams[i] = ',';
    if (!teams.empty() && teams[0] == ' ') teams.erase(0, 1);
    return teams;
}

// Both tables start their rows with the year after the "3  " prefix.
std::string YearCell(int year) { return "3  " + Count(year) + "  "; }

// Columns match the pitching header; innings are shown from whole innings plus thirds.
std::string PitchingRow(const PitchingHistorySlot& s) {
    return YearCell(s.Year) + PadLeft(FormatDecimal(s.Era, 2), 5) + " " + PadLeft(Count(s.Wins), 2) + " " +
           PadLeft(Count(s.Losses), 2) + " " + PadLeft(Count(s.Saves), 2) + " " + PadLeft(Count(s.Games), 3) + " " +
           PadLeft(Count(s.CompleteGames), 2) + " " + PadLeft(Count(s.Shutouts), 3) + " " +
           PadLeft(InningsText(s.Innings, s.Thirds), 5) + " " + PadLeft(Count(s.EarnedRuns), 3) + " " +
           PadLeft(Count(s.Walks), 3) + " " + PadLeft(Count(s.Strikeouts), 3) + " " + " " + TeamsText(s.Teams);
}

std::string BattingRow(const BattingHistorySlot& s) {
    return YearCell(s.Year) + PadLeft(FormatDecimal(s.Average, 3), 4) + " " + PadLeft(Count(s.HomeRuns), 2) + " " +
           PadLeft(Count(s.RunsBattedIn), 3) + " " + PadLeft(Count(s.Games), 3) + " " + PadLeft(Count(s.AtBats), 3) +
           " " + PadLeft(Count(s.Hits), 3) + " " + PadLeft(Count(s.Doubles), 2) + " " + PadLeft(Count(s.Triples), 2) +
           " " + PadLeft(Count(s.Runs), 3) + " " + PadLeft(Count(s.StolenBases), 2) + " " +
           PadLeft(Count(s.CaughtStealing), 2) + " " + PadLeft(Count(s.Walks), 3) + " " +
           PadLeft(Count(s.Strikeouts), 3) + " " + PadLeft(FormatDecimal(s.OnBasePct, 3), 4) + " " +
           PadLeft(FormatDecimal(s.SluggingPct, 3), 4) + "  " + " " + TeamsText(s.Teams);
}

void WriteCareerHead(CReportText& page, const char* header) {
    page.Rule();
    page.Line("6  CAREER STATS :");
    page.Line();
    page.Line(header);
}

} // namespace

// Only history slots with a year get a row, so a slot with Year 0 (the current season) has no row;
// the totals come from the career helpers.
void WritePitchingCareerSection(CReportText& page, const CPlayer& p) {
    WriteCareerHead(page, "3  YEAR    ERA  W  L  S   G CG SHO    IP  ER  BB   K  TEAMS");
    for (const PitchingHistorySlot& slot : p.PitchingHistory)
        if (slot.Year != 0) page.Line(PitchingRow(slot));
    page.Line();
    page.Line("3  Total ERA   : " + FormatDecimal(GetCareerEarnedRunAverage(p), 2));
    page.Line("3  Total Wins  : " + Count(GetCareerWins(p)));
    page.Line("3  Total Losses: " + Count(GetCareerLosses(p)));
    page.Line("3  Total Saves : " + Count(GetCareerSaves(p)));
    page.Line("3  Total SHO   : " + Count(GetCareerShutouts(p)));
    page.Line("3  Total CG    : " + Count(GetCareerCompleteGames(p)));
    page.Line("3  Total K's   : " + Count(GetCareerPitcherStrikeouts(p)));
    page.Line("3  Total BB's  : " + Count(GetCareerWalksAllowed(p)));
}

// Unlike the pitching section, the batting section ends with a blank line.
void WriteBattingCareerSection(CReportText& page, const CPlayer& p) {
    WriteCareerHead(page, "3  YEAR   AVG HR RBI   G  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG   TEAMS");
    for (const BattingHistorySlot& slot : p.BattingHistory)
        if (slot.Year != 0) page.Line(BattingRow(slot));
    page.Line();
    page.Line("3  Total AB  : " + Count(GetCareerAtBats(p)));
    page.Line("3  Total AVG : " + FormatDecimal(GetCareerBattingAverage(p), 3));
    page.Line("3  Total Hits: " + Count(GetCareerHits(p)));
    page.Line("3  Total HR  : " + Count(GetCareerHomeRuns(p)));
    page.Line("3  Total RBI : " + Count(GetCareerRunsBattedIn(p)));
    page.Line("3  Total Runs: " + Count(GetCareerRuns(p)));
    page.Line("3  Total SB  : " + Count(GetCareerStolenBases(p)));
    page.Line();
}
