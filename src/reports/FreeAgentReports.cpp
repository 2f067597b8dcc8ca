/*
 * Builds the market reports from the global player pool and from each team's scouted roster.
 * WriteFreeAgentsReport filters the pool with IsListed, sorts the borrowed pointers best first,
 * may lay an average scout's view over them, and writes batters and then pitchers through
 * WriteRatingsSection. WritePossibleFreeAgentsReport loads each team in turn and keeps the players
 * for whom LeavesAsFreeAgentAfterSeason holds. Both writers set g_SortDescending to 1 before they
 * sort.
 */
#include "reports/FreeAgentReports.h"

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/RatingsTables.h"
#include "reports/ReportFile.h"
#include "records/ScoutingView.h"

namespace {

// Free agents are shown with actual ratings and rookies with talent ratings. The leaving list has
// its own batter header.
constexpr RatingsSection kFreeAgentBatters{"6  BATTERS : ", kActualBatterGroup, kActualBatterColumns};
constexpr RatingsSection kFreeAgentPitchers{"6  PITCHERS : ", kActualPitcherGroup, kActualPitcherColumns};
constexpr RatingsSection kRookieBatters{"6  BATTERS : ", kTalentBatterGroup, kTalentBatterColumns};
constexpr RatingsSection kRookiePitchers{"6  PITCHERS : ", kTalentPitcherGroup, kTalentPitcherColumns};
constexpr RatingsSection kLeavingBatters{"6  BATTERS BY RATINGS: ",
                                         "6                                   ACTUAL RATINGS  RUNNING DEF.",
                                         "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RNG"};
constexpr RatingsSection kLeavingPitchers{"6  PITCHERS BY RATINGS: ", kActualPitcherGroup, kActualPitcherColumns};

// Free agents have played a season, rookies none; during a new league's
// first draft every free agent is on both lists.
bool IsListed(const CPlayer& p, bool rookies) {
    // Empty slots and players who are not free agents are never listed.
    if (!p.IsFreeAgent || p.IsEmptySlot) return false;
    // Outside the first draft, a free agent with 0 years of service goes on the rookie list and
    // one with 1 or more goes on the free-agent list.
    if (g_League.InitialDraft) return true;
    return rookies ? p.YearsOfService == 0 : p.YearsOfService > 0;
}

// The view of a scout of average skill, drawn afresh for each report.
void ApplyAverageScoutView(const CPlayerArray& players) {
    // The coach is created fresh with both scouting skills at 5. Its age and birth year are drawn
    // with RandomInt, so they change from one report to the next.
    CCoach scout;
    scout.Age = RandomInt(50);
    scout.BirthYear = 1900 + RandomInt(20);
    scout.ScoutHittersSkill = 5;
    scout.ScoutPitchersSkill = 5;
    // The list holds the pool's own player objects, so the view is applied to them in place.
    for (int i = 0; i < players.GetSize(); ++i) ApplyScoutingView(*players[i], &scout);
}

} // namespace

bool LeavesAsFreeAgentAfterSeason(const CPlayer& p) {
    // Example: a player in the last year of a major contract, with 2 seasons played and a salary
    // of exactly 100,000, is not listed; at 100,001 he is.
    return p.HasMajorContract() && p.YearsLeft() == 1 && (p.YearsOfService >= 4 || p.Salary() > 100'000) &&
           p.ExtensionSalary() == 0 && !p.Extension.IsMinorLeagueDeal;
}

bool WriteFreeAgentsReport(bool rookies) {
    CPlayerArray players;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (g_Players[i] && IsListed(*g_Players[i], rookies)) players.Add(g_Players[i]);
    // Descending order puts the highest value first. Rookies are ranked by potential value and
    // free agents by current value.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, rookies ? ComparePlayersByPotentialValue : ComparePlayersByValue);

    // The scout's view is used only in an internet league that has the coach system on.
    const bool scouted = g_League.InternetLeague && g_League.CoachSystemOn;
    if (scouted) ApplyAverageScoutView(players);
    CReportText report;
    const std::string title = rookies ? "2  ROOKIES" : "2  FREE AGENTS";
    report.Line(title + (scouted ? " (Scouted by an average league scout)" : " :"));
    report.Line();
    report.Rule();
    const RatingsLayout layout =
        rookies ? RatingsLayout{RatingsKind::Talent, 28} : RatingsLayout{RatingsKind::Actual, 35};
    WriteRatingsSection(report, rookies ? kRookieBatters : kFreeAgentBatters, layout, players, false);
    report.Rule();
    WriteRatingsSection(report, rookies ? kRookiePitchers : kFreeAgentPitchers, layout, players, true);
    // The pointers belong to g_Players, so the list is emptied with RemoveAll, not DeleteAll.
    players.RemoveAll();
    return report.Save();
}

bool WritePossibleFreeAgentsReport() {
    CReportText report;
    report.Rule();
    report.Line();
    report.Line("2 POSSIBLE FREE AGENTS");
    report.Line();
    report.Rule();
    const RatingsLayout layout{RatingsKind::Actual, 35, 2};
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        // Builds the team's roster as scouted before the contract test reads its players.
        BuildScoutedRoster(team);
        CPlayerArray players;
        for (int i = 0; i < team.Players.GetSize(); ++i)
            if (LeavesAsFreeAgentAfterSeason(*team.Players[i])) players.Add(team.Players[i]);
        g_SortDescending = 1;
        ShellSortArray<CPlayer>(players, ComparePlayersByValue);
        report.Line();
        report.Rule();
        report.Line();
        report.Line("6  " + ToUpperText(ReadNameField(team.Name)) + " POSSIBLE FREE AGENTS: :");
        report.Line();
        // A team with no leaving player gets "NONE!" in place of the two sections.
        if (players.GetSize() > 0) {
            WriteRatingsSection(report, kLeavingBatters, layout, players, false);
            report.Line();
            WriteRatingsSection(report, kLeavingPitchers, layout, players, true);
        } else {
            report.Line("6   NONE!");
        }
        report.Line();
        players.RemoveAll();
    }
    return report.Save();
}
