/*
 * Compares teams and coaches for the shell sort, each predicate reducing to CompareSortKeys on a
 * number or CompareSortTexts on a fixed text field. The direction comes from the shared
 * g_SortDescending, which the games-behind predicate overrides for a moment to break ties. The
 * coach number predicates share one template that picks the field through a member pointer.
 */
#include "records/TeamSortPredicates.h"

#include <cstdint>

#include "records/Coach.h"
#include "records/Sorting.h"
#include "records/Team.h"

int CompareTeamsByWinningPct(const CTeam* first, const CTeam* second) {
    return CompareSortKeys(first->WinningPercentage, second->WinningPercentage);
}

int CompareTeamsByGamesBehind(const CTeam* first, const CTeam* second) {
    if (first->GamesBehind == second->GamesBehind) {
        const std::int32_t saved = g_SortDescending;
        g_SortDescending = 1;
        const int result = CompareTeamsByWinningPct(first, second);
        // Restored before returning because the sort calls this predicate for many pairs, and a 1
        // left behind would turn the remaining games-behind comparisons descending.
        g_SortDescending = saved;
        return result;
    }
    return CompareSortKeys(first->GamesBehind, second->GamesBehind);
}

int CompareTeamsByName(const CTeam* first, const CTeam* second) {
    return CompareSortTexts(FixedFieldView(first->Name), FixedFieldView(second->Name));
}

int CompareCoachesByName(const CCoach* first, const CCoach* second) {
    // Coaches sort by last name only; first names are never consulted, so two coaches with the
    // same last name compare as level.
    return CompareSortTexts(FixedFieldView(first->LastName), FixedFieldView(second->LastName));
}

namespace {
// A coach number compares as a one-character text of its low byte: the
// order of the unsigned byte, with 0 (the empty text) first.
template <std::int32_t CCoachRecord::*Field>
int CompareCoachLowBytes(const CCoach* first, const CCoach* second) {
    // The cast keeps only the low byte, so a field of -1 compares as 255 and ranks above every
    // value from 0 to 254.
    return CompareSortKeys(static_cast<std::uint8_t>(first->*Field), static_cast<std::uint8_t>(second->*Field));
}
} // namespace

int CompareCoachesByExperience(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::Experience>(a, b);
}
int CompareCoachesByHittingCoachSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::HittingCoachSkill>(a, b);
}
int CompareCoachesByPitchingCoachSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::PitchingCoachSkill>(a, b);
}
int CompareCoachesByScoutingHittingSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::ScoutHittersSkill>(a, b);
}
int CompareCoachesByScoutingPitchingSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::ScoutPitchersSkill>(a, b);
}
int CompareCoachesByDevelopmentHittingSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::DevelopHittersSkill>(a, b);
}
int CompareCoachesByDevelopmentPitchingSkill(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::DevelopPitchersSkill>(a, b);
}
// Job and age go through the same low-byte comparison as the skills, so an age above 255 wraps
// round.
int CompareCoachesByOccupation(const CCoach* a, const CCoach* b) { return CompareCoachLowBytes<&CCoachRecord::Job>(a, b); }
int CompareCoachesByAge(const CCoach* a, const CCoach* b) { return CompareCoachLowBytes<&CCoachRecord::Age>(a, b); }
int CompareCoachesByPreference(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::Motivation>(a, b);
}
int CompareCoachesByValue(const CCoach* a, const CCoach* b) {
    return CompareCoachLowBytes<&CCoachRecord::CoachValue>(a, b);
}
