// The pitching and fielding categories of the leader list table. Each is a
// LeaderCategory of history/LeaderLists.h (group kLeaderPitching or
// kLeaderFielding); the one writer of the list file writes them as it writes
// the batting lists. A selection with no category here writes an empty file.
#include "history/LeaderLists.h"
#include "history/PitchingFieldingListTables.h"

std::span<const LeaderCategory> PitchingAndFieldingLeaderCategories() {
    // Built on first use: the lists live in other files.
    static const LeaderCategory kCategories[] = {
        {kLeaderPitching, 0, PitchingOverallLeaderLists(), {}},
        {kLeaderPitching, 1, PitchingOverall2LeaderLists(), {}},
        {kLeaderPitching, 2, PitchingOverall3LeaderLists(), {}},
        {kLeaderPitching, 3, PitchingHandedLeaderLists(), PitchingHandedSections()},
        {kLeaderPitching, 4, PitchingPeriodLeaderLists(), PitchingPeriodSections(), LeaderPeriodSectionCount},
        {kLeaderPitching, 5, PitchingPeriodLeaderLists(), PitchingHomeRoadSections()},
        {kLeaderPitching, 6, PitcherStreakLeaderLists(), {}},
        {kLeaderFielding, 0, FieldingLeaderLists(), {}, nullptr, false, FieldingTitleEnd},
    };
    return kCategories;
}
