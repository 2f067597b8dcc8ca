// The lists one trade search keeps: after every change the searches make to
// a team's list, the answers and the order the list is left in are those a
// fresh search (the plain sorts and scans) gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "TeamFixture.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "teams/ComputerContracts.h"
#include "teams/RosterLevels.h"
#include "teams/TradeEvaluation.h"
#include "teams/TradeGenerators.h"
#include "teams/TradeSearchLists.h"
#include "teams/ValueOrder.h"

namespace {

class TradeSearchListsTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        std::fill(std::begin(g_League.RoleValueAverages), std::end(g_League.RoleValueAverages), 300);
        // Ties everywhere: the order a sort leaves them in follows the order
        // it found them in.
        std::vector<CPlayer*> players;
        for (int v : {300, 300, 300, 280, 280, 300, 270}) players.push_back(&NewBatter(POS_SHORTSTOP, v));  // deep there
        for (int v : {300, 300, 250, 250}) players.push_back(&NewBatter(POS_CATCHER, v));
        for (int v : {350, 350, 350, 340, 350, 350, 340}) players.push_back(&NewPitcher(1, v));
        for (int v : {200, 200, 210, 200, 200, 210}) players.push_back(&NewPitcher(2, v));
        for (int v : {250, 250, 250}) players.push_back(&NewPitcher(3, v));
        players[0]->InjuryDays = 40;
        players[12]->InjuryDays = kInjuryOutForSeason;
        players[24]->InjuryDays = 10;
        for (const CPlayer* p : players) PutInOrganisation(*p);
        team_.BuildRoster();
        std::copy(std::begin(team_.PlayerSlots), std::end(team_.PlayerSlots), std::begin(fresh_.PlayerSlots));
        fresh_.BuildRoster();
    }
    void TearDown() override {
        fresh_.Players.SetSize(0);
        TeamFixture::TearDown();
    }

    static std::vector<int> Ids(const CTeam& team) {
        std::vector<int> ids;
        for (int i = 0; i < team.Players.GetSize(); ++i) ids.push_back(team.Players[i]->PlayerId);
        return ids;
    }
    static int IdOf(const CPlayer* p) { return p ? p->PlayerId : 0; }

    // Every question the searches ask, of the team through the kept lists
    // and of its twin afresh; both lists end sorted the same way.
    void ExpectSameAnswers() {
        EXPECT_EQ(Ids(team_), Ids(fresh_));
        for (const int position : std::initializer_list<int>{POS_CATCHER, POS_SHORTSTOP, POS_LEFT_FIELD, POS_SP, POS_MR, POS_CL}) {
            SCOPED_TRACE(position);
            EXPECT_EQ(CountPlayersAt(position, team_, lists_), CountPlayersAt(position, fresh_));
            plat::SeedRandom(position);
            const int spare = IdOf(PickSparePlayerAt(position, team_, lists_));
            plat::SeedRandom(position);
            EXPECT_EQ(spare, IdOf(PickSparePlayerAt(position, fresh_)));
            EXPECT_EQ(Ids(team_), Ids(fresh_));
            EXPECT_EQ(IdOf(FindBestHealthyPlayerAt(position, team_, lists_)),
                      IdOf(FindBestHealthyPlayerAt(position, fresh_)));
            EXPECT_EQ(IsTeamWeakAt(position, team_, lists_), IsTeamWeakAt(position, fresh_));
            EXPECT_EQ(IsTeamClearlyWeakAt(position, team_, lists_), IsTeamClearlyWeakAt(position, fresh_));
            const CPlayer& offered = position >= POS_SP ? NewPitcher(position - POS_SP + 1, 330) : NewBatter(position, 330);
            plat::SeedRandom(position);
            const bool wanted = TeamWantsPlayer(&offered, team_, lists_);
            plat::SeedRandom(position);
            EXPECT_EQ(wanted, TeamWantsPlayer(&offered, fresh_));
        }
        EXPECT_EQ(Ids(team_), Ids(fresh_));
        EXPECT_EQ(g_SortDescending, 1);
    }

    CTeam fresh_;
    CTradeSearchLists lists_;
};

TEST_F(TradeSearchListsTest, AnswersAndOrdersMatchAFreshSearchAfterEveryChange) {
    {
        SCOPED_TRACE("as built");
        ExpectSameAnswers();
    }
    for (int round = 0; round < 2; ++round) {  // the second round meets orders seen before
        SCOPED_TRACE(round);
        lists_.SortSmallestFirst(team_);
        g_SortDescending = 0;
        SortInSortDirection(fresh_.Players, ComparePlayersByValue);
        g_SortDescending = 1;
        EXPECT_EQ(g_SortDescending, 1);
        EXPECT_EQ(Ids(team_), Ids(fresh_));
        ExpectSameAnswers();

        for (const int position : std::initializer_list<int>{POS_SP, POS_SHORTSTOP, POS_DESIGNATED_HITTER}) {
            const bool deep = HasDepthAtPosition(fresh_, position);
            fresh_.BuildRoster();
            EXPECT_EQ(lists_.HasFullDepthAt(team_, position), deep) << position;
            EXPECT_EQ(Ids(team_), Ids(fresh_));
        }
        ExpectSameAnswers();

        // An order no search made.
        std::reverse(team_.Players.Items().begin(), team_.Players.Items().end());
        std::reverse(fresh_.Players.Items().begin(), fresh_.Players.Items().end());
        ExpectSameAnswers();
        team_.BuildPlayerList();
        fresh_.BuildPlayerList();
        ExpectSameAnswers();
    }
}

} // namespace
