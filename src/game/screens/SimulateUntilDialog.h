#pragma once
// "SIMULATE UNTIL:" — asked by the game screen's "Simulate" before the 9th
// inning: a button for each inning after the current one up to the 9th, and
// "End". Display and human control come back at the start of the chosen
// inning; "End" simulates to the end of the game.
//
//   CSimulateUntilDialog dialog(game.Inning);
//   dialog.Draw();
//   game.SimulateUntilInning = dialog.Run();  // 0: to the end
#include "display/ButtonPage.h"

class CSimulateUntilDialog : public CButtonPage {
public:
    explicit CSimulateUntilDialog(int currentInning) : CurrentInning(currentInning) {}

    void Draw();
    // The chosen inning, or 0 for "End". Escape does not close the dialog; a
    // window close returns 0 with the close pending (display/Input.h).
    int Run();

    int CurrentInning = 1;
};

constexpr int CMD_SIMULATE_TO_END = 10;
