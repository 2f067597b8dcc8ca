#include "teams/ValueOrder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerLines.h"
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

// The entry of a table of keyed orders that sorts as the predicate does.
template <typename Order, std::size_t N>
const Order* FindOrder(const Order (&orders)[N], PlayerPredicate predicate) {
    for (const Order& order : orders)
        if (order.predicate == predicate) return &order;
    return nullptr;
}

// The player at place i of a list whose size was taken (no range check).
const CPlayer& PlayerAt(const std::vector<CObject*>& items, int i) {
    return *static_cast<const CPlayer*>(items[static_cast<std::size_t>(i)]);
}

// Room for the keys of a list of up to kKeysOnStack players without an
// allocation; longer lists take their keys to the heap.
template <typename Key>
class KeyBuffer {
public:
    explicit KeyBuffer(int n) {
        if (n > kKeysOnStack) {
            onHeap_.resize(static_cast<std::size_t>(n));
            keys_ = onHeap_.data();
        }
    }
    KeyBuffer(const KeyBuffer&) = delete;
    KeyBuffer& operator=(const KeyBuffer&) = delete;
    Key* Keys() { return keys_; }

private:
    static constexpr int kKeysOnStack = 256;
    std::array<Key, kKeysOnStack> onStack_;
    std::vector<Key> onHeap_;
    Key* keys_ = onStack_.data();
};

// Sorts in the direction g_SortDescending gives. A list of fewer than two
// players is never compared, so only longer lists are looked into (a sort
// of those reads every player's key, as the predicate would).
void SortByField(CPlayerArray& list, PlayerValueField field) {
    const int n = list.GetSize();
    if (n < 2) return;
    KeyBuffer<std::uint16_t> buffer(n);
    std::uint16_t* keys = buffer.Keys();
    const auto& items = list.Items();
    for (int i = 0; i < n; ++i) keys[i] = PlayerAt(items, i).*field;
    bool inOrder = true;
    for (int i = 1; i < n && inOrder; ++i) inOrder = CompareSortKeys(keys[i], keys[i - 1]) >= 0;
    if (!inOrder) ShellSortByKeys(list, keys);
}

// The lineup orders on the matchup line compare one number each, read as the
// caller left it. A fraction may be no number at all, which breaks the rule
// behind the early end above: these lists always take every pass.
struct SplitBattingOrder {
    PlayerPredicate predicate;
    double SplitBattingLine::*key;
};
constexpr SplitBattingOrder kSplitBattingOrders[] = {
    {ComparePlayersBySplitSluggingPct, &SplitBattingLine::SluggingPct},
    {ComparePlayersBySplitBattingAverage, &SplitBattingLine::Average},
};

void SortBySplitBattingField(CPlayerArray& list, double SplitBattingLine::*field) {
    const int n = list.GetSize();
    if (n < 2) return;
    KeyBuffer<double> buffer(n);
    double* keys = buffer.Keys();
    const auto& items = list.Items();
    for (int i = 0; i < n; ++i) keys[i] = PlayerAt(items, i).SplitBatting.*field;
    ShellSortByKeys(list, keys);
}

} // namespace

void SortInSortDirection(CPlayerArray& list, PlayerPredicate predicate) {
    if (const OneFieldOrder* order = FindOrder(kOneFieldOrders, predicate))
        SortByField(list, order->key);
    else if (const SplitBattingOrder* split = FindOrder(kSplitBattingOrders, predicate))
        SortBySplitBattingField(list, split->key);
    else
        ShellSortArray<CPlayer>(list, predicate);
}

void SortLargestFirst(CPlayerArray& list, PlayerPredicate predicate) {
    g_SortDescending = 1;
    SortInSortDirection(list, predicate);
}
