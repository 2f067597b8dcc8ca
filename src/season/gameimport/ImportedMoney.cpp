#include "season/gameimport/ImportedMoney.h"

#include <cstdint>

#include "game/GameFinances.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Park.h"

namespace {

std::int32_t Plus(std::int32_t field, int share) {
    AddToCount(field, share);
    return field;
}

// The draw in 1..draws for which gives(draw) holds, through draw; false
// when none does. Every draw is tried: the shares round, so no inverse is
// exact, and a few thousand sums per game cost nothing.
template <typename Gives>
bool FindDraw(int& draw, int draws, Gives gives) {
    for (int d = draws; d >= 1; --d)
        if (gives(d)) {
            draw = d;
            return true;
        }
    return false;
}

// Whether a playoff share and the gate of a crowd of least to most fans give
// the file's playoff money. A ticket price is whole dollars, so the crowd is
// the gate over the price; with no price every crowd's gate is none.
bool PlayoffGateOfCrowds(const CTeamRecord& booked, const CTeamRecord& exported, int least, int most) {
    const int price = booked.TicketPrice;
    for (int d = 1; d <= kPlayoffDraws; ++d) {
        const std::int32_t share = Plus(booked.PlayoffRevenue, PlayoffShare(booked, d));
        const long long gate = static_cast<long long>(exported.PlayoffRevenue) - share;
        const long long crowd = price == 0 ? least : gate / price;
        if (crowd >= least && crowd <= most &&
            Plus(share, GateOf(booked, static_cast<int>(crowd))) == exported.PlayoffRevenue)
            return true;
    }
    return false;
}

} // namespace

bool PlayoffGateOfAnotherPark(const CTeamRecord& booked, const CTeamRecord& exported, int capacity) {
    return !PlayoffGateOfCrowds(booked, exported, PostseasonCrowd(capacity, kPostseasonCrowdDraws),
                                PostseasonCrowd(capacity, 1)) &&
           PlayoffGateOfCrowds(booked, exported, 0, kMaxParkCapacity);
}

SMoneyDraws ImportedMoneyDraws(const CTeamRecord& booked, const CTeamRecord& exported, const SImportMoney& game) {
    SMoneyDraws draws;
    if (!game.Postseason) {
        FindDraw(draws.Merchandising, kMerchandisingDraws, [&](int d) {
            return Plus(booked.MerchandisingRevenue, MerchandisingShare(booked, d)) == exported.MerchandisingRevenue;
        });
        FindDraw(draws.Broadcasting, kBroadcastingDraws, [&](int d) {
            return Plus(booked.BroadcastingRevenue, BroadcastingShare(booked, d)) == exported.BroadcastingRevenue;
        });
        return draws;
    }
    // The home side's playoff money takes the gate of a full park too: both
    // draws are the file's. Both additions saturate on their own, as the
    // engine's do.
    for (int crowdDraw = 1; crowdDraw <= (game.Home ? kPostseasonCrowdDraws : 1); ++crowdDraw) {
        const int gate = game.Home ? GateOf(booked, PostseasonCrowd(game.Capacity, crowdDraw)) : 0;
        if (FindDraw(draws.Playoff, kPlayoffDraws, [&](int d) {
                return Plus(Plus(booked.PlayoffRevenue, PlayoffShare(booked, d)), gate) == exported.PlayoffRevenue;
            })) {
            draws.PostseasonCrowd = crowdDraw;
            return draws;
        }
    }
    return draws;
}

void BookImportedMoney(CTeamRecord& derived, const SImportMoney& game, const SMoneyDraws& draws) {
    if (!g_League.FinancesOn) return;
    if (!game.Postseason) {
        AddToCount(derived.PlayerExpenses, game.Salaries);
        AddToCount(derived.MerchandisingRevenue, MerchandisingShare(derived, draws.Merchandising));
        AddToCount(derived.BroadcastingRevenue, BroadcastingShare(derived, draws.Broadcasting));
        if (game.Home) AddToCount(derived.AttendanceRevenue, GateOf(derived, game.Crowd));
        return;
    }
    AddToCount(derived.PlayoffRevenue, PlayoffShare(derived, draws.Playoff));
    if (game.Home)
        AddToCount(derived.PlayoffRevenue, GateOf(derived, PostseasonCrowd(game.Capacity, draws.PostseasonCrowd)));
}

void DeriveImportedMoney(CTeamRecord& derived, const CTeamRecord& exported, const SImportMoney& game) {
    BookImportedMoney(derived, game, ImportedMoneyDraws(derived, exported, game));
}
