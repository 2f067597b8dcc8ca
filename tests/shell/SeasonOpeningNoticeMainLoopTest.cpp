// "Proceed to Next Year" opens the new season: a human manager whose team
// lacks what it needs to play is told so then, once, and not only when the
// first run stops on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/ScreenButton.h"
#include "game/InjuryTable.h"
#include "records/League.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"
#include "support/SimulatedSeason.h"

namespace {

using Placed = HeadlessDisplay::PlacedText;

class SeasonOpeningNoticeMainLoopTest : public MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so a skipped test must
        // stop here before copying the league.
        if (IsSkipped()) return;
        if (!CopySimulatedLeagueInto(ProgramFolder())) GTEST_SKIP() << "no simulated season";
    }
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
};

TEST_F(SeasonOpeningNoticeMainLoopTest, AManagerWithoutAStarterIsToldAsTheNewSeasonOpens) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    // The only human-managed team, without a rotation.
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        // Every team but number 2 is made computer-managed, so the only team whose lack can be
        // told is team 2, whose rotation is set to all zeros.
        team.IsHumanControlled = n == 2 ? 1 : 0;
        if (n == 2)
            for (std::uint16_t& starter : team.Rotation) starter = 0;
        team.Save(n);
    }
    CTeam managed;
    managed.Load(2);
    // The notice's heading is built from the name as saved, which is the text the idle script
    // looks for among the visible texts.
    const std::string lacks = ReadFixedBuffer(managed.Name) + " lacks for the new season:";

    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    const CScreenButton& proceed = *main.Buttons[0];
    ASSERT_EQ(proceed.Command, CMD_NEXT_YEAR);
    // The year change runs long, so the display may stay idle for up to five minutes before giving
    // up.
    screen.SetIdleLimit(std::chrono::minutes(5), 1 << 30);
    ClickAndSettle(screen, (proceed.Left + proceed.Right) / 2, (proceed.Top + proceed.Bottom) / 2);
    int told = 0;
    bool quit = false;
    std::vector<std::string> offScreen;
    std::string what;
    // Each idle pass either answers a notice showing the heading, counting it, or, on the first
    // pass without one, queues the escapes that quit. A later pass without a notice returns false
    // and ends the scripted input.
    screen.SetIdleInput([&] {
        bool notice = false;
        for (const Placed& t : screen.VisibleTexts()) notice = notice || t.Drawn.Text == lacks;
        if (notice) {
            ++told;
            for (const Placed& t : screen.VisibleTexts())
                if (t.Drawn.Text.find("starting pitcher") != std::string::npos) what = t.Drawn.Text;
            offScreen = screen.TextsOffScreen();
            screen.SaveScreen("season-opening-notice");
            screen.Key(KEY_ENTER);
            // Clearing the texts after Enter keeps the dismissed notice from being found and
            // counted again on the next idle pass.
            screen.ClearTexts();
            return true;
        }
        if (quit) return false;
        quit = true;
        QuitWithEscapes(screen);
        return true;
    });
    RunMainScreen(main);
    screen.SetIdleInput({});

    // A count of 1 shows the notice came once, although the loop ran until the escapes quit.
    EXPECT_EQ(told, 1);
    EXPECT_NE(what.find("no starting pitcher"), std::string::npos) << what;
    EXPECT_EQ(offScreen, std::vector<std::string>{});
    EXPECT_EQ(g_League.SeasonOver, 0);
}

} // namespace
