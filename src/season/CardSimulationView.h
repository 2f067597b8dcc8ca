#pragma once
// The view of a game simulated from its card ("Sim" on the calendar): the
// game is played hidden, on the season view's hidden game view, but what it
// asks or tells the person who pressed "Sim" (an internet league's "Export
// the results to a file ?" and where the file went) reaches him through the
// season view, as it does for a game he plays on the screen. The games of a
// run of days are played on the hidden view itself and ask nothing.
#include <string>

#include "game/GameView.h"

class ISeasonView;

class CCardSimulationView final : public CGameView {
public:
    CCardSimulationView(CGameView& hidden, ISeasonView& person) : hidden_(hidden), person_(person) {}

    bool ShowsPlay() const override { return hidden_.ShowsPlay(); }
    void LoadParkPictures(CGame& game) override { hidden_.LoadParkPictures(game); }
    void RunGameOptionsScreen(CGame& game) override { hidden_.RunGameOptionsScreen(game); }
    void RunLineupScreen(CGame& game, int side) override { hidden_.RunLineupScreen(game, side); }
    bool RunPregameScreen(CGame& game) override { return hidden_.RunPregameScreen(game); }
    void DrawGameScreen(CGame& game) override { hidden_.DrawGameScreen(game); }
    void DrawLineScore(CGame& game) override { hidden_.DrawLineScore(game); }
    void ResumeDisplay(CGame& game) override { hidden_.ResumeDisplay(game); }
    void WaitForKeyOrClick(CGame& game) override { hidden_.WaitForKeyOrClick(game); }
    void PromptContinuePlay(CGame& game) override { hidden_.PromptContinuePlay(game); }
    void PromptPitchingStrategy(CGame& game) override { hidden_.PromptPitchingStrategy(game); }
    void PromptDefensiveAlignment(CGame& game) override { hidden_.PromptDefensiveAlignment(game); }
    void PromptOffensiveStrategy(CGame& game) override { hidden_.PromptOffensiveStrategy(game); }
    bool AskRunnerDecision(CGame& game, int base, bool isTagUp) override {
        return hidden_.AskRunnerDecision(game, base, isTagUp);
    }
    void BeginEventCommentary(CGame& game) override { hidden_.BeginEventCommentary(game); }
    void ClearCommentary(CGame& game) override { hidden_.ClearCommentary(game); }
    void ShowCommentaryLine(CGame& game, const std::string& text) override { hidden_.ShowCommentaryLine(game, text); }
    void ShowPausePrompt(CGame& game) override { hidden_.ShowPausePrompt(game); }
    void ShowContinuePrompt(CGame& game) override { hidden_.ShowContinuePrompt(game); }
    void ShowBoxScore(CGame& game, int gameKey) override { hidden_.ShowBoxScore(game, gameKey); }
    void ShowWaitBox(const std::string& text) override { hidden_.ShowWaitBox(text); }
    void ShowProgressBox(const std::string& text, double percent) override { hidden_.ShowProgressBox(text, percent); }
    // The person answers; a window closed at the question answers nothing
    // (false) and stays pending for the calendar to pass up.
    bool AskYesNo(const std::string& first, const std::string& second) override;
    void ShowNotice(const std::string& first, const std::string& second) override;
    CGameView* JumpInView() override { return hidden_.JumpInView(); }

private:
    CGameView& hidden_;
    ISeasonView& person_;
};
