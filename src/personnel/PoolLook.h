#pragma once
// A computer team's look at the free-agent pool during its offers. Each team
// sees the pool through its own scouting director, but in one act it reads
// only the free agents of the slots it shops for. While a look is open, a
// free agent is given the team's view the first time the act reads him
// (SeeFreeAgent); one the act never reads keeps the view he had, which
// nothing reads before the next look or the next full scouting of the pool
// overwrites it. A view follows only from the player and the scout, so the
// players read see exactly what scouting the whole pool first would show.
//
// With no look open, SeeFreeAgent leaves the player alone (the caller
// scouted the pool itself).

class CCoach;
class CPlayer;

class CPoolLook {
public:
    explicit CPoolLook(const CCoach* scout);
    ~CPoolLook();
    CPoolLook(const CPoolLook&) = delete;
    CPoolLook& operator=(const CPoolLook&) = delete;
};

// Gives the free agent the open look's view unless he has it already.
void SeeFreeAgent(CPlayer& player);
