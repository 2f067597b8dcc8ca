// The team ratings report (the organisation by actual ratings and by talent)
// and the top prospects report.
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "reports/RatingsTables.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

// Passed as the last RatingsLayout field of the prospects report, whose title names ten.
constexpr int kProspects = 10;

// Rookies younger than 26 with fewer than two seasons played.
bool IsProspect(const CPlayer& p) { return p.Age < 26 && p.YearsOfService < 2; }

} // namespace

// The pointers are copied into a local array, so both sorts reorder only that array: it is sorted
// by value for the two actual-ratings sections, then by potential value for the two talent
// sections.
bool WriteTeamRatingsReport(CTeam& team) {
    // Each report here rebuilds the team's list through BuildScoutedRoster before it reads
    // team.Players.
    BuildScoutedRoster(team);
    CPlayerArray players;
    for (int i = 0; i < team.Players.GetSize(); ++i) players.Add(team.Players[i]);
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, ComparePlayersByValue);

    CReportText report;
    report.Line("2  RATINGS REPORT :");
    report.Line();
    report.Rule();
    const RatingsLayout actual{RatingsKind::Actual, 35};
    WriteRatingsSection(report,
                        {"6  BATTERS BY RATINGS: ", kActualBatterGroup, kActualBatterColumns},
                        actual, players, false);
    report.Rule();
    WriteRatingsSection(report,
                        {"6  PITCHERS BY RATINGS: ", kActualPitcherGroup, kActualPitcherColumns},
                        actual, players, true);
    // Re-sorts between the halves; descending order is still set from above.
    ShellSortArray<CPlayer>(players, ComparePlayersByPotentialValue);
    const RatingsLayout talent{RatingsKind::Talent, 28};
    report.Rule();
    WriteRatingsSection(report,
                        {"6  BATTERS BY TALENT: ", kTalentBatterGroup, kTalentBatterColumns},
                        talent, players, false);
    report.Rule();
    WriteRatingsSection(report,
                        {"6  PITCHERS BY TALENT: ", kTalentPitcherGroup, kTalentPitcherColumns},
                        talent, players, true);
    players.RemoveAll();
    return report.Save();
}

// Keeps only players under 26 with fewer than two years of service, sorts them by potential value
// through SelectionScore with descending order set, and writes a batters section and a pitchers
// section with their own headings.
bool WriteTopProspectsReport(CTeam& team) {
    BuildScoutedRoster(team);
    CPlayerArray players;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        if (!IsProspect(*p)) continue;
        // The score is written on the player object itself, not on the local list, so it stays on
        // the player after the report.
        p->SelectionScore = p->PotentialValue;
        players.Add(p);
    }
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, ComparePlayersBySelectionScore);

    CReportText report;
    report.Line("2  TOP 10 PROSPECTS");
    report.Line();
    report.Rule();
    // Unlike the two-field layouts of the ratings report, this layout sets five fields, ending
    // with kProspects.
    const RatingsLayout layout{RatingsKind::Talent, 33, 5, true, kProspects};
    WriteRatingsSection(report,
                        {"6  BATTERS BY TALENT: ",
                         "6                                    TALENT RATINGS          RUNNING  DEF.",
                         "6  Name              Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"},
                        layout, players, false);
    report.Rule();
    WriteRatingsSection(report,
                        {"6  PITCHERS BY TALENT: ",
                         "6                                               TALENT RATINGS          ",
                         "6  Name              Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"},
                        layout, players, true);
    players.RemoveAll();
    return report.Save();
}
