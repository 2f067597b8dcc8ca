#pragma once
// Storing computed counts into the narrow fields of the records: a count
// that does not fit its field stops at the field's limits instead of wrapping
// (a u8 rate of 300 reads as 255, not 44).
#include <algorithm>
#include <concepts>
#include <limits>

template <std::integral Field, std::integral Value>
constexpr Field SaturateToField(Value value) {
    using Wide = long long;
    const Wide low = static_cast<Wide>(std::numeric_limits<Field>::min());
    const Wide high = static_cast<Wide>(std::numeric_limits<Field>::max());
    return static_cast<Field>(std::clamp(static_cast<Wide>(value), low, high));
}

// Assigns with saturation, the field's type taken from the field itself.
template <std::integral Field, std::integral Value>
constexpr void StoreCount(Field& field, Value value) {
    field = SaturateToField<Field>(value);
}

// Adds to a count that came from a file: the sum is taken wide and stops at
// the field's limits, so a damaged value can neither wrap nor overflow.
template <std::integral Field, std::integral Value>
constexpr void AddToCount(Field& field, Value value) {
    field = SaturateToField<Field>(static_cast<long long>(field) + static_cast<long long>(value));
}

template <std::integral Field>
constexpr void BumpCount(Field& field) {
    AddToCount(field, 1);
}
