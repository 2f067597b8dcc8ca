// The pitching and fielding categories of the leader list table. Each is a
// LeaderCategory of history/LeaderLists.h (group kLeaderPitching or
// kLeaderFielding); the one writer of the list file writes them as it writes
// the batting lists. A selection with no category here writes an empty file.
#include "history/LeaderLists.h"

std::span<const LeaderCategory> PitchingAndFieldingLeaderCategories() { return {}; }
