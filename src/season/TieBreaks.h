#pragma once
// Division tie-breaks: when the regular season's last game has been played
// and two teams are level at the top of a division (or for the wild card of
// a three-division sub-league), one extra game between them goes onto the
// current day, the second team in the standings at home. The end of day
// asks again after that day, until no tie is left.
class CLeague;

// True when at least one tie-break game was added to the current day.
bool ScheduleTieBreaks(CLeague& league);
// One game between the two teams on the current day, the second at home.
void AddTieBreakGame(CLeague& league, int first, int second);
