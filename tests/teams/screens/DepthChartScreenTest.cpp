#include <gtest/gtest.h>

#include <cstring>

#include "TeamScreenFixture.h"
#include "display/Drawing.h"
#include "display/Text.h"
#include "teams/screens/DepthChartScreen.h"

namespace {

class DepthChartScreenTest : public TeamScreenTest {
protected:
    static int SpotY(int spot) { return GetDepthSpotTop(spot) + 20; }
    static constexpr int kSpotX = 800;
    CDepthChartEntry& Entry(int variant, int position, int spot) {
        return Team().DepthCharts[variant].Positions[position][spot - 1];
    }
    // A question asked where none belongs would take the answers scripted
    // for the next one, and the page would wait for input that never comes.
};

TEST_F(DepthChartScreenTest, UtilitySpotsAskTheShareAndTheStarterDoesNot) {
    if (!Loaded()) return;
    std::memset(&Team().DepthCharts[0].Positions[2], 0, sizeof Team().DepthCharts[0].Positions[2]);
    CDepthChartScreen page(Team());
    const CPlayer& first = *page.List->Players[0];
    Drag(200, ListRowY(0), kSpotX, SpotY(1));
    Drag(200, ListRowY(0), kSpotX, SpotY(3));
    Answer("55");
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(Entry(0, 2, 1).PlayerId, first.PlayerId);  // one player may hold several spots
    EXPECT_EQ(Entry(0, 2, 3).PlayerId, first.PlayerId);
    EXPECT_EQ(Entry(0, 2, 3).StartPct, 55);
    EXPECT_TRUE(Screen().HasText("Enter starting percentage for " + ReadFixedBuffer(first.LastName) + ":"));
    EXPECT_TRUE(Screen().HasText("(0-100)"));
    EXPECT_TRUE(Screen().HasText("Catcher vs. RHP"));
    page.Draw();
    Screen().SaveScreen("team-depth-chart");
}

TEST_F(DepthChartScreenTest, RightClickAsksOnlyOnAFilledUtilitySpot) {
    if (!Loaded()) return;
    CDepthChartScreen page(Team());
    Screen().Click(705, 515);  // "Catcher"... then "Shortstop"
    Screen().Click(960, 515);
    Entry(0, 6, 3) = {static_cast<std::uint16_t>(page.List->Players[0]->PlayerId), 10, 0};
    Entry(0, 6, 4) = {0, 0, 0};
    Screen().RightClick(kSpotX, SpotY(4));  // empty: nothing asked, but the page counts as changed
    Screen().RightClick(kSpotX, SpotY(1));  // the starter: nothing at all
    Screen().RightClick(kSpotX, SpotY(3));
    Answer("150");
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(page.Position, 6);
    EXPECT_EQ(Entry(0, 6, 3).StartPct, 100);
    EXPECT_TRUE(Screen().HasText("Save changes ?"));
}

// Every caption keeps a margin inside its button ("Shortstop" once touched
// both edges).
TEST_F(DepthChartScreenTest, EveryCaptionKeepsAMarginInsideItsButton) {
    if (!Loaded()) return;
    CDepthChartScreen page(Team());
    SetFontNumber(1);  // the buttons' captions
    ASSERT_GT(page.Buttons.GetSize(), 0);
    for (int i = 0; i < page.Buttons.GetSize(); ++i) {
        const CScreenButton& b = *page.Buttons[i];
        EXPECT_LE(TextWidth(b.Caption) + 8, b.Right - b.Left) << b.Caption;
    }
}

TEST_F(DepthChartScreenTest, ExchangingUtilityAndStarterAsksForTheOneMovingDown) {
    if (!Loaded()) return;
    CDepthChartScreen page(Team());
    const int a = page.List->Players[0]->PlayerId;
    const int b = page.List->Players[1]->PlayerId;
    Entry(0, 2, 1) = {static_cast<std::uint16_t>(a), 77, 0};
    Entry(0, 2, 3) = {static_cast<std::uint16_t>(b), 20, 0};
    Entry(0, 2, 5) = {0, 0, 0};
    Drag(kSpotX, SpotY(3), kSpotX, SpotY(1));  // b becomes the starter, a a utility player
    Answer("30");
    Drag(kSpotX, SpotY(3), kSpotX, SpotY(5));  // to an empty utility spot: asked again
    Answer("35");
    LeaveAnswering(true);
    page.Run();
    EXPECT_EQ(Entry(0, 2, 1).PlayerId, b);
    EXPECT_EQ(Entry(0, 2, 1).StartPct, 77);  // the starter's byte is left as it was
    EXPECT_EQ(Entry(0, 2, 3).PlayerId, 0);
    EXPECT_EQ(Entry(0, 2, 3).StartPct, 0);
    EXPECT_EQ(Entry(0, 2, 5).PlayerId, a);
    EXPECT_EQ(Entry(0, 2, 5).StartPct, 35);
}

} // namespace
