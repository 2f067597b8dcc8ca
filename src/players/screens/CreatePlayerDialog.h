#pragma once
// Creating a single player on request (the free-agent pool's "create
// player"): the "SELECT POSITION" popup, the generation and the question
// whether he goes into the rookie draft. The popup puts back the screen it
// faded when it closes: the boxes after it lie on a clean screen.
#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CPlayer;

class CPositionChoicePopup : public CObject {
public:
    CPositionChoicePopup();
    ~CPositionChoicePopup() override;
    void Draw();
    // 1..9 a position, 10 "Random"; 0 for Back, a closed window or any
    // other command, which is never taken as a position.
    int Run();

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
    // The screen faded under the popup; lifted when a position is chosen.
    CPopupBackdrop Backdrop;
};

int ChoosePosition();
// The new player, a free agent saved in "players.dat"; the caller shows him.
CPlayer* CreatePlayerOnRequest(bool youngster);
