#include "records/Player.h"

#include <algorithm>

#include "records/GlobalPools.h"
#include "records/PlayerFiles.h"

CPlayer::CPlayer() : PlayerRecord{}, PlayerInGameBlock{} {}

bool CPlayer::Save(int n) const {
    // Within a run or a league step that holds the players the commit saves
    // every player (records/PlayerFiles.h); within a small step the record
    // write is the step's.
    if (g_MultiDaySimulation || PlayersHeldInMemory()) return true;
    return WritePlayerRecord(PlayersFilePath(), n, Body());
}

void CPlayer::ClearGameData() {
    static_cast<PlayerInGameBlock&>(*this) = PlayerInGameBlock{};
    GameBattingLine = SplitBattingLine{};
    GamePitchingLine = SplitPitchingLine{};
}

int CPlayer::BattingGameLogSize() const {
    return std::clamp(BattingGameLogCount, 0, kBattingGameLogCapacity);
}

int CPlayer::PitchingGameLogSize() const {
    return std::clamp(PitchingGameLogCount, 0, kPitchingGameLogCapacity);
}

namespace {
template <typename Slot>
int FirstFreeSlot(const Slot (&slots)[kHistorySlots]) {
    for (int s = 0; s < kHistorySlots; ++s)
        if (slots[s].Year == 0) return s;
    return -1;
}
} // namespace

int CPlayer::FirstFreeBattingHistorySlot() const { return FirstFreeSlot(BattingHistory); }
int CPlayer::FirstFreePitchingHistorySlot() const { return FirstFreeSlot(PitchingHistory); }

void CPlayer::MarkEmptySlot(int n) {
    IsEmptySlot = 1;
    if (n >= 1 && n <= kMaxPlayerRecords) PlayerId = static_cast<std::int16_t>(n);
}
