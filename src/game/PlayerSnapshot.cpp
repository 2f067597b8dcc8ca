/*
 * Add copies each listed player's record body once, keyed by id; Restore writes the copies back
 * over the live players and clears their game data.
 */
#include "game/PlayerSnapshot.h"

#include <algorithm>

#include "game/Game.h"
#include "records/GlobalPools.h"
#include "records/Team.h"

void CPlayerSnapshot::Add(const CTeam& team) {
    for (const CPlayer* p : PlayersIn(team.Players)) {
        if (!p || p->PlayerId < 1) continue;
        const int id = p->PlayerId;
        if (std::any_of(Kept.begin(), Kept.end(), [id](const SKept& k) { return k.PlayerId == id; })) continue;
        Kept.push_back({id, p->Body()});
    }
}

void CPlayerSnapshot::Restore() const {
    for (const SKept& k : Kept) {
        // Ids are one-based: id N sits at index N - 1, so an id beyond the pool's size is skipped.
        if (k.PlayerId > g_Players.GetSize()) continue;
        CPlayer* p = g_Players.GetAt(k.PlayerId - 1);
        if (!p) continue;
        p->Body() = k.Body;
        p->ClearGameData();
    }
}
