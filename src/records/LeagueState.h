#pragma once
// The league state held in the globals of the records layer (the league
// record, the player and coach pools, the record book, the special events,
// the sort switches, the multi-day run flag, whether the league is open),
// and the one call that returns all of it to its state at program start.
// The program and league folders are paths, not state: they are left as
// they are.
void ResetLeagueState();

// Whether the league in memory belongs to a folder it may be saved into. At
// start-up a missing or damaged league leaves the program running without
// one: nothing is then written into that folder. Every road that loads a
// league, or makes one, opens it.
bool LeagueIsOpen();
void SetLeagueOpen(bool open);
