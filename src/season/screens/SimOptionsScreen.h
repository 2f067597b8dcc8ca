#pragma once
// "Simulation Options": the eleven yes/no options of the league record that
// the day simulation, the game engine's jump-in test, the game log and the
// trade offers read. Opened from the calendar's "Sim Options".
#include <cstdint>

#include "records/ItemArray.h"

class CLeague;

class CSimOptionsScreen : public CObject {
public:
    ~CSimOptionsScreen() override;
    CScreenButtonArray Buttons;
    int FocusIndex = 0;
};

struct SSimOption {
    int Command;
    const char* Label;
    std::uint8_t CLeague::*Field;
    int Y;
};
// The options in screen order, each with its button command and row.
extern const SSimOption kSimOptions[11];

void DrawSimOptionsScreen(CSimOptionsScreen& screen);
// The modal loop; toggles an option per press and returns on " OK " or Esc,
// or on a window close with CMD_QUIT left for the caller.
void RunSimOptionsScreen(CSimOptionsScreen& screen);
