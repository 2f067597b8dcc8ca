#pragma once
// Shown games in screen tests.
//
// AnswerShownGame: an idle input (HeadlessDisplay::SetIdleInput) that lets a
// shown game run as a person who only watches would: "1" at every menu
// (Continue, Pitch, Normal, Swing Away), Space at every pause, "n" at every
// runner question. False when no game screen waits.
//
// CUnattendedGameView: the screen view without its waits and set-up screens,
// for tests of what a shown game draws and writes rather than of its input.
#include "display/Input.h"
#include "game/Game.h"
#include "game/screens/ScreenGameView.h"
#include "support/Headless.h"

inline bool AnswerShownGame(HeadlessDisplay& screen) {
    const CScreenGameView* view = WaitingGameScreen();
    if (!view) return false;
    switch (view->Waiting()) {
    case CScreenGameView::EWaiting::Menu: screen.Type("1"); return true;
    case CScreenGameView::EWaiting::KeyOrClick: screen.Key(KEY_SPACE); return true;
    case CScreenGameView::EWaiting::RunnerQuestion: screen.Type("n"); return true;
    // The set-up screens: keep every choice and start the game.
    case CScreenGameView::EWaiting::GameOptions:
    case CScreenGameView::EWaiting::Lineup:
    case CScreenGameView::EWaiting::Pregame: screen.Key(KEY_ESCAPE); return true;
    case CScreenGameView::EWaiting::Nothing: return false;
    }
    return false;
}

class CUnattendedGameView : public CScreenGameView {
public:
    // No set-up screens: the computer makes both sides' substitutions.
    void RunGameOptionsScreen(CGame& game) override {
        for (bool& human : game.HumanSubstitutions) human = false;
    }
    bool RunPregameScreen(CGame&) override { return false; }
    void WaitForKeyOrClick(CGame&) override {}
    void PromptContinuePlay(CGame&) override {}
};
