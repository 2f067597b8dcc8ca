#include "teams/TeamReadiness.h"

#include <algorithm>

#include "records/Player.h"
#include "records/Team.h"
#include "records/TextJoin.h"

std::vector<std::string> MissingToPlay(CTeam& team, int rosterLimit) {
    std::vector<std::string> missing;
    team.BuildActiveList();
    const int needed = std::min(rosterLimit, kPlayingRosterSize);
    const int active = team.Players.GetSize();
    if (active < needed)
        missing.push_back(JoinText(std::to_string(active), " of ", std::to_string(needed), " active players"));
    // The next starter must be an active pitcher of the rotation.
    const int spot = team.NextStarter >= 1 && team.NextStarter <= 5 ? team.NextStarter : 1;
    const CPlayer* starter = team.FindPlayer(team.Rotation[spot - 1]);
    if (!starter || !starter->IsPitcher) missing.push_back("no starting pitcher");
    return missing;
}
