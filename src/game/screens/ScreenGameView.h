#pragma once
// The game played on the screen: the game screen (field, line score,
// out-of-town scoreboard, lineup and player panels), its strategy prompts
// and input loop, the commentary window, pauses, wait boxes, questions and
// the box score. One view serves one game at a time; it keeps the screen's
// buttons, focus and field picture between draws.
//
//   CScreenGameView view;
//   CGame game(home, away, view, true, 0);
//   if (game.CanBePlayed) game.Play();
//
// Drawing is in GameScreenDrawing.cpp, the input loop and its commands in
// GameScreenInput.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "display/ScreenButton.h"
#include "game/GameView.h"
#include "platform/Surface.h"

class CPlayer;
class CTeam;

class CScreenGameView : public CNullGameView {
public:
    CScreenGameView();
    ~CScreenGameView() override;
    CScreenGameView(const CScreenGameView&) = delete;
    CScreenGameView& operator=(const CScreenGameView&) = delete;

    bool ShowsPlay() const override { return true; }

    // ---- Set-up ----
    void LoadParkPictures(CGame& game) override;
    // "GAME OPTIONS", the lineup screen of a side the manager substitutes
    // for and the screen before the first pitch.
    void RunGameOptionsScreen(CGame& game) override;
    void RunLineupScreen(CGame& game, int side) override;
    bool RunPregameScreen(CGame& game) override;
    // The lineup screen of either team (the game screen's roster buttons
    // open the fielding team's with its pitchers).
    void OpenLineupScreen(CGame& game, CTeam& team, bool showPitchers);

    // ---- The game screen (GameScreenDrawing.cpp) ----
    void DrawGameScreen(CGame& game) override;
    void DrawLineScore(CGame& game) override;
    // The "Elsewhere:" panel of the out-of-town game in the game's
    // scoreboard slot; presents.
    void DrawOutOfTownScoreboard(CGame& game);
    void ResumeDisplay(CGame& game) override;
    void WaitForKeyOrClick(CGame& game) override;

    // ---- Prompts ----
    void PromptContinuePlay(CGame& game) override;
    void PromptPitchingStrategy(CGame& game) override;
    void PromptDefensiveAlignment(CGame& game) override;
    void PromptOffensiveStrategy(CGame& game) override;
    bool AskRunnerDecision(CGame& game, int base, bool isTagUp) override;

    // ---- The input loop of the game screen (GameScreenInput.cpp) ----
    // Runs until a command ends it and returns that command: a menu code,
    // 9999999 after Escape, 17 after "Simulate", 0 after "Back to Pitch",
    // 11 after a confirmed quit.
    int RunGameScreenInput(CGame& game);
    // The batting lineup row, fielder or runner under the mouse, or null.
    CPlayer* PlayerAtMouse(CGame& game) const;
    void ReplayPlayByPlay(CGame& game);

    // ---- Commentary window ----
    void BeginEventCommentary(CGame& game) override;
    void ClearCommentary(CGame& game) override;
    void ShowCommentaryLine(CGame& game, const std::string& text) override;
    void ShowPausePrompt(CGame& game) override;
    void ShowContinuePrompt(CGame& game) override;

    // ---- Boxes and the box score ----
    void ShowBoxScore(CGame& game, int gameKey) override;
    void ShowWaitBox(const std::string& text) override;
    void ShowProgressBox(const std::string& text, double percent) override;
    bool AskYesNo(const std::string& first, const std::string& second) override;
    void ShowNotice(const std::string& first, const std::string& second) override;

    // What the screen waits for now (for whoever drives it from outside,
    // such as a test script).
    enum class EWaiting { Nothing, Menu, KeyOrClick, RunnerQuestion, GameOptions, Lineup, Pregame };
    EWaiting Waiting() const { return waiting_; }
    // The game whose input is awaited, or null.
    const CGame* WaitingGame() const { return waitingGame_; }

    CScreenButtonArray Buttons;  // owned; 0-5 the fixed buttons, 6.. the menu items
    int FocusIndex = 0;

    // Marks what the screen waits for while a wait runs.
    class WaitingScope;

private:
    void RunPrompt(CGame& game, int mode, int& tactic);
    // Acts on g_ScreenCommand; true when the loop ends with "Back to Pitch".
    bool Act(CGame& game);
    // "Are you sure?" (or why the game cannot be quit). A window close asks
    // the same and, when the game is quit, goes on up to the program's own
    // question; answered No it is dropped and the game goes on.
    void Quit(CGame& game, bool windowClosed);
    // Asks Quit's question when a close is pending; true when the game is quit.
    bool QuitOnClose(CGame& game);
    void Simulate(CGame& game);
    void ShowBoxScoreSoFar(CGame& game);
    void ShowOutOfTownBoxScore(CGame& game);
    void RotateScoreboard(CGame& game);
    void AddButton(int left, int top, int right, int bottom, int command, const std::string& caption);

    plat::Surface fieldPicture_;
    // When the scoreboard last turned (or the game's first wait began).
    std::optional<std::uint32_t> scoreboardTick_;
    EWaiting waiting_ = EWaiting::Nothing;
    const CGame* waitingGame_ = nullptr;
};

class CScreenGameView::WaitingScope {
public:
    WaitingScope(CScreenGameView& view, const CGame& game, EWaiting now);
    ~WaitingScope();
    WaitingScope(const WaitingScope&) = delete;
    WaitingScope& operator=(const WaitingScope&) = delete;

private:
    CScreenGameView& view_;
    EWaiting previousState_;
    const CGame* previousGame_;
    const CScreenGameView* previousScreen_;
};

// The game screen that waits for input now (the innermost wait), or null.
const CScreenGameView* WaitingGameScreen();

// The clock that turns the out-of-town scoreboard, in milliseconds: the
// platform's ticks, or the clock of the innermost ScoreboardClockScope, so
// that a test turns the scoreboard by a time it drives.
class ScoreboardClockScope {
public:
    explicit ScoreboardClockScope(std::function<std::uint32_t()> clock);
    ~ScoreboardClockScope();
    ScoreboardClockScope(const ScoreboardClockScope&) = delete;
    ScoreboardClockScope& operator=(const ScoreboardClockScope&) = delete;

private:
    std::function<std::uint32_t()> previous_;
};

// The view of a game simulated out of sight that may call the user in (the
// league's "Jump into games if ..." options): hidden like the null view until
// the game jumps in, then shown on the screen view it names.
class CJumpInGameView : public CNullGameView {
public:
    explicit CJumpInGameView(CGameView& shown) : shown_(shown) {}
    CGameView* JumpInView() override { return &shown_; }

private:
    CGameView& shown_;
};
