#include "teams/Finances.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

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
        // A new league starts from a made-up last season: the season's own
        // figures count up from zero as its games are played.
        if (team.TotalAttendanceLastYear == 0) {
            team.FanLoyalty = 5;
            team.TotalAttendanceLastYear = kDefaultAttendance;
        }
        team.TicketPrice = kStartingTicketPrice;
        const int payroll = team.GetPayroll();
        const bool noPayroll = payroll == 0;
        const std::int32_t expenses = noPayroll ? kNoPayrollExpenses : payroll;
        team.AttendanceRevenueLastYear = RoundMoney(double(team.TotalAttendanceLastYear) * team.TicketPrice);

        std::int64_t broadcasting =
            std::int64_t{RoundMoney((double(expenses) - team.AttendanceRevenueLastYear) * 0.75)} +
            RandomInt(100'000) + 950'000;
        const double factor = BroadcastingMarketFactor(team.Market);
        if (factor != 1.0) broadcasting = RoundMoney(double(broadcasting) * factor);
        team.BroadcastingRevenueLastYear = ToMoney(broadcasting + 2'000'000);
        team.MerchandisingRevenueLastYear =
            ToMoney(std::int64_t{RoundMoney(team.BroadcastingRevenueLastYear * 0.25)} + RandomInt(10'000) - 5'000);

        const std::int64_t cash = std::int64_t{team.MerchandisingRevenueLastYear} + team.BroadcastingRevenueLastYear +
                                  team.AttendanceRevenueLastYear - expenses;
        team.Cash = ToMoney(std::min<std::int64_t>(cash, kStartingCashCap));
        // The market of a new season is what the revenues just set earn.
        team.Market = static_cast<std::uint8_t>(GetMarketLevelFromRevenue(team));
        // A team without payroll was figured as if it paid the default, but
        // starts with no payroll of its own; a real payroll of that size stays.
        team.PlayerExpensesLastYear = noPayroll ? 0 : expenses;
        team.Save(n);
    }
}

namespace {

constexpr std::int64_t kAffordAllowance = 1'000'000;

// Salaries the team is bound to: contracts running beyond this season, the
// final year's salary (now) or its extension (for an extension), staff
// contracts likewise with the coach system on, and in the free-agent period
// the standing offers it holds with professional free agents.
std::int64_t Commitments(const CTeam& team, bool forExtension) {
    std::int64_t total = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        const CPlayer* p = id > 0 ? g_Players.GetAt(id - 1) : nullptr;
        if (!p || !p->HasMajorContract()) continue;
        if (p->YearsLeft() > 1)
            total += p->Salary();
        else if (p->YearsLeft() == 1)
            total += forExtension ? p->ExtensionSalary() : p->Salary();
    }
    if (g_League.CoachSystemOn) {
        for (const std::int32_t coachId : team.StaffIds) {
            if (coachId <= 0) continue;
            CCoach coach;
            coach.Load(coachId);
            if (coach.ContractYears > 1 || (coach.ContractYears == 1 && forExtension)) total += coach.Salary;
        }
    }
    if (g_League.InFreeAgency) {
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            const CPlayer* p = g_Players.GetAt(i);
            if (p && p->IsFreeAgent && p->YearsOfService > 0 && !p->IsEmptySlot &&
                p->BestOffer.Team == team.TeamNumber)
                total += p->BestOffer.Salary;
        }
    }
    return total;
}

std::int64_t LastYearIncome(const CTeam& team) {
    return std::int64_t{team.MerchandisingRevenueLastYear} + team.AttendanceRevenueLastYear +
           team.BroadcastingRevenueLastYear + team.Cash;
}

// Loyalty 1..7 that a fill rate of the park earns.
int LoyaltyFromFillRate(int fillRate) {
    constexpr int kFloors[] = {90, 80, 70, 60, 45, 30};
    for (int i = 0; i < 6; ++i)
        if (fillRate > kFloors[i]) return 7 - i;
    return 1;
}

void WriteTeamAndHistory(CTeam& team, const std::string& line, bool blankAfterHistory) {
    team.AppendNews(line);
    team.AppendHistory(line);
    if (blankAfterHistory) team.AppendHistory("");
}

} // namespace

bool CTeam::CanAffordSalary(int amount, bool forExtension) const {
    return amount + Commitments(*this, forExtension) <=
           LastYearIncome(*this) + PlayoffRevenueLastYear + kAffordAllowance;
}

int CTeam::GetSpendingRoom(bool forExtension) const {
    return ToMoney(std::max<std::int64_t>(0, LastYearIncome(*this) - Commitments(*this, forExtension)));
}

bool CTeam::MarketBelowRevenueLevel() const { return GetMarketLevelFromRevenue(*this) > Market; }
bool CTeam::MarketAboveRevenueLevel() const { return GetMarketLevelFromRevenue(*this) < Market; }

void CTeam::UpdateFanLoyaltyAndMarket() {
    if (!g_League.FinancesOn) return;
    CPark park;
    park.Load(HomePark);
    // A park without seats or a season without games earns no new loyalty.
    const double homeGames = g_League.GamesPerTeam / 2.0;
    if (park.Capacity > 0 && homeGames > 0) {
        const int crowd = RoundToInt(TotalAttendanceLastYear / homeGames);
        const int fillRate = RoundToInt(crowd * 100.0 / park.Capacity);
        const int loyalty = LoyaltyFromFillRate(fillRate);
        if (loyalty != FanLoyalty && CoinFlip()) {
            const bool rose = loyalty > FanLoyalty;
            FanLoyalty = static_cast<std::uint8_t>(loyalty);
            const std::string change = rose ? "Fan loyalty increases to " : "Fan loyalty drops to ";
            const std::string ending = GetQualityWord(loyalty) + (rose ? " !!" : " ...");
            WriteTeamAndHistory(*this, "1     " + change + ending, false);
            g_League.AppendNews("1     " + ReadFixedBuffer(Abbreviation) + ": " + change + ending);
        }
    }
    if (RandomInt(3) == 1 && MarketBelowRevenueLevel() && Market < 10) {
        ++Market;
        const std::string size = GetSizeWord(Market);
        WriteTeamAndHistory(*this, "1     Team market grows to " + size + " !!", true);
        g_League.AppendNews("1     " + ReadFixedBuffer(Name) + " : Team market grows to " + size + " !!");
    }
    if (RandomInt(3) == 1 && MarketAboveRevenueLevel() && Market > 1) {
        --Market;
        const std::string size = GetSizeWord(Market);
        WriteTeamAndHistory(*this, "1     Team market falls to " + size + ".", true);
        g_League.AppendNews("1     " + ReadFixedBuffer(Name) + " : Team market falls to " + size + " !!");
    }
}
