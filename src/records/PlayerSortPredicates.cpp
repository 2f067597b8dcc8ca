/*
 * Each player sort predicate is produced by one of two macros from the table in
 * PlayerSortKeys.inc, as a key expression handed to ComparePlayerKeys, which leaves order and
 * direction to CompareSortKeys. Position, pitcher role and last name form a fixed tie-break chain,
 * each link falling back to the next on equal keys. The fielding keys pick their line through
 * FieldingLineAtSortPosition, so g_SortPosition must be set before a sort that uses them.
 */
#include "records/PlayerSortPredicates.h"

#include <type_traits>

#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Sorting.h"

namespace {
// Innings as a sort key: thirds count 0.333 each in pitching lines and 0.33
// in fielding lines, so three stored thirds stay below a whole inning.
template <typename Line>
double PitchingInnings(const Line& line) {
    return line.Innings + 0.333 * line.Thirds;
}
double DefensiveInnings(const FieldingLine& line) { return line.Innings + 0.33 * line.Thirds; }

// keyOf runs once on each player at every comparison, so a key that sums history is recomputed
// each time the sort compares that player.
template <typename KeyOf>
int ComparePlayerKeys(const CPlayer* first, const CPlayer* second, KeyOf keyOf) {
    return CompareSortKeys(keyOf(*first), keyOf(*second));
}
} // namespace

const FieldingLine& FieldingLineAtSortPosition(const CPlayer& p) {
    static const FieldingLine kNoLine{};
    // The bound is taken from the array's extent at compile time, so it follows any change to the
    // number of fielding lines.
    constexpr int kLines = static_cast<int>(std::extent_v<decltype(PlayerRecord::FieldingByPosition)>);
    // A negative or too-large sort position returns one shared static empty line instead of
    // indexing the player's array.
    if (g_SortPosition < 0 || g_SortPosition >= kLines) return kNoLine;
    return p.FieldingByPosition[g_SortPosition];
}

int ComparePlayersByLastName(const CPlayer* first, const CPlayer* second) {
    return CompareSortTexts(FixedFieldView(first->LastName), FixedFieldView(second->LastName));
}

int ComparePlayersByPitcherRole(const CPlayer* first, const CPlayer* second) {
    // Equal roles fall through to the last-name link; otherwise the role alone decides.
    if (first->PitcherRole == second->PitcherRole) return ComparePlayersByLastName(first, second);
    return CompareSortKeys(first->PitcherRole, second->PitcherRole);
}

int ComparePlayersByPosition(const CPlayer* first, const CPlayer* second) {
    // Equal positions fall through to the role and then the last name.
    if (first->Position == second->Position) return ComparePlayersByPitcherRole(first, second);
    return CompareSortKeys(first->Position, second->Position);
}

// The key is taken as variadic arguments so that a key expression containing commas passes through
// the macro whole; inside it, p names the player being keyed.
#define PLAYER_SORT_KEY(name, ...)                                                                  \
    int name(const CPlayer* first, const CPlayer* second) {                                         \
        return ComparePlayerKeys(first, second, [](const CPlayer& p) { return __VA_ARGS__; });      \
    }
// A non-pitcher first never moves ahead, whatever the second player or the direction.
#define PITCHER_SORT_KEY(name, ...)                                                                 \
    int name(const CPlayer* first, const CPlayer* second) {                                         \
        if (!first->IsPitcher) return 0;                                                            \
        return ComparePlayerKeys(first, second, [](const CPlayer& p) { return __VA_ARGS__; });      \
    }
#include "records/PlayerSortKeys.inc"
#undef PLAYER_SORT_KEY
#undef PITCHER_SORT_KEY
