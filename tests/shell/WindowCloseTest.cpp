// A window close is a request to quit the program: each screen, box and
// prompt the close reaches ends without taking it (or anything typed after
// it) as an answer, changes nothing, and leaves the close for its caller, up
// to the main loop's quit question.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "news/screens/NewspaperScreen.h"
#include "platform/Files.h"
#include "players/screens/ContractOfferScreen.h"
#include "records/Era.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/screens/SimOptionsScreen.h"
#include "setup/ScheduleGenerator.h"
#include "setup/screens/EraEditorScreen.h"
#include "setup/screens/PlayerSearchScreen.h"
#include "setup/screens/ScheduleEditorScreen.h"
#include "shell/MainScreen.h"
#include "shell/ShippedLeagueScreen.h"
#include "support/ButtonCentre.h"
#include "teams/screens/FreeAgentsPopup.h"

namespace {

class WindowCloseTest : public ShippedLeagueScreenFixture {
public:
    using ShippedLeagueScreenFixture::Click;
    using ShippedLeagueScreenFixture::ClickAt;
    using ShippedLeagueScreenFixture::Screen;
    // The close, then an Enter and a typed answer that nothing may take.
    void CloseThenAnswer() {
        Screen().CloseWindow();
        Screen().Type("24");
        Screen().Key(KEY_ENTER);
    }
};

// The contract offer of team 1's first player: the prompt of the button at
// y closed; true when the offer stayed as it was.
std::function<bool(WindowCloseTest&)> ContractPromptClosed(int y) {
    return [y](WindowCloseTest& t) {
        CTeam team;
        team.Load(1);
        team.BuildRoster();
        CContractOfferScreen offer(team, *team.Players[0], true);
        offer.Draw();
        const CContractDemand before = offer.Talk.Offer;
        t.Click(460, y);
        t.CloseThenAnswer();
        offer.Run();
        return std::memcmp(&offer.Talk.Offer, &before, sizeof before) == 0;
    };
}

TEST_F(WindowCloseTest, EveryScreenAndPromptPassesItUpAndTakesNoAnswer) {
    struct Case {
        const char* Name;
        // Opens the screen with the input that reaches the prompt, then the
        // close; true when nothing was taken as an answer.
        std::function<bool(WindowCloseTest&)> Run;
    };
    const Case cases[] = {
        {"simulation options (not OK)",
         [](WindowCloseTest& t) {
             std::vector<std::uint8_t> before;
             for (const SSimOption& o : kSimOptions) before.push_back(g_League.*o.Field);
             CSimOptionsScreen options;
             DrawSimOptionsScreen(options);
             t.CloseThenAnswer();
             RunSimOptionsScreen(options);
             std::vector<std::uint8_t> after;
             for (const SSimOption& o : kSimOptions) after.push_back(g_League.*o.Field);
             return after == before;
         }},
        {"schedule generator's number of games",
         [](WindowCloseTest& t) {
             CScheduleGenerator generator;
             DrawScheduleGeneratorDialog(generator);
             t.ClickAt(ButtonCentre(generator, 1));
             t.CloseThenAnswer();
             RunScheduleGeneratorDialog(generator);
             return generator.NumberOfGames == 162;
         }},
        {"era editor's name",
         [](WindowCloseTest& t) {
             const std::string name = ReadFixedBuffer(g_League.CurrentEra->EraName);
             t.Click(405, 315);
             t.CloseThenAnswer();
             return !RunEraEditor() && ReadFixedBuffer(g_League.CurrentEra->EraName) == name;
         }},
        {"contract salary prompt", ContractPromptClosed(453)},
        {"contract years prompt", ContractPromptClosed(478)},
        {"player name search",
         [](WindowCloseTest& t) {
             t.CloseThenAnswer();
             RunPlayerNameSearch();
             return !t.Screen().HasText("Results");
         }},
        {"newspaper's HTML export name",
         [](WindowCloseTest& t) {
             CNewspaperScreen paper;
             paper.ShowSection(1);
             paper.DrawNewspaperPage();
             t.ClickAt(ButtonCentre(paper, CMD_PAGE_HTML_EXPORT));
             t.CloseThenAnswer();
             paper.Run();
             return !plat::FileExists(ExportPath("24.htm")) && paper.View == NEWS_VIEW_SECTION;
         }},
        {"possible free agents box",
         [](WindowCloseTest& t) {
             CTeam team;
             team.Load(1);
             team.BuildRoster();
             CPossibleFreeAgentsPopup popup(team);
             popup.Draw();
             t.CloseThenAnswer();
             return popup.Run() == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Screen().ClearTexts();
        EXPECT_TRUE(c.Run(*this));
        EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
        EXPECT_TRUE(CloseRequested());
        TakeCloseRequest();
        g_ScreenCommand = 0;
        plat::ClearEvents();
    }
}

class WindowCloseMainLoopTest : public MainLoopFixture {};

// From a screen two levels down the close reaches the main loop's question.
TEST_F(WindowCloseMainLoopTest, ACloseInTheCalendarsSimOptionsReachesTheQuitQuestion) {
    HeadlessDisplay& screen = OpenWithDisplay();
    ChooseMenuItem(screen, 1, 1);  // League > Schedule
    ChooseMenuItem(screen, 3, 5);  // Simulate > Sim Options
    screen.CloseWindow();
    screen.Key(KEY_ESCAPE);  // "QUIT VELK 3?": Yes
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("Simulation Options"));
    EXPECT_TRUE(screen.HasText("QUIT VELK 3?"));
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

} // namespace
