#pragma once
// The league batting totals the commissioner types in: one entry per total,
// in the order of the page, with its caption, prompt and the derived values
// it brings up to date.
#include <cstdint>

#include "records/League.h"

struct SLeagueTotalEntry {
    int Command;
    const char* Caption;
    const char* Prompt;
    std::int32_t CLeagueRecord::*Field;
    bool UpdatesAverage;            // average = hits / at-bats
    bool UpdatesPlateAppearances;   // at-bats + walks + hit-by-pitch
};

extern const SLeagueTotalEntry kLeagueTotalEntries[8];

// Stores the typed value and updates the derived values of the entry.
void StoreLeagueTotal(CLeague& league, const SLeagueTotalEntry& entry, int value);
