#pragma once
// Shown games in screen tests.
//
// AnswerShownGame: an idle input (HeadlessDisplay::SetIdleInput) that lets a
// shown game run as a person who only watches would: "1" at every menu
// (Continue, Pitch, Normal, Swing Away), Space at every pause, "n" at every
// runner question. False when no game screen waits.
//
// CUnattendedGameView: the screen view without its waits, for tests of what
// a shown game draws and writes rather than of its input.
#include "display/Input.h"
#include "game/screens/ScreenGameView.h"
#include "support/Headless.h"

inline bool AnswerShownGame(HeadlessDisplay& screen) {
    const CScreenGameView* view = WaitingGameScreen();
    if (!view) return false;
    switch (view->Waiting()) {
    case CScreenGameView::EWaiting::Menu: screen.Type("1"); return true;
    case CScreenGameView::EWaiting::KeyOrClick: screen.Key(KEY_SPACE); return true;
    case CScreenGameView::EWaiting::RunnerQuestion: screen.Type("n"); return true;
    case CScreenGameView::EWaiting::Nothing: return false;
    }
    return false;
}

class CUnattendedGameView : public CScreenGameView {
public:
    void WaitForKeyOrClick(CGame&) override {}
    void PromptContinuePlay(CGame&) override {}
};
