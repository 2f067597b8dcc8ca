// The tests and pickers the computer's trade searches share, each at the
// edges of its rules, on a hand-made organisation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamFixture.h"
#include "records/TextHelpers.h"
#include "teams/ComputerContracts.h"
#include "teams/RosterLevels.h"
#include "teams/TradeGenerators.h"
#include "teams/TradeProposal.h"

namespace {

constexpr int kHeads = 0;       // CoinFlip() true
constexpr int kTails = 32767;   // CoinFlip() false

class TradeHelpersTest : public TeamFixture {
protected:
    // The team's organisation and list: these players.
    void Organise(const std::vector<CPlayer*>& players) {
        for (int slot = 0; slot < kPlayerSlotCount; ++slot) team_.PlayerSlots[slot] = 0;
        for (const CPlayer* p : players) PutInOrganisation(*p);
        team_.BuildRoster();
    }
    std::vector<CPlayer*> Batters(int position, std::initializer_list<int> values) {
        std::vector<CPlayer*> players;
        for (int v : values) players.push_back(&NewBatter(position, v));
        return players;
    }
    std::vector<CPlayer*> Pitchers(int role, std::initializer_list<int> values) {
        std::vector<CPlayer*> players;
        for (int v : values) players.push_back(&NewPitcher(role, v));
        return players;
    }
};

TEST_F(TradeHelpersTest, ComparablePlayersAreCloseInAgeAndValue) {
    struct SCase {
        int AgeA, AgeB, ValueA, ValueB, Role;  // role 0: batters, else both pitchers of the role
        bool Comparable;
    };
    const SCase cases[] = {
        {26, 33, 300, 300, 0, true},   {25, 33, 300, 300, 0, false},  // at most 7 years apart
        {33, 35, 300, 300, 0, true},   {32, 35, 300, 300, 0, false},  // over 34: at most 2
        {31, 34, 300, 300, 0, true},                                  // 34 is not over 34
        {24, 25, 300, 300, 0, true},   {24, 26, 300, 300, 0, false},  // under 25: at most 1
        {25, 27, 300, 300, 0, true},
        {28, 28, 300, 325, 0, true},   {28, 28, 300, 326, 0, false},  // values at most 25 apart
        {28, 28, 240, 260, 3, true},   {28, 28, 240, 261, 3, false},  // closers' values over 0.8
        {28, 28, 240, 260, 2, true},   {28, 28, 300, 325, 1, true},   {28, 28, 300, 326, 1, false},
    };
    for (const SCase& c : cases) {
        CPlayer& a = c.Role ? NewPitcher(c.Role, c.ValueA) : NewBatter(POS_SHORTSTOP, c.ValueA);
        CPlayer& b = c.Role ? NewPitcher(c.Role, c.ValueB) : NewBatter(POS_CATCHER, c.ValueB);
        a.Age = static_cast<std::int16_t>(c.AgeA);
        b.Age = static_cast<std::int16_t>(c.AgeB);
        EXPECT_EQ(AreComparablePlayers(&a, &b), c.Comparable)
            << c.AgeA << "/" << c.AgeB << " " << c.ValueA << "/" << c.ValueB << " role " << c.Role;
        EXPECT_EQ(AreComparablePlayers(&b, &a), c.Comparable);
    }
    EXPECT_FALSE(AreComparablePlayers(nullptr, &NewBatter(POS_CATCHER, 300)));
}

TEST_F(TradeHelpersTest, AnyBlankInThisSeasonsTeamsMeansAChangeOfTeams) {
    struct SCase {
        const char* Teams;
        bool Pitcher;
        bool Stayed;
    };
    for (const SCase& c : {SCase{"TST", false, true}, SCase{"TST ABC", false, false}, SCase{" TST", false, true},
                           SCase{"TST", true, true}, SCase{"TST ABC", true, false}}) {
        CPlayer& p = c.Pitcher ? NewPitcher(1, 300) : NewBatter(POS_CATCHER, 300);
        // Last season's entry, then this season's (year 0); the other kind
        // of history says the opposite and is not read.
        if (c.Pitcher) {
            p.PitchingHistory[0].Year = 2000;
            CopyToFixedBuffer("OLD NEW", p.PitchingHistory[0].Teams);
            CopyToFixedBuffer(c.Teams, p.PitchingHistory[1].Teams);
            CopyToFixedBuffer(c.Stayed ? "A B" : "A", p.BattingHistory[0].Teams);
        } else {
            p.BattingHistory[0].Year = 2000;
            CopyToFixedBuffer("OLD NEW", p.BattingHistory[0].Teams);
            CopyToFixedBuffer(c.Teams, p.BattingHistory[1].Teams);
            CopyToFixedBuffer(c.Stayed ? "A B" : "A", p.PitchingHistory[0].Teams);
        }
        EXPECT_EQ(HasStayedWithOneTeam(p), c.Stayed) << "'" << c.Teams << "' pitcher " << c.Pitcher;
    }
    CPlayer& veteran = NewBatter(POS_CATCHER, 300);
    for (auto& season : veteran.BattingHistory) {
        season.Year = 1990;
        CopyToFixedBuffer("A B", season.Teams);
    }
    EXPECT_TRUE(HasStayedWithOneTeam(veteran));  // no entry for this season
}

// The spare player: the b-th best at the position, b = 3 for catchers, 2
// elsewhere and for closers; a field position settles for the last healthy
// (injured less than 30 days) or not one walked.
TEST_F(TradeHelpersTest, TheSparePlayerAtAFieldPositionOrTheBullpenEnd) {
    std::vector<CPlayer*> players = Batters(POS_CATCHER, {400, 390, 380, 370});
    for (CPlayer* p : Batters(POS_SHORTSTOP, {400, 390, 380})) players.push_back(p);
    for (CPlayer* p : Pitchers(3, {300, 290})) players.push_back(p);
    CPlayer& lone = NewBatter(POS_LEFT_FIELD, 350);
    players.push_back(&lone);
    Organise(players);
    EXPECT_EQ(PickSparePlayerAt(POS_CATCHER, team_), players[2]);
    EXPECT_EQ(PickSparePlayerAt(POS_SHORTSTOP, team_), players[5]);
    EXPECT_EQ(PickSparePlayerAt(POS_CL, team_), players[8]);
    EXPECT_EQ(PickSparePlayerAt(POS_LEFT_FIELD, team_), &lone);
    EXPECT_EQ(PickSparePlayerAt(POS_RIGHT_FIELD, team_), nullptr);
    // 29 days out is healthy; from 30 days he is walked past but not counted.
    players[5]->InjuryDays = 29;
    EXPECT_EQ(PickSparePlayerAt(POS_SHORTSTOP, team_), players[5]);
    players[5]->InjuryDays = 30;
    EXPECT_EQ(PickSparePlayerAt(POS_SHORTSTOP, team_), players[6]);
    lone.InjuryDays = 30;
    EXPECT_EQ(PickSparePlayerAt(POS_LEFT_FIELD, team_), nullptr);
}

// Starters and middle relievers: b drawn (3; after heads 2 on heads, then 4
// on heads), and only the b-th healthy one.
TEST_F(TradeHelpersTest, TheSpareStarterIsTheDrawnRankOrNone) {
    const std::vector<CPlayer*> starters = Pitchers(1, {400, 390, 380, 370});
    Organise(starters);
    struct SCase {
        std::vector<int> Coins;
        int Rank;  // 1-based
    };
    const SCase cases[] = {{{kTails}, 3},
                           {{kHeads, kHeads, kTails}, 2},
                           {{kHeads, kTails, kTails}, 3},
                           {{kHeads, kTails, kHeads}, 4},
                           {{kHeads, kHeads, kHeads}, 4}};
    for (const SCase& c : cases) {
        plat::ScriptRandomDraws(c.Coins);
        EXPECT_EQ(PickSparePlayerAt(POS_SP, team_), starters[static_cast<std::size_t>(c.Rank - 1)]) << c.Rank;
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    }
    starters[1]->InjuryDays = 30;  // three healthy: no fourth
    plat::ScriptRandomDraws({kHeads, kTails, kHeads});
    EXPECT_EQ(PickSparePlayerAt(POS_SP, team_), nullptr);
    plat::ClearScriptedDraws();
}

TEST_F(TradeHelpersTest, ATeamWantsAPlayerWhoImprovesAWeakPosition) {
    g_League.RoleValueAverages[POS_SHORTSTOP] = 400;
    g_League.RoleValueAverages[POS_CL] = 0;
    CPlayer& shortstop = NewBatter(POS_SHORTSTOP, 380);
    CPlayer& closer = NewPitcher(3, 300);
    Organise({&shortstop, &closer});
    struct SCase {
        int Value;
        bool Wanted;
    } fieldCases[] = {{396, true}, {395, false}};
    for (const auto& c : fieldCases) EXPECT_EQ(TeamWantsPlayer(&NewBatter(POS_SHORTSTOP, c.Value), team_), c.Wanted) << c.Value;
    g_League.RoleValueAverages[POS_SHORTSTOP] = 380;  // not weak at 380
    EXPECT_FALSE(TeamWantsPlayer(&NewBatter(POS_SHORTSTOP, 450), team_));
    g_League.RoleValueAverages[POS_SHORTSTOP] = 500;
    shortstop.Value = 381;  // a best player above 380 stays
    EXPECT_FALSE(TeamWantsPlayer(&NewBatter(POS_SHORTSTOP, 450), team_));
    EXPECT_TRUE(TeamWantsPlayer(&NewBatter(POS_CENTER_FIELD, 100), team_));  // nobody there
    EXPECT_TRUE(TeamWantsPlayer(&NewPitcher(3, 300), team_));
    EXPECT_FALSE(TeamWantsPlayer(&NewPitcher(3, 299), team_));
    team_.UsesDh = 0;
    EXPECT_FALSE(TeamWantsPlayer(&NewBatter(POS_DESIGNATED_HITTER, 450), team_));
    team_.UsesDh = 1;
    EXPECT_TRUE(TeamWantsPlayer(&NewBatter(POS_DESIGNATED_HITTER, 450), team_));
    EXPECT_FALSE(TeamWantsPlayer(nullptr, team_));
}

TEST_F(TradeHelpersTest, ATeamWantsAStarterWorthAtLeastItsSpareOne) {
    Organise(Pitchers(1, {400, 390, 380, 370}));
    for (const auto& [value, wanted] : {std::pair{380, true}, std::pair{379, false}}) {
        plat::ScriptRandomDraws({kTails});  // the spare starter is the third, 380
        EXPECT_EQ(TeamWantsPlayer(&NewPitcher(1, value), team_), wanted) << value;
    }
    plat::ClearScriptedDraws();
}

// Weakness: the slot's figure below the league's average; starters the best
// five over five, relievers the best five less 20 over five; out for the
// season (254 days) not counted.
TEST_F(TradeHelpersTest, WeaknessComparesTheSlotFigureWithTheLeagueAverage) {
    std::vector<CPlayer*> players = Pitchers(1, {400, 400, 400, 400, 400, 100});
    for (CPlayer* p : Pitchers(2, {300, 300, 300, 300, 300})) players.push_back(p);
    players.push_back(&NewBatter(POS_SHORTSTOP, 350));
    Organise(players);
    struct SCase {
        int Position, Average;
        bool Weak;
    };
    for (const SCase& c : {SCase{POS_SP, 400, false}, SCase{POS_SP, 401, true}, SCase{POS_MR, 296, false},
                           SCase{POS_MR, 297, true}, SCase{POS_SHORTSTOP, 350, false},
                           SCase{POS_SHORTSTOP, 351, true}, SCase{POS_CATCHER, 0, true}}) {
        g_League.RoleValueAverages[c.Position] = c.Average;
        EXPECT_EQ(IsTeamWeakAt(c.Position, team_), c.Weak) << c.Position << " against " << c.Average;
    }
    // A starter out for the season leaves the 100 in the five: 340.
    g_League.RoleValueAverages[POS_SP] = 340;
    players[0]->InjuryDays = 253;
    EXPECT_FALSE(IsTeamWeakAt(POS_SP, team_));
    players[0]->InjuryDays = 254;
    EXPECT_FALSE(IsTeamWeakAt(POS_SP, team_));
    g_League.RoleValueAverages[POS_SP] = 341;
    EXPECT_TRUE(IsTeamWeakAt(POS_SP, team_));
    // Clearly weak: the figure plus 25 still below, the injured counted.
    EXPECT_FALSE(IsTeamClearlyWeakAt(POS_SP, team_));  // 400 + 25
    g_League.RoleValueAverages[POS_SHORTSTOP] = 375;
    EXPECT_FALSE(IsTeamClearlyWeakAt(POS_SHORTSTOP, team_));
    g_League.RoleValueAverages[POS_SHORTSTOP] = 376;
    EXPECT_TRUE(IsTeamClearlyWeakAt(POS_SHORTSTOP, team_));
}

// Re-signing: the salary and the other major-league salaries of the
// organisation within last year's revenue and the cash.
TEST_F(TradeHelpersTest, ReSigningFitsWithinTheRevenueAndTheCash) {
    g_League.InFreeAgency = 1;  // nobody tests the market then
    CPlayer& player = NewBatter(POS_SHORTSTOP, 300);
    player.Contract.Salary = 9'000'000;  // his own salary is not counted
    CPlayer& other = NewBatter(POS_CATCHER, 300);  // 500,000
    CPlayer& minor = NewBatter(POS_CATCHER, 300);
    minor.Contract.IsMajorContract = 0;
    Organise({&player, &other, &minor});
    team_.MerchandisingRevenueLastYear = 100'000;
    team_.AttendanceRevenueLastYear = 200'000;
    team_.BroadcastingRevenueLastYear = 300'000;
    team_.Cash = 900'000;  // 1,500,000 in all
    EXPECT_TRUE(CanAffordToResign(player, 1'000'000, team_));
    EXPECT_FALSE(CanAffordToResign(player, 1'000'001, team_));
    // A player who tests the market is never re-signed.
    g_League.InFreeAgency = 0;
    player.Loyalty = 0;
    player.Value = 300;
    player.BirthYear = 1970;
    player.Age = 30;
    player.BirthDay = 1;
    player.BirthMonth = 1;  // 1942 is 1 modulo 3
    EXPECT_FALSE(CanAffordToResign(player, 1, team_));
    player.BirthMonth = 2;
    EXPECT_TRUE(CanAffordToResign(player, 1, team_));
}

// A computer proposal: nobody out for the season on either side, and with
// the financial system each payroll within its revenue, cash and 2,000,000.
TEST_F(TradeHelpersTest, AProposalMustBeAffordableToBothSides) {
    CPlayer& offered = NewBatter(POS_SHORTSTOP, 300);
    offered.Contract.Salary = 1'000'000;
    CPlayer& requested = NewBatter(POS_SHORTSTOP, 300);
    requested.Contract.Salary = 3'000'000;
    CPlayer& kept = NewBatter(POS_CATCHER, 300);  // 500,000
    Organise({&offered, &kept});
    CTeam partner;
    partner.TeamNumber = 2;
    partner.PlayerSlots[0] = static_cast<std::uint16_t>(requested.PlayerId);
    CTradeProposal proposal;
    proposal.Offered[0] = offered.PlayerId;
    proposal.Requested[0] = requested.PlayerId;
    g_League.FinancesOn = 0;
    for (const auto& [days, affordable] : {std::pair{253, true}, std::pair{254, false}}) {
        requested.InjuryDays = static_cast<decltype(requested.InjuryDays)>(days);
        EXPECT_EQ(IsTradeAffordable(team_, partner, proposal), affordable) << days;
        offered.InjuryDays = requested.InjuryDays;
        requested.InjuryDays = 0;
        EXPECT_EQ(IsTradeAffordable(team_, partner, proposal), affordable) << days;
        offered.InjuryDays = 0;
    }
    g_League.FinancesOn = 1;
    // The proposer keeps 500,000 and gets 3,000,000: its limit is 3,500,000.
    team_.Cash = 1'500'000;
    partner.Cash = 0;  // the partner's 1,000,000 fits in the allowance
    EXPECT_TRUE(IsTradeAffordable(team_, partner, proposal));
    team_.Cash = 1'499'999;
    EXPECT_FALSE(IsTradeAffordable(team_, partner, proposal));
    team_.Cash = 1'500'000;
    offered.Contract.Salary = 2'000'001;
    EXPECT_FALSE(IsTradeAffordable(team_, partner, proposal));
    partner.Players.SetSize(0);
}

// TeamNeedsPlayerAt counts the players signed beyond this season whose
// value (0.5 of it for relievers, 0.7 for closers) is above 325.
TEST_F(TradeHelpersTest, ATeamNeedsAPlayerUntilEnoughAreSignedOn) {
    struct SCase {
        int Position, Count, Value;
        bool Needs;
    };
    const SCase cases[] = {
        {POS_SHORTSTOP, 1, 326, false}, {POS_SHORTSTOP, 1, 325, true},  {POS_CATCHER, 2, 400, true},
        {POS_CATCHER, 3, 400, false},   {POS_SP, 5, 400, true},         {POS_SP, 6, 400, false},
        {POS_MR, 6, 651, false},        {POS_MR, 6, 650, true},         {POS_CL, 1, 465, false},
        {POS_CL, 1, 464, true},
    };
    for (const SCase& c : cases) {
        std::vector<CPlayer*> players;
        for (int i = 0; i < c.Count; ++i) {
            CPlayer& p = c.Position >= POS_SP ? NewPitcher(c.Position - POS_SP + 1, c.Value) : NewBatter(c.Position, c.Value);
            p.Contract.Years = 2;
            players.push_back(&p);
        }
        Organise(players);
        EXPECT_EQ(TeamNeedsPlayerAt(c.Position, team_, 0), c.Needs) << c.Position << " x" << c.Count << " " << c.Value;
        // The one excluded, or one in his last year, is not counted.
        if (!c.Needs && c.Count == 1) {
            EXPECT_TRUE(TeamNeedsPlayerAt(c.Position, team_, players[0]->PlayerId));
            players[0]->Contract.Years = 1;
            EXPECT_TRUE(TeamNeedsPlayerAt(c.Position, team_, 0));
            players[0]->ExtensionSalary() = 1;
            EXPECT_FALSE(TeamNeedsPlayerAt(c.Position, team_, 0));
        }
    }
}

TEST_F(TradeHelpersTest, AReadyProspectIsYoungWithPotentialAndValue) {
    struct SCase {
        int Role, Age, Potential, Value;  // role 0: a shortstop
        bool Ready;
    };
    const SCase cases[] = {
        {0, 24, 300, 280, true},  {0, 25, 300, 280, false}, {0, 24, 299, 280, false}, {0, 24, 300, 279, false},
        {2, 24, 210, 196, true},  {2, 24, 209, 196, false}, {2, 24, 210, 195, false},
        {3, 24, 225, 210, true},  {3, 24, 224, 210, false}, {3, 24, 225, 209, false},
    };
    for (const SCase& c : cases) {
        CPlayer& p = c.Role ? NewPitcher(c.Role, c.Value) : NewBatter(POS_SHORTSTOP, c.Value);
        p.Age = static_cast<std::int16_t>(c.Age);
        p.PotentialValue = static_cast<std::uint16_t>(c.Potential);
        Organise({&p});
        const int position = c.Role ? POS_SP + c.Role - 1 : POS_SHORTSTOP;
        EXPECT_EQ(team_.HasReadyProspect(position, 0), c.Ready)
            << "role " << c.Role << " age " << c.Age << " " << c.Potential << "/" << c.Value;
        EXPECT_FALSE(team_.HasReadyProspect(position, p.PlayerId));
    }
}

TEST_F(TradeHelpersTest, AStarterIsAnActivePlayerAbove380) {
    CPlayer& shortstop = NewBatter(POS_SHORTSTOP, 381);
    CPlayer& catcher = NewBatter(POS_CATCHER, 380);
    CPlayer& farmhand = NewBatter(POS_LEFT_FIELD, 450);
    PutOnActive(shortstop);
    PutOnActive(catcher);
    PutInOrganisation(farmhand);
    EXPECT_TRUE(HasStarterAtPosition(POS_SHORTSTOP, team_));
    EXPECT_FALSE(HasStarterAtPosition(POS_CATCHER, team_));
    EXPECT_FALSE(HasStarterAtPosition(POS_LEFT_FIELD, team_));
    EXPECT_FALSE(HasStarterAtPosition(POS_SP, team_));
}

// The most needed position over the organisation's players out less than 60
// days: starters under 5, a field position under 2, relievers under 5, no closer.
TEST_F(TradeHelpersTest, TheMostNeededPositionFollowsItsOrder) {
    struct SCase {
        const char* Name;
        int Starters, Relievers, Closers, Catchers, CatcherDays;
        int Need;
    };
    const SCase cases[] = {
        {"all met", 5, 5, 1, 2, 59, 0},
        {"four starters", 4, 5, 1, 1, 0, POS_SP},
        {"catcher out 60 days", 5, 4, 0, 2, 60, POS_CATCHER},
        {"four relievers", 5, 4, 0, 2, 0, POS_MR},
        {"no closer", 5, 5, 0, 2, 0, POS_CL},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<CPlayer*> players;
        for (int i = 0; i < c.Starters; ++i) players.push_back(&NewPitcher(1, 300));
        for (int i = 0; i < c.Relievers; ++i) players.push_back(&NewPitcher(2, 300));
        for (int i = 0; i < c.Closers; ++i) players.push_back(&NewPitcher(3, 300));
        for (int i = 0; i < c.Catchers; ++i) {
            players.push_back(&NewBatter(POS_CATCHER, 300));
            players.back()->InjuryDays = static_cast<decltype(players.back()->InjuryDays)>(c.CatcherDays);
        }
        for (int position = POS_FIRST_BASE; position <= POS_RIGHT_FIELD; ++position)
            for (int i = 0; i < 2; ++i) players.push_back(&NewBatter(position, 300));
        Organise(players);
        EXPECT_EQ(FindMostNeededPosition(team_), c.Need);
    }
}

TEST_F(TradeHelpersTest, DepthIsCountedOverTheWholeOrganisation) {
    struct SCase {
        int Position, Count;
        bool Deep;
    };
    const SCase cases[] = {{POS_SP, 18, false}, {POS_SP, 19, true},       {POS_MR, 18, false},
                           {POS_MR, 19, true},  {POS_CL, 3, false},       {POS_CL, 4, true},
                           {POS_CATCHER, 8, false}, {POS_CATCHER, 9, true}, {POS_SHORTSTOP, 6, false},
                           {POS_SHORTSTOP, 7, true}, {POS_DESIGNATED_HITTER, 20, false}};
    for (const SCase& c : cases) {
        std::vector<CPlayer*> players;
        for (int i = 0; i < c.Count; ++i) {
            players.push_back(c.Position >= POS_SP ? &NewPitcher(c.Position - POS_SP + 1, 300)
                                                   : &NewBatter(c.Position, 300));
            players.back()->InjuryDays = 200;  // the injured count too
        }
        Organise(players);
        EXPECT_EQ(HasDepthAtPosition(team_, c.Position), c.Deep) << c.Position << " x" << c.Count;
        // Counted once for many questions, the organisation answers each
        // position as a fresh count does.
        COrganisationDepth depth(team_);
        for (int position = 0; position <= POS_CL; ++position)
            EXPECT_EQ(depth.At(position), HasDepthAtPosition(team_, position)) << position << " after " << c.Position;
    }
}

// The fillers: the giving team's least valuable player who passes every
// test; a filler is cheap and not needed, a prospect young with potential.
TEST_F(TradeHelpersTest, FillersAreTheLeastValuablePlayersThatPassEveryTest) {
    CTeam receiving;
    receiving.TeamNumber = 2;
    receiving.Save(2);
    CTradeProposal proposal;
    struct SCase {
        const char* Name;
        int Position, Role, Age, Value, Potential;
        bool Filler, Prospect;
    };
    const SCase cases[] = {
        {"cheap and thirty", POS_SHORTSTOP, 0, 30, 279, 299, true, false},
        {"thirty-one", POS_SHORTSTOP, 0, 31, 279, 299, false, false},
        {"value 280", POS_SHORTSTOP, 0, 30, 280, 299, false, false},
        {"potential 300", POS_SHORTSTOP, 0, 30, 279, 300, false, false},
        {"reliever under 168 and 180", POS_PITCHER, 2, 30, 167, 179, true, false},
        {"reliever of value 168", POS_PITCHER, 2, 30, 168, 179, false, false},
        {"prospect", POS_SHORTSTOP, 0, 24, 289, 321, false, true},
        {"prospect of 25", POS_SHORTSTOP, 0, 25, 289, 321, false, false},
        {"prospect of value 290", POS_SHORTSTOP, 0, 24, 290, 321, false, false},
        {"prospect of potential 320", POS_SHORTSTOP, 0, 24, 289, 320, false, false},
        {"reliever prospect", POS_PITCHER, 2, 24, 202, 225, false, true},
        {"reliever prospect of value 203", POS_PITCHER, 2, 24, 203, 225, false, false},
        {"reliever prospect of potential 224", POS_PITCHER, 2, 24, 202, 224, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlayer& p = c.Role ? NewPitcher(c.Role, c.Value) : NewBatter(c.Position, c.Value);
        p.Age = static_cast<std::int16_t>(c.Age);
        p.PotentialValue = static_cast<std::uint16_t>(c.Potential);
        // Enough players signed on at his position that the team can spare
        // him; too valuable to be fillers themselves.
        std::vector<CPlayer*> players{&p};
        for (int i = 0; i < (c.Role ? 6 : 1); ++i) {
            players.push_back(c.Role ? &NewPitcher(c.Role, 700) : &NewBatter(c.Position, 400));
            players.back()->Contract.Years = 2;
        }
        Organise(players);
        EXPECT_EQ(PickFillerPlayer(team_, receiving, proposal), c.Filler ? p.PlayerId : 0);
        Organise(players);
        EXPECT_EQ(PickProspectFiller(0, team_, receiving, proposal), c.Prospect ? p.PlayerId : 0);
        Organise(players);
        EXPECT_EQ(PickProspectFiller(GetRosterPosition(p), team_, receiving, proposal), c.Prospect ? p.PlayerId : 0);
        Organise(players);
        EXPECT_EQ(PickProspectFiller(POS_CATCHER, team_, receiving, proposal), 0);
    }
}

// A filler is never one the giving team needs, one at a position the
// receiving team is deep at, or one at a position the proposal already has.
TEST_F(TradeHelpersTest, AFillerIsNeitherNeededNorSurplusNorADuplicate) {
    CTeam receiving;
    receiving.TeamNumber = 2;
    receiving.Save(2);
    CPlayer& cheap = NewBatter(POS_SHORTSTOP, 200);
    cheap.PotentialValue = 200;
    CPlayer& signedOn = NewBatter(POS_SHORTSTOP, 400);  // the giving team's only shortstop signed on
    signedOn.Contract.Years = 2;
    Organise({&cheap, &signedOn});
    CTradeProposal proposal;
    EXPECT_EQ(PickFillerPlayer(team_, receiving, proposal), cheap.PlayerId);
    signedOn.Contract.Years = 1;  // now the team needs a shortstop: cheap stays
    Organise({&cheap, &signedOn});
    EXPECT_EQ(PickFillerPlayer(team_, receiving, proposal), 0);
    signedOn.Contract.Years = 2;
    // The proposal already has a shortstop.
    CPlayer& other = NewBatter(POS_SHORTSTOP, 300);
    proposal.Requested[0] = other.PlayerId;
    Organise({&cheap, &signedOn});
    EXPECT_EQ(PickFillerPlayer(team_, receiving, proposal), 0);
    proposal.Requested[0] = 0;
    // The receiving team has seven shortstops.
    for (int i = 0; i < 7; ++i) receiving.PlayerSlots[i] = static_cast<std::uint16_t>(NewBatter(POS_SHORTSTOP, 300).PlayerId);
    receiving.Save(2);
    Organise({&cheap, &signedOn});
    EXPECT_EQ(PickFillerPlayer(team_, receiving, proposal), 0);
    receiving.Players.SetSize(0);
}

} // namespace
