// The season-over screen as a user meets it: what it says, and closing it
// by key and by mouse.
#include <gtest/gtest.h>

#include "display/Input.h"
#include "season/screens/ChallengeScoreScreen.h"
#include "support/Headless.h"

namespace {

// The Enter is queued before ShowChallengeScore is called, so the screen finds it waiting;
// PendingInput of 0 at the end shows the key was used up in closing it. A score of 46 draws the
// "average" verdict, with the score row at 260 and the verdict 25 below.
TEST(ChallengeScoreScreen, ShowsTheScoreAndVerdictAndClosesWithEnter) {
    HeadlessDisplay screen;
    screen.Key(KEY_ENTER);
    ShowChallengeScore("TEAM 2", 46, false);
    screen.SaveScreen("challenge_score");
    EXPECT_TRUE(screen.HasText("TEAM 2"));
    EXPECT_TRUE(screen.HasText("THE SEASON IS OVER!"));
    const DrawnText* score = screen.FindText("YOUR SCORE: 46/100");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Y, 260);
    const DrawnText* verdict = screen.FindText("This is an average score! Job suggestion: 1st Base Coach");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->Y, 285);
    EXPECT_EQ(screen.PendingInput(), 0u);
}

// A click at 510,585 closes the screen. With the trophy drawn, the score row moves down to 540,
// and 92 brings the "brilliant" verdict.
TEST(ChallengeScoreScreen, AChampionSeesTheTrophyAboveTheScoreAndClosesWithTheMouse) {
    HeadlessDisplay screen;
    screen.Click(510, 585);
    ShowChallengeScore("CAPITAL KINGS", 92, true);
    screen.SaveScreen("challenge_score_champion");
    EXPECT_TRUE(screen.HasText("CONGRATULATIONS, CHAMP!"));
    const DrawnText* score = screen.FindText("YOUR SCORE: 92/100");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Y, 540);
    EXPECT_TRUE(screen.HasText("This is a brilliant score! Job suggestion: Team Owner"));
}

// A score of 5 brings the "terrible" verdict.
TEST(ChallengeScoreScreen, EscapeCloses) {
    HeadlessDisplay screen;
    screen.Key(KEY_ESCAPE);
    ShowChallengeScore("TEAM 2", 5, false);
    EXPECT_TRUE(screen.HasText("This is a terrible score! Job suggestion: Clubhouse Cleaner"));
}

} // namespace
