// The crowd of a game, from the park, the home team's fans, record and prices.
#include "game/Attendance.h"

#include <algorithm>

#include "game/Game.h"
#include "game/GameFinances.h"
#include "records/League.h"
#include "records/Park.h"
#include "records/Random.h"
#include "records/Team.h"

void CGame::ComputeAttendance() {
    // The capacity comes from "Park.dat" as it stands: bounded so that the
    // crowd and the season's sums of crowds stay within their counts.
    const int capacity = std::clamp(Park ? Park->Capacity : 0, 0, kMaxParkCapacity);
    // Postseason and all-star crowds fill the park.
    if (IsPostseason() || GameKey == GAME_KEY_ALL_STAR) {
        Attendance = PostseasonCrowd(capacity, RandomInt(kPostseasonCrowdDraws));
        IsSellout = true;
        return;
    }
    const CTeam* home = HomeTeam();
    const int loyalty = home->FanLoyalty;
    // Base share of the park by fan loyalty 1..7; other values draw a crowd of 0 %.
    static constexpr int kBase[8] = {0, 20, 30, 45, 60, 70, 80, 90};
    int p = loyalty >= 1 && loyalty <= 7 ? kBase[loyalty] + RandomInt(10) : 0;
    const int games = home->GamesPlayed;
    const double pct = home->WinningPercentage;
    const bool bonus = (loyalty < 3 && games > 40 && pct > 0.52) ||
                       (loyalty >= 3 && loyalty <= 5 && games > 40 && pct > 0.55) ||
                       ((loyalty == 6 || loyalty == 7) && games > 50 && pct > 0.65);
    if (bonus) p += RandomInt(20);
    const bool malus = (loyalty <= 3 && games > 50 && pct < 0.45) ||
                       (loyalty >= 4 && loyalty <= 6 && games > 50 && pct < 0.40) ||
                       (loyalty >= 7 && loyalty <= 10 && games > 50 && pct < 0.35);
    if (malus) p -= RandomInt(10);
    if (home->HomeWins + home->HomeLosses == 0) p += 30;
    switch (home->TicketPrice) {
        case 4: p = RoundToInt(p * 1.39); break;
        case 5: p = RoundToInt(p * 1.28); break;
        case 6: p = RoundToInt(p * 1.15); break;
        case 8: p = RoundToInt(p * 0.86); break;
        case 9: p = RoundToInt(p * 0.7); break;
        case 10: p = RoundToInt(p * 0.54); break;
        default: break;
    }
    p = std::clamp(p, kLeastCrowdShare, kMostCrowdShare);
    IsSellout = p >= 98;
    Attendance = RegularSeasonCrowd(capacity, p, RandomInt(kCrowdDraws));
}

int RegularSeasonCrowd(int capacity, int share, int draw) {
    return std::max(RoundToInt(static_cast<double>(capacity) * share / 100.0) + kCrowdSeatsAdded - draw, 0);
}

// The share and the draw each move the crowd one way only: the range's ends
// are the least share with the last draw and the most share with the first.
SCrowdRange RegularSeasonCrowds(int capacity) {
    const int bounded = std::clamp(capacity, 0, kMaxParkCapacity);
    return {RegularSeasonCrowd(bounded, kLeastCrowdShare, kCrowdDraws),
            RegularSeasonCrowd(bounded, kMostCrowdShare, 1)};
}
