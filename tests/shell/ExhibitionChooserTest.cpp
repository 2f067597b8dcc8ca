// File > "Exhibition Game": either team chooser can be left without a choice
// (its "Cancel" or Escape), and then no game is played; a window close in it
// still asks to quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Choosers.h"
#include "display/Input.h"
#include "shell/MainMenu.h"
#include "shell/MainScreen.h"

namespace {

using Placed = HeadlessDisplay::PlacedText;

constexpr const char* kAway = "CHOOSE AWAY TEAM";

class ExhibitionChooserTest : public MainLoopFixture {
protected:
    // Runs the main loop: the exhibition is chosen, `inChooser` answers the
    // chooser titled `title` once it shows (after its texts were checked and
    // the screen saved), and the program is quit from the main screen after.
    void Run(const std::string& title, const std::function<void(HeadlessDisplay&)>& inChooser) {
        HeadlessDisplay& screen = OpenWithDisplay();
        BuildMainMenu();
        ChooseMenuItem(screen, 0, ItemIndex(0, "Exhibition Game"));
        bool pickedAway = false, answered = false, quit = false;
        screen.SetIdleInput([&] {
            const auto shows = [&screen](const std::string& text) {
                for (const Placed& t : screen.VisibleTexts())
                    if (t.Drawn.Text == text) return true;
                return false;
            };
            if (!pickedAway && title != kAway && shows(kAway)) {
                pickedAway = true;
                ClickAndSettle(screen, 330, 240);  // a team of the first sub-league
                screen.ClearTexts();
                return true;
            }
            if (!answered && shows(title)) {
                overlaps_ = screen.TextOverlaps();
                cut_ = screen.TextsCut();
                offScreen_ = screen.TextsOffScreen();
                cancelShown_ = shows("Cancel");
                screen.SaveScreen("exhibition-" + title.substr(7, 4));
                answered = true;
                inChooser(screen);
                screen.ClearTexts();
                return true;
            }
            if (answered && !quit && shows("Last 10")) {  // the standings again
                quit = true;
                QuitWithEscapes(screen);
                return true;
            }
            return false;
        });
        CMainScreen main;
        RunMainScreen(main);
        screen.SetIdleInput({});
        EXPECT_TRUE(answered) << title << " was not shown";
        EXPECT_TRUE(quit) << "the main screen did not come back";
        EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
        game_ = screen.HasText("GAME OPTIONS") || screen.HasText("Quit Game");
        homeChooser_ = screen.HasText("CHOOSE HOME TEAM");
    }
    // The texts cut and overlapped are counted from the away team's click:
    // the first chooser comes up under the menu that cut the main screen's
    // texts, over standings whose edges (dimmed, half outside it) the log
    // still holds; the home chooser is drawn the same way over a log of its own.
    void ExpectAChooserThatReadsWell(bool countCut = true) const {
        EXPECT_TRUE(cancelShown_);
        if (countCut) {
            EXPECT_EQ(overlaps_, std::vector<std::string>{});
            EXPECT_EQ(cut_, std::vector<std::string>{});
        }
        EXPECT_EQ(offScreen_, std::vector<std::string>{});
    }

    std::vector<std::string> overlaps_, cut_, offScreen_;
    bool cancelShown_ = false, game_ = false, homeChooser_ = false;
};

TEST_F(ExhibitionChooserTest, EscapeInTheAwayChooserLeavesWithoutAGame) {
    Run(kAway, [](HeadlessDisplay& s) { s.Key(KEY_ESCAPE); });
    ExpectAChooserThatReadsWell(false);
    EXPECT_FALSE(homeChooser_);
    EXPECT_FALSE(game_);
}

TEST_F(ExhibitionChooserTest, CancelInTheHomeChooserLeavesWithoutAGame) {
    Run("CHOOSE HOME TEAM", [](HeadlessDisplay& s) { ClickAndSettle(s, 745, 135); });  // "Cancel"
    ExpectAChooserThatReadsWell();
    EXPECT_FALSE(game_);
}

// A close is no "Cancel": it goes up as the request to quit. A chooser
// without a way out (a new career league's team) takes no Escape.
TEST_F(ExhibitionChooserTest, AWindowCloseGoesUpAndOnlyAChooserWithAWayOutTakesEscape) {
    HeadlessDisplay& screen = OpenWithDisplay();
    screen.CloseWindow();
    screen.Key(KEY_ESCAPE);
    EXPECT_EQ(ChooseTeam(kAway, true), CMD_QUIT);
    EXPECT_TRUE(TakeCloseRequest());
    screen.Key(KEY_ESCAPE);
    screen.QuitWhenIdle();
    EXPECT_EQ(ChooseTeam("CHOOSE YOUR TEAM:"), CMD_QUIT) << "Escape was taken";
    TakeCloseRequest();
}

} // namespace
