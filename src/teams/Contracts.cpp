/*
 * Computes what players and coaches ask for and how they answer offers, from fixed salary tables,
 * the league's free-agency and hiring state, and sums of birth-date fields and age. A player's
 * demand starts from BaseSalary's table lookup and is then adjusted for experience, age and the
 * free-agent round. The asking contract adds a markup to that demand. Judge weighs an offer's
 * years against its salary, and EvaluateContractOffer adds personal refusals, the best-offer
 * comparison and extension rounds on top of it. Failed extension rounds live in the player record,
 * so they last only if the caller saves the player.
 */
#include "teams/Contracts.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <sstream>
#include <string>

#include "records/Coach.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"

namespace {

// One row of the base-salary table: the value a player must pass (a
// reliever passes threshold x his role factor) and the salary it earns.
struct SalaryRow {
    int above;
    std::int32_t salary;
};
// Rows run from the highest threshold down and the bound is strict: the first row whose threshold
// the value exceeds gives the salary, so a hitter valued exactly 490 gets the 470 row's 9,000,000.
constexpr SalaryRow kHitterRows[] = {
    {490, 10'000'000}, {470, 9'000'000}, {450, 8'000'000}, {435, 7'000'000}, {420, 6'000'000}, {405, 5'000'000},
    {390, 4'000'000},  {375, 3'800'000}, {365, 3'200'000}, {355, 3'000'000}, {345, 2'800'000}, {335, 2'000'000},
    {325, 2'000'000},  {315, 1'600'000}, {305, 1'300'000}, {295, 1'000'000}, {285, 800'000},   {275, 700'000},
    {265, 600'000},    {255, 400'000},   {245, 300'000},   {235, 250'000},   {225, 220'000},   {215, 180'000},
    {205, 170'000},    {195, 160'000},
};
constexpr SalaryRow kStarterRows[] = {
    {499, 10'000'000}, {480, 9'500'000}, {460, 8'500'000}, {445, 7'000'000}, {430, 6'000'000}, {415, 5'000'000},
    {400, 4'000'000},  {385, 3'800'000}, {375, 3'500'000}, {365, 3'000'000}, {355, 2'800'000}, {345, 2'500'000},
    {335, 2'000'000},  {325, 1'800'000}, {315, 1'200'000}, {305, 1'000'000}, {295, 800'000},   {285, 700'000},
    {275, 500'000},    {265, 400'000},   {255, 300'000},   {245, 250'000},   {235, 210'000},   {225, 200'000},
    {215, 180'000},    {205, 160'000},
};
constexpr SalaryRow kRelieverRows[] = {
    {520, 5'000'000}, {500, 4'700'000}, {480, 4'300'000}, {465, 4'000'000}, {450, 3'000'000}, {435, 2'500'000},
    {420, 2'000'000}, {405, 1'700'000}, {395, 1'500'000}, {385, 1'000'000}, {375, 800'000},   {365, 700'000},
    {355, 600'000},   {345, 500'000},   {335, 450'000},   {325, 420'000},   {315, 380'000},   {305, 360'000},
    {295, 320'000},   {285, 250'000},   {275, 180'000},   {265, 150'000},   {255, 120'000},   {245, 120'000},
    {235, 120'000},   {225, 120'000},
};
constexpr std::int32_t kBottomSalary = 140'000;

// Remainder of a personal sum, never negative.
int Mod(long long sum, int m) {
    // C++ % keeps the dividend's sign, so -7 % 3 is -1, which this turns into 2; every residue
    // drawn from a personal sum is therefore in 0..m-1.
    const long long r = sum % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

std::int32_t Hundreds(double amount) { return RoundToHundred(amount); }

bool IsStarterRole(const CPlayer& p) { return p.PitcherRole == 0 || p.PitcherRole == 1; }
double RelieverFactor(const CPlayer& p) { return p.PitcherRole == 2 ? 0.6 : 0.75; }

std::int32_t BaseSalary(const CPlayer& p, int value) {
    if (!p.IsPitcher) {
        for (const SalaryRow& row : kHitterRows)
            if (value > row.above) return row.salary;
        return kBottomSalary;
    }
    if (IsStarterRole(p)) {
        for (const SalaryRow& row : kStarterRows)
            if (value > row.above) return row.salary;
        return kBottomSalary;
    }
    // Both the thresholds and the salary are scaled by f: a role-2 reliever valued 300 fails 500 x
    // 0.6 = 300 (not strictly above) and passes 480 x 0.6 = 288, earning 4,300,000 x 0.6 =
    // 2,580,000.
    const double f = RelieverFactor(p);
    std::int32_t salary = kBottomSalary;
    for (const SalaryRow& row : kRelieverRows) {
        if (value > row.above * f) {
            salary = row.salary;
            break;
        }
    }
    return Hundreds(salary * f);
}

// The personal sum of birth date and age the opening stance, the asking
// markup and the wish for a winner are drawn from.
long long PersonalSum(const CPlayer& p) {
    return static_cast<long long>(p.BirthYear) + p.BirthMonth - p.BirthDay + p.Age;
}

// The judgement rules, against a demand or an asking contract.
int Judge(const CPlayer& p, const CContractDemand& offer, const CContractDemand& d, int isExtension, bool asking) {
    const int y = offer.Years;
    const long long s = offer.Salary;
    const long long ds = d.Salary;
    const bool period = g_League.InFreeAgency != 0;
    const int round = g_League.FreeAgentRound;
    // Free-agency length caps come first: in round 2 a cheap offer may not run longer than the
    // demand, from round 3 on it may last only one year, unless it pays 6,000,000 or more; outside
    // free agency a new contract is one year only.
    if (period && round == 2 && y > d.Years && s < 6'000'000) return OFFER_TOO_MANY_YEARS;
    if (period && round > 2 && y > 1 && s < 6'000'000) return OFFER_TOO_MANY_YEARS;
    if (!period && !isExtension && y > 1) return OFFER_TOO_MANY_YEARS;
    // A 40-year-old offered 3 years reaches 43 and is refused; one-year offers are never refused
    // for age.
    if (y > 1 && y + p.Age >= 43) return OFFER_WONT_LAST;
    // Asking contracts refuse long terms a year sooner than demands do, and have no 20,000,000
    // rule for terms over ten years.
    if (asking) {
        if (y > 6 && s < 2 * ds) return OFFER_TOO_MANY_YEARS;
        if (y > 8 && s < 4 * ds) return OFFER_TOO_MANY_YEARS;
    } else {
        if (y > 7 && s < 2 * ds) return OFFER_TOO_MANY_YEARS;
        if (y > 9 && s < 4 * ds) return OFFER_TOO_MANY_YEARS;
        if (y > 10 && s < 20'000'000) return OFFER_TOO_MANY_YEARS;
    }
    // More than eight times the demand fits at any length that passed the caps above, ahead of the
    // trade-off rules below.
    if (s > 8 * ds) return OFFER_FITS;
    if (y >= d.Years + 2 && p.YearsOfService <= 3 && s < 2 * ds) return OFFER_TOO_MANY_YEARS;
    if (p.Age < 25 && s < 2 * ds && y > 4) return OFFER_TOO_MANY_YEARS;
    // Each year over the demand lowers the salary needed and each year under raises it: against 3
    // years at 1,000,000, 4 years fit from 800,000, 2 years from 1,200,000 and 1 year from
    // 1,400,000.
    if (y == d.Years && s >= ds) return OFFER_FITS;
    if (y == d.Years + 1 && s >= Hundreds(ds * 0.8)) return OFFER_FITS;
    if (y >= d.Years + 2 && s >= Hundreds(ds * 0.75)) return OFFER_FITS;
    if (y == d.Years - 1 && s >= Hundreds(ds * 1.2)) return OFFER_FITS;
    if (y == d.Years - 2 && s >= Hundreds(ds * 1.4)) return OFFER_FITS;
    // An offer two or more years short that missed the salary above asks for more years; every
    // other miss asks for more money.
    if (y < d.Years - 1) return OFFER_MORE_YEARS;
    return OFFER_MORE_MONEY;
}

// OFFER_FITS never reaches this mapping; OFFER_WONT_LAST and any unlisted value become
// CONTRACT_WONT_LAST.
int ExtensionVerdict(int judgement) {
    switch (judgement) {
        case OFFER_MORE_MONEY: return CONTRACT_MORE_MONEY;
        case OFFER_MORE_YEARS: return CONTRACT_MORE_YEARS;
        case OFFER_TOO_MANY_YEARS: return CONTRACT_FEWER_YEARS;
        default: return CONTRACT_WONT_LAST;
    }
}

// Past four failed rounds talks always end; at three or four rounds they end on a coin flip.
bool TalksBreakOff(int rounds) { return rounds > 4 || (rounds > 2 && CoinFlip()); }

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Only blanks are trimmed; an all-blank string gives an empty one.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Coach verdict once the personal refusals are past: a big offer that meets
// the salary, too many years, the demand met, else more money.
int CoachMoneyRules(int salary, int years, int demandSalary, bool meets, int yearLimit) {
    // Past the big-salary test, an offer of yearLimit years or more is refused before the demand
    // is checked.
    if (salary > 1'500'000 && salary >= demandSalary) return COACH_OFFER_ACCEPT;
    if (years >= yearLimit) return COACH_OFFER_TOO_MANY_YEARS;
    return meets ? COACH_OFFER_ACCEPT : COACH_OFFER_MORE_MONEY;
}

} // namespace

// Pins the rounds counter's byte offset in PlayerRecord, so a layout change that moves it fails to
// compile.
static_assert(offsetof(PlayerRecord, FieldingByPosition) + offsetof(FieldingLine, Assists) == 1124);
std::uint16_t& NegotiationRounds(CPlayer& player) { return player.FieldingByPosition[0].Assists; }
std::uint16_t NegotiationRounds(const CPlayer& player) { return player.FieldingByPosition[0].Assists; }

CContractDemand ComputeSalaryDemand(CPlayer& p, int isExtension) {
    ComputePlayerValues(p);
    return SalaryDemandForValue(p, p.Value, isExtension);
}

CContractDemand SalaryDemandForValue(const CPlayer& p, int v, int isExtension) {
    const int e = p.YearsOfService;
    const int age = p.Age;

    // A hitter valued 400 with 6 years of service, aged 30: the 390 row gives 4,000,000, service
    // leaves it, and x 0.9 gives 3,600,000; 400 is not above 400, so the length comes from the e <
    // 8 branch: 3 years.
    std::int32_t salary = BaseSalary(p, v);
    if (e < 3)
        salary = Hundreds(salary * 0.6);
    else if (e <= 4)
        salary = Hundreds(salary * 0.8);
    else if (e > 10)
        salary = Hundreds(salary * 1.2);
    if (age > 35) salary = Hundreds(salary * 0.7);
    salary = Hundreds(salary * 0.9);

    // b adds a year when (age + birth day) mod 3 is 1, so it can change only when the age does.
    const int b = Mod(static_cast<long long>(age) + p.BirthDay, 3) == 1 ? 1 : 0;
    int years = 0;
    if (age <= 34 && v > 400 && e >= 5) years = 4 + b;
    else if (e < 4) years = 2;
    else if (e < 8) years = 3;
    else if (e < 13) years = 3 + b;
    else if (age >= 34 && age <= 36) years = 3 + b;
    else if (age >= 37 && v > 370) years = 3;
    else if (age >= 37 && v < 330) years = 1 + b;
    else years = 2 + b;

    // Stars in their prime ask for long contracts.
    if ((g_League.FreeAgentRound == 1 || isExtension) && age >= 25 && age <= 32 && salary >= 4'500'000 &&
        Mod(static_cast<long long>(age) + p.BirthMonth, 2) == 1)
        years = 6 + b;

    // Demands still under 300,000 after the floor get a length from RandomInt, replacing the
    // table's choice.
    salary = std::max(salary, kMinimumSalary);
    if (salary < 300'000) years = RandomInt(2);
    salary = std::min(salary, kMaximumDemand);

    CContractDemand d{};
    d.IsMajorContract = 1;
    // Extensions skip the free-agency cuts below, and a player under 36 never asks less than his
    // current salary.
    if (isExtension) {
        if (salary < p.Salary() && age < 36) salary = p.Salary();
        d.Years = years;
        d.Salary = salary;
        return d;
    }
    // Outside free agency a new contract is one year at 40%: a 1,000,000 demand becomes 400,000.
    if (!g_League.InFreeAgency) {
        years = 1;
        salary = Hundreds(salary * 0.4);
    } else {
        // Round 1 cuts to 40% only for players with FreeAgentYears of 1 or more; rounds 2 and 3
        // trim the salary; rounds 4 and 5 offer one year at half or 60%.
        switch (g_League.FreeAgentRound) {
            case 1:
                if (p.FreeAgentYears >= 1) salary = Hundreds(salary * 0.4);
                break;
            case 2: salary = Hundreds(salary * 0.95); break;
            case 3: salary = Hundreds(salary * 0.85); break;
            case 4:
            case 5:
                years = 1;
                salary = Hundreds(salary * (v < 350 ? 0.5 : 0.6));
                break;
            default: break;
        }
    }
    d.Years = years;
    // Floored again because the 40% and 50% cuts can drop below the minimum.
    d.Salary = std::max(salary, kMinimumSalary);
    return d;
}

CContractDemand ComputeAskingContract(CPlayer& p, int isExtension) {
    CContractDemand d = ComputeSalaryDemand(p, isExtension);
    // The bracket of the demand rounded to ten thousand picks the markup kind and the personal sum
    // picks the entry: a 400,000 demand with h mod 6 = 2 gets 70%, asking 680,000.
    const std::int32_t a = RoundToTenThousand(d.Salary);
    const long long h = PersonalSum(p);
    static constexpr int kPercent[6] = {50, 60, 70, 80, 90, 100};
    static constexpr std::int32_t kMiddle[6] = {1'000'000, 1'250'000, 1'500'000, 200'000, 500'000, 750'000};
    static constexpr std::int32_t kTop[6] = {4'000'000, 3'500'000, 3'000'000, 2'000'000, 1'000'000, 500'000};
    long long markup = 0;
    if (a < 500'000)
        markup = RoundToInt(a * kPercent[Mod(h, 6)] / 100.0);
    else if (a < 1'000'000)
        markup = Mod(h, 3) == 0 ? 500'000 : 300'000;
    else if (a < 5'000'000)
        markup = kMiddle[Mod(h, 6)];
    else
        markup = kTop[Mod(h, 6)];
    d.Salary = static_cast<std::int32_t>(a + markup);
    return d;
}

int GetPlayerOpeningStance(const CPlayer& p) {
    const long long h = PersonalSum(p);
    // Sums divisible by 3 wait for an offer; of the rest, those leaving 1 mod 4 name the demand
    // and all others the asking contract.
    if (Mod(h, 3) == 0) return 0;
    return Mod(h, 4) == 1 ? 1 : 2;
}

bool PlayerWantsWinningTeam(const CPlayer& p) {
    const long long h = PersonalSum(p);
    // DesireToWin 1 wants a winner for one residue in five, 2 for odd sums, any other value never.
    if (p.DesireToWin == 1) return Mod(h, 5) == 1;
    if (p.DesireToWin == 2) return Mod(h, 2) == 1;
    return false;
}

bool PlayerWantsToTestMarket(const CPlayer& p) {
    if (g_League.InFreeAgency) return false;
    // A different sum from PersonalSum, with age subtracted and birth day added, so these two
    // answers are drawn independently of each other.
    const long long h = static_cast<long long>(p.BirthYear) - p.Age + p.BirthDay + p.BirthMonth;
    switch (p.Loyalty) {
        case 2: return Mod(h, 15) == 1;
        case 1: return Mod(h, 6) == 1;
        // Loyalty 2 tests the market on one residue in 15, loyalty 1 on one in 6, and loyalty 0 on
        // one in 3, or on odd sums once valued 410 or more.
        case 0: return p.Value < 410 ? Mod(h, 3) == 1 : Mod(h, 2) == 1;
        default: return false;
    }
}

// The open history slot lists the abbreviation of each team he joined this
// season, separated by blanks (or commas for all-star additions).
bool PlayedForTeamThisSeason(const CPlayer& p, const CTeam& team) {
    // Both sides are compared upper-cased and the abbreviation is trimmed, so case and padding do
    // not matter; an empty abbreviation matches nothing.
    const std::string abbreviation = Upper(Trim(ReadFixedBuffer(team.Abbreviation)));
    if (abbreviation.empty()) return false;
    std::string teams;
    if (p.IsPitcher) {
        // The first free slot holds the season in progress; no free slot means there is nothing to
        // check.
        const int slot = p.FirstFreePitchingHistorySlot();
        if (slot < 0) return false;
        teams = ReadFixedBuffer(p.PitchingHistory[slot].Teams);
    } else {
        const int slot = p.FirstFreeBattingHistorySlot();
        if (slot < 0) return false;
        teams = ReadFixedBuffer(p.BattingHistory[slot].Teams);
    }
    // Commas become blanks so both separators split words, and whole words are compared: "AB" does
    // not match "ABC".
    std::replace(teams.begin(), teams.end(), ',', ' ');
    std::istringstream words(Upper(teams));
    std::string word;
    while (words >> word)
        if (word == abbreviation) return true;
    return false;
}

int JudgeOfferAgainstDemand(CPlayer& p, const CContractDemand& offer, int isExtension) {
    return Judge(p, offer, ComputeSalaryDemand(p, isExtension), isExtension, false);
}

int JudgeOfferAgainstAsking(CPlayer& p, const CContractDemand& offer, int isExtension) {
    return Judge(p, offer, ComputeAskingContract(p, isExtension), isExtension, true);
}

bool OfferBeatsBestOffer(CPlayer& p, const CContractDemand& offer) {
    // Only an offer that fits his free-agent demand can beat anything; with no best offer held
    // (salary 0) it wins outright.
    if (JudgeOfferAgainstDemand(p, offer, 0) != OFFER_FITS) return false;
    const long long by = p.BestOffer.Years;
    const long long bs = p.BestOffer.Salary;
    const long long y = offer.Years;
    const long long s = offer.Salary;
    // Extra years must pay more to win: against 2 years at 1,000,000, a 3-year offer must have 90%
    // of its salary above 1,000,000, so 1,200,000 wins and 1,100,000 (990,000) loses; 1.5 times
    // the salary wins at any length.
    return bs == 0 || (y == by && s > bs) || (y == by + 1 && Hundreds(bs) < Hundreds(s * 0.9)) ||
           (y >= by + 2 && Hundreds(bs) < Hundreds(s * 0.85)) || (y == by - 1 && Hundreds(s * 0.9) >= bs) ||
           (y == by - 2 && Hundreds(s * 0.85) >= bs) || (y == by - 3 && Hundreds(s * 0.8) >= bs) ||
           s >= RoundToInt(bs * 1.5);
}

int EvaluateContractOffer(CPlayer& p, const CTeam& team, const CContractDemand& offer, int isExtension) {
    const CContractDemand d = ComputeSalaryDemand(p, isExtension);
    const int y = offer.Years;
    const long long s = offer.Salary;
    const bool period = g_League.InFreeAgency != 0;
    // Outside free agency a multi-year new contract below 10,000,000 is refused before anything
    // else.
    if (!period && !isExtension && y > 1 && s < 10'000'000) return CONTRACT_FEWER_YEARS;
    // 20,000,000, or a multi-year offer over 1,000,000 at three times the demand, is accepted
    // before any personal rule.
    if (s >= 20'000'000 || (y > 1 && s >= 3LL * d.Salary && s > 1'000'000)) return CONTRACT_ACCEPT;

    if (!isExtension) {
        if (!period && PlayedForTeamThisSeason(p, team)) return CONTRACT_WONT_SIGN_AGAIN;
        if (!period && JudgeOfferAgainstDemand(p, offer, 0) == OFFER_FITS) return CONTRACT_ACCEPT;
        // Only in round 1: a player who wants a winner turns down a team whose last season had
        // more losses than wins.
        if (g_League.FreeAgentRound == 1 && PlayerWantsWinningTeam(p) && team.LastSeasonWins < team.LastSeasonLosses)
            return CONTRACT_WANTS_WINNER;
        // With no offer held yet, anything above 60% of the demand is taken.
        if (period && p.BestOffer.Salary == 0 && s > RoundToInt(d.Salary * 0.6)) return CONTRACT_ACCEPT;
        if (OfferBeatsBestOffer(p, offer)) return CONTRACT_ACCEPT;
        return CONTRACT_MORE_MONEY;
    }

    // A reference into the player record, so the increment below lasts only if the caller saves
    // the player.
    std::uint16_t& rounds = NegotiationRounds(p);
    // Players with loyalty 2 will talk before the team's 20th game.
    if (team.GamesPlayed < 20 && p.Loyalty != 2) return CONTRACT_TOO_EARLY;
    if (p.YearsLeft() > 1) return CONTRACT_NOT_FINAL_YEAR;
    // Checked before judging, so a player already past his limit ends talks whatever the offer is.
    if (TalksBreakOff(rounds)) return CONTRACT_TALKS_OVER;
    // An empty offer asks for more money without costing a round.
    if (s == 0 || y == 0) return CONTRACT_MORE_MONEY;
    const bool wantsWinner = PlayerWantsWinningTeam(p);
    const bool losing = team.Wins + 5 < team.Losses;
    const bool winning = team.Wins > team.Losses + 5;
    // He judges against his higher asking contract when his team trails by more than five games
    // and he wants a winner, or when he wants to test the market, unless the team leads by more
    // than five and he wants a winner.
    const bool asking = (losing && wantsWinner) || (PlayerWantsToTestMarket(p) && !(winning && wantsWinner));
    const int judgement = asking ? JudgeOfferAgainstAsking(p, offer, 1) : JudgeOfferAgainstDemand(p, offer, 1);
    if (judgement == OFFER_FITS) return CONTRACT_ACCEPT;
    // The counter stops at 0xFFFF instead of wrapping; the second check lets this failed round end
    // talks at once, as a move from 4 to 5 always does.
    if (rounds < 0xFFFF) ++rounds;
    if (TalksBreakOff(rounds)) return CONTRACT_TALKS_OVER;
    return ExtensionVerdict(judgement);
}

bool QualifiesForMinorLeagueContract(const CPlayer& p) {
    const int position = GetRosterPosition(p);
    // The standard scales like the reliever salaries: 159 for middle relief, 198.75 for a closer,
    // 265 otherwise.
    const double f = position == POS_MR ? 0.6 : (position == POS_CL ? 0.75 : 1.0);
    // Any major-league at-bat or inning this season rules the player out, whatever his value.
    if (p.SeasonPitching.Innings > 0 || p.SeasonBatting.AtBats > 0) return false;
    return p.Value < 265.0 * f;
}

int GetCoachDemandYears(const CCoach& c) {
    // The coach sum is age + birth year - birth day, so a coach asks the same length until his age
    // changes.
    const long long h = static_cast<long long>(c.Age) + c.BirthYear - c.BirthDay;
    const int x = c.Experience;
    // Under 10 years of experience asks 2 or 3 years, under 15 asks 3 or 4, under 20 asks 1 to 3,
    // and more experience asks 2.
    if (x < 10) return 2 + Mod(h, 2);
    if (x < 15) return 3 + Mod(h, 2);
    if (x < 20) return 1 + Mod(h, 3);
    return 2;
}

// Skills come from "coaches.dat"; the sum is taken wide and held to the int
// range so that a damaged record cannot overflow it.
int GetCoachDemandSalary(const CCoach& c) {
    // A pitching coach with skill 5 asks 100,000 + 200,000 = 300,000; scouts and every other job
    // get 20,000 per point of their two skills.
    long long salary = 100'000;
    switch (c.Job) {
        case COACH_JOB_HITTING: salary += 40'000LL * c.HittingCoachSkill; break;
        case COACH_JOB_PITCHING: salary += 40'000LL * c.PitchingCoachSkill; break;
        case COACH_JOB_SCOUT:
            salary += 20'000LL * (static_cast<long long>(c.ScoutHittersSkill) + c.ScoutPitchersSkill);
            break;
        default:
            salary += 20'000LL * (static_cast<long long>(c.DevelopHittersSkill) + c.DevelopPitchersSkill);
            break;
    }
    return static_cast<int>(std::clamp<long long>(salary, 0, 2'147'483'647LL));
}

int EvaluateCoachOffer(const CCoach& c, const CTeam& team, int salary, int years) {
    // The sum includes the team number, so one coach may answer different teams differently.
    const long long h = static_cast<long long>(c.BirthYear) + c.BirthMonth - team.TeamNumber - c.BirthDay;
    long long ds = 0;
    int dy = 1;
    // In the hiring period a coach without a contract takes any real offer.
    if (!(g_League.InCoachHiring && salary > 50'000 && c.Salary == 0)) {
        ds = GetCoachDemandSalary(c);
        dy = GetCoachDemandYears(c);
    }
    // A coach under contract measures offers against his current salary and years, even inside the
    // hiring period.
    if (c.Salary != 0) {
        ds = c.Salary;
        dy = c.ContractYears;
    }
    const long long s = salary;
    // Against 2 years at 500,000, 3 years meet from 400,000 and 1 year from 600,000; with ds 0
    // from the hiring-period rule, any offer of a year or more meets.
    const bool meets = (years == dy + 1 && s >= Hundreds(ds * 0.8)) || (years >= dy + 2 && s >= Hundreds(ds * 0.75)) ||
                       (years == dy - 1 && s >= Hundreds(ds * 1.2)) || (years == dy - 2 && s >= Hundreds(ds * 1.3)) ||
                       (years == dy && s >= ds);
    const int dsInt = static_cast<int>(std::min<long long>(ds, 2'147'483'647LL));
    // From the second hiring round on, personal refusals are skipped and only money and the
    // seven-year limit count.
    if (g_League.InCoachHiring && g_League.CoachHiringRound > 1) return CoachMoneyRules(salary, years, dsInt, meets, 7);

    const bool dislikes = c.CoachValue > 10 && Mod(h, 3) == 1;
    switch (c.Motivation) {
        case 1:
            if (dislikes) return COACH_OFFER_DISLIKES_TEAM;
            return CoachMoneyRules(salary, years, dsInt, meets, 7);
        // Motivation 2 looks only at money and refuses only terms of ten years or more.
        case 2: return CoachMoneyRules(salary, years, dsInt, meets, 10);
        case 3:
            // Motivation 3 wants a winner from markets under 5 on odd sums; motivation 4 refuses
            // markets of 7 and up; any other motivation always asks for more money.
            if (Mod(h, 2) == 1 && team.Market < 5) return COACH_OFFER_WANTS_WINNER;
            if (dislikes) return COACH_OFFER_DISLIKES_TEAM;
            return CoachMoneyRules(salary, years, dsInt, meets, 7);
        case 4:
            if (team.Market >= 7) return COACH_OFFER_WANTS_SMALLER;
            return CoachMoneyRules(salary, years, dsInt, meets, 7);
        default: return COACH_OFFER_MORE_MONEY;
    }
}
