#include "teams/ValueOrder.h"

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"

bool IsReplayLeague() { return g_League.ReplayMode != 0; }

PlayerPredicate ValueOrder() { return IsReplayLeague() ? ComparePlayersByAdjustedValue : ComparePlayersByValue; }

PlayerPredicate ValueOrderVsRight() {
    return IsReplayLeague() ? ComparePlayersByAdjustedValueVsRight : ComparePlayersByValueVsRight;
}

PlayerPredicate ValueOrderVsLeft() {
    return IsReplayLeague() ? ComparePlayersByAdjustedValueVsLeft : ComparePlayersByValueVsLeft;
}

void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate) {
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(list, predicate);
}
