// The team roster report: the team's record, the active roster by position
// group and the disabled list.
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"
#include "reports/TeamRosterBlocks.h"

namespace {

// Width of the linked name cell, shared by roster rows and disabled-list rows.
constexpr std::size_t kRowNameWidth = 38;
// This report uses one column line for both batters and pitchers.
constexpr const char* kColumnHead = "3  No Name                 Pos   Birthdate   Bats Throws";

// Joins the uniform number and full name into the visible text of a link cell, then appends the
// position, a month/day/year birthdate and the Bats and Throws hand names, each padded to a fixed
// width.
std::string PlayerRow(const CPlayer& p) {
    const std::string visible = "  " + PadLeft(Count(p.UniformNumber), 2) + " " + ReadNameField(p.FirstName) + " " +
                                ReadNameField(p.LastName);
    const std::string birthdate = Count(p.BirthMonth) + "/" + Count(p.BirthDay) + "/" + Count(p.BirthYear);
    return PlayerLinkCell(p, visible, kRowNameWidth) + PadLeft(GetPositionAbbreviation(p.Position), 3) + " " +
           " " + PadLeft(birthdate, 10) + " " + PadLeft(GetHandName(static_cast<char>(p.Bats)), 6) + " " +
           PadLeft(GetHandName(static_cast<char>(p.Throws)), 6) + " ";
}

// Prints the heading even when no player qualifies, then each player who passes inGroup in the
// array's current order, with rowEnd's text appended when rowEnd is non-null.
void WriteGroup(CReportText& report, const CPlayerArray& players, const char* heading,
                bool (*inGroup)(const CPlayer&), SRosterRowEnd rowEnd) {
    report.Line(heading);
    for (int i = 0; i < players.GetSize(); ++i)
        if (inGroup(*players[i])) report.Line(PlayerRow(*players[i]) + (rowEnd ? rowEnd(*players[i]) : std::string()));
}

// For example, 10 and 5 give "10 Wins, 5 Losses".
std::string RecordText(int wins, int losses) { return Count(wins) + " Wins, " + Count(losses) + " Losses"; }

} // namespace

void WriteRosterHeaderBlock(CReportText& report, const CTeam& team, const char* titleEnd) {
    report.Line("2  " + ReadNameField(team.Name) + " " + ReadNameField(team.Nickname) + titleEnd);
    report.Line();
    report.Rule();
    // Only a human-controlled team shows its stored manager name.
    report.Line("6  MANAGER  : " + (team.IsHumanControlled ? ReadFixedBuffer(team.ManagerName) : "Computer Manager"));
    report.Line("6  RECORD   : " + RecordText(team.Wins, team.Losses) + ", " + FormatDecimal(team.WinningPercentage, 3) +
                " Winning Pct.");
    std::string position = "6  POSITION : " + Count(team.DivisionPosition) + GetOrdinalSuffix(team.DivisionPosition) +
                           " in Division";
    // Games behind appear only from second place down; a division leader gets none.
    if (team.DivisionPosition >= 2) position += ", " + FormatDecimal(team.GamesBehind, 1) + " Games behind Leader";
    report.Line(position);
    report.Line();
    // Six labelled win-loss splits, each printed through RecordText.
    const struct { const char* label; int wins, losses; } records[] = {
        {"3  HOME RECORD        : ", team.HomeWins, team.HomeLosses},
        {"3  AWAY RECORD        : ", team.AwayWins, team.AwayLosses},
        {"3  1-RUN GAMES RECORD : ", team.OneRunWins, team.OneRunLosses},
        {"3  X-INNINGS RECORD   : ", team.ExtraInningWins, team.ExtraInningLosses},
        {"3  RECORD VS RHP      : ", team.WinsVsRight, team.LossesVsRight},
        {"3  RECORD VS LHP      : ", team.WinsVsLeft, team.LossesVsLeft},
    };
    for (const auto& r : records) report.Line(r.label + RecordText(r.wins, r.losses));
    report.Line();
    report.Line("3  TEAM BATTING AVG   : " + FormatDecimal(team.TeamAverage, 3));
    report.Line("3  TEAM ERA           : " + FormatDecimal(team.TeamEra, 2));
    report.Rule();
}

// Batters print in the caller's order. The array is then re-sorted by value with descending order
// set before the pitchers print, so the caller's list is left in value order. Role 1 is a starter
// and any role above 1 is bullpen; a player with PitcherRole below 1 is in neither pitcher group.
void WriteRosterBlock(CReportText& report, CPlayerArray& players, const SRosterColumns& columns) {
    report.Line("6  ACTIVE ROSTER");
    report.Line();
    report.Line("6  BATTERS:");
    report.Line(columns.BatterHead);
    WriteGroup(report, players, "6  CATCHER", [](const CPlayer& p) { return p.Position == POS_CATCHER; },
               columns.Batter);
    WriteGroup(report, players, "6  INFIELD",
               [](const CPlayer& p) { return p.Position > POS_CATCHER && p.Position < POS_LEFT_FIELD; },
               columns.Batter);
    WriteGroup(report, players, "6  OUTFIELD", [](const CPlayer& p) { return p.Position > POS_SHORTSTOP; },
               columns.Batter);
    report.Line();
    report.Line("6  PITCHERS:");
    report.Line(columns.PitcherHead);
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, ComparePlayersByValue);
    WriteGroup(report, players, "6  STARTERS", [](const CPlayer& p) { return p.PitcherRole == 1; }, columns.Starter);
    WriteGroup(report, players, "6  BULLPEN", [](const CPlayer& p) { return p.PitcherRole > 1; }, columns.Bullpen);
}

// BuildDisabledList replaces team.Players, so a caller that needs the roster afterwards must
// rebuild it, as WriteTeamRosterReport does with BuildRoster.
void WriteDisabledListBlock(CReportText& report, CTeam& team) {
    team.BuildDisabledList();
    // An empty list writes nothing, not even the rule.
    if (team.Players.GetSize() == 0) return;
    report.Rule();
    report.Line("6  DISABLED LIST :");
    report.Line();
    report.Line("6  Player                    Recovery Time       Days on DL left ");
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer& p = *team.Players[i];
        report.Line(PlayerLinkCell(p, "  " + ReadNameField(p.FirstName) + " " + ReadNameField(p.LastName), kRowNameWidth) +
                    PadLeft(FormatInjuryDuration(p.InjuryDays), 15) + " " + PadLeft(Count(p.DlDaysLeft) + " days", 15) +
                    " ");
        // A type outside the injury table names no diagnosis.
        const CInjuryType* type = FindInjuryType(p.InjuryType);
        report.Line("3  Diagnosis : " + (type ? type->GetName() : std::string()) + " ");
    }
}

// Sorts ascending by position, then leaves g_SortDescending at 1 on return.
void SortActiveRosterByPosition(CTeam& team) {
    team.BuildActiveList();
    g_SortDescending = 0;
    ShellSortArray<CPlayer>(team.Players, ComparePlayersByPosition);
    g_SortDescending = 1;
}

// The order matters: the roster block reads the position-sorted list, the disabled-list block then
// replaces that list, and BuildRoster restores the roster before the save.
bool WriteTeamRosterReport(CTeam& team) {
    CReportText report;
    SortActiveRosterByPosition(team);
    WriteRosterHeaderBlock(report, team, " Report :");
    // The row ends are null, so every row stops after the Throws column.
    WriteRosterBlock(report, team.Players, {kColumnHead, kColumnHead, nullptr, nullptr, nullptr});
    WriteDisabledListBlock(report, team);
    team.BuildRoster();
    return report.Save();
}
