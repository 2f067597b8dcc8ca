/*
 * Checks the player searches over g_Players on a four-player league folder. Each search fills a
 * CPlayerArray and stores in each result's ScratchTeam the team holding him, 0 for a free agent.
 * Found turns results into "LastName/team" strings so whole result lists, order included, can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/LeagueFolderFixture.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/PlayerSearch.h"
#include "support/MinimalLeague.h"

namespace {

// Team 1 holds players 1 and 2; players 3 and 4 are free agents.
class PlayerSearchTest : public LeagueFolderFixture {
protected:
    void SetUp() override {
        LeagueFolderFixture::SetUp();
        WriteMinimalLeague(LeagueFolderPath(), "Search", 2, 0);
        g_League.TeamCount = 2;
        g_League.SubLeagueCount = 1;
        // Ids follow the order added: Smith 1, Miller 2, Smithers 3, Jones 4.
        Add("John", "Smith", false);
        Add("Joe", "Miller", false);
        Add("Johnny", "Smithers", true);
        Add("Bob", "Jones", true);
        CTeam team;
        team.TeamNumber = 1;
        team.PlayerSlots[0] = 1;
        team.PlayerSlots[1] = 2;
        team.Save(1);
    }

    static CPlayer& Add(const char* first, const char* last, bool freeAgent) {
        auto* p = new CPlayer();
        // The id is the pool size plus one, so each player's id is his index plus one.
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize() + 1);
        CopyToFixedBuffer(first, p->FirstName);
        CopyToFixedBuffer(last, p->LastName);
        p->IsFreeAgent = freeAgent ? 1 : 0;
        // All four share the same age and ratings, so each case changes only the field it tests.
        p->Age = 25;
        p->Position = 6;
        p->Speed = 3;
        p->StealingAbility = 3;
        p->FieldingRange[6] = 3;
        g_Players.Add(p);
        return *p;
    }

    static std::vector<std::string> Found(const CPlayerArray& results) {
        std::vector<std::string> names;
        for (int i = 0; i < results.GetSize(); ++i)
            names.push_back(ReadFixedBuffer(results[i]->LastName) + "/" + std::to_string(results[i]->ScratchTeam));
        return names;
    }
};

// The text matches anywhere, in any case, within "first last": "n s" meets "John Smith" but not
// "Johnny Smithers". "ith j" finds nobody because the last name never comes first, and empty text
// finds nobody. Free agents are listed before team players.
TEST_F(PlayerSearchTest, ANameSearchMatchesFirstSpaceLastInAnyCaseFreeAgentsFirst) {
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"n s", {"Smith/1"}},
        {"N S", {"Smith/1"}},
        {"ny sm", {"Smithers/0"}},
        {"ith j", {}},
        {"", {}},
        {"jo", {"Smithers/0", "Jones/0", "Smith/1", "Miller/1"}},
    };
    for (const Case& c : cases) {
        CPlayerArray results;
        FindPlayersByName(c.text, results);
        EXPECT_EQ(Found(results), c.found) << '"' << c.text << '"';
        // The array is emptied before the next case reuses it.
        results.SetSize(0);
    }
}

// With default criteria all four pass. results is reused without clearing, and each later expected
// list shows the search replacing its contents.
TEST_F(PlayerSearchTest, RatingsCriteriaAreInclusiveAndFieldingCountsOnlyForTeamPlayers) {
    PlayerSearchCriteria criteria;
    CPlayerArray results;
    FindPlayersByRatings(criteria, results);
    EXPECT_EQ(results.GetSize(), 4);

    // "Minimum Fielding:" at A: every free agent still, team players need 5.
    criteria.MinFielding = 5;
    // Miller reaches the minimum and Smith, still at 3, is dropped.
    g_Players[1]->FieldingRange[6] = 5;
    FindPlayersByRatings(criteria, results);
    EXPECT_EQ(Found(results), (std::vector<std::string>{"Smithers/0", "Jones/0", "Miller/1"}));

    // A maximum below its minimum finds nobody.
    criteria = PlayerSearchCriteria{};
    criteria.MinAge = 30;
    criteria.MaxAge = 20;
    FindPlayersByRatings(criteria, results);
    EXPECT_EQ(results.GetSize(), 0);

    // Ages at both ends count; a batter is held to the pitching ranges too.
    criteria = PlayerSearchCriteria{};
    criteria.MinAge = 25;
    criteria.MaxAge = 25;
    criteria.MaxEra = 4;
    // Jones plays position 6, yet an ERA rating above the maximum still drops him.
    g_Players[3]->EraRating = 5;
    FindPlayersByRatings(criteria, results);
    EXPECT_EQ(Found(results), (std::vector<std::string>{"Smithers/0", "Smith/1", "Miller/1"}));
    results.SetSize(0);
}

// Positions 2 to 9, 10 and 13 are switched off. That drops the DH, the closer and Jones at
// position 6, and code 1 has no flag to clear.
TEST_F(PlayerSearchTest, PositionFlagsFollowTheRosterPositionAndTheDesignatedHitter) {
    g_Players[0]->Position = 10;                               // a DH
    g_Players[1]->Position = 1;                                // a pitcher without a role
    g_Players[2]->PitcherRole = 3;                             // a closer
    PlayerSearchCriteria criteria;
    criteria.Positions[10] = 0;
    criteria.Positions[13] = 0;
    for (int code = 2; code <= 9; ++code) criteria.Positions[code] = 0;
    CPlayerArray results;
    FindPlayersByRatings(criteria, results);
    // Only the pitcher without a role passes (code 1 has no control).
    EXPECT_EQ(Found(results), (std::vector<std::string>{"Miller/1"}));
    results.SetSize(0);
}

// Each step moves a grade up by one, from 5 to 0 (no limit), and from 0 back to 1.
TEST(PlayerSearchGrades, AGradeCriterionCyclesOneToFiveThenAnyone) {
    int value = 1;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) seen.push_back(value = StepGradeCriterion(value));
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 0, 1}));
}

} // namespace
