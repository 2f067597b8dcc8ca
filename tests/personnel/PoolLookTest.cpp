// A computer team's look at the free-agent pool: a free agent the act reads
// shows exactly the view of the team's scouting director, once per look, and
// a new look (another team, or the same one again) views him afresh.
#include <gtest/gtest.h>

#include <cstring>

#include "personnel/PoolLook.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/ScoutingView.h"
#include "support/SamplePlayers.h"

namespace {

class PoolLook : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLeagueState();
        g_League.CoachSystemOn = 1;
        first_ = Scout(1950, 5, 10, 4);
        second_ = Scout(1961, 9, 2, 2);
    }
    void TearDown() override { ResetLeagueState(); }

    static CCoach Scout(int year, int month, int day, int skill) {
        CCoach scout;
        scout.BirthYear = year;
        scout.BirthMonth = month;
        scout.BirthDay = day;
        scout.ScoutHittersSkill = skill;
        scout.ScoutPitchersSkill = skill;
        return scout;
    }

    static CPlayer FreeAgent() {
        CPlayer p = SampleHitter(7);
        p.IsFreeAgent = 1;
        return p;
    }

    // The player as a fresh look by the scout shows him.
    static CPlayer SeenBy(CPlayer p, const CCoach& scout) {
        ApplyScoutingView(p, &scout);
        return p;
    }

    static bool SameRecord(const CPlayer& a, const CPlayer& b) {
        return std::memcmp(&a.Body(), &b.Body(), sizeof(PlayerRecord)) == 0;
    }

    CCoach first_, second_;
};

TEST_F(PoolLook, EachLookShowsItsScoutsViewOnceAndANewLookViewsAfresh) {
    CPlayer p = FreeAgent();
    const CPlayer byFirst = SeenBy(FreeAgent(), first_);
    const CPlayer bySecond = SeenBy(FreeAgent(), second_);
    ASSERT_FALSE(SameRecord(byFirst, bySecond));  // the two scouts see him differently

    SeeFreeAgent(p);  // no look open: the caller scouted the pool itself
    EXPECT_TRUE(SameRecord(p, FreeAgent()));
    {
        const CPoolLook look(&first_);
        SeeFreeAgent(p);
        EXPECT_TRUE(SameRecord(p, byFirst));
        // What the act itself changes (a demand refreshing the value) stands
        // for the rest of the look.
        p.Value = 1;
        SeeFreeAgent(p);
        EXPECT_EQ(p.Value, 1);
    }
    SeeFreeAgent(p);
    EXPECT_EQ(p.Value, 1);
    for (const CCoach* scout : {&second_, &first_, &first_}) {
        const CPoolLook look(scout);
        SeeFreeAgent(p);
        EXPECT_TRUE(SameRecord(p, scout == &first_ ? byFirst : bySecond));
        p.Value = 1;
    }
}

} // namespace
