// Affordability, fan loyalty and market, the computer's contract passes and
// its staff changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TeamFixture.h"
#include "game/ScriptedDraws.h"
#include "records/Coach.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/ComputerContracts.h"
#include "teams/Contracts.h"
#include "teams/Finances.h"
#include "teams/RosterLevels.h"

namespace {

// Raw draws fed to the scripted random source for coin flips, one at each end of the draw range.
constexpr int kHeads = 0;
constexpr int kTails = 32767;

class FrontOfficeTest : public TeamFixture {
protected:
    // The name and market feed the news lines and salary caps; 200,000,000 in cash keeps
    // affordability from blocking signings unless a test lowers it.
    void SetUp() override {
        TeamFixture::SetUp();
        CopyToFixedBuffer("Testers", team_.Name, 50);
        team_.Market = 10;
        team_.Cash = 200'000'000;
    }

    // A pitcher with the rates of a good starter, so that his refreshed
    // value keeps his demand above the cheap band.
    CPlayer& GoodPitcher(int role) {
        CPlayer& p = NewPitcher(role, 400);
        // The same rates go on the overall line and both split lines.
        for (SplitPitchingLine* line : {&p.PitchingRates, &p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
            line->AtBats = 550;
            line->Hits = 120;
            line->OpponentAverage = 120 / 550.0;
            line->Doubles = 20;
            line->Triples = 3;
            line->HomeRuns = 10;
            line->Walks = 35;
            line->Strikeouts = 150;
        }
        p.YearsOfService = 7;
        // Ratings and values are recomputed after the rates are set, so the value reflects them.
        ComputeDisplayRatings(p);
        ComputePlayerValues(p);
        return p;
    }

    // Reads one whole file from the league's news folder; the tests search it for the lines the
    // code under test appended.
    static std::string NewsFile(const std::string& name) { return ReadWholeFile(LeagueSubPath("news", name)); }
};

// Only broadcasting is set, so it alone decides the level.
TEST_F(FrontOfficeTest, MarketLevelFromLastSeasonsRevenue) {
    struct Case {
        std::int32_t broadcasting;
        int level;
    } cases[] = {{30'000'000, 1}, {30'000'001, 2}, {80'000'000, 9}, {80'000'001, 10}};
    for (const Case& c : cases) {
        team_.BroadcastingRevenueLastYear = c.broadcasting;
        EXPECT_EQ(GetMarketLevelFromRevenue(team_), c.level) << c.broadcasting;
    }
    // 50,000,000 earns level 5, matching the market; 60,000,000 earns 6, putting the market below
    // its revenue level.
    team_.Market = 5;
    team_.BroadcastingRevenueLastYear = 50'000'000;
    EXPECT_FALSE(team_.MarketBelowRevenueLevel());
    EXPECT_FALSE(team_.MarketAboveRevenueLevel());
    team_.BroadcastingRevenueLastYear = 60'000'000;
    EXPECT_TRUE(team_.MarketBelowRevenueLevel());
}

// Cash 1,000,000 plus 6,000,000 of regular revenue, less the major salaries of 2,000,000 and
// 3,000,000, leaves a room of 2,000,000; the 9,000,000 minor contract counts nothing and the
// 500,000 of play-off money is kept apart.
TEST_F(FrontOfficeTest, SpendingRoomAndAffordability) {
    team_.Cash = 1'000'000;
    team_.MerchandisingRevenueLastYear = 1'000'000;
    team_.AttendanceRevenueLastYear = 2'000'000;
    team_.BroadcastingRevenueLastYear = 3'000'000;
    team_.PlayoffRevenueLastYear = 500'000;
    CPlayer& finalYear = NewPitcher(1, 300);
    finalYear.YearsLeft() = 1;
    finalYear.Salary() = 2'000'000;
    CPlayer& signedOn = NewPitcher(1, 300);
    signedOn.YearsLeft() = 3;
    signedOn.Salary() = 3'000'000;
    CPlayer& minors = NewPitcher(1, 200);
    minors.HasMajorContract() = 0;
    minors.Salary() = 9'000'000;
    for (CPlayer* p : {&finalYear, &signedOn, &minors}) PutInOrganisation(*p);

    EXPECT_EQ(team_.GetSpendingRoom(false), 2'000'000);
    // With true the final-year 2,000,000 is left out, raising the room to 4,000,000.
    EXPECT_EQ(team_.GetSpendingRoom(true), 4'000'000) << "final-year players without extensions count nothing";
    // Room 2,000,000 plus a million plus the 500,000 play-off money allows exactly 3,500,000; one
    // dollar more is refused.
    EXPECT_TRUE(team_.CanAffordSalary(3'500'000, false)) << "a million and the play-off money beyond the room";
    EXPECT_FALSE(team_.CanAffordSalary(3'500'001, false));

    // A standing offer to a professional free agent reserves its salary.
    g_League.InFreeAgency = 1;
    CPlayer& agent = NewPitcher(1, 300);
    agent.IsFreeAgent = 1;
    agent.YearsOfService = 4;
    agent.BestOffer.Team = 1;
    agent.BestOffer.Salary = 500'000;
    CPlayer& amateur = NewPitcher(1, 300);
    amateur.IsFreeAgent = 1;
    amateur.BestOffer.Team = 1;
    amateur.BestOffer.Salary = 700'000;
    EXPECT_EQ(team_.GetSpendingRoom(false), 1'500'000);

    // Deep negative cash floors the room at 0.
    team_.Cash = -50'000'000;
    EXPECT_EQ(team_.GetSpendingRoom(false), 0);
}

struct LoyaltyCase {
    int fillRate;
    int before;
    int after;
    const char* line;
};

class FanLoyalty : public FrontOfficeTest, public ::testing::WithParamInterface<LoyaltyCase> {};

// Capacity 10,000 over 81 home dates makes TotalAttendanceLastYear = fillRate x 100 x 81 a fill
// rate of exactly fillRate percent: 91 gives 737,100 of 810,000. Each loyalty change writes the
// same line to the team news, to this1.txt alone, and to the league news with the team's
// abbreviation.
TEST_P(FanLoyalty, FollowsTheFillRateWithNewsLines) {
    const LoyaltyCase c = GetParam();
    g_League.FinancesOn = 1;
    CPark park;
    park.Capacity = 10'000;
    park.Save(1);
    team_.HomePark = 1;
    team_.FanLoyalty = static_cast<std::uint8_t>(c.before);
    team_.Market = 1;  // revenue 0 earns 1: no market change
    team_.TotalAttendanceLastYear = c.fillRate * 100 * 81;
    // Three scripted draws for the pass, heads first.
    plat::ScriptRandomDraws({kHeads, kTails, kTails});
    team_.UpdateFanLoyaltyAndMarket();
    EXPECT_EQ(team_.FanLoyalty, c.after);
    EXPECT_EQ(NewsFile("tnews1.txt").find(std::string(c.line) + "\n") != std::string::npos, true) << c.line;
    EXPECT_EQ(NewsFile("this1.txt"), std::string(c.line) + "\n");
    // Swaps the leading "1     " for the league form that names the team.
    const std::string league = std::string(c.line).replace(0, 6, "1     TST: ");
    EXPECT_NE(NewsFile("lnews.txt").find(league), std::string::npos) << league;
}

INSTANTIATE_TEST_SUITE_P(Cases, FanLoyalty,
                         ::testing::Values(LoyaltyCase{91, 5, 7, "1     Fan loyalty increases to GREAT !!"},
                                           LoyaltyCase{90, 7, 6, "1     Fan loyalty drops to Very Good ..."},
                                           LoyaltyCase{30, 2, 1, "1     Fan loyalty drops to Extremely Poor ..."}));

// With finances off the pass changes nothing and takes none of the three draws.
TEST_F(FrontOfficeTest, MarketGrowsAStepAndNothingWithoutFinances) {
    team_.Market = 3;
    team_.BroadcastingRevenueLastYear = 90'000'000;
    plat::ScriptRandomDraws({kHeads, kHeads, kHeads});
    team_.UpdateFanLoyaltyAndMarket();
    EXPECT_EQ(team_.Market, 3) << "the financial system is off";
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 3u);

    // A revenue worth level 10 moves a market of 3 up only one step, to 4; the league news names
    // the team as "Testers :".
    g_League.FinancesOn = 1;  // no park: capacity 0, loyalty left alone
    team_.FanLoyalty = 4;
    team_.UpdateFanLoyaltyAndMarket();
    EXPECT_EQ(team_.FanLoyalty, 4);
    EXPECT_EQ(team_.Market, 4);
    EXPECT_EQ(NewsFile("this1.txt"), "1     Team market grows to Below Average !!\n\n");
    EXPECT_NE(NewsFile("lnews.txt").find("1     Testers : Team market grows to Below Average !!"), std::string::npos);
}

TEST_F(FrontOfficeTest, MarketCapsTheSalary) {
    // Each cap applies below its market level, so a market of 3 is held to
    // 6,000,000 and one of 2 to 5,000,000.
    team_.Market = 3;
    EXPECT_TRUE(IsSalaryWithinMarketCap(team_, 6'000'000));
    EXPECT_FALSE(IsSalaryWithinMarketCap(team_, 6'000'001));
    team_.Market = 2;
    EXPECT_FALSE(IsSalaryWithinMarketCap(team_, 5'000'001));
    team_.Market = 1;
    EXPECT_FALSE(IsSalaryWithinMarketCap(team_, 4'000'001));
    team_.Market = 5;
    // At market 5, 10,000,000 passes, so the lower caps stop by then.
    EXPECT_TRUE(IsSalaryWithinMarketCap(team_, 10'000'000));
}

TEST_F(FrontOfficeTest, ExtensionOfAFinalYearPitcher) {
    CPlayer& p = GoodPitcher(1);
    p.YearsLeft() = 1;
    p.Salary() = 500'000;
    p.Loyalty = 1;
    p.BirthYear = 1971;  // h = 1971 - 27 + 1 + 1 = 1946: no wish to test the market
    p.BirthDay = 1;
    p.BirthMonth = 1;
    PutOnActive(p);
    ASSERT_FALSE(PlayerWantsToTestMarket(p));
    // RandomInt(3) is scripted to return 2.
    ScriptRandomInts({{3, 2}});
    team_.OfferContractExtensions();
    // The demand is recomputed from the same player, so it must equal the one the extension pass
    // used.
    const CContractDemand d = ComputeSalaryDemand(p, 1);
    ASSERT_GT(p.ExtensionSalary(), 0);
    // The extension pays the demand plus 2% rounded to the hundred and keeps the demanded years.
    EXPECT_EQ(p.ExtensionSalary(), d.Salary + RoundToHundred(d.Salary * 0.02));
    EXPECT_EQ(p.ExtensionYears(), d.Years);
    const std::string money = JoinText("$", FormatThousands(p.ExtensionSalary()), " per year, for ",
                                       std::to_string(p.ExtensionYears()), " years.");
    EXPECT_NE(TransactionLog().find(JoinText("1    First1 Last1 has been signed to a contract extention,\n1     ", money)),
              std::string::npos);
    EXPECT_NE(NewsFile("ltrans.txt").find(JoinText("1    Testers : First1 Last1 has been signed to a contract extention,\n"
                                                   "1       ", money, "\n\n")),
              std::string::npos);
}

// Eight good starters with cleared contracts are on offer; only five are taken.
TEST_F(FrontOfficeTest, SignsAtMostFiveFreeAgentsForItsNeeds) {
    std::vector<CPlayer*> agents;
    for (int i = 0; i < 8; ++i) {
        CPlayer& p = GoodPitcher(1);
        p.IsFreeAgent = 1;
        p.Contract = CContractDemand{};
        agents.push_back(&p);
    }
    // Every round draws RandomInt(5) = 5 before it starts: five rounds.
    ScriptRandomInts({{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}});
    team_.SignFreeAgentsForNeeds();
    int joined = 0;
    for (CPlayer* p : agents) joined += p->IsFreeAgent ? 0 : 1;
    EXPECT_EQ(joined, 5);
    const CPlayer& first = *agents[0];
    // Signed during the season, a free agent gets a single year.
    EXPECT_EQ(first.YearsLeft(), 1) << "in season: one year";
    const std::string money = JoinText("1     $", FormatThousands(first.Salary()), " per year, for 1 year.");
    EXPECT_NE(TransactionLog().find(JoinText("1     Free agent P  First1 Last1 has been signed to a contract of\n", money)),
              std::string::npos);
    EXPECT_NE(NewsFile("ltrans.txt").find("1   Testers: Free agent P  First1 Last1 has been signed to a contract of"),
              std::string::npos);
}

// Of three free-agent relievers one joins and is marked as signed this season.
TEST_F(FrontOfficeTest, SignsAtMostOneAvailableFreeAgent) {
    for (int i = 0; i < 3; ++i) {
        CPlayer& p = GoodPitcher(2);
        p.IsFreeAgent = 1;
    }
    team_.SignAvailableFreeAgents();
    int joined = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer* p = g_Players.GetAt(i);
        if (!p->IsFreeAgent) {
            ++joined;
            EXPECT_EQ(p->SignedThisSeason, 1);
        }
    }
    EXPECT_EQ(joined, 1);
}

class ReleaseTest : public FrontOfficeTest {
protected:
    // An organisation of n veteran starters on the A level, values rising
    // from 200, one contract year left.
    void Organisation(int n) {
        for (int i = 0; i < n; ++i) {
            CPlayer& p = NewPitcher(1, 200 + i);
            p.Age = 32;
            p.YearsLeft() = 1;
            PutInOrganisation(p);
            // Players fill the A level first and spill into AA once its slots run out.
            PutAt(p, kLevelASlots.First + i < kLevelASlots.End ? kLevelASlots : kLevelAASlots);
        }
        // Sixty games played puts the team past the point where releases may start.
        team_.GamesPlayed = 60;
    }
};

// With 41 players the pass cuts one: the cheapest is kept because he signed this season, so the
// next, value 201 and named First2 Last2, goes.
TEST_F(ReleaseTest, ReleasesTheLeastValuableVeteranBeyondForty) {
    Organisation(41);
    CPlayer& cheapest = *g_Players.GetAt(0);
    cheapest.SignedThisSeason = 1;  // stays for the season
    plat::ScriptRandomDraws({kTails});  // the coin lets the pass run
    team_.ReleaseSurplusPlayers();
    const CPlayer& released = *g_Players.GetAt(1);
    EXPECT_EQ(released.IsFreeAgent, 1);
    EXPECT_EQ(cheapest.IsFreeAgent, 0);
    EXPECT_EQ(IdsIn(kOrganisationSlots).size(), 40u);
    EXPECT_NE(TransactionLog().find("1     Released P  First2 Last2.\n"), std::string::npos);
    EXPECT_NE(NewsFile("ltrans.txt").find("1   Testers: Released P  First2 Last2.\n"), std::string::npos);
    // The release charge is 500,000 scaled by the 102 of 162 games left after the 60 played,
    // rounded.
    EXPECT_EQ(team_.PlayerExpenses, RoundToInt(500'000.0 * 102 / 162));
}

// Before game 50 nothing is cut; after one manual release leaves 40, a running pass cuts nobody
// more.
TEST_F(ReleaseTest, NobodyBeforeGameFiftyOrFromFortyPlayers) {
    Organisation(41);
    team_.GamesPlayed = 49;
    team_.ReleaseSurplusPlayers();
    EXPECT_EQ(IdsIn(kOrganisationSlots).size(), 41u);

    team_.GamesPlayed = 60;
    team_.ReleasePlayer(g_Players.GetAt(40)->PlayerId, true);
    plat::ScriptRandomDraws({kTails});
    team_.ReleaseSurplusPlayers();
    EXPECT_EQ(IdsIn(kOrganisationSlots).size(), 40u);
}

// A human-managed team with injured players, final-year veterans, free agents on offer and a
// vacant manager post gives every computer pass work to do; afterwards its record, its saved file,
// every player body and both logs must be unchanged.
TEST_F(FrontOfficeTest, HumanManagedTeamIsUntouched) {
    team_.IsHumanControlled = 1;
    g_League.CoachSystemOn = 1;
    team_.GamesPlayed = 80;
    for (int i = 0; i < 45; ++i) {
        CPlayer& p = NewPitcher(1 + i % 3, 200 + i);
        p.Age = 33;
        p.YearsLeft() = 1;
        p.GameStatus = i < 3 ? GAMESTATUS_INJURED : GAMESTATUS_AVAILABLE;
        p.InjuryDays = i < 3 ? 20 : 0;
        PutInOrganisation(p);
        PutAt(p, kLevelASlots);
    }
    for (int i = 0; i < 5; ++i) {
        CPlayer& agent = GoodPitcher(1);
        agent.IsFreeAgent = 1;
    }
    auto coach = std::make_unique<CCoach>();
    coach->CoachId = 1;
    coach->Job = COACH_JOB_MINORS_MANAGER;
    coach->Available = 1;
    coach->Save(1);
    SaveCoachCount(1);
    g_CoachPool.Add(coach.release());
    team_.Save(1);

    const std::string teamFile = ReadWholeFile(LeaguePath("Teams.dat"));
    std::string players;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        players.append(reinterpret_cast<const char*>(&g_Players.GetAt(i)->Body()), sizeof(PlayerRecord));
    // A byte copy of the record, compared whole with memcmp after the passes.
    const CTeamRecord before = team_.Record();

    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    team_.OfferContractExtensions();
    team_.SignFreeAgentsForNeeds();
    team_.SignAvailableFreeAgents();
    team_.ReleaseSurplusPlayers();
    team_.ManageStaff();

    EXPECT_EQ(std::memcmp(&before, &team_.Record(), sizeof(CTeamRecord)), 0);
    EXPECT_EQ(ReadWholeFile(LeaguePath("Teams.dat")), teamFile);
    std::string after;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        after.append(reinterpret_cast<const char*>(&g_Players.GetAt(i)->Body()), sizeof(PlayerRecord));
    EXPECT_EQ(after, players);
    EXPECT_TRUE(TransactionLog().empty());
    EXPECT_TRUE(NewsFile("ltrans.txt").empty());
    g_CoachPool.DeleteAll();
}

// Three minor-league managers of values 8, 15 and 12 plus three coaches of other jobs; the 12
// already holds the AAA job under contract and stays out of the pool.
TEST_F(FrontOfficeTest, VacantFarmManagersAreFilledFromThePool) {
    g_League.CoachSystemOn = 1;
    const struct {
        int job, value;
        const char* last;
    } coaches[] = {{COACH_JOB_MINORS_MANAGER, 8, "Small"}, {COACH_JOB_MINORS_MANAGER, 15, "Big"},
                   {COACH_JOB_MINORS_MANAGER, 12, "Held"}, {COACH_JOB_HITTING, 9, "Bat"},
                   {COACH_JOB_PITCHING, 9, "Arm"},         {COACH_JOB_SCOUT, 9, "Eye"}};
    int id = 0;
    for (const auto& c : coaches) {
        auto coach = std::make_unique<CCoach>();
        coach->CoachId = ++id;
        coach->Job = c.job;
        coach->CoachValue = c.value;
        coach->DevelopHittersSkill = 5;
        coach->DevelopPitchersSkill = 5;
        coach->Experience = 30;
        coach->Available = 1;
        CopyToFixedBuffer("Coach", coach->FirstName, 17);
        CopyToFixedBuffer(c.last, coach->LastName, 15);
        coach->Save(id);
        if (c.last == std::string("Held")) {
            coach->Available = 0;
            coach->ContractYears = 3;
            coach->Save(id);
            // StaffIds is indexed from zero, so each STAFF_ value is taken less one.
            team_.StaffIds[STAFF_AAA_MANAGER - 1] = id;
            continue;
        }
        g_CoachPool.Add(coach.release());
    }
    SaveCoachCount(id);
    // The vacant AA post takes the best free manager, Big at 15, on 300,000 for at least two years
    // and marks him unavailable; the A post then gets Small.
    team_.ManageStaff();
    CCoach aa;
    aa.Load(team_.StaffIds[STAFF_AA_MANAGER - 1]);
    EXPECT_EQ(ReadFixedBuffer(aa.LastName), "Big");
    EXPECT_EQ(aa.Salary, 300'000);
    EXPECT_GE(aa.ContractYears, 2);
    EXPECT_EQ(aa.Available, 0);
    CCoach a;
    a.Load(team_.StaffIds[STAFF_A_MANAGER - 1]);
    EXPECT_EQ(ReadFixedBuffer(a.LastName), "Small");
    EXPECT_NE(TransactionLog().find("1     Signed coach/scout Coach Big.\n"), std::string::npos);
    EXPECT_NE(NewsFile("ltrans.txt").find("1     TST: Signed coach/scout Coach Big."), std::string::npos);
    g_CoachPool.DeleteAll();
}

// Scout 1 is in his final contract year at 200,000; scouts 2 and 3, worth 10 and 11, are free.
TEST_F(FrontOfficeTest, FinalYearScoutIsReplacedOnlyByABetterOne) {
    g_League.CoachSystemOn = 1;
    const int values[] = {10, 10, 11};
    for (int id = 1; id <= 3; ++id) {
        CCoach c;
        c.CoachId = id;
        c.Job = COACH_JOB_SCOUT;
        c.CoachValue = values[id - 1];
        c.Available = id > 1;
        c.ContractYears = id == 1 ? 1 : 0;
        c.Salary = id == 1 ? 200'000 : 0;
        CopyToFixedBuffer("Scout" + std::to_string(id), c.LastName, 15);
        c.Save(id);
    }
    SaveCoachCount(3);
    team_.StaffIds[STAFF_SCOUTING_DIRECTOR - 1] = 1;
    // The pool holds only the equal scout: he stays.
    auto equal = std::make_unique<CCoach>();
    // An equal value is no reason to replace the incumbent.
    equal->Load(2);
    g_CoachPool.Add(equal.release());
    team_.ManageStaff();
    EXPECT_EQ(team_.StaffIds[STAFF_SCOUTING_DIRECTOR - 1], 1);
    auto better = std::make_unique<CCoach>();
    better->Load(3);
    g_CoachPool.Add(better.release());
    // The better scout takes the post; the fired one is made available again with his salary
    // cleared.
    team_.ManageStaff();
    EXPECT_EQ(team_.StaffIds[STAFF_SCOUTING_DIRECTOR - 1], 3);
    CCoach old;
    old.Load(1);
    EXPECT_EQ(old.Available, 1);
    EXPECT_EQ(old.Salary, 0);
    EXPECT_NE(TransactionLog().find("1     Fired scout  Scout1, he is replaced by  Scout3.\n"), std::string::npos);
    g_CoachPool.DeleteAll();
}

} // namespace
