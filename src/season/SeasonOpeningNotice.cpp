/*
 * Builds the season-opening notice for human-managed teams. SeasonOpeningLines joins what
 * MissingToPlay reports and the lineups' empty spots into one comma-separated line, and
 * PagesThatFix names the team-menu pages that fill those gaps. TellManagersWhatTheirTeamsLack
 * loads each team and shows its three lines through the current season view.
 */
#include "season/SeasonOpeningNotice.h"

#include "records/League.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/SeasonView.h"
#include "teams/TeamReadiness.h"

namespace {

// The team menu's pages (under "Teams") that fill what is lacking, as the
// menu labels them: "\"Transactions\" and \"Lineups\"".
std::string PagesThatFix(bool shortOfPlayers, bool noStarter, bool lineupSpots) {
    std::vector<std::string> pages;
    if (shortOfPlayers) pages.emplace_back("\"Transactions\"");
    if (noStarter) pages.emplace_back("\"Pitching staff\"");
    if (lineupSpots) pages.emplace_back("\"Lineups\"");
    std::string named;
    for (std::size_t i = 0; i < pages.size(); ++i)
        AppendText(named, i == 0 ? "" : i + 1 == pages.size() ? " and " : ", ", pages[i]);
    return named;
}

} // namespace

std::vector<std::string> SeasonOpeningLines(CTeam& team, int rosterLimit) {
    std::string lacks;
    bool shortOfPlayers = false, noStarter = false;
    for (const std::string& item : MissingToPlay(team, rosterLimit)) {
        (item == kNoStartingPitcher ? noStarter : shortOfPlayers) = true;
        AppendText(lacks, lacks.empty() ? "" : ", ", item);
    }
    const std::string lineups = EmptyLineupSpots(team);
    if (lacks.empty() && lineups.empty()) return {};
    if (!lineups.empty()) AppendText(lacks, lacks.empty() ? "" : ", ", lineups);
    // Counts the kinds of gap to choose the wording: lineup spots alone give "page.", while a
    // short roster plus no starter gives "pages.".
    const bool onePage = (shortOfPlayers ? 1 : 0) + (noStarter ? 1 : 0) + (lineups.empty() ? 0 : 1) == 1;
    return {JoinText(ReadFixedBuffer(team.Name), " lacks for the new season:"), lacks,
            JoinText("Fix it under \"Teams\", then the team's ",
                     PagesThatFix(shortOfPlayers, noStarter, !lineups.empty()), onePage ? " page." : " pages.")};
}

void TellManagersWhatTheirTeamsLack(const CLeague& league) {
    ISeasonView& view = CurrentSeasonView();
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (!team.IsHumanControlled) continue;
        if (const std::vector<std::string> lines = SeasonOpeningLines(team, league.RosterLimit); !lines.empty())
            view.ShowNotice3(lines[0], lines[1], lines[2]);
    }
}
