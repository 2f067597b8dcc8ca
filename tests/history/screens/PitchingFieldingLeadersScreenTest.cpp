// The pitching and fielding lists reached on the leaders screen as a user
// reaches them: a group, a category, a leader board, a position.
#include "display/Input.h"
#include "history/LeaderFixture.h"
#include "history/screens/LeagueLeadersScreen.h"
#include "support/ButtonCentre.h"
#include "support/Headless.h"

namespace {

// The fixture stores one pitcher and one shortstop, saves teams 1 and 2, and then builds and draws
// a leaders screen. Each test drives that screen with Press and reads the resulting page through
// Line.
class PitchingFieldingLeadersScreen : public LeaderListTest {
protected:
    // The base SetUp runs first because NewPlayer and Team work on the league it prepares. The two
    // saves come before the screen is made and BuildLists runs, so the lists are built after the
    // players are stored.
    void SetUp() override {
        LeaderListTest::SetUp();
        CPlayer& ace = NewPlayer(1, "Al", "Ace");
        ace.IsPitcher = 1;
        ace.Position = 1;
        // The values 812 and 745 are the BF and AB figures the batters-faced test expects on the
        // pitcher's row.
        ace.SeasonPitching.BattersFaced = 812;
        ace.SeasonPitching.AtBats = 745;
        // Home and road wins are kept apart here (9 and 6), and the home/road test expects them on
        // two separate lists rather than summed to 15.
        ace.HomePitching.Wins = 9;
        ace.AwayPitching.Wins = 6;
        CPlayer& shortstop = NewPlayer(2, "Bo", "Short");
        shortstop.Position = 6;
        // The fielding entry is set at index 6, the same number as the shortstop's Position. The
        // value .976 is the figure the PCT list is expected to print.
        shortstop.FieldingByPosition[6].Games = 20;
        shortstop.FieldingByPosition[6].FieldingPct = 0.976;
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
        leaders_ = std::make_unique<CLeagueLeadersScreen>();
        leaders_->BuildLists();
        leaders_->Draw();
    }
    void TearDown() override {
        // The screen is released before the base TearDown, so it no longer exists when the league
        // fixture is cleaned up.
        leaders_.reset();
        LeaderListTest::TearDown();
    }

    // Clicks the buttons in turn, then leaves with Escape.
    void Press(std::initializer_list<int> commands) {
        // For each command the mouse clicks and rests on the button's centre, and an Escape is
        // queued before Run. Run then handles the click and leaves with the Escape, and the
        // assertion checks that each pass ended with CMD_BACK.
        for (int command : commands) {
            const auto [x, y] = ButtonCentre(*leaders_, command);
            screen_.Click(x, y);
            screen_.MoveMouse(x, y);
            screen_.Key(KEY_ESCAPE);
            leaders_->Run();
            ASSERT_EQ(g_ScreenCommand, CMD_BACK);
        }
    }
    // n must be a valid index into the current page's lines.
    std::string Line(int n) const { return leaders_->Page->Lines[n]->Text; }

    HeadlessDisplay screen_;
    std::unique_ptr<CLeagueLeadersScreen> leaders_;
};

TEST_F(PitchingFieldingLeadersScreen, BattersFacedFromOverall3) {
    Press({2, 102, 4});  // "Pitching", "Overall 3" (its first board "BF"), "Direction:" to the most first
    EXPECT_EQ(Line(0), "6 Combined League Leaders Batters Faced:\n");
    EXPECT_EQ(Line(2), "6  Pos  Player                  BF   AB\n");
    EXPECT_EQ(Line(3), "3  1.   A. Ace ABC             812  745 \n");
    screen_.SaveScreen("leaders_batters_faced");
}

TEST_F(PitchingFieldingLeadersScreen, WinsAtHomeAndOnTheRoad) {
    Press({2, 105, 203});  // "Pitching", "Home/Road", "W"
    EXPECT_EQ(Line(0), "6 Combined League Leaders  at Home Wins :\n");
    EXPECT_EQ(Line(3), "3  1.   A. Ace ABC           9  0  0  0.00   0  0 \n");
    EXPECT_EQ(Line(4), "~\n");
    EXPECT_EQ(Line(5), "6 Combined League Leaders  on the Road Wins :\n");
    EXPECT_EQ(Line(8), "3  1.   A. Ace ABC           6  0  0  0.00   0  0 \n");
}

TEST_F(PitchingFieldingLeadersScreen, FieldingPercentageAtShortstop) {
    Press({3, 16, 207});  // "Fielding", "SS", "PCT"
    EXPECT_EQ(Line(0), "6 Combined League Leaders Fielding Percentage (Shortstop) :\n");
    EXPECT_EQ(Line(3), "3  1.   B. Short XYZ           .976    0    0   0  0 \n");
    screen_.SaveScreen("leaders_fielding_pct");
}

} // namespace
