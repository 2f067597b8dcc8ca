#pragma once
// Sort predicates over teams and coaches, for ShellSortArray
// (records/Sorting.h): -1 when the first goes first, else 0, in the
// direction of g_SortDescending.

class CTeam;
class CCoach;

int CompareTeamsByWinningPct(const CTeam* first, const CTeam* second);
// Teams level in games behind go by the higher winning percentage first,
// whatever the direction; g_SortDescending is put back afterwards.
int CompareTeamsByGamesBehind(const CTeam* first, const CTeam* second);
int CompareTeamsByName(const CTeam* first, const CTeam* second);

int CompareCoachesByName(const CCoach* first, const CCoach* second);
// The number predicates compare the low byte of their field as an unsigned
// value 0..255 (a field of 300 sorts as 44).
int CompareCoachesByExperience(const CCoach* first, const CCoach* second);
int CompareCoachesByHittingCoachSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByPitchingCoachSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByScoutingHittingSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByScoutingPitchingSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByDevelopmentHittingSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByDevelopmentPitchingSkill(const CCoach* first, const CCoach* second);
int CompareCoachesByOccupation(const CCoach* first, const CCoach* second);
int CompareCoachesByAge(const CCoach* first, const CCoach* second);
int CompareCoachesByPreference(const CCoach* first, const CCoach* second);
int CompareCoachesByValue(const CCoach* first, const CCoach* second);
