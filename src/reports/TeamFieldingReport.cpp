// The team fielding report: position by position, every player who played there.
#include <vector>

#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

// Width of the name cell that StatNameCell builds at the start of each row; the value cells follow
// it.
constexpr std::size_t kRowNameWidth = 31;

// The eight columns every position shares, in the order of the G GS PO A TC DP E PCT heading; each
// entry pairs a width with the formatter of one FieldingLine field.
const ReportColumn<FieldingLine> kColumns[] = {
    {3, [](const FieldingLine& l) { return Count(l.Games); }},
    {3, [](const FieldingLine& l) { return Count(l.GamesStarted); }},
    {4, [](const FieldingLine& l) { return Count(l.Putouts); }},
    {3, [](const FieldingLine& l) { return Count(l.Assists); }},
    {4, [](const FieldingLine& l) { return Count(l.TotalChances); }},
    {3, [](const FieldingLine& l) { return Count(l.DoublePlays); }},
    {2, [](const FieldingLine& l) { return Count(l.Errors); }},
    {5, [](const FieldingLine& l) { return FormatDecimal(l.FieldingPct, 3); }},
};

// Catcher-only tail for the PB SBA TO PCT heading; the throw-out rate is multiplied by 100, so a
// stored 0.25 prints as 25.0.
const ReportColumn<FieldingLine> kCatcherColumns[] = {
    {2, [](const FieldingLine& l) { return Count(l.PassedBalls); }},
    {3, [](const FieldingLine& l) { return Count(l.StolenBaseAttempts); }},
    {2, [](const FieldingLine& l) { return Count(l.RunnersThrownOut); }},
    {4, [](const FieldingLine& l) { return FormatDecimal(l.ThrowOutPct * 100.0, 1); }},
};

// Tail for every other position: one Def.Inn. cell built from whole innings plus thirds.
const ReportColumn<FieldingLine> kInningsColumns[] = {
    {6, [](const FieldingLine& l) { return InningsText(l.Innings, l.Thirds); }},
};

} // namespace

// Each position from POS_PITCHER to POS_RIGHT_FIELD gets a rule, its name and a heading, then one
// row per player with games there, so a player who played three positions appears three times.
bool WriteTeamFieldingReport(CTeam& team) {
    CReportText report;
    team.BuildRoster();
    report.Line();
    report.Line("6  " + ReadNameField(team.Name) + " Fielding Report :");
    report.Line();
    for (int position = POS_PITCHER; position <= POS_RIGHT_FIELD; ++position) {
        const bool catcher = position == POS_CATCHER;
        report.Rule();
        report.Line("6   " + GetPositionName(position));
        report.Line(std::string("6   Name              G  GS   PO   A   TC  DP  E   PCT") +
                    (catcher ? " PB SBA TO  PCT" : " Def.Inn."));
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            const CPlayer& p = *team.Players[i];
            const FieldingLine& line = p.FieldingByPosition[position];
            // A position nobody played keeps its heading and gets no rows.
            if (line.Games == 0) continue;
            const std::string tail = catcher ? ValueCells(line, kCatcherColumns) : ValueCells(line, kInningsColumns);
            report.Line(StatNameCell(p, kRowNameWidth) + ValueCells(line, kColumns) + tail);
        }
    }
    return report.Save();
}
