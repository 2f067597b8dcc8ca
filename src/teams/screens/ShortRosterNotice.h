#pragma once
// A manager's own step that leaves his team unable to play (a trade, a
// release, a player sent down) is told at once, with the notice the next
// simulated day would stop with and the page where he fixes it.
class CTeam;

// Shows the notice for a human-managed team that cannot play, then the one
// for its rotation's spots without a starter (a later day would stop on
// them); afterwards the team's player list is its organisation again
// (BuildRoster).
void TellIfTeamCannotPlay(CTeam& team);
// The same for the team as saved under number n.
void TellIfTeamCannotPlay(int n);
