#pragma once
// The league's home page and the screen under every other screen: the main
// menu bar, the title line with the league name and date, the standings
// panel in one of four views with its "DISPLAY:" selector, the phase hint
// with its button, and the news ticker. RunMainLoop (MainLoop.cpp) is the
// program's dispatcher.
#include <memory>

#include "display/MenuBar.h"
#include "records/ItemArray.h"
#include "news/screens/NewsTicker.h"

class CMainScreen : public CObject {
public:
    // View 0, no selector; the ticker is made and loaded.
    CMainScreen();
    ~CMainScreen() override;
    CMainScreen(const CMainScreen&) = delete;
    CMainScreen& operator=(const CMainScreen&) = delete;

    // The standings selector bar for the current view; rebuilds the main menu too.
    void BuildDisplaySelector();
    // Draws the whole screen and presents it once.
    void Draw();
    // A left click: the phase button, else the main menu, else the selector.
    void HandleClick();
    void DrawStandings();
    // The team under the mouse in the current view, or 0.
    int HitTestStandings();
    // Selector commands 100..103.
    void ChangeView(int view);
    // The modal loop of the main screen; returns once quitting was confirmed.
    void RunMainLoop();

    CScreenButtonArray Buttons;  // the phase button of the moment; owned
    int View = 0;
    std::unique_ptr<CNewsTicker> Ticker;
    std::unique_ptr<CMenuBar> Selector;
};

// The phase hint and its button (caption and command; none when empty).
struct PhaseHint {
    const char* hint;     // null: no hint box
    const char* caption;  // null: no button
    int command;
};
PhaseHint CurrentPhaseHint();
