// The notice of the rotation spots a manager's own step emptied: it names
// only those spots, tells the next game's missing starter once, and gives a
// way that works taken in the order it reads. "Generate Auto-Staff" fills
// only the spots the active roster has starters for and keeps the rotation's
// size, so clicked before a starter comes up it leaves a spot empty that
// the starter moved up afterwards does not fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamFixture.h"
#include "records/TextHelpers.h"
#include "teams/AutoStaff.h"
#include "teams/RosterLevels.h"
#include "teams/RosterMoves.h"
#include "teams/TeamReadiness.h"

namespace {

const std::string kClick = "Click \"Generate Auto-Staff\" on the team menu's \"Pitching staff\" page.";
const std::string kThenClick = " first, and then click \"Generate Auto-Staff\" on \"Pitching staff\".";
// The way that sends players down first, shorter to fit the notice box.
const std::string kThenClickAfterDown = ", then click \"Generate Auto-Staff\" on \"Pitching staff\".";
const std::string kOnTransactions = " up on the team menu's \"Transactions\" page";

class RotationNoticeTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        CopyToFixedBuffer("Bellmont", team_.Name, 50);
        team_.IsHumanControlled = 1;
        AddStandardActiveRoster();  // five of them starters
        AddBench(kPlayingRosterSize - team_.CountActive());
        for (int i = 0; i < 4; ++i) {
            const CPlayer& farmStarter = NewPitcher(1, 100 - i);
            PutInOrganisation(farmStarter);
            PutAt(farmStarter, kLevelAAASlots);
        }
        // A starter in A's first slot, just past the active roster's block.
        const CPlayer& low = NewPitcher(1, 90);
        PutInOrganisation(low);
        PutAt(low, kLevelASlots);
        team_.GenerateAutoStaff(true);
        ASSERT_EQ(EmptyRotationSpots(team_), "");
    }

    // A reliever who can start, on the active roster.
    CPlayer& AddSwingman() {
        CPlayer& p = NewPitcher(2, 150);
        p.DurationAsStarter = 2;
        PutOnActive(p);
        return p;
    }
    void AddBench(int players) {
        for (int i = 0; i < players; ++i) PutOnActive(NewBatter(POS_CATCHER, 120));
    }
    // The starter of the spot leaves the organisation as a trade takes him.
    void TradeAway(int spot) {
        const int id = team_.Rotation[spot - 1];
        ASSERT_NE(id, 0);
        RemoveFromSlots(team_, kActiveSlots, id);
        RemoveFromSlots(team_, kOrganisationSlots, id);
        team_.RemoveFromLineupsAndStaff(id);
    }
    // Starters of AAA moved up, as the "Transactions" page moves them: only
    // while the active roster has room (it refuses a move up to a full one).
    void MoveStartersUp(int count) {
        for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End && count > 0; ++slot)
            if (const int id = team_.PlayerSlots[slot]; id != 0 && LeaguePlayer(id)->IsPitcher) {
                ASSERT_GT(ActiveRosterRoom(team_), 0) << "\"Selected Roster is full !\"";
                RemoveFromSlots(team_, kLevelAAASlots, id);
                ASSERT_TRUE(PutInFirstEmptySlot(team_, kActiveSlots, id));
                --count;
            }
        ASSERT_EQ(count, 0) << "AAA ran out of starters";
    }
    // Position players of the active roster sent down to AAA.
    void SendPlayersDown(int count) {
        for (int slot = kActiveSlots.End - 1; slot >= kActiveSlots.First && count > 0; --slot)
            if (const int id = team_.PlayerSlots[slot]; id != 0 && !LeaguePlayer(id)->IsPitcher) {
                RemoveFromSlots(team_, kActiveSlots, id);
                ASSERT_TRUE(PutInFirstEmptySlot(team_, kLevelAAASlots, id));
                --count;
            }
        ASSERT_EQ(count, 0) << "no position player left to send down";
    }
    // The turns of the rotation whose day would stop with "no starting
    // pitcher": what the day asks of the rotation, turn by turn.
    std::string TurnsWithoutStarter() {
        const auto next = team_.NextStarter;
        std::string turns;
        for (int turn = 1; turn <= team_.RotationSize; ++turn) {
            team_.NextStarter = static_cast<std::uint8_t>(turn);
            for (const std::string& lack : MissingToPlay(team_, g_League.RosterLimit))
                if (lack == kNoStartingPitcher) turns += std::to_string(turn);
        }
        team_.NextStarter = next;
        return turns;
    }
};

// The way by the starters the active roster has after the step, and each
// way it names followed in its order: every turn of the week then has its
// starter. Auto-Staff clicked before the starter comes up still leaves one
// without. A trade that keeps the roster whole leaves no room for the
// starters: the way sends players down first.
struct WayCase {
    const char* Name;
    int Size;          // the rotation's size
    int Traded;        // rotation spots traded away, from spot 2 on
    int Swingmen;      // relievers who can start, on the active roster
    bool SwingmanHurt; // the swingmen are injured
    std::string Way;
    int Up;            // starters the way moves up first
    int Smaller;       // the rotation size the way offers instead, 0 none
    int Arrivals = 0;  // position players the trade brings to the active roster
    int Down = 0;      // players the way sends down before
};

TEST_F(RotationNoticeTest, TheWayFillsEveryTurnInTheOrderItReads) {
    const CTeamRecord whole = team_.Record();
    const WayCase cases[] = {
        {"enough who can start", 5, 2, 2, false, kClick, 0, 0},
        {"one short", 5, 2, 1, false,
         "Move a starter up on \"Transactions\" or set \"Rotation Size\" to 4" + kThenClick, 1, 4},
        {"two short", 5, 2, 0, false,
         "Move 2 starters up on \"Transactions\" or set \"Rotation Size\" to 3" + kThenClick, 2, 3},
        {"an injured swingman does not start, and holds a place", 5, 2, 1, true,
         "Send a player down and move 2 starters up on \"Transactions\" or set \"Rotation Size\" to 3" +
             kThenClickAfterDown,
         2, 3, 0, 1},
        {"below the smallest rotation", 5, 3, 0, false, "Move 3 starters" + kOnTransactions + kThenClick, 3, 0},
        {"a rotation of four, one short", 4, 2, 0, false,
         "Move a starter up on \"Transactions\" or set \"Rotation Size\" to 3" + kThenClick, 1, 3},
        {"a rotation of four, two short", 4, 3, 0, false, "Move 2 starters" + kOnTransactions + kThenClick, 2,
         0},
        {"two short, two position players for them: a whole roster", 5, 2, 0, false,
         "Send 2 players down and move 2 starters up on \"Transactions\" or set \"Rotation Size\" to 3" +
             kThenClickAfterDown,
         2, 3, 2, 2},
        {"two short, one position player for them: room for one", 5, 2, 0, false,
         "Send a player down and move 2 starters up on \"Transactions\" or set \"Rotation Size\" to 3" +
             kThenClickAfterDown,
         2, 3, 1, 1},
        {"below the smallest rotation, a whole roster", 5, 3, 0, false,
         "Send 3 players down and move 3 starters up on \"Transactions\"" + kThenClickAfterDown, 3, 0, 3, 3},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        team_.Record() = whole;
        team_.RotationSize = static_cast<std::uint8_t>(c.Size);
        team_.GenerateAutoStaff(true);
        for (int i = 0; i < c.Swingmen; ++i)
            if (CPlayer& swingman = AddSwingman(); c.SwingmanHurt) swingman.GameStatus = GAMESTATUS_INJURED;
        // Before the step the roster has a starter for every spot.
        EXPECT_EQ(RotationSpotsAutoStaffFills(team_), c.Size);
        const std::vector<int> before = EmptyRotationSpotNumbers(team_);
        for (int spot = 2; spot < 2 + c.Traded; ++spot) ASSERT_NO_FATAL_FAILURE(TradeAway(spot));
        AddBench(c.Arrivals);
        const std::vector<std::string> lines = EmptyRotationLines(team_, before);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.Way);
        const CTeamRecord afterStep = team_.Record();

        // The way as it reads: players down, the starters up, then Auto-Staff.
        ASSERT_NO_FATAL_FAILURE(SendPlayersDown(c.Down));
        ASSERT_NO_FATAL_FAILURE(MoveStartersUp(c.Up));
        team_.GenerateAutoStaff(true);
        EXPECT_EQ(TurnsWithoutStarter(), "");
        EXPECT_EQ(team_.RotationSize, c.Size);

        // Or the smaller rotation, then Auto-Staff.
        if (c.Smaller != 0) {
            team_.Record() = afterStep;
            team_.RotationSize = static_cast<std::uint8_t>(c.Smaller);
            team_.GenerateAutoStaff(true);
            EXPECT_EQ(TurnsWithoutStarter(), "");
        }

        // The other order: Auto-Staff first leaves the last turns without a
        // starter, and a starter moved up afterwards enters no spot.
        if (c.Up != 0) {
            team_.Record() = afterStep;
            team_.GenerateAutoStaff(true);
            const std::string left = TurnsWithoutStarter();
            EXPECT_NE(left, "");
            ASSERT_NO_FATAL_FAILURE(SendPlayersDown(c.Down));
            ASSERT_NO_FATAL_FAILURE(MoveStartersUp(c.Up));
            EXPECT_EQ(TurnsWithoutStarter(), left);
            EXPECT_EQ(team_.RotationSize, c.Size);
        }
    }
}

// The notices after a step: the rotation's names only the spots the step
// emptied; the next game's missing starter is told by it alone when it
// names that spot, and by the "cannot play" notice otherwise.
struct StepCase {
    const char* Name;
    std::vector<int> EmptyBefore;  // spots emptied before the step, their starters kept
    std::vector<int> Traded;       // spots whose starters the step trades away; 0 a reliever
    int NextStarter;
    int Bench;                     // players past a whole active roster of 25
    std::vector<std::string> Notices;  // each notice's lines joined by "|"
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "|") + line;
    return text;
}

TEST_F(RotationNoticeTest, AStepNamesTheSpotsItEmptiedAndTheMissingStarterOnce) {
    const CTeamRecord whole = team_.Record();
    const std::string lacks = "Bellmont's rotation lacks starters:|";
    const std::string upOrFour =
        "|Move a starter up on \"Transactions\" or set \"Rotation Size\" to 4" + kThenClick;
    // After a step that leaves the roster whole, players go down first.
    const std::string downUpOrFour =
        "|Send a player down and move a starter up on \"Transactions\" or set \"Rotation Size\" to 4" +
        kThenClickAfterDown;
    const std::string downTwoUpTwoOrThree =
        "|Send 2 players down and move 2 starters up on \"Transactions\" or set \"Rotation Size\" to 3" +
        kThenClickAfterDown;
    const std::string cannotPlay = "Bellmont cannot play:|";
    const std::string moveUp = "|Move a player up on the team menu's \"Transactions\" page.";
    const StepCase cases[] = {
        {"two spots emptied", {}, {2, 3}, 1, 2, {lacks + "no pitcher in spots 2 and 3!" + downTwoUpTwoOrThree}},
        {"one empty before, one emptied", {4}, {2}, 1, 1, {lacks + "no pitcher in spot 2!" + downUpOrFour}},
        {"empty before, none emptied", {4}, {0}, 1, 1, {}},
        {"the next game's spot emptied", {}, {2}, 2, 1, {lacks + "no pitcher in spot 2!" + downUpOrFour}},
        {"the next game's spot emptied off a whole roster",
         {},
         {2},
         2,
         0,
         {cannotPlay + "24 of 25 active players!" + moveUp, lacks + "no pitcher in spot 2!" + upOrFour}},
        {"the next game's spot empty before, another emptied",
         {1},
         {3},
         1,
         1,
         {cannotPlay + "no starting pitcher!" + downUpOrFour, lacks + "no pitcher in spot 3!" + downUpOrFour}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        team_.Record() = whole;
        AddBench(c.Bench);
        team_.NextStarter = static_cast<std::uint8_t>(c.NextStarter);
        for (int spot : c.EmptyBefore) team_.Rotation[spot - 1] = 0;
        const std::vector<int> before = EmptyRotationSpotNumbers(team_);
        EXPECT_EQ(before, c.EmptyBefore);
        for (int spot : c.Traded) {
            if (spot != 0) {
                ASSERT_NO_FATAL_FAILURE(TradeAway(spot));
                continue;
            }
            const int reliever = team_.Closers[0];
            RemoveFromSlots(team_, kActiveSlots, reliever);
            RemoveFromSlots(team_, kOrganisationSlots, reliever);
            team_.RemoveFromLineupsAndStaff(reliever);
        }
        std::vector<std::string> notices;
        for (const std::vector<std::string>& lines : StepNotices(team_, g_League.RosterLimit, before))
            notices.push_back(Joined(lines));
        EXPECT_EQ(notices, c.Notices);
    }
}

// The day's own stop for the next game's starter gives the same way: with
// four who can start, Auto-Staff alone would leave his spot empty again;
// with the active roster full, a player goes down before the starter comes
// up (the "Transactions" page refuses him otherwise).
TEST_F(RotationNoticeTest, TheDaysStopForTheStarterGivesTheWayInItsOrder) {
    const std::string stop = "Bellmont cannot play:|no starting pitcher!|";
    struct StopCase {
        const char* Name;
        bool TradedAway;  // the next game's starter left the team, not only his spot
        int RosterLimit;
        std::string Way;
        int Down;         // players the way sends down
    };
    const StopCase cases[] = {
        {"his spot emptied, five who can start", false, 25, kClick, 0},
        {"he was traded, four who can start, the roster whole", true, 25,
         "Send a player down and move a starter up on \"Transactions\" or set \"Rotation Size\" to 4" +
             kThenClickAfterDown,
         1},
        {"he was traded, four who can start, room under September's limit", true, 40,
         "Move a starter up on \"Transactions\" or set \"Rotation Size\" to 4" + kThenClick, 0},
    };
    const CTeamRecord whole = team_.Record();
    const auto limit = g_League.RosterLimit;
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.Name);
        team_.Record() = whole;
        g_League.RosterLimit = static_cast<std::int16_t>(c.RosterLimit);
        team_.NextStarter = 2;
        if (c.TradedAway) {
            ASSERT_NO_FATAL_FAILURE(TradeAway(2));
            AddBench(1);  // a whole roster: the starter is all it lacks
        } else {
            team_.Rotation[1] = 0;
        }
        EXPECT_EQ(Joined(CannotPlayLines(team_, g_League.RosterLimit)), stop + c.Way);
        // Followed as it reads, the day can start its game.
        ASSERT_NO_FATAL_FAILURE(SendPlayersDown(c.Down));
        ASSERT_NO_FATAL_FAILURE(MoveStartersUp(c.Way == kClick ? 0 : 1));
        team_.GenerateAutoStaff(true);
        EXPECT_EQ(MissingToPlay(team_, g_League.RosterLimit), std::vector<std::string>{});
    }
    g_League.RosterLimit = limit;
}

} // namespace
