#pragma once
// The game's only way to a person: everything a game shows or asks goes
// through the view it is played on. The engine never draws and never reads
// input; it calls these methods and goes on with what they answer.
//
// CNullGameView serves hidden games (league games of a simulated day,
// out-of-town games, farm games): it shows nothing, waits for nothing and
// answers every prompt the way a side without a manager at the screen does.
// Hidden games of a season run may be played on CJumpInGameView
// (game/screens), which is hidden too but names a screen view to switch to.
// The screen view (game/screens/ScreenGameView.h) draws the game screen.
//
//   CGame game(home, away, NullGameView(), false, key);   // hidden
//   CScreenGameView screen;
//   CGame shown(home, away, screen, true, 0);              // on the screen
#include <string>

class CGame;

class CGameView {
public:
    virtual ~CGameView() = default;

    // True when a person watches the play: the game is commented, pauses
    // after each play and offers its prompts. A hidden game writes no
    // commentary at all (and so draws no random numbers for it).
    virtual bool ShowsPlay() const = 0;

    // ---- Set-up ----
    virtual void LoadParkPictures(CGame& game) = 0;
    virtual void RunGameOptionsScreen(CGame& game) = 0;
    // The lineup screen of a side whose manager sets the lineup himself.
    virtual void RunLineupScreen(CGame& game, int side) = 0;
    // The screen before the first pitch; true: back to the lineups.
    virtual bool RunPregameScreen(CGame& game) = 0;

    // ---- The game screen ----
    virtual void DrawGameScreen(CGame& game) = 0;
    virtual void DrawLineScore(CGame& game) = 0;
    // The game is shown again after a simulate-until run.
    virtual void ResumeDisplay(CGame& game) = 0;
    virtual void WaitForKeyOrClick(CGame& game) = 0;

    // ---- Prompts to a human manager (they set the game's tactic members,
    // QuitRequested and BackToPitchMenu) ----
    virtual void PromptContinuePlay(CGame& game) = 0;
    virtual void PromptPitchingStrategy(CGame& game) = 0;
    virtual void PromptDefensiveAlignment(CGame& game) = 0;
    virtual void PromptOffensiveStrategy(CGame& game) = 0;
    // Does the runner on this base go? (human base running)
    virtual bool AskRunnerDecision(CGame& game, int base, bool isTagUp) = 0;

    // ---- Commentary window ----
    // An event's commentary begins (the text colour of the window).
    virtual void BeginEventCommentary(CGame& game) = 0;
    // Empties the window for a new play.
    virtual void ClearCommentary(CGame& game) = 0;
    // Shows the newest of the game's commentary lines (game.CommentaryRow
    // is its row) and paces the play.
    virtual void ShowCommentaryLine(CGame& game, const std::string& text) = 0;
    // The prompt after a play, and the prompt a writer ends with.
    virtual void ShowPausePrompt(CGame& game) = 0;
    virtual void ShowContinuePrompt(CGame& game) = 0;

    // ---- After the game ----
    // The box score file just written under this key.
    virtual void ShowBoxScore(CGame& game, int gameKey) = 0;
    // A box that stays on the screen while the work it names runs.
    virtual void ShowWaitBox(const std::string& text) = 0;
    virtual void ShowProgressBox(const std::string& text, double percent) = 0;
    // A two-line yes/no question; a hidden game answers No.
    virtual bool AskYesNo(const std::string& first, const std::string& second) = 0;
    virtual void ShowNotice(const std::string& first, const std::string& second) = 0;

    // ---- Jumping in ----
    // The view a hidden game switches to when something notable is under
    // way (the league's jump-in options); null: the game stays hidden.
    virtual CGameView* JumpInView() = 0;
};

// Shows nothing, asks nothing: every tactic prompt leaves TACTIC_NONE (the
// computer manager decides), runners take what the computer gives them, and
// questions are answered No. A season run that must still ask (for example
// the result export of an internet league) derives from it and overrides
// AskYesNo and ShowNotice.
class CNullGameView : public CGameView {
public:
    bool ShowsPlay() const override { return false; }
    void LoadParkPictures(CGame&) override {}
    void RunGameOptionsScreen(CGame&) override {}
    void RunLineupScreen(CGame&, int) override {}
    bool RunPregameScreen(CGame&) override { return false; }
    void DrawGameScreen(CGame&) override {}
    void DrawLineScore(CGame&) override {}
    void ResumeDisplay(CGame&) override {}
    void WaitForKeyOrClick(CGame&) override {}
    void PromptContinuePlay(CGame&) override {}
    void PromptPitchingStrategy(CGame& game) override;
    void PromptDefensiveAlignment(CGame& game) override;
    void PromptOffensiveStrategy(CGame& game) override;
    bool AskRunnerDecision(CGame&, int, bool) override { return true; }
    void BeginEventCommentary(CGame&) override {}
    void ClearCommentary(CGame&) override {}
    void ShowCommentaryLine(CGame&, const std::string&) override {}
    void ShowPausePrompt(CGame&) override {}
    void ShowContinuePrompt(CGame&) override {}
    void ShowBoxScore(CGame&, int) override {}
    void ShowWaitBox(const std::string&) override {}
    void ShowProgressBox(const std::string&, double) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowNotice(const std::string&, const std::string&) override {}
    CGameView* JumpInView() override { return nullptr; }
};

// The one null view every hidden game shares (it holds no state).
CGameView& NullGameView();
