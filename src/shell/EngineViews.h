#pragma once
// What the person at the screen sees of the engine's work outside a game:
// the notice of an incoming trade offer (which then opens the team's
// pages), the wait box of the off-season trade rounds, and the end of a
// draft.

// Installs the screen's views for the run of the program.
void InstallEngineViews();
