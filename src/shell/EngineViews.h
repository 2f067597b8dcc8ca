#pragma once
// What the person at the screen sees of the engine's work outside a game:
// the notice of an incoming trade offer (the main loop then opens the
// team's offers from the league's hand-off), the wait box of the off-season trade rounds, and the end of a
// draft.

// Installs the screen's views for the run of the program.
void InstallEngineViews();
