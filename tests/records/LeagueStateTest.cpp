#include <gtest/gtest.h>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/Sorting.h"
#include "records/SpecialEvents.h"

namespace {

// Whatever a test leaves in the globals, the reset returns them to the
// state of a program that has opened no league.
TEST(LeagueState, ResetReturnsEveryGlobalToItsStart) {
    auto* player = new CPlayer;
    g_Players.Add(player);
    g_DraftPool.Add(player);
    g_FreeAgentPool.Add(player);
    g_RetiredPlayers.Add(new CPlayer);
    g_CoachPool.Add(new CCoach);
    g_League.TeamCount = 30;
    g_League.CurrentDay = 77;
    g_RecordBook = std::make_unique<CRecordBook>();
    g_SpecialEvents.reset();
    g_SortDescending = 0;
    g_SortPosition = 6;
    g_MultiDaySimulation = 1;
    SetLeagueOpen(false);  // as a start-up without a league leaves it

    ResetLeagueState();

    EXPECT_TRUE(g_Players.IsEmpty());
    EXPECT_TRUE(g_DraftPool.IsEmpty());
    EXPECT_TRUE(g_FreeAgentPool.IsEmpty());
    EXPECT_TRUE(g_RetiredPlayers.IsEmpty());
    EXPECT_TRUE(g_CoachPool.IsEmpty());
    const CLeague fresh;
    EXPECT_EQ(g_League.TeamCount, fresh.TeamCount);
    EXPECT_EQ(g_League.CurrentDay, fresh.CurrentDay);
    EXPECT_EQ(g_RecordBook, nullptr);
    EXPECT_NE(g_SpecialEvents, nullptr);
    EXPECT_EQ(g_SortDescending, 1);
    EXPECT_EQ(g_SortPosition, 1);
    EXPECT_EQ(g_MultiDaySimulation, 0);
    EXPECT_TRUE(LeagueIsOpen());
}

} // namespace
