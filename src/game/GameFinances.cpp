// The money of one game: each team's per-game share of its salaries and of
// last season's merchandising and broadcasting figures, the gate, and in
// the postseason the playoff money. Only with the league's finances on.
#include <algorithm>
#include <climits>

#include "game/GameFinances.h"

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

} // namespace

// Adds the per-game share of each organisation slot's player under a major contract and of each
// loaded coach. The sum is kept in a long long and clamped to the int range on return.
int SalariesPerGame(const CTeam& team) {
    long long charge = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        // A slot id of 0 is an empty slot; other ids are one above the player's index in
        // g_Players.
        const CPlayer* p = id ? g_Players.GetAt(id - 1) : nullptr;
        if (p && p->HasMajorContract()) charge += PerGame(p->Salary());
    }
    for (int i = 0; i < team.Staff.GetSize(); ++i)
        if (const CCoach* coach = team.Staff.GetAt(i)) charge += PerGame(coach->Salary);
    return static_cast<int>(std::clamp<long long>(charge, INT_MIN, INT_MAX));
}

// The draw runs 1 to kMerchandisingDraws, so the share lands between 2499 above and 2500 below the
// per-game figure. For example, 810000 over 162 games is 5000, and a draw of 1 gives 7499.
int MerchandisingShare(const CTeamRecord& team, int draw) {
    return PerGame(team.MerchandisingRevenueLastYear) + 2500 - draw;
}

int BroadcastingShare(const CTeamRecord& team, int draw) {
    int e = PerGame(team.BroadcastingRevenueLastYear) + 2500 - draw;
    // Markets 0, 1 and 5 are neither big nor small, so they are never adjusted. The low and high
    // limits exclude each other within a market, so at most one of the four adjustments applies.
    // For example, e = 10000 for a big market at .350 after 41 games gives 9500.
    const bool bigMarket = team.Market > 5;
    const bool smallMarket = team.Market >= 2 && team.Market <= 4;
    const bool established = team.GamesPlayed > 40;
    const double pct = team.WinningPercentage;
    if (bigMarket && established && pct < 0.4) e = RoundToInt(e * 0.95);
    if (smallMarket && established && pct < 0.3) e = RoundToInt(e * 0.95);
    if (bigMarket && established && pct > 0.63) e = RoundToInt(e * 1.05);
    if (smallMarket && established && pct > 0.5) e = RoundToInt(e * 1.05);
    return e;
}

// Half of last year's broadcasting, with a draw of 1 to kPlayoffDraws, gives 2500 to 4999 above
// that per-game half.
int PlayoffShare(const CTeamRecord& team, int draw) {
    return PerGame(team.BroadcastingRevenueLastYear * 0.5) + 5000 - draw;
}

int GateOf(const CTeamRecord& home, int attendance) {
    return RoundToInt(static_cast<double>(home.TicketPrice) * attendance);
}

// A draw of 1 fills the park exactly; a draw larger than capacity + 1 still yields 0.
int PostseasonCrowd(int capacity, int draw) { return std::max(capacity - draw + 1, 0); }

void ProcessGameFinances(CGame& game) {
    if (!g_League.FinancesOn) return;
    CTeam* home = game.HomeTeam();
    if (!home || !game.AwayTeam()) return;
    // Regular-season games book salaries, merchandising and broadcasting for both sides, and the
    // gate goes to the home side's attendance revenue. Postseason games book only the playoff
    // share, and the gate goes to the home side's playoff revenue.
    if (!game.IsPostseason()) {
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            CTeam& team = *game.TeamOfSide(side);
            AddToCount(team.PlayerExpenses, SalariesPerGame(team));
            AddToCount(team.MerchandisingRevenue, MerchandisingShare(team, RandomInt(kMerchandisingDraws)));
            AddToCount(team.BroadcastingRevenue, BroadcastingShare(team, RandomInt(kBroadcastingDraws)));
        }
        AddToCount(home->AttendanceRevenue, GateOf(*home, game.Attendance));
        return;
    }
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam& team = *game.TeamOfSide(side);
        AddToCount(team.PlayoffRevenue, PlayoffShare(team, RandomInt(kPlayoffDraws)));
    }
    AddToCount(home->PlayoffRevenue, GateOf(*home, game.Attendance));
}
