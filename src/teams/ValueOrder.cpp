#include "teams/ValueOrder.h"

#include <initializer_list>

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

namespace {

// The value orders compare one whole-number field, a strict weak order: a
// list whose neighbours are all in order is sorted, and no pass of the sort
// would move a player. The trade passes sort one roster by value again and
// again; such a sort is skipped after one look along the list.
bool IsOneFieldValueOrder(PlayerPredicate predicate) {
    for (PlayerPredicate order : {ComparePlayersByValue, ComparePlayersByValueVsLeft, ComparePlayersByValueVsRight,
                                  ComparePlayersByPotentialValue, ComparePlayersByAdjustedValue,
                                  ComparePlayersByAdjustedValueVsLeft, ComparePlayersByAdjustedValueVsRight})
        if (predicate == order) return true;
    return false;
}

bool NeighboursInOrder(const CPlayerArray& list, PlayerPredicate predicate) {
    for (int i = 1; i < list.GetSize(); ++i)
        if (predicate(list.GetAt(i), list.GetAt(i - 1)) < 0) return false;
    return true;
}

} // namespace

void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate) {
    g_SortDescending = 1;
    if (IsOneFieldValueOrder(predicate) && NeighboursInOrder(list, predicate)) return;
    ShellSortArray<CPlayer>(list, predicate);
}
