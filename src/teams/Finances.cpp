#include "teams/Finances.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

constexpr std::int32_t kNoPayrollExpenses = 50'000'000;
constexpr std::int32_t kDefaultAttendance = 2'300'000;
constexpr std::int32_t kStartingTicketPrice = 7;
constexpr std::int32_t kStartingCashCap = 5'000'000;

// Revenue thresholds, highest level first: the level is the first whose
// floor the revenue passes.
struct MarketStep {
    std::int64_t above;
    int level;
};
constexpr MarketStep kMarketSteps[] = {
    {80'000'000, 10}, {75'000'000, 9}, {70'000'000, 8}, {65'000'000, 7}, {55'000'000, 6},
    {45'000'000, 5},  {40'000'000, 4}, {35'000'000, 3}, {30'000'000, 2},
};

// Money fields are 32-bit: sums of values read from files are taken in 64
// bits and held within range.
std::int32_t ToMoney(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t RoundMoney(double value) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return RoundToInt(std::clamp(value, lo, hi));
}

// The market factor on broadcasting revenue: bigger markets sell their
// rights for more.
double BroadcastingMarketFactor(int market) {
    if (market > 9) return 1.1;
    if (market > 6) return 1.07;
    if (market > 5) return 1.05;
    return 1.0;
}

} // namespace

int MarketLevelFromRevenue(std::int64_t revenue) {
    for (const MarketStep& step : kMarketSteps)
        if (revenue > step.above) return step.level;
    return 1;
}

int GetMarketLevelFromRevenue(const CTeam& team) {
    return MarketLevelFromRevenue(std::int64_t{team.BroadcastingRevenueLastYear} + team.AttendanceRevenueLastYear +
                                  team.MerchandisingRevenueLastYear);
}

int CTeam::GetPayroll() const {
    std::int64_t payroll = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = PlayerSlots[slot];
        const auto* player = static_cast<const CPlayer*>(g_Players.GetAt(id - 1));
        if (id > 0 && player && player->HasMajorContract()) payroll += player->Salary();
    }
    for (const std::int32_t coachId : StaffIds) {
        if (coachId <= 0) continue;
        CCoach coach;
        coach.Load(coachId);
        payroll += coach.Salary;
    }
    return ToMoney(payroll);
}

void CLeague::InitTeamFinances() {
    for (int n = 1; n <= ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.TotalAttendance == 0) {
            team.FanLoyalty = 5;
            team.TotalAttendance = kDefaultAttendance;
        }
        team.TicketPrice = kStartingTicketPrice;
        const int payroll = team.GetPayroll();
        team.PlayerExpenses = payroll != 0 ? payroll : kNoPayrollExpenses;
        team.AttendanceRevenue = RoundMoney(double(team.TotalAttendance) * team.TicketPrice);

        std::int64_t broadcasting =
            std::int64_t{RoundMoney((double(team.PlayerExpenses) - team.AttendanceRevenue) * 0.75)} +
            RandomInt(100'000) + 950'000;
        const double factor = BroadcastingMarketFactor(team.Market);
        if (factor != 1.0) broadcasting = RoundMoney(double(broadcasting) * factor);
        team.BroadcastingRevenue = ToMoney(broadcasting + 2'000'000);
        team.MerchandisingRevenue =
            ToMoney(std::int64_t{RoundMoney(team.BroadcastingRevenue * 0.25)} + RandomInt(10'000) - 5'000);

        const std::int64_t cash = std::int64_t{team.MerchandisingRevenue} + team.BroadcastingRevenue +
                                  team.AttendanceRevenue - team.PlayerExpenses;
        team.Cash = ToMoney(std::min<std::int64_t>(cash, kStartingCashCap));
        // The market of a new season is what the revenues just set earn.
        team.Market = static_cast<std::uint8_t>(MarketLevelFromRevenue(
            std::int64_t{team.BroadcastingRevenue} + team.AttendanceRevenue + team.MerchandisingRevenue));
        // A team without payroll was figured as if it paid the default, but
        // starts with no payroll of its own.
        if (team.PlayerExpenses == kNoPayrollExpenses) team.PlayerExpenses = 0;
        team.Save(n);
    }
}
