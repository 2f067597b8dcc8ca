#pragma once
// Division tie-breaks: when the regular season's last game has been played
// and two teams are level at the top of a division (or for the wild card of
// a three-division sub-league), one extra game between them goes onto the
// current day, the second team in the standings at home. The end of day
// asks again after that day, until no tie is left. When the year has no day
// left for the game (or the day no free slot) the standings' order settles
// the tie, so the postseason can still begin.
class CLeague;

// True when at least one tie-break game was added to the current day.
bool ScheduleTieBreaks(CLeague& league);
// One game between the two teams on the current day, the second at home;
// false, adding nothing, when the day is past the year's last or full.
bool AddTieBreakGame(CLeague& league, int first, int second);
