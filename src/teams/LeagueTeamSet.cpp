#include "teams/LeagueTeamSet.h"

#include "records/League.h"
#include "records/Team.h"

CLeagueTeamSet::CLeagueTeamSet() {
    const int count = g_League.ValidTeamCount();
    for (int n = 1; n <= count; ++n) {
        auto* team = new CTeam();
        team->Load(n);
        team->BuildRoster();
        Teams.Add(team);
    }
}

CLeagueTeamSet::~CLeagueTeamSet() { Teams.DeleteAll(); }
