/*
 * Loads every valid team into CTeam objects that the set owns, each with its roster built; the
 * destructor deletes them all.
 */
#include "teams/LeagueTeamSet.h"

#include <cstdint>

#include "records/League.h"
#include "records/Team.h"

CLeagueTeamSet::CLeagueTeamSet() {
    const int count = g_League.ValidTeamCount();
    for (int n = 1; n <= count; ++n) {
        auto* team = new CTeam();
        team->Load(n);
        team->TeamNumber = static_cast<std::uint8_t>(n);  // the record may not hold it
        team->BuildRoster();
        Teams.Add(team);
    }
}

CLeagueTeamSet::~CLeagueTeamSet() { Teams.DeleteAll(); }
