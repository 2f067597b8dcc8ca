/*
 * Draws the player screen's stats and ratings pages once each, for a player taken from the
 * fixture's team, and checks the text placed at fixed screen coordinates. The fixture class builds
 * a fresh CPlayerScreen for every draw, sets its page, subpage and editor flag before calling
 * Draw, and reads the drawn texts back by position. Each test returns early when the league is not
 * loaded, then edits the player's stored figures or league globals and saves a screenshot named
 * after the page. The last tests sweep a sample of the league's players and show the whole screen
 * with its scouting report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerScreenFixture.h"
#include "players/ScoutingReport.h"
#include "players/screens/PlayerScreen.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"

namespace {

class PlayerStatsPages : public PlayerScreenTest {
protected:
    // The text drawn last at exactly (x, y), or "(none)".
    std::string TextAt(int x, int y) const {
        // The loop does not stop at the first match: each later text at the same spot replaces
        // found, so the text drawn last wins.
        std::string found = "(none)";
        for (const DrawnText& t : const_cast<PlayerStatsPages*>(this)->Screen().Texts())
            if (t.X == x && t.Y == y) found = t.Text;
        return found;
    }
    bool DrewAt(int x, int y) const { return TextAt(x, y) != "(none)"; }

    // A screen drawn once on a page, without its loop.
    void DrawScreen(CPlayer& p, int page, int subPage, bool editor = false) {
        // Clearing first means TextAt and DrewAt see only this draw's texts, not those left by a
        // page drawn earlier in the same test.
        Screen().ClearTexts();
        // Every call makes a new screen, which replaces and destroys the one screen_ held before;
        // Page, SubPage and EditorOn are set before Draw so that the single draw shows the
        // requested page.
        screen_ = std::make_unique<CPlayerScreen>(p, &Team());
        screen_->Page = page;
        screen_->SubPage = subPage;
        screen_->EditorOn = editor ? 1 : 0;
        screen_->Draw();
    }
    // Counts the current screen's buttons whose Command lies in the inclusive range first to last;
    // screen_ must already hold a screen made by DrawScreen.
    int ButtonsWithCommands(int first, int last) const {
        int n = 0;
        for (int i = 0; i < screen_->Buttons.GetSize(); ++i)
            if (screen_->Buttons[i]->Command >= first && screen_->Buttons[i]->Command <= last) ++n;
        return n;
    }
    void TearDown() override {
        // The screen is released before the base fixture tears down, so its destruction happens
        // while the fixture's state is still in place.
        screen_.reset();
        PlayerScreenTest::TearDown();
    }

    // Holds the screen from the last DrawScreen so its buttons can be inspected after Draw
    // returns; it is empty until the first draw.
    std::unique_ptr<CPlayerScreen> screen_;
};

TEST_F(PlayerStatsPages, BattingOverallReadsStoredFigures) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    // Zeroing the line first leaves only the four figures set here nonzero, so every other cell
    // must draw as 0.
    p.SeasonBatting = BattingLine{};
    p.SeasonBatting.Average = 0.3;
    p.SeasonBatting.RunsCreatedPer27 = 0.25;
    p.SeasonBatting.StolenBasePct = 75;
    p.SeasonBatting.Games = 120;
    p.LastYearBatting = BattingLine{};
    p.BattingVsLeft = SplitBattingLine{};
    p.BattingVsLeft.PlateAppearances = 140;
    // Year 2001 labels this season's rows; the rows for last year are expected to read 2000, one
    // less.
    g_League.Year = 2001;
    g_League.ReplayMode = 0;
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_OVERALL);
    EXPECT_EQ(TextAt(40, 150), "Overall Batting Stats :");
    // Average 0.3 draws with three decimals and no leading zero as .300, and StolenBasePct 75
    // draws with one decimal as 75.0.
    EXPECT_EQ(TextAt(860, 200), ".300");
    EXPECT_EQ(TextAt(495, 270), "0.25");
    EXPECT_EQ(TextAt(735, 270), "75.0");
    EXPECT_EQ(TextAt(120, 200), "120");
    EXPECT_EQ(TextAt(120, 220), "0") << "no plate appearances: zeros";
    EXPECT_EQ(TextAt(120, 380), "140");
    // Each of the four sections has a this-year row at these y values and a last-year row 20 below
    // it.
    for (int y : {200, 270, 380, 490}) EXPECT_EQ(TextAt(40, y), "2001") << y;
    for (int y : {220, 290, 400, 510}) EXPECT_EQ(TextAt(40, y), "2000") << y;
    Screen().SaveScreen("player-batting-overall");

    // In replay mode the last-year rows are labelled Real instead of the prior year.
    g_League.ReplayMode = 1;
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_OVERALL);
    for (int y : {220, 290, 400, 510}) EXPECT_EQ(TextAt(40, y), "Real") << y;
}

TEST_F(PlayerStatsPages, BattingSituationalColumnSets) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    p.CloseLateBatting.PlateAppearances = 33;
    p.ScoringPositionBatting.Strikeouts = 7;
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_SITUATIONAL);
    EXPECT_EQ(TextAt(170, 150), "Situational Batting Stats:");
    EXPECT_EQ(TextAt(280, 175), "G");
    EXPECT_EQ(TextAt(280, 430), "PA");
    EXPECT_EQ(TextAt(280, 450), "33");
    EXPECT_EQ(TextAt(645, 430), "SH");
    EXPECT_EQ(TextAt(670, 430), "SF");
    EXPECT_EQ(TextAt(515, 430), "R");
    // The R heading is drawn, but its column stays empty on the rows below it.
    for (int y : {475, 495, 520, 540}) EXPECT_FALSE(DrewAt(515, y)) << y;
    EXPECT_EQ(TextAt(555, 495), "7");
    EXPECT_EQ(TextAt(170, 335), "Sep/Oct");
    EXPECT_EQ(TextAt(170, 540), "Pinch hitting");
    Screen().SaveScreen("player-batting-situational");
}

TEST_F(PlayerStatsPages, BattingPostseasonMinorsStreaksAndRecords) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    // Zeroed minor-league lines draw every cell as 0; the A level label sits on the third row, at
    // y 225.
    for (SplitBattingLine& l : p.MinorLeagueBatting) l = SplitBattingLine{};
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_MINORS);
    EXPECT_EQ(TextAt(180, 225), "A");
    for (int y : {195, 210, 225}) EXPECT_EQ(TextAt(280, y), "0");

    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_POSTSEASON);
    EXPECT_EQ(TextAt(170, 195), IntToString(g_League.Year));

    // The season streak of 12 shows on the streaks page, and the career streak of 31 shows on the
    // records page as "31 Games".
    p.LongestHittingStreak = 12;
    p.LongestCareerHittingStreak = 31;
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_STREAKS);
    EXPECT_EQ(TextAt(420, 195), "12");

    // With no award year flagged, the award row reads NONE; its label is the league's
    // BatterAwardName followed by " :".
    for (BattingHistorySlot& s : p.BattingHistory) s.BatterOfTheYear = 0;
    p.LongestHomeRuns[0] = p.LongestHomeRuns[1] = p.LongestHomeRuns[2] = 0;
    CopyToFixedBuffer("Best Bat", g_League.BatterAwardName);
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_RECORDS);
    EXPECT_EQ(TextAt(380, 175), "31 Games");
    EXPECT_EQ(TextAt(380, 195), "0 feet,0 feet,0 feet.");
    EXPECT_EQ(TextAt(170, 340), "Best Bat :");
    EXPECT_EQ(TextAt(380, 340), "NONE");
    // Flagged slots 3 and 7 list their years in slot order, each followed by a space, which gives
    // "1997 2001 ".
    p.BattingHistory[3].Year = 1997;
    p.BattingHistory[3].BatterOfTheYear = 1;
    p.BattingHistory[7].Year = 2001;
    p.BattingHistory[7].BatterOfTheYear = 1;
    DrawScreen(p, PLAYER_PAGE_BATTING_STATS, PLAYER_SUBPAGE_RECORDS);
    EXPECT_EQ(TextAt(380, 340), "1997 2001 ");
    Screen().SaveScreen("player-batting-records");
}

TEST_F(PlayerStatsPages, PitchingPages) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(true);
    p.SeasonPitching = PitchingLine{};
    // Innings 45 with Thirds 2 draws as 45.2; SavePct 0.875 draws as the percentage 87.5, and Era
    // 3.5 draws with two decimals as 3.50.
    p.SeasonPitching.Innings = 45;
    p.SeasonPitching.Thirds = 2;
    p.SeasonPitching.SavePct = 0.875;
    p.SeasonPitching.Era = 3.5;
    p.LastYearPitching = PitchingLine{};
    g_League.ReplayMode = 0;
    DrawScreen(p, PLAYER_PAGE_PITCHING_STATS, PLAYER_SUBPAGE_OVERALL);
    EXPECT_EQ(TextAt(340, 200), "45.2");
    EXPECT_EQ(TextAt(535, 320), "87.5");
    EXPECT_EQ(TextAt(550, 200), "3.50");
    // The zeroed last-year line draws its innings as 0.0, on the row labelled with the previous
    // year.
    EXPECT_EQ(TextAt(340, 215), "0.0");
    EXPECT_EQ(TextAt(40, 215), IntToString(g_League.Year - 1));
    Screen().SaveScreen("player-pitching-overall");

    p.HomePitching.Wins = 6;
    DrawScreen(p, PLAYER_PAGE_PITCHING_STATS, PLAYER_SUBPAGE_SITUATIONAL);
    EXPECT_EQ(TextAt(330, 390), "6");
    DrawScreen(p, PLAYER_PAGE_PITCHING_STATS, PLAYER_SUBPAGE_POSTSEASON);
    EXPECT_EQ(TextAt(200, 175), "G");
    EXPECT_EQ(TextAt(170, 150), "Postseason Pitching Stats:");

    p.ConsecutiveSavesConverted = 14;
    DrawScreen(p, PLAYER_PAGE_PITCHING_STATS, PLAYER_SUBPAGE_STREAKS);
    EXPECT_EQ(TextAt(520, 300), "14");
    EXPECT_EQ(TextAt(470, 175), "Longest winning streak :");

    for (PitchingHistorySlot& s : p.PitchingHistory) s.PitcherOfTheYear = 0;
    // Slots 1, 4 and 9 get the years 1991, 1994 and 1999, which the records page lists in slot
    // order.
    for (int slot : {1, 4, 9}) {
        p.PitchingHistory[slot].Year = static_cast<std::uint16_t>(1990 + slot);
        p.PitchingHistory[slot].PitcherOfTheYear = 1;
    }
    p.MostStrikeoutsInGame = 15;
    DrawScreen(p, PLAYER_PAGE_PITCHING_STATS, PLAYER_SUBPAGE_RECORDS);
    EXPECT_EQ(TextAt(420, 335), "1991 1994 1999 ");
    EXPECT_EQ(TextAt(420, 215), "15 K`s");
    Screen().SaveScreen("player-pitching-records");
}

TEST_F(PlayerStatsPages, FieldingPageAndTheCatcherLine) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    for (FieldingLine& l : p.FieldingByPosition) l = FieldingLine{};
    FieldingLine& c = p.FieldingByPosition[POS_CATCHER];
    // Expected to draw as "12 of 40, 30.0 pct.", with ThrowOutPct 0.3 shown as a percentage with
    // one decimal.
    c.RunnersThrownOut = 12;
    c.StolenBaseAttempts = 40;
    c.ThrowOutPct = 0.3;
    c.PassedBalls = 4;
    p.FieldingByPosition[POS_SHORTSTOP].FieldingPct = 0.975;
    p.FieldingByPosition[POS_SHORTSTOP].Innings = 300;
    p.FieldingByPosition[POS_SHORTSTOP].Thirds = 1;
    // Position rows start at y 210 and step by 35: the catcher's passed balls show at 245, row 1;
    // the shortstop is row 5 at 385; right field is row 8 at 490.
    p.Position = POS_CATCHER;
    g_League.ReplayMode = 1;
    DrawScreen(p, PLAYER_PAGE_FIELDING_STATS, 1);
    EXPECT_EQ(TextAt(580, 530), "12 of 40, 30.0 pct.");
    EXPECT_EQ(TextAt(330, 185), "POS");
    EXPECT_EQ(TextAt(780, 245), "4");
    EXPECT_FALSE(DrewAt(780, 210)) << "passed balls only for the catcher";
    const int shortstopY = 210 + 35 * 5;
    EXPECT_EQ(TextAt(330, shortstopY), "SS");
    EXPECT_EQ(TextAt(640, shortstopY), ".975");
    EXPECT_EQ(TextAt(740, shortstopY), "300.1");
    // In replay mode the row 15 below each position is labelled Real.
    EXPECT_EQ(TextAt(250, shortstopY + 15), "Real");
    EXPECT_EQ(TextAt(370, 210 + 35 * 8), "0") << "right field drawn without games";
    Screen().SaveScreen("player-fielding");

    // Once the player is no longer a catcher, the runners-thrown-out line is drawn nowhere on the
    // page.
    p.Position = POS_SHORTSTOP;
    DrawScreen(p, PLAYER_PAGE_FIELDING_STATS, 1);
    EXPECT_FALSE(Screen().HasText("Runners thrown out as catcher :"));
}

TEST_F(PlayerStatsPages, RatingsPagesAndTheirEditButtons) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    // TrueBattingTalent differs from BattingTalent here, and the talent label is expected to come
    // from BattingTalent, value 4.
    p.BattingTalent[0] = 4;
    p.TrueBattingTalent[0] = 2;
    p.BattingRatings[0] = 12;
    p.BattingTalent[5] = 0;
    DrawScreen(p, PLAYER_PAGE_BATTING_RATINGS, 1);
    // Without the editor flag, no button has a command in the edit range.
    EXPECT_EQ(ButtonsWithCommands(CMD_PLAYER_EDIT_BASE, CMD_PLAYER_EDIT_BASE + 99), 0);
    EXPECT_EQ(TextAt(30, 170), "BATTING AVG:");
    EXPECT_EQ(TextAt(420, 183), "12") << "a rating above 10 shows as stored";
    EXPECT_EQ(TextAt(30, 170 + 34), GetFiveStepWord(4) + " Talent");
    Screen().SaveScreen("player-batting-ratings");

    DrawScreen(p, PLAYER_PAGE_BATTING_RATINGS, 1, true);
    // With the editor flag, the batting page has 18 buttons with commands 140 to 157, and the
    // pitching page has 15 with commands 160 to 174.
    EXPECT_EQ(ButtonsWithCommands(140, 157), 18);
    DrawScreen(p, PLAYER_PAGE_PITCHING_RATINGS, 1, true);
    EXPECT_EQ(ButtonsWithCommands(160, 174), 15);
    EXPECT_EQ(TextAt(30, 185), "AVOIDING RUNS:");
    Screen().SaveScreen("player-pitching-ratings-editor");
}

// Every player of the league has a whole report. The pages index nothing
// by the player's figures, so drawing every page for players spread over the
// league (each one takes a tenth of a second headless) covers them.
TEST_F(PlayerStatsPages, EveryPlayerOfTheLeague) {
    if (!Loaded()) return;
    const ScoutingAwardNames awards{"Pitcher Award", "Batter Award"};
    std::vector<CPlayer*> players;
    // Null slots and slots that hold no player are skipped; more than 100 players are required so
    // that the sampling below spreads over the league.
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players.GetAt(i); p && !p->HoldsNoPlayer()) players.push_back(p);
    ASSERT_GT(players.size(), 100u);
    for (const CPlayer* p : players) {
        // Every report must open with "5Scouting Report on " and contain " : " followed by a blank
        // line and "1 ".
        const std::string text = ScoutingReportText(*p, awards);
        ASSERT_EQ(text.rfind("5Scouting Report on ", 0), 0u) << p->PlayerId;
        ASSERT_NE(text.find(" : \n\n1 "), std::string::npos) << p->PlayerId;
    }
    ASSERT_TRUE(WriteScoutingReport(*players.front()));
    // Because more than 100 players are asserted, step is at least 8 and never zero; with 120
    // players, step is 10 and players 0, 10, up to 110 are drawn, twelve in all.
    const std::size_t step = players.size() / 12;
    // Every page draws its figures, and the whole screen names the player.
    auto expectDrawn = [this](const std::function<void()>& draw, const std::string& what) {
        Screen().ClearTexts();
        draw();
        // A page that draws at least five texts is taken to have drawn its figures.
        EXPECT_GE(Screen().Texts().size(), 5u) << what;
    };
    auto expectNamed = [this](const CPlayer& p) {
        const std::string last = ReadFixedBuffer(p.LastName);
        bool named = false;
        // The player counts as named when any drawn text contains the last name.
        for (const DrawnText& t : Screen().Texts()) named = named || t.Text.find(last) != std::string::npos;
        EXPECT_TRUE(named) << last;
    };
    for (std::size_t i = 0; i < players.size(); i += step) {
        CPlayer& p = *players[i];
        SCOPED_TRACE(testing::Message() << "player " << p.PlayerId);
        for (int sub = PLAYER_SUBPAGE_OVERALL; sub <= PLAYER_SUBPAGE_MINORS; ++sub) {
            // The game log and the career pages are viewers the screen opens itself.
            if (sub == PLAYER_SUBPAGE_GAME_BY_GAME || sub == PLAYER_SUBPAGE_CAREER) {
                // These two subpages are drawn without the text check, only so that they run for
                // each sampled player.
                DrawBattingStatsSubPage(p, sub);
                DrawPitchingStatsSubPage(p, sub);
                continue;
            }
            expectDrawn([&] { DrawBattingStatsSubPage(p, sub); }, "batting " + std::to_string(sub));
            expectDrawn([&] { DrawPitchingStatsSubPage(p, sub); }, "pitching " + std::to_string(sub));
        }
        expectDrawn([&] { DrawFieldingStatsPage(p); }, "fielding");
        // The ratings pages are drawn through the whole screen in editor mode, so the player's
        // name drawn with them can be checked.
        DrawScreen(p, PLAYER_PAGE_BATTING_RATINGS, 1, true);
        expectNamed(p);
        DrawScreen(p, PLAYER_PAGE_PITCHING_RATINGS, 1, true);
        expectNamed(p);
    }
}

TEST_F(PlayerStatsPages, ScreenShowsTheScoutingReport) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    // Escape is pressed before ShowPlayerScreen runs, which the test relies on for the shown
    // screen to return.
    Screen().Key(KEY_ESCAPE);
    ShowPlayerScreen(p, &Team());
    // Showing the screen writes the report file; the heading with the first and last name must
    // appear both in that file and in a drawn text.
    const std::string report = ReadFile(LeaguePath(fname::kScoutingReport));
    const std::string heading = "Scouting Report on " + ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName);
    EXPECT_NE(report.find(heading), std::string::npos);
    bool shown = false;
    for (const DrawnText& t : Screen().Texts()) shown = shown || t.Text.find(heading) != std::string::npos;
    EXPECT_TRUE(shown);
}

} // namespace
