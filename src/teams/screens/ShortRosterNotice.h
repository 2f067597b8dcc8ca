#pragma once
// A manager's own step that leaves his team unable to play (a trade, a
// release, a player sent down) is told at once, with the notice the next
// simulated day would stop with and the page where he fixes it.
#include <vector>

class CTeam;

// The rotation's spots without a starter of the team as saved under number
// n, taken before a step runs (EmptyRotationSpotNumbers): its notice names
// only the spots the step emptied.
std::vector<int> RotationSpotsEmptyBefore(int n);

// Shows the notices of a human-managed team after a step (StepNotices: the
// one for a team that cannot play, then the one for its rotation's spots
// the step emptied, which a later day would stop on); afterwards the
// team's player list is its organisation again (BuildRoster).
void TellIfTeamCannotPlay(CTeam& team, const std::vector<int>& emptyBefore);
// The same for the team as saved under number n.
void TellIfTeamCannotPlay(int n, const std::vector<int>& emptyBefore);
