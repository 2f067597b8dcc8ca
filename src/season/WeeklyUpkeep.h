#pragma once
// The weekly pass of the season, run by the end of day when a new week
// starts (regular season and postseason alike): development and the
// computer's staff changes in a career league, the computer teams' roster
// passes and signings outside the postseason, and the roll-over of every
// player's week lines.
class CLeague;

void RunWeeklyUpkeep(CLeague& league);

// The week lines of every element of g_Players (empty slots included) become
// the last-week lines; the week lines start again from zero.
void RollOverWeekLines();
