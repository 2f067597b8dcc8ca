#include "season/SeasonOpeningNotice.h"

#include "records/League.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/SeasonView.h"
#include "teams/TeamReadiness.h"

std::vector<std::string> SeasonOpeningLines(CTeam& team, int rosterLimit) {
    std::string roster;
    for (const std::string& item : MissingToPlay(team, rosterLimit)) AppendText(roster, roster.empty() ? "" : ", ", item);
    const std::string lineups = EmptyLineupSpots(team);
    if (roster.empty() && lineups.empty()) return {};
    return {JoinText(ReadFixedBuffer(team.Name), " lacks for the new season:"), roster, lineups};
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
