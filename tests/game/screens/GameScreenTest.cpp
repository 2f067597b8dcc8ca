// The game screen driven as a manager drives it: digit keys and clicks at
// its prompts, "Simulate", "Box Score", "Quit Game", the line score, and a
// whole game played on the screen against the same game played by calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/ShippedLeagueGames.h"
#include "game/boxscore/BoxScorePaths.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GameScreenMenus.h"
#include "game/screens/ScreenGameView.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/TeamNames.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"
#include "support/ShownGames.h"

namespace {

// The program folder of the pictures while the league stays in the test's folder.
class ProgramDirScope {
public:
    explicit ProgramDirScope(const std::string& dir) : saved_(g_ProgramDir) { g_ProgramDir = dir; }
    ~ProgramDirScope() { g_ProgramDir = saved_; }
    ProgramDirScope(const ProgramDirScope&) = delete;
    ProgramDirScope& operator=(const ProgramDirScope&) = delete;

private:
    std::string saved_;
};

std::string ShortNameOf(const CPlayer& p) {
    return ReadFixedBuffer(p.FirstName).substr(0, 1) + ". " + ReadFixedBuffer(p.LastName);
}

std::string ReadAll(const std::string& path) {
    std::string text;
    if (plat::TextFile f = plat::OpenTextFile(path, "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;) text.append(buffer, n);
    }
    return text;
}

class GameScreen : public ShippedLeagueGames {
protected:
    void SetUp() override {
        ShippedLeagueGames::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        g_CommentaryPacing = false;
        savedLeague_ = {g_League.ChallengeLeague, g_League.InternetLeague, g_League.GenerateGameLogs};
        g_League.GenerateGameLogs = 1;
    }
    void TearDown() override {
        game.reset();
        screen.SetIdleInput({});
        g_CommentaryPacing = true;
        if (Loaded()) {
            g_League.ChallengeLeague = savedLeague_[0];
            g_League.InternetLeague = savedLeague_[1];
            g_League.GenerateGameLogs = savedLeague_[2];
        }
        ShippedLeagueGames::TearDown();
    }

    // Teams 2 at 1, set up hidden and shown from the first pitch, the
    // computer making the substitutions; humanSide manages the other
    // decisions of that side (-1: none).
    static void ShowGame(std::unique_ptr<CGame>& game, CGameView& view, bool exhibition, int key, int humanSide) {
        game = std::make_unique<CGame>(1, 2, NullGameView(), exhibition, key);
        ASSERT_TRUE(game->CanBePlayed);
        game->ShowOn(view);
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            const bool human = side == humanSide;
            game->HumanOffense[side] = game->HumanDefense[side] = game->HumanBaserunning[side] = human;
            game->HumanSubstitutions[side] = false;
        }
    }
    void Show(bool exhibition, int key, int humanSide) {
        ShowGame(game, view, exhibition, key, humanSide);
        ProgramDirScope pictures(screen.ProgramDir());
        view.LoadParkPictures(*game);
    }

    // Texts drawn at this height, left to right.
    std::vector<std::string> Row(int y, int fromX, int toX) const {
        std::vector<DrawnText> row;
        for (const DrawnText& t : screen.Texts())
            if (t.Y == y && t.X >= fromX && t.X <= toX) row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](const DrawnText& a, const DrawnText& b) { return a.X < b.X; });
        std::vector<std::string> texts;
        for (const DrawnText& t : row) texts.push_back(t.Text);
        return texts;
    }

    void ClickButton(int command) {
        for (int i = 0; i < view.Buttons.GetSize(); ++i) {
            const CScreenButton& b = *view.Buttons[i];
            if (b.Command == command) return screen.Click((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
        }
        ADD_FAILURE() << "no button " << command;
    }
    static int FixedButtonY(int index) { return GameScreenTop() + 10 + 25 * index; }

    HeadlessDisplay screen;  // before the league folder of the fixture
    CScreenGameView view;
    std::unique_ptr<CGame> game;

private:
    std::array<std::uint8_t, 3> savedLeague_{};
};

TEST_F(GameScreen, LineScoreShowsTheLastNineInningsWithTotalsOfTheWholeGame) {
    Show(false, 7, -1);
    for (int inning = 1; inning <= 12; ++inning) {
        game->RunsByInning[inning][SIDE_AWAY] = inning;
        game->RunsByInning[inning][SIDE_HOME] = 1;
    }
    game->AwayRuns = 78;
    game->HomeRuns = 11;
    game->BattingSide = SIDE_HOME;
    game->FieldingSide = SIDE_AWAY;
    const int top = LineScoreTop();
    const struct {
        int Inning;
        std::vector<std::string> Innings, AwayRuns;
    } cases[] = {
        {10, {"2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {12, {"4", "5", "6", "7", "8", "9", "10", "11", "12"}, {"4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inning);
        game->Inning = c.Inning;
        screen.ClearTexts();
        view.DrawLineScore(*game);
        EXPECT_EQ(Row(top + 3, 315, 515), c.Innings);
        EXPECT_EQ(Row(top + 21, 315, 515), c.AwayRuns);
        EXPECT_EQ(Row(top + 21, 550, 550), std::vector<std::string>{"78"});
        EXPECT_EQ(Row(top + 42, 550, 550), std::vector<std::string>{"11"});
    }
}

// The line score after the half-innings a game has played, each ended by
// the engine: a side scores one run in its inning of the case (also in the
// half being played), a home run in the ninth or later walks off. It shows
// the nine innings up to the one being played, or up to the last one played
// once the game is over. The side batting is marked with "*" in yellow;
// once the game is over no side is.
constexpr int kNoSide = -1;
struct SInningsCase {
    const char* Name;
    int HalfInnings;
    int AwayScoresIn, HomeScoresIn;  // 0: never
    int FirstShown, AwayCells, HomeCells;
    int Marked;  // the side marked as batting, kNoSide once the game is over
};
void PrintTo(const SInningsCase& c, std::ostream* os) { *os << c.Name; }

class LineScoreInnings : public GameScreen, public testing::WithParamInterface<SInningsCase> {};

TEST_P(LineScoreInnings, ShowTheNineUpToTheLastOnePlayed) {
    const SInningsCase& c = GetParam();
    game = std::make_unique<CGame>(1, 2, NullGameView(), false, 7);
    ASSERT_TRUE(game->CanBePlayed);
    for (int half = 0; !game->IsOver; ++half) {
        const int side = game->BattingSide;
        if (game->Inning == (side == SIDE_AWAY ? c.AwayScoresIn : c.HomeScoresIn)) {
            game->RunsByInning[game->Inning][side] = 1;
            (side == SIDE_AWAY ? game->AwayRuns : game->HomeRuns) = 1;
        }
        if (half == c.HalfInnings) break;
        game->Outs = game->IsWalkOff() ? 2 : 3;
        game->EndPlateAppearance();
    }
    screen.ClearTexts();
    view.DrawLineScore(*game);
    const auto cells = [&](int scoresIn, int count) {
        std::vector<std::string> runs;
        for (int i = c.FirstShown; i < c.FirstShown + count; ++i) runs.push_back(i == scoresIn ? "1" : "0");
        return runs;
    };
    std::vector<std::string> innings;
    for (int i = c.FirstShown; i < c.FirstShown + 9; ++i) innings.push_back(std::to_string(i));
    const int top = LineScoreTop();
    EXPECT_EQ(Row(top + 3, 315, 515), innings);
    EXPECT_EQ(Row(top + 21, 315, 515), cells(c.AwayScoresIn, c.AwayCells));
    EXPECT_EQ(Row(top + 42, 315, 515), cells(c.HomeScoresIn, c.HomeCells));
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        SCOPED_TRACE(side == SIDE_AWAY ? "away" : "home");
        const bool marked = side == c.Marked;
        const DrawnText* name = nullptr;
        for (const DrawnText& t : screen.Texts())
            if (t.X == 285 && t.Y == top + (side == SIDE_AWAY ? 21 : 42)) name = &t;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Text, (marked ? "*" : "") + TeamNicknameOrName(*game->TeamOfSide(side)));
        EXPECT_EQ(name->Colour, marked ? 6 : COLOUR_WHITE);  // yellow or white
    }
    if (std::string(c.Name) == "EndedInNine") screen.SaveScreen("line-score-ended-in-nine");
}

INSTANTIATE_TEST_SUITE_P(
    Games, LineScoreInnings,
    testing::Values(SInningsCase{"AtTheStart", 0, 9, 0, 1, 0, 0, SIDE_AWAY},
                    SInningsCase{"AfterTheFirst", 2, 9, 0, 1, 1, 1, SIDE_AWAY},
                    SInningsCase{"InTheBottomOfTheNinth", 17, 0, 0, 1, 9, 8, SIDE_HOME},
                    SInningsCase{"EndedInNine", 18, 9, 0, 1, 9, 9, kNoSide},
                    SInningsCase{"HomeAheadAfterTheTopOfTheNinth", 17, 0, 1, 1, 9, 8, kNoSide},
                    SInningsCase{"WalkOffInTheNinth", 18, 0, 9, 1, 9, 9, kNoSide},
                    SInningsCase{"InTheTenth", 19, 0, 0, 2, 9, 8, SIDE_HOME},
                    SInningsCase{"AwayScoringInTheTopOfTheTenth", 18, 10, 0, 2, 9, 8, SIDE_AWAY},
                    SInningsCase{"EndedInEleven", 22, 11, 0, 3, 9, 9, kNoSide},
                    SInningsCase{"WalkOffInTheTwelfth", 24, 0, 12, 4, 9, 9, kNoSide},
                    SInningsCase{"EndedInFifteen", 30, 15, 0, 7, 9, 9, kNoSide},
                    SInningsCase{"PastTheLastRowItKeeps", 168, 0, 0, 71, 9, 9, SIDE_AWAY}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every shipped park puts the figures' boxes apart from each other and
// clear of the menu panel at (333, 640) with its heading: the catcher's box
// once covered the heading.
TEST_F(GameScreen, EveryShippedParkKeepsTheFieldBoxesApartAndClearOfTheMenu) {
    struct Box {
        int Point, Left, Top, Width, Height;
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
               b.Top < a.Top + a.Height;
    };
    const Box menu{0, 333, 640, 364, 120};
    ASSERT_GT(LoadParkCount(), 0);
    for (int n = 1; n <= LoadParkCount(); ++n) {
        CPark park;
        park.Load(n);
        std::vector<Box> boxes;
        for (int point : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}) {
            const int x = park.PointX[point], y = park.PointY[point];
            if (point == POS_PITCHER) boxes.push_back({point, x - 10, y, 170, 35});
            else boxes.push_back({point, x, y, 150, point >= 14 ? 25 : 35});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(overlap(boxes[i], menu)) << "park " << n << " point " << boxes[i].Point;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                    << "park " << n << " points " << boxes[i].Point << " and " << boxes[j].Point;
        }
    }
}

// Each rating under its head: the ratings record keeps strikeouts before walks.
TEST_F(GameScreen, RatingPanelsShowEachRatingUnderItsHead) {
    Show(false, 7, -1);
    ASSERT_TRUE(game->Batter && game->Pitcher);
    const std::uint8_t batter[6] = {1, 2, 3, 4, 5, 6};        // AVG 2B 3B HR SO BB
    const std::uint8_t pitcher[6] = {7, 0, 0, 8, 9, 10};      // H 2B 3B HR K BB
    std::copy(std::begin(batter), std::end(batter), game->Batter->BattingRatings);
    std::copy(std::begin(pitcher), std::end(pitcher), game->Pitcher->PitchingRatings);
    screen.ClearTexts();
    view.DrawGameScreen(*game);
    const auto under = [&](const char* head, int headY, int minX) {
        for (const DrawnText& t : screen.Texts())
            if (t.Text == head && t.Y == headY && t.X >= minX) {
                const std::vector<std::string> value = Row(headY + 17, t.X, t.X);
                return value.empty() ? std::string() : value.back();
            }
        return std::string("no head");
    };
    const struct {
        const char* Head;
        int HeadY;
        const char* Value;
    } cases[] = {{"HA", 572, "7"},  {"HR", 572, "8"},  {"BB", 572, "10"}, {"K", 572, "9"},
                 {"AVG", 694, "1"}, {"HR", 694, "4"}, {"BB", 694, "6"},  {"K", 694, "5"}};
    for (const auto& c : cases) EXPECT_EQ(under(c.Head, c.HeadY, 700), c.Value) << c.Head << " at " << c.HeadY;
}

TEST_F(GameScreen, DigitKeysChooseTheNumberedItemAndEscapeIsStored) {
    Show(false, 7, SIDE_HOME);  // the home side fields in the top of the first
    screen.Type("5");           // only three pitching items: nothing
    screen.Type("0");           // never an item
    screen.Type("3");
    view.PromptPitchingStrategy(*game);
    EXPECT_EQ(game->PitchingTactic, TACTIC_INTENTIONAL_WALK);
    EXPECT_TRUE(screen.HasText("PITCHING STRATEGY"));
    EXPECT_TRUE(screen.HasText("3) Intentional BB"));

    screen.Key(KEY_ESCAPE);
    view.PromptDefensiveAlignment(*game);
    EXPECT_EQ(game->DefensiveAlignment, CMD_BACK);

    screen.Type("6");  // "6) Back to Pitch"
    view.PromptDefensiveAlignment(*game);
    EXPECT_EQ(game->DefensiveAlignment, TACTIC_NONE);
    EXPECT_TRUE(game->BackToPitchMenu);

    // The away side's offense is the computer's: no prompt, no input taken.
    view.PromptOffensiveStrategy(*game);
    EXPECT_EQ(game->OffensiveTactic, TACTIC_NONE);
}

TEST_F(GameScreen, SimulateAsksUntilWhichInningBeforeTheNinth) {
    Show(false, 7, SIDE_HOME);
    const int simulateY = FixedButtonY(1);
    const struct {
        int Inning;
        int ClickX;  // in the dialog; 0: no dialog
        int Until;
        std::vector<std::string> Buttons;
    } cases[] = {
        {1, 380, 2, {"2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "End"}},
        {8, 414, 0, {"9th", "End"}},  // "End"
        {8, 380, 9, {"9th", "End"}},
        {9, 0, 0, {}},
        {11, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inning);
        game->Inning = c.Inning;
        game->SimulatingUntil = false;
        game->SimulateUntilInning = -1;
        screen.ClearTexts();
        screen.Click(940, simulateY);
        if (c.ClickX) screen.Click(c.ClickX, 405);
        view.PromptPitchingStrategy(*game);
        EXPECT_EQ(game->PitchingTactic, TACTIC_PITCH);
        EXPECT_TRUE(game->SimulatingUntil);
        EXPECT_EQ(game->SimulateUntilInning, c.Until);
        EXPECT_EQ(screen.HasText("SIMULATE UNTIL:"), c.ClickX != 0);
        for (const std::string& caption : c.Buttons) EXPECT_TRUE(screen.HasText(caption)) << caption;
        if (c.Inning == 8) {
            EXPECT_FALSE(screen.HasText("8th"));
        }
        EXPECT_TRUE(game->SavedHumanFlags[SIDE_HOME][1]) << "the human flags are kept for the end of the run";
    }
}

// While the game waits, the out-of-town scoreboard turns to the next game
// of the day once more than 3.5 s have passed since it last turned (or
// since the game first waited), whichever prompt waits, skipping empty slots
// and coming round again; the clock may wrap on the way. The next game the
// view shows starts the count again at its own first wait, however long
// ago the scoreboard last turned.
TEST_F(GameScreen, TheScoreboardTurnsToTheNextGameOfTheDayEveryThreeAndAHalfSeconds) {
    const auto showWithScoreboard = [this] {
        game.reset();
        Show(false, 7, -1);
        game->ShowScoreboard = true;
        for (int slot : {0, 3, 18}) {
            game->OutOfTownGames[slot] = std::make_unique<CGame>(3 + slot, 4 + slot, NullGameView(), false, 8 + slot);
            ASSERT_TRUE(game->OutOfTownGames[slot]->CanBePlayed);
        }
    };
    ASSERT_NO_FATAL_FAILURE(showWithScoreboard());
    struct SStep {
        std::uint32_t After;  // milliseconds since the first wait began
        int Shown;
        bool Drawn;
    };
    struct SWait {
        std::uint32_t NextGameWaitsAt;  // the view shows the next game, which first waits then; 0: the same game
        std::vector<SStep> Steps;
    };
    // Two prompts, one after the other, then the next game's first.
    const SWait waits[] = {
        {0, {{3500, 0, false}, {3501, 3, true}, {5000, 3, false}}},
        {0, {{7001, 3, false}, {7002, 18, true}, {10503, 0, true}}},
        {20000, {{23500, 0, false}, {23501, 3, true}}},
    };
    const std::uint32_t start = 0xFFFFFFFFu - 1000;
    std::uint32_t now = start;
    ScoreboardClockScope clock([&now] { return now; });
    for (const SWait& wait : waits) {
        if (wait.NextGameWaitsAt > 0) {
            ASSERT_NO_FATAL_FAILURE(showWithScoreboard());
            now = start + wait.NextGameWaitsAt;
        }
        const std::vector<SStep>& steps = wait.Steps;
        std::size_t step = 0;
        std::vector<std::pair<int, bool>> seen, expected;
        for (const SStep& s : steps) expected.emplace_back(s.Shown, s.Drawn);
        screen.SetIdleInput([&] {
            if (step > 0) seen.emplace_back(game->ScoreboardIndex, screen.HasText("Elsewhere:"));
            screen.ClearTexts();
            if (step == steps.size()) {
                screen.Key(KEY_ESCAPE);
            } else {
                now = start + steps[step++].After;
                screen.MoveMouse(400, 400);  // wakes the loop
            }
            return true;
        });
        EXPECT_EQ(view.RunGameScreenInput(*game), CMD_BACK);
        EXPECT_EQ(seen, expected);
    }
}

// A game simulated to its end draws nothing on the way: the box score then
// lies on a scoreboard drawn anew, whose totals are the box score's.
TEST_F(GameScreen, TheBoxScoreOfAFinishedGameLiesOnTheScoreboardOfItsEnd) {
    Show(false, 7, -1);
    view.DrawGameScreen(*game);  // as the game was when the simulation began
    game->AwayHits = 1;
    game->HomeRuns = 2;
    screen.ClearTexts();
    screen.Key(KEY_ESCAPE);  // closes the viewer
    game->WriteBoxScore(false);
    EXPECT_TRUE(screen.HasText("Box Scores"));
    const int top = LineScoreTop();
    EXPECT_EQ(Row(top + 21, 580, 580), std::vector<std::string>{"1"});  // the away side's hits
    EXPECT_EQ(Row(top + 42, 550, 550), std::vector<std::string>{"2"});  // the home side's runs
}

TEST_F(GameScreen, BoxScoreSoFarIsWrittenUnderTheGameKeyAndTheLogGoesOn) {
    const struct {
        bool Exhibition;
        int Key;
        const char* File;
    } cases[] = {{true, 0, "box0.txt"}, {false, 7, "box7.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        std::filesystem::remove(LeagueSubPath("box", c.File));
        Show(c.Exhibition, c.Key, SIDE_HOME);
        game->WriteLogLine("before the box score");
        screen.Click(940, FixedButtonY(2));  // "Box Score"
        screen.Key(KEY_ESCAPE);              // closes the viewer
        screen.Type("1");
        view.PromptPitchingStrategy(*game);
        EXPECT_EQ(game->PitchingTactic, TACTIC_PITCH);
        EXPECT_TRUE(screen.HasText("Box Scores"));
        EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", c.File)));
        game->WriteLogLine("after the box score");
        game->LogFile.reset();
        const std::string log = ReadAll(GameLogPath(c.Key));
        EXPECT_NE(log.find("before the box score"), std::string::npos);
        EXPECT_NE(log.find("after the box score"), std::string::npos);
        game.reset();
    }
}

TEST_F(GameScreen, QuitIsRefusedOnceAChallengeGameHasStartedAndAlwaysOnline) {
    const struct {
        const char* Name;
        bool Challenge, Online;
        int Outs, BattingSide, Inning;
        const char* Notice;  // null: asked and quit
    } cases[] = {
        {"challenge, top of the first, no out", true, false, 0, SIDE_AWAY, 1, nullptr},
        {"challenge, one out", true, false, 1, SIDE_AWAY, 1, "This game has already started."},
        {"challenge, home team bats", true, false, 0, SIDE_HOME, 1, "This game has already started."},
        {"challenge, second inning", true, false, 0, SIDE_AWAY, 2, "This game has already started."},
        {"online league", false, true, 0, SIDE_AWAY, 1, "An online league game"},
        {"plain league, late", false, false, 2, SIDE_HOME, 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(false, 7, SIDE_HOME);
        g_League.ChallengeLeague = c.Challenge;
        g_League.InternetLeague = c.Online;
        game->Outs = c.Outs;
        game->BattingSide = c.BattingSide;
        game->FieldingSide = 1 - c.BattingSide;
        game->Inning = c.Inning;
        game->HumanDefense[game->FieldingSide] = true;
        screen.ClearTexts();
        screen.Click(940, FixedButtonY(0));  // "Quit Game"
        screen.Key(KEY_ESCAPE);              // the notice's OK, or Yes to "Are you sure?"
        if (c.Notice) screen.Type("1");      // refused: the prompt goes on
        view.PromptPitchingStrategy(*game);
        if (c.Notice) {
            EXPECT_TRUE(screen.HasText(c.Notice));
            EXPECT_FALSE(game->QuitRequested);
            EXPECT_EQ(game->PitchingTactic, TACTIC_PITCH);
        } else {
            EXPECT_TRUE(screen.HasText("Are you sure?"));
            EXPECT_TRUE(game->QuitRequested);
            EXPECT_EQ(game->PitchingTactic, CMD_GAME_QUIT);
        }
        g_League.ChallengeLeague = g_League.InternetLeague = 0;
        game.reset();
    }
}

TEST_F(GameScreen, ReplayShowsTheLastFourteenLinesAndWaitsForAKey) {
    Show(false, 7, SIDE_HOME);
    for (int i = 1; i <= 20; ++i) {
        game->CommentaryRow = i;
        AddCommentaryLine(*game, "line " + std::to_string(i));
    }
    screen.Click(940, FixedButtonY(3));  // "Replay PbP"
    screen.Key(KEY_SPACE);               // the key prompt after the replay
    screen.Type("1");
    screen.ClearTexts();
    view.PromptPitchingStrategy(*game);
    EXPECT_EQ(game->PitchingTactic, TACTIC_PITCH);
    // The last redraw of the window: rows 1 to 14 hold lines 7 to 20.
    std::vector<std::string> window;
    for (int row = 1; row <= 14; ++row) {
        const auto texts = Row(COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * row, COMMENTARY_TEXT_X, COMMENTARY_TEXT_X);
        window.push_back(texts.empty() ? std::string() : texts.back());
    }
    std::vector<std::string> expected;
    for (int i = 7; i <= 20; ++i) expected.push_back("line " + std::to_string(i));
    EXPECT_EQ(window, expected);
    EXPECT_TRUE(screen.HasText("Press a key or mouse button to continue...."));
    DeleteCommentaryLines(*game);
}

TEST_F(GameScreen, ClosingTheWindowAtAPromptAsksAsQuitAndGoesOnUpToTheProgram) {
    Show(false, 7, SIDE_HOME);
    screen.CloseWindow();
    screen.Key(KEY_ESCAPE);  // Yes
    view.PromptPitchingStrategy(*game);
    EXPECT_TRUE(screen.HasText("Are you sure?"));
    EXPECT_TRUE(game->QuitRequested);
    EXPECT_TRUE(CloseRequested()) << "the program's own question comes next";
    TakeCloseRequest();
}

// A close in the middle of a game is no answer to what the game asks: it asks
// "Are you sure?" as Quit does, and answered No the game goes on where it was.
TEST_F(GameScreen, ACloseAtAGameQuestionAsksAsQuitAndNoLeavesTheQuestionStanding) {
    const struct {
        const char* Name;
        std::function<void()> Reach;   // the input up to the question
        std::function<void()> Answer;  // the question's answer after No
        std::function<void()> Check;
    } cases[] = {
        {"simulate until",
         [this] {
             game->Inning = 3;
             screen.Click(940, FixedButtonY(1));  // "Simulate"
         },
         [this] { screen.Type("1"); },
         [this] {
             view.PromptPitchingStrategy(*game);
             EXPECT_FALSE(game->SimulatingUntil);
             EXPECT_EQ(game->PitchingTactic, TACTIC_PITCH);
         }},
        {"runner question", [] {}, [this] { screen.Type("y"); },
         [this] { EXPECT_TRUE(view.AskRunnerDecision(*game, 2, false)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(false, 7, SIDE_HOME);
        game->HumanDefense[game->FieldingSide] = true;
        screen.ClearTexts();
        c.Reach();
        screen.CloseWindow();
        screen.Click(585, 460);  // "No"
        c.Answer();
        c.Check();
        EXPECT_TRUE(screen.HasText("Are you sure?"));
        EXPECT_FALSE(game->QuitRequested);
        EXPECT_FALSE(CloseRequested());
        game.reset();
    }
}

TEST_F(GameScreen, AHiddenGameJumpsInOnceForTheFirstFeatInTheOptionsOrder) {
    std::array<std::uint8_t*, 7> jumps = {&g_League.JumpHitlessInnings, &g_League.JumpThreeHomers,
                                          &g_League.JumpFiveHits,       &g_League.JumpEighteenStrikeouts,
                                          &g_League.JumpNineRbi,        &g_League.JumpHit3000,
                                          &g_League.JumpHomer500};
    std::array<std::uint8_t, 7> saved{};
    for (std::size_t i = 0; i < jumps.size(); ++i) saved[i] = *jumps[i];
    for (std::uint8_t* jump : jumps) *jump = 1;
    // A feat under way in the 9th: no hit for the away side and a batter with three homers.
    const auto stage = [](CGame& g) {
        g.Inning = 9;
        g.AwayHits = 0;
        g.Batter->GameBattingLine.HomeRuns = 3;
    };

    // A game of a plain simulation never jumps in.
    auto plain = std::make_unique<CGame>(1, 2, NullGameView(), false, 7);
    stage(*plain);
    plain->CheckJumpIn();
    EXPECT_FALSE(plain->JumpedIn);
    plain.reset();

    CJumpInGameView hidden(view);
    game = std::make_unique<CGame>(1, 2, hidden, false, 7);
    ASSERT_TRUE(game->CanBePlayed);
    EXPECT_FALSE(game->IsDisplayed());
    stage(*game);
    screen.Key(KEY_ESCAPE);  // the notice
    game->CheckJumpIn();
    EXPECT_TRUE(screen.HasText(CGame::FullName(*game->Pitcher)));
    EXPECT_TRUE(screen.HasText("has a no-hitter going!"));
    EXPECT_FALSE(screen.HasText("has already 3 homers!")) << "one notice, the first in the options' order";
    EXPECT_TRUE(game->JumpedIn);
    EXPECT_EQ(game->SimulateUntilInning, 9);
    EXPECT_FALSE(game->IsDisplayed()) << "shown from the next step on";

    screen.ClearTexts();
    game->CheckJumpIn();  // once only
    EXPECT_FALSE(screen.HasText("has a no-hitter going!"));

    screen.SetIdleInput([this] { return AnswerShownGame(screen); });
    game->PlayStep();
    EXPECT_TRUE(game->IsDisplayed());
    EXPECT_FALSE(game->SimulatingUntil);
    EXPECT_TRUE(screen.HasText("1) Continue")) << "both sides are the computer's: the game steps on a key";
    for (std::size_t i = 0; i < jumps.size(); ++i) *jumps[i] = saved[i];
}

// "Simulate SEASON", a jump-in notice, then "Quit Game" and Yes, or a
// termination signal while the notice is up (the run defers it, so it ends
// the shown game as a quit would): the game leaves no trace. Every player is
// byte for byte as before the game, and the game played later counts each
// of its plays once.
TEST_F(GameScreen, AGameJumpedIntoAndQuitLeavesEveryPlayerAsBeforeTheGame) {
    const std::uint8_t savedOption = g_League.JumpThreeHomers;
    g_League.JumpThreeHomers = 1;
    SetTerminationHandler([] { ADD_FAILURE() << "the program was ended inside the run"; });
    plat::WatchTerminationSignals();
    std::vector<PlayerRecord> before;
    for (int i = 0; i < g_Players.GetSize(); ++i) before.push_back(g_Players[i]->Body());
    const auto changedPlayers = [&before] {
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += std::memcmp(&g_Players[static_cast<int>(i)]->Body(), &before[i], sizeof(PlayerRecord)) != 0;
        return changed;
    };

    for (const bool signal : {false, true}) {
        SCOPED_TRACE(signal ? "termination signal at the notice" : "Quit Game");
        {
            const plat::TerminationDeferral run;
            CJumpInGameView hidden(view);
            game = std::make_unique<CGame>(1, 2, hidden, false, 7);
            ASSERT_TRUE(game->CanBePlayed);
            for (int step = 0; step < 25 && !game->IsOver; ++step) game->PlayStep();
            ASSERT_FALSE(game->IsOver);
            ASSERT_GT(changedPlayers(), 9) << "the hidden part of the game counted";
            game->Batter->GameBattingLine.HomeRuns = 3;  // the feat that calls the user in
            if (signal)
                std::raise(SIGTERM);
            else
                screen.Key(KEY_ESCAPE);  // the notice's OK
            game->CheckJumpIn();
            ASSERT_TRUE(game->JumpedIn);
            bool quit = false;
            screen.SetIdleInput([&] {
                if (signal || quit || !WaitingGameScreen()) return AnswerShownGame(screen);
                quit = true;
                screen.Click(940, FixedButtonY(0));  // "Quit Game"
                screen.Key(KEY_ESCAPE);              // Yes to "Are you sure?"
                return true;
            });
            for (int step = 0; step < 200 && !game->IsOver && !game->QuitRequested; ++step) game->PlayStep();
            screen.SetIdleInput({});
            EXPECT_TRUE(game->QuitRequested);
            EXPECT_FALSE(game->IsOver);
            game.reset();
        }
        TakeCloseRequest();
        plat::ClearTerminationRequest();
        EXPECT_EQ(changedPlayers(), 0);
    }
    SetTerminationHandler({});
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    g_League.JumpThreeHomers = savedOption;

    // Played later to its end, the game counts once: each player's season
    // line grows by his one new game-log entry.
    game = std::make_unique<CGame>(1, 2, NullGameView(), false, 7);
    game->Play();
    ASSERT_TRUE(game->IsOver);
    game.reset();
    int batted = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const CPlayer& p = *g_Players[static_cast<int>(i)];
        const PlayerRecord& b = before[i];
        const int battingEntries = p.BattingGameLogCount - b.BattingGameLogCount;
        const int pitchingEntries = p.PitchingGameLogCount - b.PitchingGameLogCount;
        ASSERT_GE(battingEntries, 0);
        ASSERT_LE(battingEntries, 1);
        ASSERT_GE(pitchingEntries, 0);
        ASSERT_LE(pitchingEntries, 1);
        batted += battingEntries;
        EXPECT_EQ(p.SeasonBatting.AtBats - b.SeasonBatting.AtBats,
                  battingEntries ? p.BattingGameLog[b.BattingGameLogCount].AtBats : 0)
            << "player " << i + 1;
        EXPECT_EQ(p.SeasonPitching.Hits - b.SeasonPitching.Hits,
                  pitchingEntries ? p.PitchingGameLog[b.PitchingGameLogCount].Hits : 0)
            << "player " << i + 1;
    }
    EXPECT_GE(batted, 18);
}

// The same game without a screen: the choices the screen stored are made by
// calls, in the same order.
class CReplayView : public CNullGameView {
public:
    bool ShowsPlay() const override { return true; }
    void PromptPitchingStrategy(CGame& g) override { g.PitchingTactic = Next(); }
    void PromptDefensiveAlignment(CGame& g) override { g.DefensiveAlignment = Next(); }
    void PromptOffensiveStrategy(CGame& g) override { g.OffensiveTactic = Next(); }
    bool AskRunnerDecision(CGame&, int, bool) override { return runners < Runners.size() && Runners[runners++]; }

    std::vector<int> Tactics;
    std::vector<bool> Runners;

private:
    int Next() { return tactics < Tactics.size() ? Tactics[tactics++] : -1; }
    std::size_t tactics = 0, runners = 0;
};

// The screen, keeping what each prompt stored.
class CRecordingView : public CScreenGameView {
public:
    void PromptPitchingStrategy(CGame& g) override {
        CScreenGameView::PromptPitchingStrategy(g);
        Tactics.push_back(g.PitchingTactic);
    }
    void PromptDefensiveAlignment(CGame& g) override {
        CScreenGameView::PromptDefensiveAlignment(g);
        Tactics.push_back(g.DefensiveAlignment);
    }
    void PromptOffensiveStrategy(CGame& g) override {
        CScreenGameView::PromptOffensiveStrategy(g);
        Tactics.push_back(g.OffensiveTactic);
    }
    bool AskRunnerDecision(CGame& g, int base, bool isTagUp) override {
        Runners.push_back(CScreenGameView::AskRunnerDecision(g, base, isTagUp));
        return Runners.back();
    }
    std::vector<int> Tactics;
    std::vector<bool> Runners;
};

struct SGameResult {
    int AwayRuns = 0, HomeRuns = 0, AwayHits = 0, HomeHits = 0, Innings = 0;
    std::vector<int> Events;
    bool operator==(const SGameResult&) const = default;
};

SGameResult ResultOf(const CGame& g, std::vector<int> events) {
    return {g.AwayRuns, g.HomeRuns, g.AwayHits, g.HomeHits, g.Inning, std::move(events)};
}

TEST_F(GameScreen, AWholeGameManagedOnTheScreenEqualsTheSameChoicesMadeByCalls) {
    constexpr unsigned kSeed = 4242u;
    CRecordingView shown;
    std::vector<int> shownEvents;
    bool walked = false, stole = false, bunted = false, firstPitchSaved = false, runnerSaved = false, finalSaved = false;
    int menus = 0;
    const CPark* park = nullptr;
    // What a manager of the home side does: an intentional walk from the
    // second inning on, a steal of second and a sacrifice bunt when offered,
    // otherwise the first item; every runner is sent.
    screen.SetIdleInput([&] {
        const CScreenGameView* waiting = WaitingGameScreen();
        if (!waiting) {
            screen.Key(KEY_ESCAPE);  // the box score after the game
            return true;
        }
        const CGame& g = *game;
        switch (waiting->Waiting()) {
        case CScreenGameView::EWaiting::KeyOrClick:
            if (g.IsOver && !finalSaved) {
                finalSaved = true;
                screen.SaveScreen("game-screen-final");
            }
            screen.Key(KEY_SPACE);
            return true;
        case CScreenGameView::EWaiting::RunnerQuestion: screen.Type("y"); return true;
        case CScreenGameView::EWaiting::Nothing: return false;
        case CScreenGameView::EWaiting::GameOptions:
        case CScreenGameView::EWaiting::Lineup:
        case CScreenGameView::EWaiting::Pregame: screen.Key(KEY_ESCAPE); return true;
        case CScreenGameView::EWaiting::Menu: break;
        }
        ++menus;
        if (!firstPitchSaved) {
            firstPitchSaved = true;
            screen.SaveScreen("game-screen-first-pitch");
            // The fielders stand at the park's spots.
            EXPECT_TRUE(std::any_of(screen.Texts().begin(), screen.Texts().end(), [&](const DrawnText& t) {
                return t.X == park->PointX[POS_CATCHER] + 75 && t.Y == park->PointY[POS_CATCHER] + 18 &&
                       t.Text.rfind("ARM: ", 0) == 0;
            }));
        }
        if (!runnerSaved && g.RunnerOnFirst) {
            runnerSaved = true;
            screen.SaveScreen("game-screen-runner-on-base");
            const DrawnText* box = screen.FindText(ShortNameOf(*g.RunnerOnFirst));
            EXPECT_TRUE(box && box->X == park->PointX[11] + 75 && box->Y == park->PointY[11] + 4)
                << "the runner on first stands at spot 11";
        }
        std::string key = "1";
        if (g.MenuMode == MENU_PITCHING && !walked && g.Inning >= 2) {
            walked = true;
            key = "3";
        } else if (g.MenuMode == MENU_OFFENSE) {
            const auto items = GameMenuItems(g, MENU_OFFENSE);
            const auto number = [&](int command) {
                for (std::size_t i = 0; i < items.size(); ++i)
                    if (items[i].Command == command) return static_cast<int>(i) + 1;
                return 0;
            };
            if (!stole && number(TACTIC_STEAL_SECOND)) {
                stole = true;
                key = std::to_string(number(TACTIC_STEAL_SECOND));
            } else if (!bunted && number(TACTIC_BUNT)) {
                bunted = true;
                key = std::to_string(number(TACTIC_BUNT));
            }
        }
        screen.Type(key);
        return true;
    });
    SGameResult onScreen;
    {
        plat::SeedRandom(kSeed);
        ShowGame(game, shown, true, 0, SIDE_HOME);
        {
            ProgramDirScope pictures(screen.ProgramDir());
            shown.LoadParkPictures(*game);
        }
        park = game->Park.get();
        game->EventTap = [&](int code) { shownEvents.push_back(code); };
        game->Play();
        ASSERT_TRUE(game->IsOver);
        onScreen = ResultOf(*game, shownEvents);
        game.reset();  // the box score, closed by the script
    }
    EXPECT_TRUE(walked && stole && bunted) << walked << stole << bunted;
    EXPECT_TRUE(firstPitchSaved && runnerSaved && finalSaved);
    EXPECT_GT(menus, 50);
    EXPECT_TRUE(screen.HasText("OFFENSIVE STRATEGY (DEFENSE: NORMAL)") ||
                screen.HasText("OFFENSIVE STRATEGY (DEFENSE: GUARD LINES)") ||
                screen.HasText("OFFENSIVE STRATEGY (DEFENSE: CORNERS IN)") ||
                screen.HasText("OFFENSIVE STRATEGY (DEFENSE: INFIELD IN)"));
    EXPECT_TRUE(screen.HasText("Press a key or mouse button to continue...."));
    EXPECT_FALSE(screen.HasText("Elsewhere:")) << "an exhibition has no out-of-town scoreboard";
    for (int tactic : {TACTIC_INTENTIONAL_WALK, TACTIC_STEAL_SECOND, TACTIC_BUNT})
        EXPECT_NE(std::find(shown.Tactics.begin(), shown.Tactics.end(), tactic), shown.Tactics.end()) << tactic;

    CReplayView replay;
    replay.Tactics = shown.Tactics;
    replay.Runners = shown.Runners;
    std::vector<int> replayEvents;
    plat::SeedRandom(kSeed);
    ShowGame(game, replay, true, 0, SIDE_HOME);
    game->EventTap = [&](int code) { replayEvents.push_back(code); };
    game->Play();
    ASSERT_TRUE(game->IsOver);
    EXPECT_TRUE(ResultOf(*game, replayEvents) == onScreen) << "the screen changes nothing but who chooses";
    game.reset();
}

} // namespace
