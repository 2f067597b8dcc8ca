#include "season/gameimport/ImportedMoney.h"

#include <cstdint>

#include "game/GameFinances.h"
#include "records/CountFields.h"
#include "records/League.h"

namespace {

// The field after adding share(draw) for the draw in 1..draws that gives
// the file's figure, else for draw 1. Every draw is tried: the shares round,
// so no inverse is exact, and a few thousand sums per game cost nothing.
template <typename Share>
void BookDrawn(std::int32_t& field, std::int32_t exported, int draws, Share share) {
    const std::int32_t before = field;
    for (int draw = draws; draw >= 1; --draw) {
        field = before;
        AddToCount(field, share(draw));
        if (field == exported) return;
    }
}

} // namespace

void DeriveImportedMoney(CTeamRecord& derived, const CTeamRecord& exported, const SImportMoney& game) {
    if (!g_League.FinancesOn) return;
    if (!game.Postseason) {
        AddToCount(derived.PlayerExpenses, game.Salaries);
        const CTeamRecord& booked = derived;
        BookDrawn(derived.MerchandisingRevenue, exported.MerchandisingRevenue, kMerchandisingDraws,
                  [&](int draw) { return MerchandisingShare(booked, draw); });
        BookDrawn(derived.BroadcastingRevenue, exported.BroadcastingRevenue, kBroadcastingDraws,
                  [&](int draw) { return BroadcastingShare(booked, draw); });
        if (game.Home) AddToCount(derived.AttendanceRevenue, GateOf(derived, game.Crowd));
        return;
    }
    // The home side's playoff money takes the gate of a full park too: both
    // draws are the file's.
    const std::int32_t before = derived.PlayoffRevenue;
    for (int crowdDraw = 1; crowdDraw <= (game.Home ? kPostseasonCrowdDraws : 1); ++crowdDraw) {
        derived.PlayoffRevenue = before;
        const int gate = game.Home ? GateOf(derived, PostseasonCrowd(game.Capacity, crowdDraw)) : 0;
        BookDrawn(derived.PlayoffRevenue, exported.PlayoffRevenue, kPlayoffDraws, [&](int draw) {
            // Both additions saturate on their own, as the engine's do.
            std::int32_t sum = before;
            AddToCount(sum, PlayoffShare(derived, draw));
            AddToCount(sum, gate);
            return static_cast<long long>(sum) - before;
        });
        if (derived.PlayoffRevenue == exported.PlayoffRevenue) return;
    }
}
