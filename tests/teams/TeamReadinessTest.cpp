// The rotation's spots without a starter: a spot emptied, a starter no
// longer on the active roster, a position player put in a spot, and only
// the spots of the rotation's size count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/RosterLevels.h"
#include "teams/TeamReadiness.h"

namespace {

// Every test is skipped when the shipped league copy did not load.
class TeamReadinessTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
    }
};

TEST_F(TeamReadinessTest, EmptyRotationSpotsAreThoseWithoutAnActivePitcher) {
    CTeam loaded;
    loaded.Load(1);
    // The original record lets each case start from team 1 exactly as loaded.
    const CTeamRecord original = loaded.Record();
    ASSERT_EQ(original.RotationSize, 5);
    // An active position player.
    int batter = 0;
    // BuildActiveList fills Players from the active roster; the first non-pitcher there is taken.
    loaded.BuildActiveList();
    for (int i = 0; i < loaded.Players.GetSize() && batter == 0; ++i)
        if (!loaded.Players[i]->IsPitcher) batter = loaded.Players[i]->PlayerId;
    ASSERT_NE(batter, 0);
    const std::string name = ReadFixedBuffer(original.Name);
    struct Case {
        const char* Name;
        std::function<void(CTeam&)> Change;
        std::string Spots;
    };
    const Case cases[] = {
        {"whole", [](CTeam&) {}, ""},
        {"the second spot emptied", [](CTeam& t) { t.Rotation[1] = 0; }, "2"},
        {"the fourth starter sent down, the first spot emptied",
         [](CTeam& t) {
             // The fourth starter's id is read before he is moved, since his rotation spot still
             // names him.
             const int id = t.Rotation[3];
             // Taken off the active roster and placed at AAA, he stays in spot 4, which then
             // counts as empty.
             RemoveFromSlots(t, kActiveSlots, id);
             PutInFirstEmptySlot(t, kLevelAAASlots, id);
             t.Rotation[0] = 0;
         },
         "1 and 4"},
        {"a position player in the third spot", [&](CTeam& t) { t.Rotation[2] = static_cast<std::uint16_t>(batter); },
         "3"},
        {"three spots emptied", [](CTeam& t) { t.Rotation[0] = t.Rotation[2] = t.Rotation[4] = 0; }, "1, 3 and 5"},
        {"a rotation size past the five spots there are",
         [](CTeam& t) { t.RotationSize = 9; }, ""},
        {"a fifth spot emptied past a rotation of four",
         [](CTeam& t) {
             // The emptied fifth spot lies past a rotation of four, so it does not count.
             t.RotationSize = 4;
             t.Rotation[4] = 0;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CTeam team;
        // Each case loads a fresh team and restores the saved record before making its one change.
        team.Load(1);
        team.Record() = original;
        c.Change(team);
        // Spots are listed as "2", "1 and 4" or "1, 3 and 5".
        EXPECT_EQ(EmptyRotationSpots(team), c.Spots);
        const std::vector<std::string> lines = EmptyRotationLines(team);
        if (c.Spots.empty()) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // The way that fills them depends on the starters there are
        // (RotationNoticeTest).
        const bool one = c.Spots.size() == 1;
        // Three lines, of which only the first two are checked here.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], name + "'s rotation lacks starters:");
        EXPECT_EQ(lines[1], std::string(one ? "no pitcher in spot " : "no pitcher in spots ") + c.Spots + "!");
    }
}

} // namespace
