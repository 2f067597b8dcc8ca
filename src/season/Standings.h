#pragma once
// The division standings kept in the team records (games behind, place and
// the leaders' magic numbers) and the league batting norms kept in the
// league record.
#include "records/ItemArray.h"

class CLeague;

// Magic number of a team that does not lead its division.
constexpr int kNoMagicNumber = 1000;

// Sorts the loaded teams of one division into standings order and sets their
// games behind; with finalise also the magic numbers and places, and saves
// every team. Leaves g_SortDescending at 0.
void ComputeDivisionStandings(CTeamList& teams, bool finalise);

// Recomputes and saves the standings of every division of every league.
void UpdateAllStandings();

// The league batting norms from every player's last-year batting line; with
// no at-bats the stored norms stay. The caller saves "league.dat".
void ComputeBattingTotals(CLeague& league);
