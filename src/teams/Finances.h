#pragma once
// The money side of a team that a new season starts from: payroll, the
// market level that revenues earn, and the season-start finances.
#include <cstdint>

class CTeam;

// Market level 1..10 that a season's total revenue earns.
int MarketLevelFromRevenue(std::int64_t revenue);
// The level last season's broadcasting, attendance and merchandising
// revenue earns.
int GetMarketLevelFromRevenue(const CTeam& team);
