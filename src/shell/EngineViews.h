#pragma once
// What the person at the screen sees of the engine's work outside a game:
// the notice of an incoming trade offer (the main loop then opens the
// team's offers from the league's hand-off), the wait box of the off-season trade rounds, and the end of a
// draft.

// Installs the screen's views for the run of the program.
void InstallEngineViews();
// Takes them back: the engine goes on without a display to tell on.
void RemoveEngineViews();

// The views for one run of the program, taken back however the run ends.
class EngineViewsForTheRun {
public:
    EngineViewsForTheRun() { InstallEngineViews(); }
    ~EngineViewsForTheRun() { RemoveEngineViews(); }
    EngineViewsForTheRun(const EngineViewsForTheRun&) = delete;
    EngineViewsForTheRun& operator=(const EngineViewsForTheRun&) = delete;
};
