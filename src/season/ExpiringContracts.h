#pragma once
// The change of year's contract pass: it opens the free-agent period (and,
// with coaches in use, the coach hiring period), moves every contract a year
// on, puts agreed extensions into force, lets players whose contracts run
// out become free agents (young players who did not play drop to
// minor-league contracts, minimum-salary players are renewed), dismisses
// staff whose contracts run out and lets the computer teams rebuild their
// rosters without transaction lines.
class CLeague;
class CPlayer;

void ReleaseExpiringContracts(CLeague& league);

// Step 2 of the pass for one player: the contract a year on, an extension in
// force, a minor-league contract or a renewal instead of expiry.
void AdvancePlayerContract(CPlayer& player);
