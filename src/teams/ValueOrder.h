#pragma once
// The orders by which the computer manager ranks players: plain values in a
// Career League, adjusted values in a Replay League, larger first.
#include <cstdint>

#include "records/ItemArray.h"
#include "records/Sorting.h"

class CPlayer;
struct PlayerRecord;

using PlayerPredicate = TSortPredicate<CPlayer>;
// The field a one-field value order compares.
using PlayerValueField = std::uint16_t PlayerRecord::*;

bool IsReplayLeague();

PlayerPredicate ValueOrder();
PlayerPredicate ValueOrderVsRight();
PlayerPredicate ValueOrderVsLeft();
// The fields ValueOrderVsRight and ValueOrderVsLeft compare.
PlayerValueField ValueFieldVsRight();
PlayerValueField ValueFieldVsLeft();

// Sorts the list in the direction g_SortDescending gives, as ShellSortArray
// with the predicate would.
void SortInSortDirection(CPlayerArray& list, PlayerPredicate predicate);

// Sets g_SortDescending to 1 (and leaves it so) and sorts the list.
void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate);
