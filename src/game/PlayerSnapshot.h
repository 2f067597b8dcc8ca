#pragma once
// The saved bodies of the players a game may change, kept in memory so a
// game whose counts are dropped (an exhibition, a game of the all-star day,
// a shown game quit before its end) puts exactly those players back as
// they were, without reading "players.dat": during a run of several days
// the file is written only at the run's end and holds none of its changes.
#include <vector>

#include "records/Player.h"

class CTeam;

class CPlayerSnapshot {
public:
    // Keeps the players listed in the team (once each).
    void Add(const CTeam& team);
    // Puts every kept player back as he was and clears his game data. A
    // player no longer in g_Players is skipped.
    void Restore() const;
    bool IsEmpty() const { return Kept.empty(); }

private:
    struct SKept {
        int PlayerId;
        PlayerRecord Body;
    };
    std::vector<SKept> Kept;
};
