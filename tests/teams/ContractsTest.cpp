// The contract model: demands, verdicts, minor-league contracts, coach offers.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "game/ScriptedDraws.h"
#include "records/Coach.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "support/CaseNames.h"
#include "teams/Contracts.h"

namespace {

// Checks the contract model against fixed numbers: yearly salary demands derived from a player's
// value, the verdict a player or coach gives on an offer, minor-league contract eligibility and
// matching a team in a player's history. Any call that may draw random numbers is preceded by
// plat::ScriptRandomDraws and followed by plat::ClearScriptedDraws, so demand years and coin flips
// are fixed. The test comments describe kTails as the draw that makes a coin come up tails and
// RandomInt(2) return 2. Tests that change g_League or team_ use TeamFixture. DemandTable and
// CoachDemandTest build bare records and set no league fields.
constexpr int kTails = 32767;

// One demand row. Age defaults to 30, so only the age rows pass it, and the expected salary is
// compared exactly.
struct DemandCase {
    const char* name;
    bool pitcher;
    int role;
    int value;
    int proYears;
    int salary;  // expected yearly salary of the extension demand
    int age = 30;
};

class DemandTable : public ::testing::TestWithParam<DemandCase> {};

// Extension demands of 30-year-olds with 7 professional years: the table's
// salary times 0.9 (no period factor); 0.6 of it below three years of
// service, 0.8 with three or four, 1.2 above ten, and 0.7 of it above 35.
TEST_P(DemandTable, BaseSalaryByValueAndRole) {
    const DemandCase c = GetParam();
    CPlayer p;
    p.IsPitcher = c.pitcher ? 1 : 0;
    p.PitcherRole = static_cast<std::uint8_t>(c.role);
    p.Age = static_cast<std::int16_t>(c.age);
    p.BirthDay = 2;
    p.BirthMonth = 2;
    p.YearsOfService = static_cast<std::int16_t>(c.proYears);
    // The third argument 1 asks for an extension demand. The result must be a major-league
    // contract, not a minor-league deal, with Team left at 0.
    const CContractDemand d = SalaryDemandForValue(p, c.value, 1);
    EXPECT_EQ(d.Salary, c.salary) << c.name;
    EXPECT_EQ(d.IsMajorContract, 1);
    EXPECT_EQ(d.IsMinorLeagueDeal, 0);
    EXPECT_EQ(d.Team, 0);
}

// The service and age rows scale the 9,000,000 of "starter 500" as the comment above states: two
// years gives 0.6 × 9,000,000 = 5,400,000, three or four gives 0.8 × 9,000,000 = 7,200,000, and
// age 36 gives 0.7 × 9,000,000 = 6,300,000. Age 35 and five or ten years keep the base. The pairs
// 499/500, 490/491 and 340/346 mark band edges. The reliever rows' names give the table value and
// the share each role passes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemandTable,
    ::testing::Values(DemandCase{"hitter 330", false, 0, 330, 7, 1'800'000},
                      DemandCase{"hitter 340 shares the base", false, 0, 340, 7, 1'800'000},
                      DemandCase{"hitter 346", false, 0, 346, 7, 2'520'000},
                      DemandCase{"starter 500", true, 1, 500, 7, 9'000'000},
                      DemandCase{"starter 499", true, 1, 499, 7, 8'550'000},
                      DemandCase{"hitter 491", false, 0, 491, 7, 9'000'000},
                      DemandCase{"hitter 490", false, 0, 490, 7, 8'100'000},
                      DemandCase{"starter 500, veteran", true, 1, 500, 12, 10'000'000},
                      DemandCase{"starter 500, ten years", true, 1, 500, 10, 9'000'000},
                      DemandCase{"starter 500, five years", true, 1, 500, 5, 9'000'000},
                      DemandCase{"starter 500, four years", true, 1, 500, 4, 7'200'000},
                      DemandCase{"starter 500, three years", true, 1, 500, 3, 7'200'000},
                      DemandCase{"starter 500, two years", true, 1, 500, 2, 5'400'000},
                      DemandCase{"starter 500, aged 35", true, 1, 500, 7, 9'000'000, 35},
                      DemandCase{"starter 500, aged 36", true, 1, 500, 7, 6'300'000, 36},
                      DemandCase{"closer 400 passes 520 x 0.75", true, 3, 400, 7, 3'375'000},
                      DemandCase{"middle reliever 280 passes 465 x 0.6", true, 2, 280, 7, 2'160'000},
                      DemandCase{"rookie hitter 200", false, 0, 200, 1, 100'000}),
    [](const auto& info) { return CaseName(info.param.name); });

// Adds a helper that builds a player whose answers depend on whether he wants a winning team.
class ContractModelTest : public TeamFixture {
protected:
    // A shortstop of 30 with seven years of service who wants a winning
    // team: his personal sum 1970 + 2 - 1 + 30 = 2001 is odd.
    CPlayer& PlayerWhoWantsAWinner() {
        CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
        p.YearsOfService = 7;
        p.Age = 30;
        p.BirthYear = 1970;
        p.BirthMonth = 2;
        p.BirthDay = 1;
        p.DesireToWin = 2;
        return p;
    }
};

// Sweeps extension flag, free-agent period, rounds 1 to 5, all four roles, three ages, three
// service lengths and values 0 to 600 in steps of 7. One CPlayer is reused and every swept field
// is overwritten before each call. ASSERT ends the test at the first combination that breaks a
// limit, and the loop values are not printed with it.
TEST_F(ContractModelTest, EveryDemandLiesWithinTheLimits) {
    CPlayer p;
    for (const int ext : {0, 1})
        for (const int period : {0, 1})
            for (const int round : {1, 2, 3, 4, 5})
                for (const int role : {0, 1, 2, 3})
                    for (const int age : {21, 30, 37})
                        for (const int pro : {0, 4, 12})
                            for (int value = 0; value <= 600; value += 7) {
                                g_League.InFreeAgency = static_cast<std::uint8_t>(period);
                                g_League.FreeAgentRound = round;
                                p.IsPitcher = role > 0;
                                p.PitcherRole = static_cast<std::uint8_t>(role);
                                p.Age = static_cast<std::int16_t>(age);
                                p.YearsOfService = static_cast<std::int16_t>(pro);
                                const CContractDemand d = SalaryDemandForValue(p, value, ext);
                                ASSERT_GE(d.Salary, kMinimumSalary);
                                ASSERT_LE(d.Salary, kMaximumDemand);
                                ASSERT_GE(d.Years, 1);
                            }
}

// At 30 the current 12,000,000 salary acts as a floor on a value-300 extension demand. At 36 the
// floor no longer applies and the demand falls below it.
TEST_F(ContractModelTest, ExtensionIsRaisedToTheCurrentSalaryBelowThirtySix) {
    CPlayer p;
    p.Age = 30;
    p.YearsOfService = 7;
    p.Salary() = 12'000'000;
    EXPECT_EQ(SalaryDemandForValue(p, 300, 1).Salary, 12'000'000);
    p.Age = 36;
    EXPECT_LT(SalaryDemandForValue(p, 300, 1).Salary, 12'000'000);
}

// A 491 hitter demands 9,000,000 as an extension in DemandTable. Here the demand is not an
// extension and the league is outside the free-agent period, so he asks for one year at 3,600,000,
// which is 40 per cent of that.
TEST_F(ContractModelTest, OutsideTheFreeAgentPeriodOneYearAtFortyPerCent) {
    CPlayer p;
    p.Age = 30;
    p.YearsOfService = 7;
    const CContractDemand d = SalaryDemandForValue(p, 491, 0);
    EXPECT_EQ(d.Years, 1);
    EXPECT_EQ(d.Salary, 3'600'000);
}

// The asking contract keeps the demand's years. Its salary must exceed even the demand rounded to
// ten thousand, so the markup is strictly positive.
TEST_F(ContractModelTest, AskingContractAddsTheMarkupOfItsBand) {
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.Age = 30;
    p.YearsOfService = 7;
    const CContractDemand d = ComputeSalaryDemand(p, 1);
    const CContractDemand a = ComputeAskingContract(p, 1);
    EXPECT_EQ(a.Years, d.Years);
    EXPECT_GT(a.Salary, RoundToTenThousand(d.Salary));
}

// One offer scenario for EvaluateContractOffer. The -1 values are replaced by the demand's own
// years or salary, so a row can offer exactly what was demanded.
struct VerdictCase {
    const char* name;
    int extension;
    int period;         // free-agent period
    int gamesPlayed;
    int yearsLeft;
    int rounds;         // failed extension rounds so far
    int years;          // -1: the demand's years
    long long salary;   // -1: the demand's salary
    int verdict;
};

class VerdictTable : public TeamFixture, public ::testing::WithParamInterface<VerdictCase> {};

// Order matters: the demand is computed with one scripted draw, and the draws are cleared. The
// offer is then built, and four fresh tails are scripted for the verdict, so both calls see the
// same RandomInt(2) = 2.
TEST_P(VerdictTable, FirstRuleThatHolds) {
    const VerdictCase c = GetParam();
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.YearsOfService = 7;
    p.Loyalty = 1;
    p.YearsLeft() = c.yearsLeft;
    NegotiationRounds(p) = static_cast<std::uint16_t>(c.rounds);
    g_League.InFreeAgency = static_cast<std::uint8_t>(c.period);
    team_.GamesPlayed = static_cast<std::uint8_t>(c.gamesPlayed);
    // A cheap demand draws its years: RandomInt(2) = 2 here and in the verdict.
    plat::ScriptRandomDraws({kTails});
    const CContractDemand d = ComputeSalaryDemand(p, c.extension);
    plat::ClearScriptedDraws();
    CContractDemand offer{};
    offer.Years = c.years < 0 ? d.Years : c.years;
    offer.Salary = static_cast<std::int32_t>(c.salary < 0 ? d.Salary : c.salary);
    plat::ScriptRandomDraws({kTails, kTails, kTails, kTails});  // coins tails; RandomInt(2) = 2
    EXPECT_EQ(EvaluateContractOffer(p, team_, offer, c.extension), c.verdict) << c.name;
}

// Each row is named after the rule that decides it. Game 19 is too early and game 20 passes. Four
// earlier refusals end talks, while two still bring a request for more money. A 20,000,000 offer
// is accepted despite game 5, two years left and nine refusals. Outside the period, two years need
// 10,000,000, and 9,999,999 draws a request for fewer years. With a demand of 3 years at
// 1,170,000, a fourth year needs 0.8 × 1,170,000 = 936,000. A player aged 27 (28 after the
// birthday in the upkeep tests) reaches 43 with 16 years.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictTable,
    ::testing::Values(
        VerdictCase{"two years outside the period", 0, 0, 30, 1, 0, 2, 5'000'000, CONTRACT_FEWER_YEARS},
        VerdictCase{"twenty million", 1, 0, 5, 2, 9, 3, 20'000'000, CONTRACT_ACCEPT},
        VerdictCase{"too early", 1, 0, 19, 1, 0, 1, 100'000, CONTRACT_TOO_EARLY},
        VerdictCase{"two years left", 1, 0, 30, 2, 0, 1, 100'000, CONTRACT_NOT_FINAL_YEAR},
        VerdictCase{"fifth refused offer", 1, 0, 30, 1, 4, 1, 1, CONTRACT_TALKS_OVER},
        VerdictCase{"five refused before", 1, 0, 30, 1, 5, 1, 1, CONTRACT_TALKS_OVER},
        VerdictCase{"first refused offer", 1, 0, 30, 1, 0, -1, 1, CONTRACT_MORE_MONEY},
        VerdictCase{"one year at the demand outside the period", 0, 0, 30, 0, 0, 1, -1, CONTRACT_ACCEPT},
        VerdictCase{"two years for ten million outside the period", 0, 0, 30, 1, 0, 2, 10'000'000, CONTRACT_ACCEPT},
        VerdictCase{"two years just under ten million", 0, 0, 30, 1, 0, 2, 9'999'999, CONTRACT_FEWER_YEARS},
        VerdictCase{"the twentieth game", 1, 0, 20, 1, 0, -1, -1, CONTRACT_ACCEPT},
        VerdictCase{"third refused offer", 1, 0, 30, 1, 2, -1, 1, CONTRACT_MORE_MONEY},  // the coin is tails
        VerdictCase{"twelve years at the demand", 1, 0, 30, 1, 0, 12, -1, CONTRACT_FEWER_YEARS},
        VerdictCase{"one year of the three demanded", 1, 0, 30, 1, 0, 1, -1, CONTRACT_MORE_YEARS},
        // The demand is 3 years at 1,170,000: a fourth year fits at 80 per cent.
        VerdictCase{"four years at 80 per cent", 1, 0, 30, 1, 0, 4, 936'000, CONTRACT_ACCEPT},
        VerdictCase{"four years just under 80 per cent", 1, 0, 30, 1, 0, 4, 935'900, CONTRACT_MORE_MONEY},
        VerdictCase{"to the age of 43", 1, 0, 30, 1, 0, 16, -1, CONTRACT_WONT_LAST},
        VerdictCase{"to the age of 42", 1, 0, 30, 1, 0, 15, -1, CONTRACT_FEWER_YEARS}),
    [](const auto& info) { return CaseName(info.param.name); });

// A contract of more than one year may not reach the player's 43rd year.
TEST_F(ContractModelTest, AContractOfSeveralYearsMayNotReachFortyThree) {
    // JudgeOfferAgainstDemand is called directly. 40 + 2 = 42 fits, while 40 + 3 = 43 will not
    // last. A one-year deal at 42 still fits, so the age limit binds only contracts longer than
    // one year.
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.YearsOfService = 7;
    struct SCase {
        int Age, Years, Judgement;
    };
    for (const SCase& c : {SCase{40, 2, OFFER_FITS}, SCase{40, 3, OFFER_WONT_LAST}, SCase{42, 1, OFFER_FITS}}) {
        p.Age = static_cast<std::int16_t>(c.Age);
        // Built positionally: the fourth member is the years and the fifth the salary, matching
        // the offer built in the free-agent test below.
        const CContractDemand offer{0, 1, {}, static_cast<std::int16_t>(c.Years), 20'000'000, 0};
        plat::ScriptRandomDraws({kTails, kTails, kTails, kTails});
        EXPECT_EQ(JudgeOfferAgainstDemand(p, offer, 1), c.Judgement) << c.Age << " + " << c.Years;
        plat::ClearScriptedDraws();
    }
}

// A player who wants a winner and plays for a team more than five games
// under .500 judges an extension against his asking price; at five under the
// demand still does.
TEST_F(ContractModelTest, ALosingTeamPaysTheAskingPriceToAPlayerWhoWantsAWinner) {
    // The offer is exactly his computed demand, so the verdict shows which price he judges it
    // against. 10-15 is five under .500, so the demand still applies and he accepts. 10-16 is six
    // under, so he measures it against the higher asking price and wants more money.
    CPlayer& p = PlayerWhoWantsAWinner();
    p.Loyalty = 2;  // does not test the market: 1970 - 30 + 1 + 2 = 1943 is not 1 modulo 15
    p.YearsLeft() = 1;
    team_.GamesPlayed = 40;
    plat::ScriptRandomDraws({kTails});
    const CContractDemand offer = ComputeSalaryDemand(p, 1);
    plat::ClearScriptedDraws();
    struct SCase {
        int Wins, Losses, Verdict;
    };
    for (const SCase& c : {SCase{10, 15, CONTRACT_ACCEPT}, SCase{10, 16, CONTRACT_MORE_MONEY}}) {
        team_.Wins = static_cast<decltype(team_.Wins)>(c.Wins);
        team_.Losses = static_cast<decltype(team_.Losses)>(c.Losses);
        // A refusal raises the round count (see RefusedExtensionsAreCounted), so each case
        // restarts from zero.
        NegotiationRounds(p) = 0;
        plat::ScriptRandomDraws({kTails, kTails, kTails, kTails});
        EXPECT_EQ(EvaluateContractOffer(p, team_, offer, 1), c.Verdict) << c.Wins << "-" << c.Losses;
        plat::ClearScriptedDraws();
    }
}

// In the free-agent period a player without an offer takes more than six
// tenths of his demand; in the first round one who wants a winner refuses a
// team that lost more than it won last season.
TEST_F(ContractModelTest, TheFreeAgentPeriodsOpeningRules) {
    // The player wants a winner and is judged in the free-agent period, with the round and last
    // season's record varied per case.
    CPlayer& p = PlayerWhoWantsAWinner();
    g_League.InFreeAgency = 1;
    enum Salary { kAboveSixTenths, kSixTenths, kDemand };
    struct SCase {
        const char* Name;
        int Round, Wins, Losses, BestOffer;
        Salary Offered;
        int Verdict;
    };
    const SCase cases[] = {
        {"above six tenths", 3, 0, 0, 0, kAboveSixTenths, CONTRACT_ACCEPT},
        {"six tenths", 3, 0, 0, 0, kSixTenths, CONTRACT_MORE_MONEY},
        {"above six tenths with an offer held", 3, 0, 0, 1, kAboveSixTenths, CONTRACT_MORE_MONEY},
        {"a losing team in round 1", 1, 80, 81, 0, kDemand, CONTRACT_WANTS_WINNER},
        {"a .500 team in round 1", 1, 81, 81, 0, kDemand, CONTRACT_ACCEPT},
        {"a losing team in round 2", 2, 80, 81, 0, kDemand, CONTRACT_ACCEPT},
    };
    for (const SCase& c : cases) {
        g_League.FreeAgentRound = c.Round;
        plat::ScriptRandomDraws({kTails});
        const CContractDemand d = ComputeSalaryDemand(p, 0);
        plat::ClearScriptedDraws();
        // RoundToInt fixes the exact six-tenths boundary. kAboveSixTenths adds 100, so the accept
        // row is just past it and the kSixTenths row sits exactly on it.
        const std::int32_t sixTenths = RoundToInt(d.Salary * 0.6);
        const std::int32_t salary =
            c.Offered == kDemand ? d.Salary : c.Offered == kSixTenths ? sixTenths : sixTenths + 100;
        team_.LastSeasonWins = static_cast<decltype(team_.LastSeasonWins)>(c.Wins);
        team_.LastSeasonLosses = static_cast<decltype(team_.LastSeasonLosses)>(c.Losses);
        // BestOffer is reset for each case. A salary of 1 marks an offer held, which makes him
        // refuse the above-six-tenths salary he would otherwise take.
        p.BestOffer = {};
        p.BestOffer.Salary = c.BestOffer;
        p.BestOffer.Years = d.Years;
        const CContractDemand offer{0, 1, {}, d.Years, salary, 0};
        plat::ScriptRandomDraws({kTails, kTails, kTails, kTails});
        EXPECT_EQ(EvaluateContractOffer(p, team_, offer, 0), c.Verdict) << c.Name;
        plat::ClearScriptedDraws();
    }
}

// A one-unit salary guarantees a refusal, and the refusal is stored as one negotiation round.
TEST_F(ContractModelTest, RefusedExtensionsAreCounted) {
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.Loyalty = 1;
    p.YearsLeft() = 1;
    team_.GamesPlayed = 40;
    plat::ScriptRandomDraws({kTails});
    CContractDemand offer{};
    offer.Years = ComputeSalaryDemand(p, 1).Years;
    offer.Salary = 1;
    plat::ScriptRandomDraws({kTails, kTails, kTails, kTails, kTails, kTails});
    EXPECT_EQ(EvaluateContractOffer(p, team_, offer, 1), CONTRACT_MORE_MONEY);
    EXPECT_EQ(NegotiationRounds(p), 1);
    // A release clears the count.
    PutInOrganisation(p);
    team_.ReleasePlayer(p.PlayerId, true);
    EXPECT_EQ(NegotiationRounds(p), 0);
}

// The thresholds are inclusive: a middle reliever (role 2) qualifies up to 158, a closer (3) up to
// 198 and a starter (1) up to 264. One inning pitched, or one at-bat for a hitter, disqualifies
// him regardless of value.
TEST_F(ContractModelTest, MinorLeagueContractThresholds) {
    struct Case {
        int role, value;
        bool qualifies;
    } cases[] = {{2, 158, true}, {2, 159, false}, {3, 198, true}, {3, 199, false}, {1, 264, true}, {1, 265, false}};
    for (const Case& c : cases) {
        CPlayer& p = NewPitcher(c.role, c.value);
        EXPECT_EQ(QualifiesForMinorLeagueContract(p), c.qualifies) << c.role << " " << c.value;
        p.SeasonPitching.Innings = 1;
        EXPECT_FALSE(QualifiesForMinorLeagueContract(p));
    }
    CPlayer& hitter = NewBatter(POS_CATCHER, 200);
    EXPECT_TRUE(QualifiesForMinorLeagueContract(hitter));
    hitter.SeasonBatting.AtBats = 1;
    EXPECT_FALSE(QualifiesForMinorLeagueContract(hitter));
}

// The history string holds space-separated three-letter codes, and only whole codes match. "bo" is
// a prefix of BOS and fails, an empty abbreviation fails, and "nya" matching NYA shows the
// comparison ignores case.
TEST_F(ContractModelTest, PlayedForTeamComparesWholeAbbreviations) {
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    CopyToFixedBuffer(" NYA BOS", p.BattingHistory[0].Teams);
    CopyToFixedBuffer("BOS", team_.Abbreviation, 3);
    EXPECT_TRUE(PlayedForTeamThisSeason(p, team_));
    CopyToFixedBuffer("bo", team_.Abbreviation, 3);
    EXPECT_FALSE(PlayedForTeamThisSeason(p, team_)) << "part of an abbreviation";
    CopyToFixedBuffer("", team_.Abbreviation, 3);
    EXPECT_FALSE(PlayedForTeamThisSeason(p, team_)) << "an empty abbreviation matches nothing";
    CopyToFixedBuffer("nya", team_.Abbreviation, 3);
    EXPECT_TRUE(PlayedForTeamThisSeason(p, team_));
}

struct CoachCase {
    const char* name;
    int hiring;        // coach hiring period
    int round;
    int motivation;
    int market;
    int currentSalary;  // 0: no contract
    int salary;
    int years;
    int verdict;
};

class CoachVerdicts : public TeamFixture, public ::testing::WithParamInterface<CoachCase> {};

// The coach's skill and experience fix his demand at 300,000 for 2 years, so the rows vary only
// the league's hiring state, motivation, market and current contract. ContractYears is set only
// when he already has a salary.
TEST_P(CoachVerdicts, ByHiringRoundAndPreference) {
    const CoachCase c = GetParam();
    CCoach coach;
    coach.Job = COACH_JOB_HITTING;
    coach.HittingCoachSkill = 5;  // demands 300,000
    coach.Experience = 25;        // for 2 years
    coach.BirthYear = 1950;
    coach.BirthMonth = 1;
    coach.BirthDay = 1;  // h = 1949 - team 1: even, mod 3 = 0
    coach.CoachValue = 12;
    coach.Motivation = c.motivation;
    coach.Salary = c.currentSalary;
    coach.ContractYears = c.currentSalary ? 3 : 0;
    g_League.InCoachHiring = static_cast<std::uint8_t>(c.hiring);
    g_League.CoachHiringRound = c.round;
    team_.Market = static_cast<std::uint8_t>(c.market);
    EXPECT_EQ(EvaluateCoachOffer(coach, team_, c.salary, c.years), c.verdict) << c.name;
}

// In the hiring period, a motivation-1 coach in round 1 takes any offer. A motivation-2 coach
// takes seven years in round 1 but not ten, and not seven in round 2. Outside it, one extra year
// needs 0.8 × 300,000 = 240,000, and 239,900 draws a request for more money. Motivation 4 in
// market 7 wants a smaller market. A coach under contract needs at least his current 500,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoachVerdicts,
    ::testing::Values(
        CoachCase{"hiring, any real offer", 1, 1, 1, 5, 0, 60'000, 3, COACH_OFFER_ACCEPT},
        CoachCase{"hiring round 2, seven years", 1, 2, 2, 5, 0, 60'000, 7, COACH_OFFER_TOO_MANY_YEARS},
        CoachCase{"hiring round 1, money coach, seven years", 1, 1, 2, 5, 0, 60'000, 7, COACH_OFFER_ACCEPT},
        CoachCase{"hiring round 1, ten years", 1, 1, 2, 5, 0, 60'000, 10, COACH_OFFER_TOO_MANY_YEARS},
        CoachCase{"below the demand", 0, 1, 1, 5, 0, 250'000, 2, COACH_OFFER_MORE_MONEY},
        CoachCase{"the demand", 0, 1, 1, 5, 0, 300'000, 2, COACH_OFFER_ACCEPT},
        CoachCase{"a year longer at 80 per cent", 0, 1, 1, 5, 0, 240'000, 3, COACH_OFFER_ACCEPT},
        CoachCase{"a year longer just under 80 per cent", 0, 1, 1, 5, 0, 239'900, 3, COACH_OFFER_MORE_MONEY},
        CoachCase{"a challenge in a big market", 0, 1, 4, 7, 0, 900'000, 2, COACH_OFFER_WANTS_SMALLER},
        CoachCase{"under contract asks his salary", 0, 1, 1, 5, 500'000, 499'900, 3, COACH_OFFER_MORE_MONEY},
        CoachCase{"under contract, his salary", 0, 1, 1, 5, 500'000, 500'000, 3, COACH_OFFER_ACCEPT}),
    [](const auto& info) { return CaseName(info.param.name); });

// Scout skills 4 and 6 give 300,000, and a minors manager with both development skills at 10 gives
// 500,000. Years step with experience: 5 gives 2 and 12 gives 3. At 17 the count depends on the
// value named h, 1 + 2000 % 3 = 3, and at 30 it falls back to 2.
TEST(CoachDemandTest, SalaryByJobAndYearsByExperience) {
    CCoach c;
    c.Job = COACH_JOB_SCOUT;
    c.ScoutHittersSkill = 4;
    c.ScoutPitchersSkill = 6;
    EXPECT_EQ(GetCoachDemandSalary(c), 300'000);
    c.Job = COACH_JOB_MINORS_MANAGER;
    c.DevelopHittersSkill = 10;
    c.DevelopPitchersSkill = 10;
    EXPECT_EQ(GetCoachDemandSalary(c), 500'000);
    c.Age = 50;
    c.BirthYear = 1951;
    c.BirthDay = 1;  // h = 2000
    c.Experience = 5;
    EXPECT_EQ(GetCoachDemandYears(c), 2);
    c.Experience = 12;
    EXPECT_EQ(GetCoachDemandYears(c), 3);
    c.Experience = 17;
    EXPECT_EQ(GetCoachDemandYears(c), 1 + 2000 % 3);
    c.Experience = 30;
    EXPECT_EQ(GetCoachDemandYears(c), 2);
}

} // namespace
