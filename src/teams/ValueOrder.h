#pragma once
// The orders by which the computer manager ranks players: plain values in a
// Career League, adjusted values in a Replay League, larger first.
#include "records/ItemArray.h"
#include "records/Sorting.h"

class CPlayer;

using PlayerPredicate = TSortPredicate<CPlayer>;

bool IsReplayLeague();

PlayerPredicate ValueOrder();
PlayerPredicate ValueOrderVsRight();
PlayerPredicate ValueOrderVsLeft();

// Sorts the list in the direction g_SortDescending gives, as ShellSortArray
// with the predicate would.
void SortInSortDirection(CPlayerArray& list, PlayerPredicate predicate);

// Sets g_SortDescending to 1 (and leaves it so) and sorts the list.
void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate);
