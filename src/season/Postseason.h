#pragma once
// The postseason: when the regular season is over, the division winners of
// each sub-league (and a wild card where a sub-league has three divisions)
// are seeded by winning percentage and paired into best-of series written
// into the schedule as ordinary games. The game's post-game work counts the
// wins (records/PostseasonSeries.h); the end of day starts the next round
// once every series of a round is decided, and after the final stores the
// champion, names the season awards and rates the human managers.
//
// Formats: two sub-leagues of 1, 2, 3 or 4 divisions each (1, 2, 4 or 4
// teams per sub-league). A league with one sub-league has no postseason.
#include "records/ItemArray.h"

class CLeague;
class CScheduleDay;

// Builds the field and schedules round 1; with one sub-league it names the
// season awards and ends the season at once.
void SetUpPlayoffs(CLeague& league);
// True when every series of the current round is decided.
bool IsPlayoffRoundOver(const CLeague& league);
// Pairs the current round's winners for the next round, or ends the
// postseason after the final.
void AdvancePlayoffRound(CLeague& league);
// A postseason with a series still open and no game left in the year (a
// round that began too late for the days left, whose later games fell past
// the last day) cannot go on: it ends there, without a champion, with the
// season awards. False, changing nothing, while a game is left.
bool EndPostseasonWithoutGamesLeft(CLeague& league);

// The games of one series, the second team (the higher seed) at home in
// games 1, 2 and the last ones. Round 1 starts two days after the current
// day, later rounds the day after next.
void ScheduleSeries(CLeague& league, int first, int second, int bestOf);
// Puts a game into the first free slot of the day; false when all are taken.
bool AddGameToFreeSlot(CLeague& league, int away, int home, CScheduleDay& day);
// True when no team of the list has the team number.
bool IsTeamNotInList(const CTeamList& list, int team);
