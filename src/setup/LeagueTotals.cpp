/*
 * Describes the eight league batting totals the commissioner types in, in page order, and stores a
 * typed total into the league record. Some totals also bring the derived batting average or plate
 * appearances up to date.
 */
#include "setup/LeagueTotals.h"

#include <algorithm>
#include <cstdint>

// At-bats refresh both derived values, hits refresh the average only, walks and hit-by-pitch
// refresh plate appearances only, and the others refresh nothing.
const SLeagueTotalEntry kLeagueTotalEntries[8] = {
    {20, "At Bats:", "Enter League Total AB:", &CLeagueRecord::NormAtBats, true, true},
    {21, "Hits:", "Enter League Total Hits:", &CLeagueRecord::NormHits, true, false},
    {22, "Doubles:", "Enter League Total 2B:", &CLeagueRecord::NormDoubles, false, false},
    {23, "Triples:", "Enter League Total 3B:", &CLeagueRecord::NormTriples, false, false},
    {24, "Homeruns:", "Enter League Total HR:", &CLeagueRecord::NormHomeRuns, false, false},
    {25, "BB:", "Enter League Total BB:", &CLeagueRecord::NormWalks, false, true},
    {26, "HBP:", "Enter League Total HBP:", &CLeagueRecord::NormHitByPitch, false, true},
    {27, "Strikeouts:", "Enter League Total K's:", &CLeagueRecord::NormStrikeouts, false, false},
};

void StoreLeagueTotal(CLeague& league, const SLeagueTotalEntry& entry, int value) {
    league.*entry.Field = value;
    // For example, 150 hits in 500 at-bats gives 0.300. With no at-bats the old average stays.
    if (entry.UpdatesAverage && league.NormAtBats > 0)
        league.NormAverage = static_cast<double>(league.NormHits) / league.NormAtBats;
    if (entry.UpdatesPlateAppearances) {
        // Added in 64 bits and clamped, so three large totals cannot overflow; 5000 + 400 + 50
        // stores 5450.
        const long long sum = static_cast<long long>(league.NormAtBats) + league.NormWalks + league.NormHitByPitch;
        league.NormPlateAppearances = static_cast<std::int32_t>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
    }
}
