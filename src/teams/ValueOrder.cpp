#include "teams/ValueOrder.h"

#include <array>
#include <cstdint>
#include <vector>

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

PlayerValueField ValueFieldVsRight() {
    return IsReplayLeague() ? &PlayerRecord::AdjustedValueVsRight : &PlayerRecord::ValueVsRight;
}

PlayerValueField ValueFieldVsLeft() {
    return IsReplayLeague() ? &PlayerRecord::AdjustedValueVsLeft : &PlayerRecord::ValueVsLeft;
}

namespace {

// The value orders each compare one whole-number field of the players. Such
// an order is a strict weak order: a list whose neighbours are all in order is
// sorted, and no pass of the sort would move a player (the trade passes sort
// one roster by value again and again; such a sort ends after one look along
// the list). And as the field does not change while a list is sorted, each
// player's key is read once and the sort compares the keys it holds.
struct OneFieldOrder {
    PlayerPredicate predicate;
    PlayerValueField key;
};
constexpr OneFieldOrder kOneFieldOrders[] = {
    {ComparePlayersByValue, &PlayerRecord::Value},
    {ComparePlayersByValueVsLeft, &PlayerRecord::ValueVsLeft},
    {ComparePlayersByValueVsRight, &PlayerRecord::ValueVsRight},
    {ComparePlayersByPotentialValue, &PlayerRecord::PotentialValue},
    {ComparePlayersByAdjustedValue, &PlayerRecord::AdjustedValue},
    {ComparePlayersByAdjustedValueVsLeft, &PlayerRecord::AdjustedValueVsLeft},
    {ComparePlayersByAdjustedValueVsRight, &PlayerRecord::AdjustedValueVsRight},
    {ComparePlayersByBattingValueVsLeft, &PlayerRecord::BattingValueVsLeft},
    {ComparePlayersByBattingValueVsRight, &PlayerRecord::BattingValueVsRight},
    {ComparePlayersByBaserunningValue, &PlayerRecord::BaserunningValue},
};

const OneFieldOrder* FindOneFieldOrder(PlayerPredicate predicate) {
    for (const OneFieldOrder& order : kOneFieldOrders)
        if (order.predicate == predicate) return &order;
    return nullptr;
}

// Sorts in the direction g_SortDescending gives. A list of fewer than two
// players is never compared, so only longer lists are looked into (a sort
// of those reads every player's key, as the predicate would).
void SortByField(CPlayerArray& list, PlayerValueField field) {
    constexpr int kKeysOnStack = 256;
    const int n = list.GetSize();
    if (n < 2) return;
    std::array<std::uint16_t, kKeysOnStack> onStack;
    std::vector<std::uint16_t> onHeap;
    std::uint16_t* keys = onStack.data();
    if (n > kKeysOnStack) {
        onHeap.resize(static_cast<std::size_t>(n));
        keys = onHeap.data();
    }
    for (int i = 0; i < n; ++i) keys[i] = list[i]->*field;
    bool inOrder = true;
    for (int i = 1; i < n && inOrder; ++i) inOrder = CompareSortKeys(keys[i], keys[i - 1]) >= 0;
    if (!inOrder) ShellSortByKeys(list, keys);
}

} // namespace

void SortInSortDirection(CPlayerArray& list, PlayerPredicate predicate) {
    if (const OneFieldOrder* order = FindOneFieldOrder(predicate))
        SortByField(list, order->key);
    else
        ShellSortArray<CPlayer>(list, predicate);
}

void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate) {
    g_SortDescending = 1;
    SortInSortDirection(list, predicate);
}
