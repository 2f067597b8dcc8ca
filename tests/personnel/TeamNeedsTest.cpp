// A team's strength by need slot and its weaknesses against the league's
// averages, and the computer's shopping rules that read them, on hand-made
// organisations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "personnel/DraftPicks.h"
#include "personnel/FreeAgency.h"
#include "personnel/FreeAgentOffers.h"
#include "personnel/TeamNeeds.h"
#include "game/ScriptedDraws.h"
#include "platform/Random.h"
#include "records/Coach.h"
#include "records/Random.h"
#include "teams/Contracts.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/TempLeagueFolder.h"
#include "teams/RosterLevels.h"

namespace {

// One player of an organisation: a position 1..10 (1 with a pitcher role).
struct Member {
    int position;
    int role;  // pitcher role 1..3, 0 for a position player
    int value;
    int age = 28;
};

Member Starter(int value) { return {POS_PITCHER, 1, value}; }
Member Reliever(int value) { return {POS_PITCHER, 2, value}; }
Member Closer(int value) { return {POS_PITCHER, 3, value}; }
Member Fielder(int position, int value, int age = 28) { return {position, 0, value, age}; }

class TeamNeedsTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        team_.TeamNumber = 1;
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    void ResetTeam() {
        team_.Players.SetSize(0);
        team_.Record() = CTeamRecord{};
        team_.TeamNumber = 1;
    }

    CPlayer& NewPlayer(const Member& m) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        p->Position = static_cast<std::int16_t>(m.position);
        p->PitcherRole = static_cast<std::uint8_t>(m.role);
        p->IsPitcher = m.role != 0;
        p->Value = static_cast<std::uint16_t>(m.value);
        p->Age = static_cast<std::int16_t>(m.age);
        return *p;
    }

    void Organise(const std::vector<Member>& members) {
        int slot = kOrganisationSlots.First;
        for (const Member& m : members) team_.PlayerSlots[slot++] = NewPlayer(m).PlayerId;
        team_.BuildPlayerList();
    }

    // A team that has every need met for the first pass.
    std::vector<Member> FullOrganisation() {
        std::vector<Member> members;
        for (int i = 0; i < 6; ++i) members.push_back(Starter(320));
        for (int i = 0; i < 6; ++i) members.push_back(Reliever(300));
        members.push_back(Closer(330));
        for (int i = 0; i < 3; ++i) members.push_back(Fielder(POS_CATCHER, 300));
        for (int pos = POS_FIRST_BASE; pos <= POS_RIGHT_FIELD; ++pos)
            for (int i = 0; i < 2; ++i) members.push_back(Fielder(pos, 300));
        return members;
    }

    CTeam team_;
};

struct NeedsCase {
    const char* name;
    std::vector<Member> members;
    int averageSlot;    // the league average set for this slot (others 0)
    int average;
    int slot;           // the slot looked at
    int strength;       // its expected strength
    bool weak;          // whether it is listed as a weakness
};

TEST_F(TeamNeedsTest, StrengthsAndWeaknessesBySlot) {
    const NeedsCase cases[] = {
        {"five relievers of 300", {Reliever(300), Reliever(300), Reliever(300), Reliever(300), Reliever(300)},
         POS_MR, 300, POS_MR, 296, false},
        {"only the top five relievers", {Reliever(400), Reliever(300), Reliever(300), Reliever(300), Reliever(300),
                                         Reliever(100)}, POS_MR, 0, POS_MR, 316, false},
        {"four relievers keep their sum", {Reliever(300), Reliever(300), Reliever(300), Reliever(300)}, POS_MR, 0,
         POS_MR, 240, false},
        {"four starters make no rotation", {Starter(400), Starter(400), Starter(400), Starter(400)}, POS_SP, 200,
         POS_SP, 0, true},
        {"five starters average", {Starter(400), Starter(300), Starter(300), Starter(300), Starter(200)}, POS_SP,
         300, POS_SP, 300, false},
        {"no closer", {Starter(300)}, POS_CL, 250, POS_CL, 0, true},
        {"the best closer alone", {Closer(280), Closer(350)}, POS_CL, 355, POS_CL, 350, false},
        {"catcher 20 below", {Fielder(POS_CATCHER, 280), Fielder(POS_CATCHER, 200)}, POS_CATCHER, 300, POS_CATCHER,
         280, false},
        {"catcher 21 below", {Fielder(POS_CATCHER, 279)}, POS_CATCHER, 300, POS_CATCHER, 279, true},
        {"designated hitter never listed", {}, POS_DESIGNATED_HITTER, 400, POS_DESIGNATED_HITTER, 0, false},
    };
    for (const NeedsCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_Players.DeleteAll();
        ResetTeam();
        std::fill(std::begin(g_League.RoleValueAverages), std::end(g_League.RoleValueAverages), 0);
        g_League.RoleValueAverages[c.averageSlot] = c.average;
        Organise(c.members);
        ComputeTeamNeeds(team_);
        EXPECT_EQ(g_TeamNeeds[c.slot], c.strength);
        const std::vector<std::string> lines = TeamWeaknessLines(g_TeamNeeds);
        const bool listed = std::find(lines.begin(), lines.end(), GetDepthChartPositionName(c.slot)) != lines.end();
        EXPECT_EQ(listed, c.weak);
        if (!c.weak) {
            EXPECT_EQ(lines, std::vector<std::string>{"NONE!"});
        }
    }
}

TEST_F(TeamNeedsTest, TheWholeOrganisationCountsAndTheListIsLeftSortedByValue) {
    Organise({Fielder(POS_SHORTSTOP, 250), Fielder(POS_SHORTSTOP, 380)});
    // The better shortstop plays in A ball: the organisation counts, not the level.
    ComputeFreeAgencyTeamNeeds(team_);
    EXPECT_EQ(g_FreeAgencyTeamNeeds[POS_SHORTSTOP], 380);
    EXPECT_EQ(team_.Players[0]->Value, 380);
}

TEST(MarketCapsTest, CapsByMarketLevelAndSlot) {
    struct Row {
        int level;
        std::int32_t affordable, candidate, limit;
    };
    constexpr std::int32_t none = INT32_MAX;
    const Row rows[] = {{0, 2'500'000, 2'500'000, 2'500'000}, {1, 2'500'000, 2'500'000, 2'500'000},
                        {2, 4'000'000, 4'000'000, 4'000'000}, {3, 5'000'000, 5'000'000, 5'000'000},
                        {4, 6'000'000, 6'000'000, 6'000'000}, {5, 7'000'000, 7'000'000, 7'000'000},
                        {6, 8'500'000, 8'500'000, 8'500'000}, {7, 9'500'000, 9'500'000, 9'500'000},
                        {8, 10'000'000, 15'000'000, none},    {10, 10'000'000, 15'000'000, none}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(AffordableDemandCap(r.level, POS_SP), r.affordable);
        EXPECT_EQ(CandidateDemandCap(r.level, POS_SHORTSTOP), r.candidate);
        EXPECT_EQ(ComputerSalaryLimit(r.level), r.limit);
    }
    // The bullpen and the closer cost less.
    EXPECT_EQ(AffordableDemandCap(7, POS_MR), 5'700'000);
    EXPECT_EQ(CandidateDemandCap(8, POS_MR), 9'000'000);
    EXPECT_EQ(AffordableDemandCap(1, POS_CL), 1'750'000);
    EXPECT_EQ(CandidateDemandCap(8, POS_CL), 11'250'000);
}

TEST_F(TeamNeedsTest, ATeamWithEveryNeedMetMakesNoFirstPassChoice) {
    Organise(FullOrganisation());
    EXPECT_EQ(ChooseFirstPassNeed(team_), 0);
    // One catcher less is a need, but only once the pool has one it can pay.
    g_Players.DeleteAll();
    ResetTeam();
    team_.Market = 5;
    std::vector<Member> members = FullOrganisation();
    members.erase(std::find_if(members.begin(), members.end(), [](const Member& m) { return m.position == POS_CATCHER; }));
    Organise(members);
    EXPECT_EQ(ChooseFirstPassNeed(team_), 0);
    CPlayer& catcher = NewPlayer(Fielder(POS_CATCHER, 250));
    catcher.IsFreeAgent = 1;
    catcher.YearsOfService = 2;
    BuildFreeAgentPool();
    EXPECT_EQ(ChooseFirstPassNeed(team_), POS_CATCHER);
}

TEST_F(TeamNeedsTest, AFreeAgentWhoWouldBeThirdBestIsUsefulOnlyWhenYoung) {
    Organise({Fielder(POS_SECOND_BASE, 360), Fielder(POS_SECOND_BASE, 340)});
    const CPlayer& older = NewPlayer(Fielder(POS_SECOND_BASE, 330, 25));
    const CPlayer& young = NewPlayer(Fielder(POS_SECOND_BASE, 330, 24));
    const CPlayer& better = NewPlayer(Fielder(POS_SECOND_BASE, 345, 30));
    const CPlayer& closer = NewPlayer(Closer(200));
    EXPECT_FALSE(IsFreeAgentUseful(older, team_));
    EXPECT_TRUE(IsFreeAgentUseful(young, team_));
    EXPECT_TRUE(IsFreeAgentUseful(better, team_));
    EXPECT_TRUE(IsFreeAgentUseful(closer, team_));  // pitchers always
    // A catcher needs three ahead of him.
    g_Players.DeleteAll();
    ResetTeam();
    Organise({Fielder(POS_CATCHER, 360), Fielder(POS_CATCHER, 340)});
    EXPECT_TRUE(IsFreeAgentUseful(NewPlayer(Fielder(POS_CATCHER, 200, 33)), team_));
}

TEST_F(TeamNeedsTest, HeldBestOffersCountAgainstWhatATeamCanAfford) {
    team_.Market = 8;
    team_.BroadcastingRevenueLastYear = 4'000'000;
    team_.Cash = 2'000'000;  // half of it counts: 5,000,000 in all
    Organise({Fielder(POS_CATCHER, 300)});
    g_Players[0]->Contract = {0, 1, {}, 2, 1'000'000, 0};
    EXPECT_TRUE(CanTeamAffordFreeAgent(4'000'000, team_));
    EXPECT_FALSE(CanTeamAffordFreeAgent(4'000'001, team_));
    EXPECT_TRUE(CanTeamAffordFreeAgent(300'000, team_));  // always

    CPlayer& held = NewPlayer(Fielder(POS_SHORTSTOP, 300));
    held.IsFreeAgent = 1;
    held.YearsOfService = 3;
    held.BestOffer = {0, 1, {}, 2, 1'500'000, 1};
    BuildFreeAgentPool();
    EXPECT_FALSE(CanTeamAffordFreeAgent(4'000'000, team_));
    EXPECT_TRUE(CanTeamAffordFreeAgent(2'500'000, team_));

    // With the coach system on, the staff's pay is committed too.
    const std::uint8_t coachSystem = std::exchange(g_League.CoachSystemOn, std::uint8_t{1});
    auto coach = std::make_unique<CCoach>();
    coach->Salary = 500'000;
    team_.Staff.Add(coach.release());
    EXPECT_TRUE(CanTeamAffordFreeAgent(2'000'000, team_));
    EXPECT_FALSE(CanTeamAffordFreeAgent(2'000'001, team_));
    g_League.CoachSystemOn = 0;
    EXPECT_TRUE(CanTeamAffordFreeAgent(2'500'000, team_));
    g_League.CoachSystemOn = coachSystem;
    team_.Staff.DeleteAll();

    // A computer team keeps to its market's limit; a human one does not.
    team_.Market = 3;
    team_.Cash = 40'000'000;
    EXPECT_FALSE(CanTeamAffordFreeAgent(5'000'001, team_));
    team_.IsHumanControlled = 1;
    EXPECT_TRUE(CanTeamAffordFreeAgent(5'000'001, team_));
}

// The standard offer to a lone candidate, a star starter wanted by a team of
// the biggest market without a starter: his demand raised by RandomInt(8)
// per cent, then by 10 per cent for the first need, then on heads by
// RandomInt(10) per cent (each to the hundred); a year more when
// RandomInt(3) is 1; held as his best offer when he accepts it.
TEST_F(TeamNeedsTest, AStandardOfferRaisesTheDemandByItsDraws) {
    g_League.InFreeAgency = 1;
    g_League.FreeAgentRound = 2;
    team_.Market = 8;
    team_.Cash = 50'000'000;
    Organise({Fielder(POS_CATCHER, 300)});
    CPlayer& star = NewPlayer(Starter(500));
    star.Age = 28;
    star.YearsOfService = 7;
    star.IsFreeAgent = 1;
    BuildFreeAgentPool();
    const CContractDemand d = ComputeSalaryDemand(star, 0);
    ASSERT_GT(star.Value, 380);
    auto raised = [](std::int32_t salary, int percent) { return salary + RoundToHundred(salary * (percent / 100.0)); };
    struct SCase {
        int Raise, Coin, BigMarketRaise, YearDraw, Years;
    };
    for (const SCase& c : {SCase{5, 2, 0, 1, d.Years + 1}, SCase{8, 2, 0, 2, d.Years}, SCase{1, 1, 10, 3, d.Years}}) {
        star.BestOffer = {};
        plat::ClearScriptedDraws();
        ScriptRandomInts({{4, 2}, {8, c.Raise}, {2, c.Coin}});  // no price cut
        if (c.BigMarketRaise) ScriptRandomInts({{10, c.BigMarketRaise}});
        ScriptRandomInts({{3, c.YearDraw}});
        MakeFreeAgentOffer(POS_SP, team_);
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(star.BestOffer.Salary, raised(raised(raised(d.Salary, c.Raise), 10), c.BigMarketRaise)) << c.Raise;
        EXPECT_EQ(star.BestOffer.Years, c.Years);
        EXPECT_EQ(star.BestOffer.Team, 1);
    }
    plat::ClearScriptedDraws();
}

TEST_F(TeamNeedsTest, CrowdedSlots) {
    std::vector<Member> members;
    for (int i = 0; i < 11; ++i) members.push_back(Starter(i < 10 ? 320 : 290));
    for (int i = 0; i < 5; ++i) members.push_back(Fielder(POS_LEFT_FIELD, 250));
    for (int i = 0; i < 5; ++i) members.push_back(Fielder(POS_CATCHER, 250));
    Organise(members);
    EXPECT_FALSE(IsSlotCrowded(team_, POS_SP));  // only ten above 300
    EXPECT_TRUE(IsSlotCrowded(team_, POS_LEFT_FIELD));
    EXPECT_FALSE(IsSlotCrowded(team_, POS_CATCHER));  // a catcher needs six
    EXPECT_FALSE(IsSlotCrowded(team_, POS_DESIGNATED_HITTER));
    ResetTeam();
    members[10] = Starter(300);  // a value of 300 is not above it
    Organise(members);
    EXPECT_FALSE(IsSlotCrowded(team_, POS_SP));
    ResetTeam();
    members[10] = Starter(301);  // the eleventh
    members.push_back(Fielder(POS_CATCHER, 250));
    Organise(members);
    EXPECT_TRUE(IsSlotCrowded(team_, POS_SP));
    EXPECT_TRUE(IsSlotCrowded(team_, POS_CATCHER));
}

// A salary of up to 300,000 is affordable to any team, even one without money.
TEST_F(TeamNeedsTest, AMinimalSalaryIsAlwaysAffordable) {
    Organise({Fielder(POS_CATCHER, 300)});
    EXPECT_TRUE(CanTeamAffordFreeAgent(300'000, team_));
    EXPECT_FALSE(CanTeamAffordFreeAgent(300'100, team_));
}

// The amateur draft's need, in its order: an empty field position, fewer
// than six starters, fewer than five relievers, no closer, a field position
// with fewer than two; players of 36 and older are not counted.
TEST_F(TeamNeedsTest, TheAmateurDraftNeedFollowsItsOrder) {
    struct SCase {
        const char* Name;
        int Starters, Relievers, Closers, CatcherAge, Catchers;
        int Need;
    };
    const SCase cases[] = {
        {"every need met", 6, 5, 1, 35, 2, DRAFT_NEED_ANY},
        {"five starters", 5, 5, 1, 35, 2, POS_SP},
        {"four relievers", 6, 4, 1, 35, 2, POS_MR},
        {"no closer", 6, 5, 0, 35, 2, POS_CL},
        {"one catcher", 6, 5, 1, 35, 1, POS_CATCHER},
        {"only catchers of 36", 6, 4, 0, 36, 2, POS_CATCHER},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetTeam();
        std::vector<Member> members;
        for (int i = 0; i < c.Starters; ++i) members.push_back(Starter(300));
        for (int i = 0; i < c.Relievers; ++i) members.push_back(Reliever(300));
        for (int i = 0; i < c.Closers; ++i) members.push_back(Closer(300));
        for (int i = 0; i < c.Catchers; ++i) members.push_back(Fielder(POS_CATCHER, 300, c.CatcherAge));
        for (int pos = POS_FIRST_BASE; pos <= POS_RIGHT_FIELD; ++pos)
            for (int i = 0; i < 2; ++i) members.push_back(Fielder(pos, 300));
        Organise(members);
        EXPECT_EQ(FindDraftNeed(team_), c.Need);
    }
}

} // namespace
