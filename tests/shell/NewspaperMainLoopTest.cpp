// The newspaper as the main menu opens it (League > News Section): Escape
// goes back to the standings, a main-menu command chosen on it is carried
// out next.
#include <gtest/gtest.h>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "shell/MainMenu.h"
#include "shell/MainScreen.h"

namespace {

class NewspaperMainLoop : public MainLoopFixture {};

TEST_F(NewspaperMainLoop, LeagueNewsSectionOpensThePaperAndAMenuChoiceOnItIsCarriedOut) {
    HeadlessDisplay& screen = OpenWithDisplay();
    CStoryEntry entry = NewStoryEntry(0, 1);
    entry.WriteHeadline("PENNANT RACE HEATS UP");
    AppendStoryText("CITY - The race is on.");
    ASSERT_TRUE(FinishStory(entry));
    BuildMainMenu();  // for the items' places

    ChooseMenuItem(screen, 1, ItemIndex(1, "News Section"));
    screen.Key(KEY_ESCAPE);  // back to the standings
    ChooseMenuItem(screen, 1, ItemIndex(1, "News Section"));
    ChooseMenuItem(screen, 1, ItemIndex(1, "Schedule"));  // chosen on the paper
    screen.Key(KEY_ESCAPE);  // leaves the calendar
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    int papers = 0;
    for (const DrawnText& t : screen.Texts()) papers += t.Text == "*** Velkaran News ***";
    EXPECT_GE(papers, 2);
    EXPECT_TRUE(screen.HasText("PENNANT RACE HEATS UP"));
    bool calendar = false;
    for (const DrawnText& t : screen.Texts()) calendar |= t.Text.starts_with("Displayed date");
    EXPECT_TRUE(calendar) << "the calendar chosen on the paper opened";
}

} // namespace
