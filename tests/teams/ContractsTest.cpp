// The contract model: demands, verdicts, minor-league contracts, coach offers.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "game/ScriptedDraws.h"
#include "records/Coach.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"

namespace {

constexpr int kTails = 32767;

struct DemandCase {
    const char* name;
    bool pitcher;
    int role;
    int value;
    int proYears;
    int salary;  // expected yearly salary of the extension demand
};

class DemandTable : public ::testing::TestWithParam<DemandCase> {};

// Extension demands of 30-year-olds with 7 professional years: the table's
// salary times 0.9 (no period factor).
TEST_P(DemandTable, BaseSalaryByValueAndRole) {
    const DemandCase c = GetParam();
    CPlayer p;
    p.IsPitcher = c.pitcher ? 1 : 0;
    p.PitcherRole = static_cast<std::uint8_t>(c.role);
    p.Age = 30;
    p.BirthDay = 2;
    p.BirthMonth = 2;
    p.YearsOfService = static_cast<std::int16_t>(c.proYears);
    const CContractDemand d = SalaryDemandForValue(p, c.value, 1);
    EXPECT_EQ(d.Salary, c.salary) << c.name;
    EXPECT_EQ(d.IsMajorContract, 1);
    EXPECT_EQ(d.IsMinorLeagueDeal, 0);
    EXPECT_EQ(d.Team, 0);
}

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
                      DemandCase{"closer 400 passes 520 x 0.75", true, 3, 400, 7, 3'375'000},
                      DemandCase{"middle reliever 280 passes 465 x 0.6", true, 2, 280, 7, 2'160'000},
                      DemandCase{"rookie hitter 200", false, 0, 200, 1, 100'000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class ContractModelTest : public TeamFixture {};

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

TEST_F(ContractModelTest, ExtensionIsRaisedToTheCurrentSalaryBelowThirtySix) {
    CPlayer p;
    p.Age = 30;
    p.YearsOfService = 7;
    p.Salary() = 12'000'000;
    EXPECT_EQ(SalaryDemandForValue(p, 300, 1).Salary, 12'000'000);
    p.Age = 36;
    EXPECT_LT(SalaryDemandForValue(p, 300, 1).Salary, 12'000'000);
}

TEST_F(ContractModelTest, OutsideTheFreeAgentPeriodOneYearAtFortyPerCent) {
    CPlayer p;
    p.Age = 30;
    p.YearsOfService = 7;
    const CContractDemand d = SalaryDemandForValue(p, 491, 0);
    EXPECT_EQ(d.Years, 1);
    EXPECT_EQ(d.Salary, 3'600'000);
}

TEST_F(ContractModelTest, AskingContractAddsTheMarkupOfItsBand) {
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.Age = 30;
    p.YearsOfService = 7;
    const CContractDemand d = ComputeSalaryDemand(p, 1);
    const CContractDemand a = ComputeAskingContract(p, 1);
    EXPECT_EQ(a.Years, d.Years);
    EXPECT_GT(a.Salary, RoundToTenThousand(d.Salary));
}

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
        VerdictCase{"one year at the demand outside the period", 0, 0, 30, 0, 0, 1, -1, CONTRACT_ACCEPT}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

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
        CoachCase{"a challenge in a big market", 0, 1, 4, 7, 0, 900'000, 2, COACH_OFFER_WANTS_SMALLER},
        CoachCase{"under contract asks his salary", 0, 1, 1, 5, 500'000, 499'900, 3, COACH_OFFER_MORE_MONEY},
        CoachCase{"under contract, his salary", 0, 1, 1, 5, 500'000, 500'000, 3, COACH_OFFER_ACCEPT}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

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
