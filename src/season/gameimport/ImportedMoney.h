#pragma once
// The money an imported game books for a team, derived as a game played here
// books it (game/GameFinances.h): the salaries from the league's contracts
// and staff, the gate from the game's crowd; only the random draws are the
// file's, each taken when it lies within its range.
#include "records/Team.h"

// What the money of one team is derived from.
struct SImportMoney {
    bool Postseason = false;
    bool Home = false;
    int Salaries = 0;  // SalariesPerGame of the league's team
    int Crowd = 0;     // the regular season's crowd, from the attendance
    int Capacity = 0;  // the park's, for a postseason crowd
};

// Books the game's money into derived (the team's record after the game's
// standings are booked, as the broadcasting share reads them), with the
// file's draws where some draw in range gives the file's figure; else with
// the first draw, so the comparison with the file names the money.
void DeriveImportedMoney(CTeamRecord& derived, const CTeamRecord& exported, const SImportMoney& game);
