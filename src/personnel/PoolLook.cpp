#include "personnel/PoolLook.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "records/Player.h"
#include "records/ScoutingView.h"

namespace {

struct SOpenLook {
    bool Open = false;
    const CCoach* Scout = nullptr;
    std::uint32_t Number = 0;  // counts the looks; a player notes the last one he was viewed in
};

SOpenLook& Look() {
    static SOpenLook look;
    return look;
}

// The number of the look each player id was last viewed in.
std::vector<std::uint32_t>& SeenIn() {
    static std::vector<std::uint32_t> seen(static_cast<std::size_t>(kMaxPlayerRecords) + 1, 0);
    return seen;
}

} // namespace

CPoolLook::CPoolLook(const CCoach* scout) {
    SOpenLook& look = Look();
    look.Open = true;
    look.Scout = scout;
    if (++look.Number == 0) {  // wrapped: no player may count as seen in a new look
        std::fill(SeenIn().begin(), SeenIn().end(), 0u);
        look.Number = 1;
    }
}

CPoolLook::~CPoolLook() {
    Look().Open = false;
    Look().Scout = nullptr;
}

void SeeFreeAgent(CPlayer& player) {
    const SOpenLook& look = Look();
    if (!look.Open) return;
    const int id = player.PlayerId;
    if (id < 1 || id > kMaxPlayerRecords) {
        ApplyScoutingView(player, look.Scout);
        return;
    }
    std::uint32_t& seen = SeenIn()[static_cast<std::size_t>(id)];
    if (seen == look.Number) return;
    ApplyScoutingView(player, look.Scout);
    seen = look.Number;
}
