/*
 * Checks one week's upkeep in three kinds of league: career, replay, and career in the postseason.
 * Each case empties a computer team's active roster, gives a hitter a week line, and snapshots
 * every player's rate lines and the coaches file. It then runs RunWeeklyUpkeep and checks that
 * ability moved only where the case says it develops, that the roster is either filled to the
 * limit or left empty, and that the week line rolled over into last week and was zeroed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/WeeklyUpkeep.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// What development moves: the rate lines, the master copy of ability.
std::string AbilityOfEveryPlayer() {
    // The raw bytes of every player's two rate lines are compared as one string, so a change in
    // any player shows.
    std::string bytes;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        bytes.append(reinterpret_cast<const char*>(&p.BattingRates), sizeof p.BattingRates);
        bytes.append(reinterpret_cast<const char*>(&p.PitchingRates), sizeof p.PitchingRates);
    }
    return bytes;
}

struct WeekCase {
    const char* name;
    bool replay;
    bool postseason;
    bool develops;
    bool rosterPasses;
};

class WeeklyUpkeepTest : public ShippedLeagueCopy, public ::testing::WithParamInterface<WeekCase> {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        // A fixed seed makes the development draws repeat from run to run.
        plat::SeedRandom(3u);
    }
};

TEST_P(WeeklyUpkeepTest, DevelopsOnlyInCareerLeaguesRunsRosterPassesOutsideThePostseasonAndRollsTheWeekOver) {
    if (!Loaded()) return;
    const WeekCase& c = GetParam();
    g_League.ReplayMode = c.replay;
    g_League.InPostseason = c.postseason;
    // A computer team whose active roster was emptied, and a week line.
    CTeam emptied;
    emptied.Load(2);
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot) emptied.PlayerSlots[slot] = 0;
    emptied.Save(2);
    CPlayer& hitter = *g_Players[0];
    hitter.ThisWeekBatting.AtBats = 21;
    hitter.ThisWeekBatting.Hits = 8;
    hitter.LastWeekBatting.AtBats = 3;
    const SplitBattingLine week = hitter.ThisWeekBatting;
    const std::string ability = AbilityOfEveryPlayer();
    const std::string coaches = ReadWholeFile(LeaguePath(fname::kCoaches));

    RunWeeklyUpkeep(g_League);

    EXPECT_EQ(AbilityOfEveryPlayer() != ability, c.develops);
    if (c.replay) {
        EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kCoaches)), coaches);
    }
    emptied.Load(2);
    // Each case expects exactly one of these two outcomes: a full active roster, or one left at
    // zero.
    EXPECT_EQ(emptied.CountActive() == g_League.RosterLimit, c.rosterPasses);
    EXPECT_EQ(emptied.CountActive() == 0, !c.rosterPasses);
    EXPECT_EQ(std::memcmp(&hitter.LastWeekBatting, &week, sizeof week), 0);
    EXPECT_EQ(hitter.ThisWeekBatting.AtBats, 0);
    EXPECT_EQ(hitter.ThisWeekBatting.Hits, 0);
}

// Each case's name field becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Leagues, WeeklyUpkeepTest,
                         ::testing::Values(WeekCase{"Career", false, false, true, true},
                                           WeekCase{"Replay", true, false, false, true},
                                           WeekCase{"CareerPostseason", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
