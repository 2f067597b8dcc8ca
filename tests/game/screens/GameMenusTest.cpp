// The strategy menus of the game screen by the game's situation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GameScreenMenus.h"

namespace {

// Fixture that puts the game in play into a chosen situation, so that the strategy menus built
// from it can be compared caption by caption.
class GameMenus : public GameInPlayFixture {
protected:
    // Runners on the bases given as "1", "12", "123", "" ...
    void Set(const std::string& bases, int balls, int strikes, int outs, bool humanDefense) {
        // The same player stands on every occupied base; the cases set only which bases are
        // occupied, not who is on them.
        CPlayer* someone = game->Batter;
        game->RunnerOnFirst = bases.find('1') != std::string::npos ? someone : nullptr;
        game->RunnerOnSecond = bases.find('2') != std::string::npos ? someone : nullptr;
        game->RunnerOnThird = bases.find('3') != std::string::npos ? someone : nullptr;
        game->Balls = balls;
        game->Strikes = strikes;
        game->Outs = outs;
        // Only the fielding side's defence flag is set; in the offense cases a human defence is
        // what adds the "Back to Pitch" item.
        game->HumanDefense[game->FieldingSide] = humanDefense;
    }
    std::vector<std::string> Captions(int mode) const {
        std::vector<std::string> captions;
        // Captions are collected in the order GameMenuItems returns them, so each case checks both
        // the items offered and their numbering.
        for (const SGameMenuItem& item : GameMenuItems(*game, mode)) captions.push_back(item.Caption);
        return captions;
    }
};

// One situation with the exact captions its menu should show, numbers included; Name only labels a
// failing case.
struct MenuCase {
    const char* Name;
    const char* Bases;
    int Balls, Strikes, Outs;
    bool HumanDefense;
    // Expected captions in menu order; a dropped item closes the gap, so the numbers stay
    // consecutive.
    std::vector<std::string> Items;
};

TEST_F(GameMenus, OffensiveItemsFollowTheSituationAndCloseUpTheirNumbers) {
    const MenuCase cases[] = {
        {"bases loaded, 0-0, none out", "123", 0, 0, 0, true,
         {"1) Swing Away", "2) Squeeze Bunt", "3) Hit & Run", "4) Back to Pitch"}},
        {"bases empty, computer defence", "", 0, 0, 0, false, {"1) Swing Away", "2) Bunt for Hit"}},
        {"bases empty, human defence", "", 1, 1, 1, true, {"1) Swing Away", "2) Bunt for Hit", "3) Back to Pitch"}},
        {"runner on first", "1", 0, 0, 0, false,
         {"1) Swing Away", "2) Bunt", "3) Bunt for Hit", "4) Hit & Run", "5) Steal 2nd"}},
        {"runner on first, two strikes", "1", 0, 2, 0, false, {"1) Swing Away", "2) Bunt", "3) Bunt for Hit"}},
        {"runner on first, two outs", "1", 0, 0, 2, false, {"1) Swing Away", "2) Bunt for Hit", "3) Hit & Run", "4) Steal 2nd"}},
        {"runner on third: squeeze, not bunt", "3", 0, 0, 1, false,
         {"1) Swing Away", "2) Bunt for Hit", "3) Squeeze Bunt", "4) Hit & Run"}},
        {"first and second", "12", 0, 1, 0, true,
         {"1) Swing Away", "2) Bunt", "3) Bunt for Hit", "4) Hit & Run", "5) Steal 3rd", "6) Double Steal",
          "7) Back to Pitch"}},
        {"second, two strikes, two outs", "2", 3, 2, 2, false, {"1) Swing Away", "2) Bunt for Hit"}},
    };
    // SCOPED_TRACE tags each failure with the case name, since all cases share one test.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(c.Bases, c.Balls, c.Strikes, c.Outs, c.HumanDefense);
        EXPECT_EQ(Captions(MENU_OFFENSE), c.Items);
    }
    // Four items fill the first column; the next ones start the second.
    Set("12", 0, 0, 0, true);
    // Runners on first and second with a human defence give the seven-item menu, the longest case
    // above.
    const auto items = GameMenuItems(*game, MENU_OFFENSE);
    ASSERT_EQ(items.size(), 7u);  // the most the menu can hold
    // Item 4 (index 3) is the last of the first column at row 3; item 5 (index 4) opens the second
    // column at row 0.
    EXPECT_EQ(items[3].Column, 0);
    EXPECT_EQ(items[3].Row, 3);
    EXPECT_EQ(items[4].Column, 1);
    EXPECT_EQ(items[4].Row, 0);
}

TEST_F(GameMenus, PitchOutOnlyWithARunnerOnFirstAloneAndFewerThanThreeBalls) {
    const MenuCase cases[] = {
        {"bases empty", "", 0, 0, 0, false, {"1) Pitch", "2) Pitch Around", "3) Intentional BB"}},
        {"runner on first", "1", 2, 0, 0, false,
         {"1) Pitch", "2) Pitch Around", "3) Intentional BB", "4) Hold Runner", "5) Pitch Out"}},
        {"runner on first, three balls", "1", 3, 0, 0, false,
         {"1) Pitch", "2) Pitch Around", "3) Intentional BB", "4) Hold Runner"}},
        {"first and second", "12", 0, 0, 0, false,
         {"1) Pitch", "2) Pitch Around", "3) Intentional BB", "4) Hold Runner"}},
        {"second alone", "2", 0, 0, 0, false, {"1) Pitch", "2) Pitch Around", "3) Intentional BB", "4) Hold Runner"}},
        {"third alone", "3", 0, 0, 0, false, {"1) Pitch", "2) Pitch Around", "3) Intentional BB"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(c.Bases, c.Balls, c.Strikes, c.Outs, c.HumanDefense);
        EXPECT_EQ(Captions(MENU_PITCHING), c.Items);
    }
    // The alignment menu is checked under the situation left by the last pitching case, a runner
    // on third alone.
    EXPECT_EQ(Captions(MENU_ALIGNMENT), (std::vector<std::string>{"1) Normal", "2) Guard Lines", "3) Corners In",
                                                                  "4) Infield In", "5) Outfield In",
                                                                  "6) Back to Pitch"}));
}

TEST_F(GameMenus, HeadingsNameTheAlignment) {
    game->DefensiveAlignment = TACTIC_INFIELD_IN;
    EXPECT_EQ(GameMenuHeading(*game, MENU_OFFENSE), "OFFENSIVE STRATEGY (DEFENSE: INFIELD IN)");
    // An alignment outside the known tactics leaves the name in the heading empty rather than
    // failing.
    game->DefensiveAlignment = 9999999;  // Escape at the alignment prompt
    EXPECT_EQ(GameMenuHeading(*game, MENU_OFFENSE), "OFFENSIVE STRATEGY (DEFENSE: )");
    EXPECT_EQ(GameMenuHeading(*game, MENU_PITCHING), "PITCHING STRATEGY");
    // MENU_CONTINUE has no heading, so it comes back as an empty string.
    EXPECT_EQ(GameMenuHeading(*game, MENU_CONTINUE), "");
}

TEST(GameScreenHelpers, LineScoreShowsTheLastNineInningsAndAveragesDropTheZero) {
    // Pairs of current inning and first inning shown: up to the ninth the line score starts at 1,
    // and after that at inning minus 8, so 12 gives 4 and 25 gives 17.
    const std::pair<int, int> firstShown[] = {{1, 1}, {9, 1}, {10, 2}, {12, 4}, {25, 17}};
    for (const auto& [inning, first] : firstShown) EXPECT_EQ(LineScoreFirstInning(inning), first) << inning;
    // Averages below one drop the leading zero, so 0.3 gives ".300", while 1.0 keeps it as
    // "1.000".
    EXPECT_EQ(FormatAverage(0.3), ".300");
    EXPECT_EQ(FormatAverage(0.0), ".000");
    EXPECT_EQ(FormatAverage(1.0), "1.000");
}

} // namespace
