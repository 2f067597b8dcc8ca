#pragma once
// Room on a team's levels: what a move up to the active roster needs, asked
// by the "Transactions" page before it moves a player and by the notices
// that send a manager there.
class CTeam;

// The most players the active roster holds: the league's roster limit
// (raised from September 1), within the slots of its block.
int ActiveRosterCapacity();
// The players the active roster takes before a move up to it is refused
// ("Selected Roster is full !"): 0 when it is full.
int ActiveRosterRoom(const CTeam& team);
