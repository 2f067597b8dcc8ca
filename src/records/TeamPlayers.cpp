// The team operations that reach into the players it lists.
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/Team.h"

CPlayer* CTeam::FindPlayer(int playerId) const {
    for (int i = 0; i < Players.GetSize(); ++i) {
        CPlayer* player = Players.GetAt(i);
        if (player && player->PlayerId == playerId) return player;
    }
    return nullptr;
}

bool CTeam::SavePlayers() const {
    if (PlayersHeldInMemory()) return true;  // the league step saves every player
    bool ok = true;
    CRecordWriter file(PlayersFilePath());  // one open for the whole team, after every game
    for (int i = 0; i < Players.GetSize(); ++i) {
        const CPlayer* player = Players.GetAt(i);
        // A player is saved under his place in g_Players (element i is record
        // i + 1); an id that does not name that place (a damaged record, or a
        // player not of the league) is never used as a record number.
        if (!player || player->PlayerId < 1 || player->PlayerId > g_Players.GetSize() ||
            g_Players.GetAt(player->PlayerId - 1) != player)
            continue;
        // One failure is reported once, not for every player after it.
        ok = ok && file.Write(player->PlayerId, kMaxPlayerRecords, &player->Body(), sizeof(PlayerRecord));
    }
    return ok;
}

void CTeam::ClearPlayerGameData() {
    for (int i = 0; i < Players.GetSize(); ++i)
        if (CPlayer* player = Players.GetAt(i)) player->ClearGameData();
}
