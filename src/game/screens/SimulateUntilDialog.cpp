/*
 * Shows the "SIMULATE UNTIL:" choice and returns the chosen inning. Draw makes one button per
 * inning from CurrentInning + 1 to 9, 32 pixels apart from x 365. The "End" button follows them.
 * Each inning button's command is the inning number itself. For example, in the 7th the buttons
 * are 8th at 365, 9th at 397 and End at 429. From the 9th on, only End appears.
 */
#include "game/screens/SimulateUntilDialog.h"

#include <string>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/NameTables.h"

void CSimulateUntilDialog::Draw() {
    FadeScreen();
    BeginScreenUpdate();
    SelectPanelTile(11);
    DrawPanel(310, 370, 400, 50, 220);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(510, 375, "SIMULATE UNTIL:");
    Buttons.DeleteAll();
    int x = 365;
    for (int inning = CurrentInning + 1; inning <= 9; ++inning, x += 32)
        Buttons.Add(new CScreenButton(x, 395, x + 30, 415, inning, std::to_string(inning) + GetOrdinalSuffix(inning)));
    Buttons.Add(new CScreenButton(x, 395, x + 35, 415, CMD_SIMULATE_TO_END, "End"));
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    Buttons[0]->Focus();
    SetTextAnchor(0);
    EndScreenUpdate();
}

int CSimulateUntilDialog::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleMouse();
        // A click's choice stands; the next message is left for the game.
        if (!clicked || g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, PumpOneMessage());
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        g_ScreenCommand = 0;
        // A closed window chooses nothing: the caller passes the close up.
        if (command == CMD_QUIT || CloseRequested()) return 0;
        // "End" and Back both give 0, which the caller reads as simulating to the end.
        if (command == CMD_SIMULATE_TO_END || command == CMD_BACK) return 0;
        return command;
    }
}
