/*
 * Checks the main menu bar that BuildMainMenu builds into the global g_MenuBar: the menus' titles,
 * each item's text and command, how the League menu follows the league's phase flags, the order of
 * the Teams menu, the bar's bounds in full screen and in a window, and the team menu that
 * AddTeamMenu appends. The fixture forces full screen and a vertical mouse scale of 1.0 for each
 * test, then restores both and deletes the bar. Items flattens a menu into "text=command" strings,
 * so a whole menu compares as one vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "shell/Commands.h"
#include "shell/MainMenu.h"

namespace {

class MainMenuTest : public ShellFixture {
protected:
    // Both globals are saved before they are overwritten so that TearDown can put back whatever
    // the suite had, since BarSitsLowerInAWindow changes them per case.
    void SetUp() override {
        ShellFixture::SetUp();
        savedFullScreen_ = g_FullScreen;
        savedScaleY_ = g_MouseScaleY;
        g_FullScreen = true;
        g_MouseScaleY = 1.0;
    }
    void TearDown() override {
        // Deleting and nulling the bar keeps a bar built in one test from being read by the next
        // one.
        delete g_MenuBar;
        g_MenuBar = nullptr;
        g_FullScreen = savedFullScreen_;
        g_MouseScaleY = savedScaleY_;
        ShellFixture::TearDown();
    }
    // "text=command" of every item of menu m; separators are "-".
    static std::vector<std::string> Items(int m) {
        std::vector<std::string> items;
        const CPullDownMenu& menu = *g_MenuBar->Menus[m];
        for (int i = 0; i < menu.Items.GetSize(); ++i) {
            const CMenuItem& item = *menu.Items[i];
            // An empty text marks a separator, so its command is left out; for example,
            // "Standings" with command 2010 becomes "Standings=2010".
            items.push_back(item.Text.empty() ? "-" : item.Text + "=" + std::to_string(item.Command));
        }
        return items;
    }
    static bool Has(const std::vector<std::string>& items, const std::string& item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

private:
    bool savedFullScreen_ = true;
    double savedScaleY_ = 1.0;
};

TEST_F(MainMenuTest, FileAndLeagueMenusInTheirOrder) {
    BuildMainMenu();
    // Before any team menu is added there are exactly three menus: File at 0, League at 1 and
    // Teams at 2.
    ASSERT_EQ(g_MenuBar->Menus.GetSize(), 3);
    EXPECT_EQ(g_MenuBar->Menus[0]->Title, "File");
    EXPECT_EQ(g_MenuBar->Menus[1]->Title, "League");
    EXPECT_EQ(g_MenuBar->Menus[2]->Title, "Teams");
    EXPECT_EQ(Items(0), (std::vector<std::string>{"Open League=2001", "Save League=2002", "Create New League=2003",
                                                  "-", "Import VELK 2 League=2005", "-", "Exhibition Game=2004",
                                                  "-", "Quit VELK 3=9999998"}));
    EXPECT_EQ(Items(1), (std::vector<std::string>{
                            "Standings=2010", "Schedule=2011", "-", "Player Trade=2022", "Free Agents=2021", "-",
                            "News Section=2017", "Master HTML Export=2024", "-", "League Leaders=2012", "-",
                            "Record Books=2019", "History=2014", "VELK Hall of Fame=2015", "-",
                            "League Setup=2016"}));
}

TEST_F(MainMenuTest, LeagueMenuFollowsThePhase) {
    struct Case {
        std::uint8_t freeAgency, draft, initialDraft, coaches, spring;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 0, {"Free Agents=2018"}, {"Amateur Draft=2018", "Free Agents=2021"}},
        {0, 1, 1, 0, 0, {"Amateur Draft=2018"}, {"Initial Draft=2020"}},
        {0, 0, 1, 0, 0, {"Initial Draft=2020"}, {"Free Agents=2021"}},
        {0, 0, 0, 1, 1, {"Free Agents=2021", "Coaches/Scouts=2023", "Spring Training=2025"}, {}},
        {0, 0, 0, 0, 0, {}, {"Coaches/Scouts=2023", "Spring Training=2025"}},
    };
    // Each case sets all five flags before rebuilding, so nothing carries over from the previous
    // case. In the first case, free agency together with the draft makes slot 2018 read "Free
    // Agents" and drops the usual "Free Agents=2021".
    for (const Case& c : cases) {
        g_League.InFreeAgency = c.freeAgency;
        g_League.InDraft = c.draft;
        g_League.InitialDraft = c.initialDraft;
        g_League.CoachSystemOn = c.coaches;
        g_League.SpringTrainingOpen = c.spring;
        BuildMainMenu();
        const auto items = Items(1);
        for (const auto& p : c.present) EXPECT_TRUE(Has(items, p)) << p;
        for (const auto& a : c.absent) EXPECT_FALSE(Has(items, a)) << a;
        // Spring training comes with its own separator.
        EXPECT_EQ(items.size(), 16u + (c.coaches ? 1 : 0) + (c.spring ? 2 : 0));
    }
}

// The teams are written in id order but listed by name. Each command is 2200 plus the team's id,
// so Oakhaven with id 1 gets 2201. The build also resets g_SortDescending from 1 to 0.
TEST_F(MainMenuTest, TeamsMenuListsTheTeamsByName) {
    WriteTeam({1, 0, 0, "Oakhaven"});
    WriteTeam({2, 0, 0, "Brighton Bay"});
    WriteTeam({3, 0, 0, "Millbrook"});
    g_League.TeamCount = 3;
    g_SortDescending = 1;
    BuildMainMenu();
    EXPECT_EQ(Items(2), (std::vector<std::string>{"Brighton Bay=2202", "Millbrook=2203", "Oakhaven=2201"}));
    EXPECT_EQ(g_SortDescending, 0);

    // With no teams, the Teams menu is still built, but it has no items.
    g_League.TeamCount = 0;
    BuildMainMenu();
    EXPECT_TRUE(Items(2).empty());
}

TEST_F(MainMenuTest, BarSitsLowerInAWindow) {
    struct Case {
        bool fullScreen;
        double scaleY;
        int left, top, right, bottom;
    };
    // The windowed bar sits at 3,22 to 1022,40. With a scale of 1.28, its top and bottom both move
    // down by 6 (22 to 28 and 40 to 46). In every case, the second menu starts 150 to the right of
    // the bar's left edge.
    for (const Case& c : {Case{true, 1.0, 0, 0, 1024, 18}, Case{false, 1.0, 3, 22, 1022, 40},
                          Case{false, 1.28, 3, 28, 1022, 46}}) {
        g_FullScreen = c.fullScreen;
        g_MouseScaleY = c.scaleY;
        BuildMainMenu();
        EXPECT_EQ(g_MenuBar->Left, c.left);
        EXPECT_EQ(g_MenuBar->Top, c.top);
        EXPECT_EQ(g_MenuBar->Right, c.right);
        EXPECT_EQ(g_MenuBar->Bottom, c.bottom);
        EXPECT_EQ(g_MenuBar->Menus[1]->X, c.left + 150);
    }
}

TEST_F(MainMenuTest, TeamMenuListsThePagesAndCoachesOnlyWithTheCoachSystem) {
    BuildMainMenu();
    CTeam team;
    CopyToFixedBuffer("Oakhaven", team.Name);
    AddTeamMenu(team);
    // AddTeamMenu adds a fourth menu titled with the team's name. The commands are not in item
    // order: Setup is 2127 but comes last, after News and Reports at 2128.
    ASSERT_EQ(g_MenuBar->Menus.GetSize(), 4);
    EXPECT_EQ(g_MenuBar->Menus[3]->Title, "Oakhaven");
    EXPECT_EQ(Items(3), (std::vector<std::string>{"Roster=2120", "Pitching staff=2121", "Lineups=2122",
                                                  "Depth charts=2123", "-", "Transactions=2124",
                                                  "Front Office=2125", "-", "Schedule=2126",
                                                  "News and Reports=2128", "-", "Setup=2127"}));
    g_League.CoachSystemOn = 1;
    BuildMainMenu();
    AddTeamMenu(team);
    // The coaches item, 2129, only appears once the coach system is on and both menus are rebuilt.
    EXPECT_TRUE(Has(Items(3), "Coaches & Scout=2129"));
}

} // namespace
