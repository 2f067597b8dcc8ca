// The money of one game: each team's per-game share of its salaries and of
// last season's merchandising and broadcasting figures, the gate, and in
// the postseason the playoff money. Only with the league's finances on.
#include <algorithm>

#include "game/Game.h"
#include "game/PostGame.h"
#include "records/Coach.h"
#include "records/CountFields.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Per-game share of a season figure.
int PerGame(double seasonFigure) { return RoundToInt(seasonFigure / std::max<int>(g_League.GamesPerTeam, 1)); }

void ChargeSalaries(CTeam& team) {
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        const CPlayer* p = id ? g_Players.GetAt(id - 1) : nullptr;
        if (p && p->HasMajorContract()) AddToCount(team.PlayerExpenses, PerGame(p->Salary()));
    }
    for (int i = 0; i < team.Staff.GetSize(); ++i)
        if (const CCoach* coach = team.Staff.GetAt(i)) AddToCount(team.PlayerExpenses, PerGame(coach->Salary));
}

void BookMerchandising(CTeam& team) {
    AddToCount(team.MerchandisingRevenue, PerGame(team.MerchandisingRevenueLastYear) + 2500 - RandomInt(5000));
}

void BookBroadcasting(CTeam& team) {
    int e = PerGame(team.BroadcastingRevenueLastYear) + 2500 - RandomInt(5000);
    const bool bigMarket = team.Market > 5;
    const bool smallMarket = team.Market >= 2 && team.Market <= 4;
    const bool established = team.GamesPlayed > 40;
    const double pct = team.WinningPercentage;
    if (bigMarket && established && pct < 0.4) e = RoundToInt(e * 0.95);
    if (smallMarket && established && pct < 0.3) e = RoundToInt(e * 0.95);
    if (bigMarket && established && pct > 0.63) e = RoundToInt(e * 1.05);
    if (smallMarket && established && pct > 0.5) e = RoundToInt(e * 1.05);
    AddToCount(team.BroadcastingRevenue, e);
}

int Gate(const CGame& game, const CTeam& home) {
    return RoundToInt(static_cast<double>(home.TicketPrice) * game.Attendance);
}

} // namespace

void ProcessGameFinances(CGame& game) {
    if (!g_League.FinancesOn) return;
    CTeam* home = game.HomeTeam();
    if (!home || !game.AwayTeam()) return;
    if (!game.IsPostseason()) {
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            CTeam& team = *game.TeamOfSide(side);
            ChargeSalaries(team);
            BookMerchandising(team);
            BookBroadcasting(team);
        }
        AddToCount(home->AttendanceRevenue, Gate(game, *home));
        return;
    }
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam& team = *game.TeamOfSide(side);
        AddToCount(team.PlayoffRevenue, PerGame(team.BroadcastingRevenueLastYear * 0.5) + 5000 - RandomInt(2500));
    }
    AddToCount(home->PlayoffRevenue, Gate(game, *home));
}
