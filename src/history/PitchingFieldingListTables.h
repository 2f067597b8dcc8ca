#pragma once
// The pitching and fielding lists of the leader list table, by category,
// gathered into categories by history/PitchingFieldingLeaderLists.cpp.
#include <span>
#include <string>

#include "history/LeaderLists.h"

// Season line and the pitcher's own fields (history/PitchingLeaderLists.cpp).
std::span<const LeaderList> PitchingOverallLeaderLists();
std::span<const LeaderList> PitchingOverall2LeaderLists();
std::span<const LeaderList> PitchingOverall3LeaderLists();
std::span<const LeaderList> PitcherStreakLeaderLists();

// Split and period lines (history/PitchingSplitLeaderLists.cpp).
std::span<const LeaderList> PitchingHandedLeaderLists();
std::span<const LeaderList> PitchingPeriodLeaderLists();
std::span<const LeaderSection> PitchingHandedSections();
std::span<const LeaderSection> PitchingPeriodSections();
std::span<const LeaderSection> PitchingHomeRoadSections();

// The fielding line of the chosen position (history/FieldingLeaderLists.cpp).
std::span<const LeaderList> FieldingLeaderLists();
// What follows a fielding list's title: the position's name and ") :".
std::string FieldingTitleEnd(const CLeaderLists& lists);
