#pragma once
// The small popup in which the manager picks a player's fielding position:
// "Position for <name> :" over one button per position, the pitcher and the
// designated hitter only when the caller allows them. It is drawn over the
// caller's page, below the mouse; the caller redraws afterwards.
#include <string>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CPositionPicker : public CObject {
public:
    // Draws the picker at once.
    CPositionPicker(std::string name, bool allowPitcher, bool allowDh);
    ~CPositionPicker() override;
    CPositionPicker(const CPositionPicker&) = delete;
    CPositionPicker& operator=(const CPositionPicker&) = delete;

    void Draw();
    // The position code 1..10 pressed, or 0 when the loop ended otherwise
    // (the window closed, or the program asked for a redraw).
    int Run();
    void HandleClick();
    void FocusNext();
    void FocusPrevious();
    void PressFocused();

    CScreenButtonArray Buttons;  // owned
    std::string Name;
    bool AllowPitcher;
    bool AllowDh;
    int FocusIndex = 0;
};

// Runs the picker; g_ScreenCommand is 0 afterwards. The result is a position
// code 1..10 or 0 for no choice, never a window command.
int RunPositionPicker(const std::string& name, bool allowPitcher, bool allowDh);
