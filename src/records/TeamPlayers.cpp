// The team operations that reach into the players it lists.
#include "platform/Files.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"

CPlayer* CTeam::FindPlayer(int playerId) const {
    for (int i = 0; i < Players.GetSize(); ++i) {
        CPlayer* player = Players.GetAt(i);
        if (player && player->PlayerId == playerId) return player;
    }
    return nullptr;
}

void CTeam::SavePlayers() const {
    if (Players.IsEmpty()) return;
    plat::RecordFile file = plat::RecordFile::OpenForUpdate(PlayersFilePath());
    if (!file) return;
    for (int i = 0; i < Players.GetSize(); ++i) {
        const CPlayer* player = Players.GetAt(i);
        // Record 0 holds the count: an id outside the records is never written.
        if (!player || player->PlayerId < 1 || player->PlayerId > kMaxPlayerRecords) continue;
        if (file.Seek(std::int64_t{player->PlayerId} * kPlayerRecordSize))
            file.Write(&player->Body(), kPlayerRecordSize);
    }
}

void CTeam::ClearPlayerGameData() {
    for (int i = 0; i < Players.GetSize(); ++i)
        if (CPlayer* player = Players.GetAt(i)) player->ClearGameData();
}
