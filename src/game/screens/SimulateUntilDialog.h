#pragma once
// "SIMULATE UNTIL:" — asked by the game screen's "Simulate" before the 9th
// inning: a button for each inning after the current one up to the 9th, and
// "End". Display and human control come back at the start of the chosen
// inning; "End" simulates to the end of the game.
//
//   CSimulateUntilDialog dialog(game.Inning);
//   dialog.Draw();
//   game.SimulateUntilInning = dialog.Run();  // 0: to the end
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CSimulateUntilDialog : public CObject {
public:
    explicit CSimulateUntilDialog(int currentInning) : CurrentInning(currentInning) {}
    ~CSimulateUntilDialog() override { Buttons.DeleteAll(); }
    CSimulateUntilDialog(const CSimulateUntilDialog&) = delete;
    CSimulateUntilDialog& operator=(const CSimulateUntilDialog&) = delete;

    void Draw();
    // The chosen inning, or 0 for "End". Escape does not close the dialog.
    int Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
    int CurrentInning = 1;
};

constexpr int CMD_SIMULATE_TO_END = 10;
