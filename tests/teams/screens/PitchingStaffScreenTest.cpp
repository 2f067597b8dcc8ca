/*
 * Drives the pitching-staff page. One button cycles the rotation size and another the next
 * starter. Pitchers are dragged from the list or between staff spots, and a drop on the
 * spot-starter spot asks for that starter's share. SpotY aims 12 below a spot's top. Parameterized
 * cases trace how the two buttons cycle, and the other tests check the share and the moves between
 * spots.
 */
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "teams/screens/PitchingStaffScreen.h"

namespace {

class PitchingStaffScreenTest : public TeamScreenTest {
protected:
    static int SpotY(int spot) { return GetStaffSpotTop(spot) + 12; }
    static constexpr int kSpotX = 800;
    // Each call queues one press of the rotation-size button; the next-starter button is 25 lower.
    void PressRotationSize() { Screen().Click(825, 70); }
    void PressNextStarter() { Screen().Click(825, 95); }
};

// Starting size and next starter, how often each button is pressed, and the values expected after
// the page is left with Yes.
struct RotationCase {
    int size, next;
    int sizePresses, nextPresses;
    int wantSize, wantNext;
};

class RotationButtonsTest : public PitchingStaffScreenTest, public ::testing::WithParamInterface<RotationCase> {};

// The size is also read back from the file, so Yes on leaving is what stores it.
TEST_P(RotationButtonsTest, CycleTheSizeAndTheNextStarter) {
    if (!Loaded()) return;
    const RotationCase& c = GetParam();
    Team().RotationSize = static_cast<std::uint8_t>(c.size);
    Team().NextStarter = static_cast<std::uint8_t>(c.next);
    CPitchingStaffScreen page(Team());
    for (int i = 0; i < c.sizePresses; ++i) PressRotationSize();
    for (int i = 0; i < c.nextPresses; ++i) PressNextStarter();
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(Team().RotationSize, c.wantSize);
    EXPECT_EQ(Team().NextStarter, c.wantNext);
    EXPECT_EQ(LoadTeam(kTeam)->RotationSize, c.wantSize);
}

// The size cycles 3, 4, 5, 3. When it shrinks below the next starter, the next starter drops with
// it (5 of 5 becomes 3 of 3). The next starter steps up and wraps to 1 past the size.
INSTANTIATE_TEST_SUITE_P(Presses, RotationButtonsTest,
                         ::testing::Values(RotationCase{3, 1, 1, 0, 4, 1}, RotationCase{4, 2, 1, 0, 5, 2},
                                           RotationCase{5, 5, 1, 0, 3, 3},  // the next starter follows the size
                                           RotationCase{3, 1, 3, 0, 3, 1},  // 3, 4, 5, 3
                                           RotationCase{5, 4, 0, 1, 5, 5},
                                           RotationCase{5, 5, 0, 1, 5, 1}));  // past the size: 1

// The first list player becomes the spot starter with the 40 typed at the "(1-100)" question.
TEST_F(PitchingStaffScreenTest, DropIntoTheSpotStarterAsksTheShare) {
    if (!Loaded()) return;
    CPitchingStaffScreen page(Team());
    const int id = page.List->Players[0]->PlayerId;
    Drag(200, ListRowY(0), kSpotX, SpotY(kSpotStarterSpot));
    Answer("40");
    LeaveAnswering(true);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Enter spot start pct. :"));
    EXPECT_TRUE(Screen().HasText("(1-100)"));
    EXPECT_EQ(Team().SpotStarter, id);
    EXPECT_EQ(Team().SpotStartPct, 40);
    page.Draw();
    Screen().SaveScreen("team-pitching-staff");
}

// The second drop replaces the first pitcher and share. Its non-numeric answer ends at 1, the
// bottom of the asked range.
TEST_F(PitchingStaffScreenTest, ShareOutsideItsRangeIsKeptInsideIt) {
    if (!Loaded()) return;
    CPitchingStaffScreen page(Team());
    Drag(200, ListRowY(0), kSpotX, SpotY(kSpotStarterSpot));
    Answer("300");  // a byte would wrap it to 44
    Drag(200, ListRowY(1), kSpotX, SpotY(kSpotStarterSpot));
    Answer("abc");
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(Team().SpotStarter, page.List->Players[1]->PlayerId);
    EXPECT_EQ(Team().SpotStartPct, 1);
}

// Spot 1 is Rotation[0], spot 16 is Closers[0], spot 6 is the spot starter and spot 17 is
// Closers[1]. Trace: a and b are exchanged, a moves to the spot starter with 25, moves on to empty
// Closers[1], which drops the share, and is then cleared. Only b remains, in Rotation[0].
TEST_F(PitchingStaffScreenTest, MovesExchangesAndClears) {
    if (!Loaded()) return;
    Team().Rotation[0] = 0;
    CPitchingStaffScreen page(Team());
    const int a = page.List->Players[0]->PlayerId;
    const int b = page.List->Players[1]->PlayerId;
    Team().Rotation[0] = static_cast<std::uint16_t>(a);
    Team().Closers[0] = static_cast<std::uint16_t>(b);
    Team().SpotStarter = 0;
    Drag(kSpotX, SpotY(1), kSpotX, SpotY(16));  // exchange: a closes, b starts
    Drag(kSpotX, SpotY(16), kSpotX, SpotY(6));  // a to the empty spot-starter spot: the share is asked
    Answer("25");
    Drag(kSpotX, SpotY(6), kSpotX, SpotY(17));  // out again to an empty spot: the share goes
    Drag(kSpotX, SpotY(17), 300, 740);           // off the table: cleared
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(Team().Rotation[0], b);
    EXPECT_EQ(Team().Closers[0], 0);
    EXPECT_EQ(Team().Closers[1], 0);
    EXPECT_EQ(Team().SpotStarter, 0);
    EXPECT_EQ(Team().SpotStartPct, 0);
}

} // namespace
