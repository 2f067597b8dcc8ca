#pragma once
// The league state held in the globals of the records layer (the league
// record, the player and coach pools, the record book, the special events,
// the sort switches, the multi-day run flag), and the one call that returns
// all of it to its state at program start. The program and league folders
// are paths, not state: they are left as they are.
void ResetLeagueState();
