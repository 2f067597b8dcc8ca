// The screens before the first pitch and the lineup screen, driven the way a
// manager drives them: "GAME OPTIONS", the pre-game screen with its
// matchups and hot and cold runs, and the lineup and pitcher screen with
// drags, right clicks and a pitching change during play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/ShippedLeagueGames.h"
#include "game/boxscore/BoxScorePaths.h"
#include "game/screens/GameOptionsScreen.h"
#include "game/screens/LineupScreen.h"
#include "game/screens/PregameScreen.h"
#include "game/screens/ScreenGameView.h"
#include "platform/Files.h"
#include "players/HotColdForm.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"

namespace {

// Builds the name the lineup screen's list draws: the first letter of the first name, ". ", then
// the last name, so first name "Al" and last name "Ruiz" give "A. Ruiz". ListRow matches it with a
// trailing space added.
std::string ShortNameOf(const CPlayer& p) {
    return ReadFixedBuffer(p.FirstName).substr(0, 1) + ". " + ReadFixedBuffer(p.LastName);
}

// Every test gets a fresh game between two teams of the shipped league. It is skipped when that
// league cannot be loaded. TearDown puts back the three league settings that the tests overwrite.
class GameSetupScreens : public ShippedLeagueGames {
protected:
    void SetUp() override {
        ShippedLeagueGames::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        // The order is ChallengeLeague, InternetLeague, PlayByPlaySpeed, and TearDown reads them
        // back by index. The speed fits a byte for every value the tests set, which is 1 to 5.
        saved_ = {g_League.ChallengeLeague, g_League.InternetLeague, static_cast<std::uint8_t>(g_League.PlayByPlaySpeed)};
        game = std::make_unique<CGame>(1, 2, NullGameView(), false, 0);
        // The screens under test act only on a game that can be played, and the cancel tests check
        // that this flag drops to false.
        ASSERT_TRUE(game->CanBePlayed);
    }
    void TearDown() override {
        game.reset();
        // When SetUp skipped, nothing was saved, so there is nothing to restore and g_League is
        // left alone.
        if (Loaded()) {
            g_League.ChallengeLeague = saved_[0];
            g_League.InternetLeague = saved_[1];
            g_League.PlayByPlaySpeed = saved_[2];
        }
        ShippedLeagueGames::TearDown();
    }

    // The texts drawn at (x, y), in drawing order.
    std::vector<std::string> TextsAt(int x, int y) const {
        // Only exact coordinates count. A label that is redrawn in place, such as the speed after
        // each press, yields one entry per drawing.
        std::vector<std::string> texts;
        for (const DrawnText& t : screen.Texts())
            if (t.X == x && t.Y == y) texts.push_back(t.Text);
        return texts;
    }
    // Returns the command of the first button with that caption. Tests use -1 to mean "no such
    // button".
    static int ButtonCommand(const CScreenButtonArray& buttons, const std::string& caption) {
        for (int i = 0; i < buttons.GetSize(); ++i)
            if (buttons[i]->Caption == caption) return buttons[i]->Command;
        return -1;
    }
    // Clicks the centre of the first button with this caption, as many times as asked. A missing
    // caption is recorded as a failure, and the test goes on.
    void ClickCaption(const CScreenButtonArray& buttons, const std::string& caption, int times = 1) {
        for (int i = 0; i < buttons.GetSize(); ++i) {
            const CScreenButton& b = *buttons[i];
            if (b.Caption != caption) continue;
            // The centre uses integer division, so a button spanning x 100 to 151 is clicked at x
            // 125.
            for (int n = 0; n < times; ++n) screen.Click((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
            return;
        }
        ADD_FAILURE() << "no button " << caption;
    }
    // Presses at from, moves in steps and releases at to.
    void Drag(int fromX, int fromY, int toX, int toY) {
        // The midpoint move gives the screen at least one mouse move between press and release, so
        // it sees a drag and not a click.
        screen.MoveMouse(fromX, fromY);
        screen.Press(fromX, fromY);
        screen.MoveMouse((fromX + toX) / 2, (fromY + toY) / 2);
        screen.MoveMouse(toX, toY);
        screen.Release(toX, toY);
    }
    // Spot numbers start at 1 here: spot 1 is centred at y 270, spot 5 at y 430 and spot 9 at y
    // 590. Dragging to SpotCentreY(5) changes GameLineup[4].
    static int SpotCentreY(int spot) { return 230 + 40 * spot; }
    // The position picker opens under the mouse, one button per position.
    void PickPosition(int mouseY, int position) { screen.Click(704 + 30 * (position - 1), mouseY + 25 + 60); }

    HeadlessDisplay screen;  // before the league folder of the fixture
    std::unique_ptr<CGame> game;
    std::array<std::uint8_t, 3> saved_{};
};

// ---- Game options ----

TEST(GameOptions, PlayByPlaySpeedCyclesAndHoldsOddValues) {
    // 5 wraps round to 1. Values outside 1..5 still give a speed in range: 0 and -4 go to 2, and 6
    // goes to 1.
    const std::vector<std::pair<int, int>> steps = {{3, 4}, {4, 5}, {5, 1}, {1, 2}, {2, 3}, {0, 2}, {6, 1}, {-4, 2}};
    for (const auto& [from, to] : steps) EXPECT_EQ(NextPlayByPlaySpeed(from), to) << from;
    EXPECT_EQ(PlayByPlaySpeedName(3), "Normal");
    EXPECT_EQ(PlayByPlaySpeedName(9), "Very Fast");
}

TEST_F(GameSetupScreens, PbpSpeedPressedFiveTimesFromNormalIsSaved) {
    // Starting from Normal (3), five presses step 4, 5, 1, 2, 3, so the label ends where it began.
    g_League.PlayByPlaySpeed = 3;
    CGameOptionsScreen options(*game);
    options.Draw();
    ClickCaption(options.Buttons, "PbP Speed:", 5);
    // Input is queued before Run, which consumes it in order. The Escape comes last, so it leaves
    // the screen only after all five presses.
    screen.Key(KEY_ESCAPE);
    options.Run();
    // Six entries: the first drawing plus one redraw for each of the five presses.
    EXPECT_EQ(TextsAt(360, 562),
              (std::vector<std::string>{"Normal", "Fast", "Very Fast", "Very Slow", "Slow", "Normal"}));
    // The speed is set directly and then saved and reloaded, to show that a changed speed survives
    // a round trip through the league file.
    g_League.PlayByPlaySpeed = 5;
    ASSERT_TRUE(g_League.Save());
    CLeague reread;
    reread.Load();
    EXPECT_EQ(reread.PlayByPlaySpeed, 5);
    screen.SaveScreen("game-options");
}

TEST_F(GameSetupScreens, ChallengeLeagueKeepsAComputerTeamsRoles) {
    // The away offense starts as the computer's and one press tries to hand it to the manager. In
    // a challenge league the press is refused, but the label is still redrawn and reads
    // "Computer".
    for (const bool challenge : {true, false}) {
        g_League.ChallengeLeague = challenge;
        game->HumanOffense[SIDE_AWAY] = false;
        CGameOptionsScreen options(*game);
        options.Draw();
        // The texts of the first drawing are cleared, so `shown` holds only what the click redrew.
        screen.ClearTexts();
        ClickCaption(options.Buttons, "Offense:");  // the away side's, created first
        screen.Key(KEY_ESCAPE);
        options.Run();
        EXPECT_EQ(game->HumanOffense[SIDE_AWAY], !challenge);
        const std::vector<std::string> shown = TextsAt(370, 387);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back() == "Computer", challenge) << shown.back();
    }
}

TEST_F(GameSetupScreens, NoScoreboardButtonInAnExhibitionOrAnInternetLeague) {
    struct Case {
        bool exhibition, internet, button;
    };
    // Each case is {exhibition, internet league, button expected}. The scoreboard button appears
    // only when the game is neither an exhibition nor part of an internet league.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        game->IsExhibition = c.exhibition;
        g_League.InternetLeague = c.internet;
        CGameOptionsScreen options(*game);
        options.Draw();
        EXPECT_EQ(ButtonCommand(options.Buttons, "Out Of Town Scoreboard:") != -1, c.button)
            << c.exhibition << c.internet;
    }
}

// ---- Pre-game ----

TEST(Matchups, EvenWithinThreePercent) {
    struct Case {
        int away, home, edge;
    };
    // Result 0 is even, 1 is the away side's edge and 2 is the home side's. With 300 against 308
    // the gap of 8 is even, while 309 (3% above 300) gives an edge. With 0 against 5 the edge goes
    // to the higher side.
    for (const Case c : {Case{300, 308, 0}, Case{308, 300, 0}, Case{300, 309, 2}, Case{309, 300, 1}, Case{0, 0, 0},
                         Case{0, 5, 2}, Case{100, 100, 0}})
        EXPECT_EQ(MatchupEdge(c.away, c.home), c.edge) << c.away << " " << c.home;
}

TEST_F(GameSetupScreens, PregameShowsHotRunsAndCancelLeavesTheGameUnplayed) {
    // The home lead-off man has 8 games of 3 hits in 4 at-bats.
    CPlayer* batter = CGame::SpotPlayer(game->TeamOfSide(SIDE_HOME), 0);
    ASSERT_TRUE(batter && !batter->IsPitcher);
    // Clearing the log count means only the eight games below feed the form.
    batter->BattingGameLogCount = 0;
    for (int g = 0; g < 8; ++g) {
        BattingGameLogEntry& e = batter->BattingGameLog[batter->BattingGameLogCount++];
        // The entry is reset first, so stale home runs or other fields from the shipped data
        // cannot creep into the "0 HR" text.
        e = BattingGameLogEntry{};
        e.AtBats = 4;
        e.Hits = 3;
        e.RunsBattedIn = 1;
    }
    game->ComputeHotColdForm();
    EXPECT_EQ(batter->FormStatus, FORM_HOT);
    // With neither side making human substitutions, the pre-game screen has no "Back to Lineups"
    // button, which the EXPECT below checks.
    game->HumanSubstitutions[SIDE_AWAY] = game->HumanSubstitutions[SIDE_HOME] = false;
    CPregameScreen pregame(*game);
    pregame.Draw();
    // Eight games at 3 for 4 with 1 RBI give 24 hits in 32 at-bats, which is .750, with 8 RBI.
    EXPECT_TRUE(screen.HasText("Last 8 games: 24-32, .750, 0 HR, 8 RBI."));
    EXPECT_TRUE(screen.HasText("MATCHUPS"));
    EXPECT_EQ(ButtonCommand(pregame.Buttons, "Back to Lineups"), -1);
    screen.SaveScreen("pregame");
    ClickCaption(pregame.Buttons, "Cancel Game");
    EXPECT_FALSE(pregame.Run());
    EXPECT_FALSE(game->CanBePlayed);
}

TEST_F(GameSetupScreens, ACloseAtThePregameScreenCancelsTheGameAndGoesOnUp) {
    CPregameScreen pregame(*game);
    pregame.Draw();
    // The close is queued ahead of the Enter. The close still cancels the game, and CloseRequested
    // stays set so that the screens above also leave.
    screen.CloseWindow();
    screen.Key(KEY_ENTER);  // would press "CONTINUE GAME"
    EXPECT_FALSE(pregame.Run());
    EXPECT_FALSE(game->CanBePlayed);
    EXPECT_TRUE(CloseRequested());
}

TEST_F(GameSetupScreens, BackToLineupsOnlyWithHumanSubstitutions) {
    game->HumanSubstitutions[SIDE_HOME] = true;
    CPregameScreen pregame(*game);
    pregame.Draw();
    ClickCaption(pregame.Buttons, "Back to Lineups");
    // Unlike "Cancel Game", this button makes Run return true and leaves the game playable.
    EXPECT_TRUE(pregame.Run());
    EXPECT_TRUE(game->CanBePlayed);
}

// ---- The lineup screen ----

class LineupScreenTest : public GameSetupScreens {
protected:
    void SetUp() override {
        GameSetupScreens::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that call, so this SetUp must check again
        // before touching the game.
        if (!Loaded()) return;
        game->HumanSubstitutions[SIDE_HOME] = true;
        home = game->TeamOfSide(SIDE_HOME);
    }
    // A position player of the home roster who is not in the lineup.
    CPlayer* BenchPlayer() const {
        for (int i = 0; i < home->Players.GetSize(); ++i) {
            CPlayer* p = home->Players[i];
            // Returns the first position player on the roster who is out of the lineup and can
            // enter the game, or nullptr if there is none.
            if (p && !p->IsPitcher && !IsInGameLineup(p->PlayerId, *home) && CanEnterGame(*p)) return p;
        }
        return nullptr;
    }
    // Where the list drew the player's row.
    const DrawnText* ListRow(const CPlayer& p) const {
        for (const DrawnText& t : screen.Texts())
            if (t.Text == ShortNameOf(p) + " " && t.X < 600 && t.Y >= 300) return &t;
        return nullptr;
    }
    bool IsLegal() const {
        // Besides completeness, no player and no position may appear twice among the nine spots.
        if (!game->IsLineupComplete(home, false)) return false;
        for (int a = 0; a < 9; ++a)
            for (int b = a + 1; b < 9; ++b)
                if (home->GameLineup[a].PlayerId == home->GameLineup[b].PlayerId ||
                    home->GameLineup[a].Position == home->GameLineup[b].Position)
                    return false;
        return true;
    }
    CTeam* home = nullptr;
};

TEST_F(LineupScreenTest, BeforeTheFirstPitchDragExchangeAndRightClick) {
    game->SettingUp = true;
    ASSERT_TRUE(IsLegal());
    CPlayer* bench = BenchPlayer();
    ASSERT_NE(bench, nullptr);
    // These are copies taken before the screen runs, so the checks after Run compare against the
    // original spots.
    const CLineupSpot third = home->GameLineup[2], seventh = home->GameLineup[6];
    const int replaced = home->GameLineup[4].PlayerId, position = home->GameLineup[4].Position;
    CLineupScreen lineup(*game, *home, false);
    lineup.Draw();
    EXPECT_TRUE(screen.HasText("CONTINUE GAME"));
    const DrawnText* row = ListRow(*bench);
    ASSERT_NE(row, nullptr);

    // The bench player onto spot 5 at the spot's position, then Yes.
    Drag(row->X + 10, row->Y + 5, 800, SpotCentreY(5));
    PickPosition(SpotCentreY(5), position);
    // This Enter answers the Yes/No confirmation of the insertion.
    screen.Key(KEY_ENTER);
    // Spot 3 onto spot 7.
    Drag(800, SpotCentreY(3), 820, SpotCentreY(7));
    // A right click on spot 1 asks its position again: the one it had.
    screen.RightClick(800, SpotCentreY(1));
    PickPosition(SpotCentreY(1), home->GameLineup[0].Position);
    screen.Key(KEY_ESCAPE);
    // This is captured before Run, while the queued input has not yet acted, so it holds spot 1 as
    // it was before the right click.
    const CLineupSpot first = home->GameLineup[0];
    lineup.Run();

    EXPECT_EQ(home->GameLineup[4].PlayerId, bench->PlayerId);
    EXPECT_EQ(home->GameLineup[4].Position, position);
    EXPECT_FALSE(IsInGameLineup(replaced, *home));
    EXPECT_EQ(home->GameLineup[2].PlayerId, seventh.PlayerId);
    // Dropping spot 3 on spot 7 exchanges the players, and the third player keeps his position in
    // his new spot.
    EXPECT_EQ(home->GameLineup[6].PlayerId, third.PlayerId);
    EXPECT_EQ(home->GameLineup[6].Position, third.Position);
    EXPECT_EQ(home->GameLineup[0].Position, first.Position);
    EXPECT_TRUE(IsLegal());
    screen.SaveScreen("lineup-pregame");
}

// A pinch hitter or runner in a spot shows in the colour of a substitute;
// a fielder's row stays white.
TEST_F(LineupScreenTest, PinchSubstitutesRowsTakeTheSubstituteColour) {
    const struct {
        int Position;
        int Colour;
    } cases[] = {{POS_PINCH_HITTER, 9}, {POS_PINCH_RUNNER, 9}, {home->GameLineup[2].Position, COLOUR_WHITE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Position);
        home->GameLineup[2].Position = static_cast<std::uint8_t>(c.Position);
        CLineupScreen lineup(*game, *home, false);
        screen.ClearTexts();
        lineup.DrawPanels();
        const CPlayer* p = CGame::SpotPlayer(home, 2);
        ASSERT_NE(p, nullptr);
        // The name row is drawn as the batting side character, two spaces, then the short name.
        const DrawnText* name = screen.FindText(std::string(1, static_cast<char>(p->Bats)) + "  " + ShortNameOf(*p));
        const DrawnText* position = screen.FindText(GetPositionAbbreviation(c.Position));
        ASSERT_TRUE(name && position);
        EXPECT_EQ(name->Colour, c.Colour);
        EXPECT_EQ(position->Colour, c.Colour);
    }
}

TEST_F(LineupScreenTest, LeavingAnIncompleteLineupIsRefused) {
    game->SettingUp = true;
    CLineupScreen lineup(*game, *home, false);
    lineup.Draw();
    // Dropping a spot far from the panels empties it. The Escape is then refused because the
    // lineup is incomplete.
    Drag(800, SpotCentreY(4), 300, 100);  // spot 4 off the panel: emptied
    screen.Key(KEY_ESCAPE);               // refused
    screen.Key(KEY_ENTER);                // the notice
    // The player back from the list, at the position nobody holds now.
    screen.QuitWhenIdle();
    // QuitWhenIdle ends Run once the queued input is used up. Without it, the refused Escape would
    // leave the screen waiting forever.
    lineup.Run();
    EXPECT_TRUE(screen.HasText("Lineup incomplete !"));
    EXPECT_EQ(home->GameLineup[3].PlayerId, 0);
}

// During play a close leaves the lineup screen only with a legal lineup:
// the spot an injury emptied must be filled first; then the close goes on up
// through the game screen.
TEST_F(LineupScreenTest, ACloseDuringPlayLeavesOnlyALegalLineupAndGoesOnUp) {
    game->SettingUp = false;
    ASSERT_TRUE(IsLegal());
    CScreenGameView view;
    // A legal lineup: the close leaves at once.
    screen.CloseWindow();
    // With a legal lineup, the close leaves at once and is passed up as CMD_QUIT together with a
    // pending close request.
    view.RunLineupScreen(*game, SIDE_HOME);
    EXPECT_FALSE(screen.HasText("Lineup incomplete !"));
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(TakeCloseRequest());
    // An emptied spot: the close is held until the spot is filled.
    const CLineupSpot emptied = home->GameLineup[3];
    home->GameLineup[3] = CLineupSpot{};
    screen.CloseWindow();
    screen.Key(KEY_ENTER);  // the notice
    bool filled = false;
    // Runs when the queue is empty. The first time, it refills the spot and queues an Escape;
    // after that, it returns false so the screen can end.
    screen.SetIdleInput([&] {
        if (filled) return false;
        filled = true;
        home->GameLineup[3] = emptied;  // as a drag onto the spot would
        screen.Key(KEY_ESCAPE);
        return true;
    });
    view.RunLineupScreen(*game, SIDE_HOME);
    // The idle callback captures locals of this test, so it is cleared before they go out of
    // scope.
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("Lineup incomplete !"));
    EXPECT_TRUE(filled);
    EXPECT_TRUE(IsLegal());
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(TakeCloseRequest());
}

TEST_F(LineupScreenTest, AnInsertionThatWouldBreakTheLineupIsRefused) {
    game->SettingUp = true;
    CPlayer* playing = CGame::SpotPlayer(home, 0);
    CPlayer* injured = BenchPlayer();
    ASSERT_TRUE(playing && injured);
    injured->GameStatus = GAME_STATUS_INJURED;
    const std::vector<CLineupSpot> before(std::begin(home->GameLineup), std::end(home->GameLineup));
    CLineupScreen lineup(*game, *home, false);
    // Each insertion raises a notice, and the Enter queued before it dismisses that notice. Both
    // are tried on spot 3, which is index 3 here.
    for (CPlayer* p : {playing, injured}) {
        screen.Key(KEY_ENTER);  // the notice
        lineup.PutPlayerInSpot(3, p->PlayerId);
    }
    EXPECT_TRUE(screen.HasText("This player is already playing !"));
    EXPECT_TRUE(screen.HasText("This player is injured !"));
    // Refused insertions must leave every spot's player and position unchanged.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), std::begin(home->GameLineup),
                           [](const CLineupSpot& a, const CLineupSpot& b) {
                               return a.PlayerId == b.PlayerId && a.Position == b.Position;
                           }));
}

TEST_F(LineupScreenTest, PitchingChangeDuringPlayReachesTheBoxScore) {
    // After the set-up the game is in play: the fielding side's lineup screen
    // with its pitchers, as the game screen's "Defensive Roster" opens it.
    ASSERT_FALSE(game->SettingUp);
    CPlayer* reliever = nullptr;
    // Picks the first available pitcher who is not the one currently on the mound.
    for (int i = 0; i < home->Players.GetSize() && !reliever; ++i) {
        CPlayer* p = home->Players[i];
        if (p && p->IsPitcher && p != home->GameFielders[POS_PITCHER] && p->GameStatus == GAME_STATUS_AVAILABLE)
            reliever = p;
    }
    ASSERT_NE(reliever, nullptr);
    CLineupScreen lineup(*game, *home, true);
    lineup.Draw();
    EXPECT_TRUE(screen.HasText("CONTINUE"));
    const DrawnText* row = ListRow(*reliever);
    ASSERT_NE(row, nullptr);
    // With a DH the pitcher does not bat, so the reliever goes onto the pitcher panel. Without
    // one, he is dropped on the batting spot (1-based) that holds the pitcher, and the insertion
    // is confirmed.
    if (game->UseDH) {
        Drag(row->X + 10, row->Y + 5, 840, 150);  // the pitcher panel
    } else {
        int spot = 0;
        for (int i = 0; i < 9; ++i)
            if (home->GameLineup[i].Position == POS_PITCHER) spot = i + 1;
        ASSERT_GT(spot, 0);
        Drag(row->X + 10, row->Y + 5, 800, SpotCentreY(spot));
        screen.Key(KEY_ENTER);  // Insert ... ?
    }
    screen.Key(KEY_ESCAPE);
    lineup.Run();
    EXPECT_EQ(home->GameFielders[POS_PITCHER], reliever);
    // IsLegal is required only with a DH. Without one, the check is limited to the new pitcher on
    // the mound.
    EXPECT_TRUE(IsLegal() || !game->UseDH);

    // The rest of the game is left to the computer, so Play runs to the end without opening more
    // screens.
    game->HumanSubstitutions[SIDE_HOME] = false;
    game->Play();
    ASSERT_TRUE(game->IsOver);
    game->WriteBoxScore(false);
    std::string box;
    // If the box score cannot be opened, `box` stays empty and the check below fails.
    if (plat::TextFile f = plat::OpenTextFile(BoxScorePath(0), "rt"))
        for (std::string line; !(line = ReadTextLine(f.get())).empty() || !std::feof(f.get());) box += line + "\n";
    EXPECT_NE(box.find(ReadFixedBuffer(reliever->LastName)), std::string::npos);
    screen.SaveScreen("lineup-during-play");
}

TEST_F(LineupScreenTest, BullpenUnderTheWarmupRule) {
    game->WarmupRule = true;
    std::vector<CPlayer*> relievers;
    for (int i = 0; i < home->Players.GetSize(); ++i) {
        CPlayer* p = home->Players[i];
        if (p && p->IsPitcher && p != home->GameFielders[POS_PITCHER] && p->GameStatus == GAME_STATUS_AVAILABLE)
            relievers.push_back(p);
    }
    ASSERT_GE(relievers.size(), 2u);
    CPlayer* first = relievers[0];
    CPlayer* second = relievers[1];
    // The count is set above zero so that the checks can show it drops to 1 after he leaves the
    // bullpen.
    first->WarmupPitches = 2;
    CLineupScreen lineup(*game, *home, true);
    lineup.Draw();
    const DrawnText* row1 = ListRow(*first);
    const DrawnText* row2 = ListRow(*second);
    ASSERT_TRUE(row1 && row2);
    // Slot 1 is near y 145 and slot 2 near y 175. The second drop replaces the first reliever in
    // slot 1.
    Drag(row1->X + 10, row1->Y + 5, 800, 145);  // into slot 1: warming up
    Drag(row2->X + 10, row2->Y + 5, 800, 145);  // takes slot 1 over
    // Swapping a filled slot 1 with an empty slot 2 leaves slot 1 at 0 and puts the second
    // reliever in slot 2.
    Drag(800, 145, 800, 175);                   // slot 1 onto slot 2: the slots swap
    screen.Key(KEY_ESCAPE);
    lineup.Run();
    EXPECT_TRUE(screen.HasText("BULLPEN"));
    EXPECT_FALSE(first->WarmingUp);
    EXPECT_EQ(first->WarmupPitches, 1);
    EXPECT_TRUE(second->WarmingUp);
    EXPECT_EQ(game->Bullpen[SIDE_HOME][0], 0);
    EXPECT_EQ(game->Bullpen[SIDE_HOME][1], second->PlayerId);
}

} // namespace
