/*
 * Draws and runs the "Simulation Options" panel. Each entry of kSimOptions becomes a button on its
 * own row, with its league byte painted beside it as YES or NO. The run loop flips that byte when
 * its button is pressed and redraws the whole panel. Each table entry ties a button command to a
 * pointer-to-member of CLeague, so drawing and toggling reach g_League through the same entry.
 * RunSimOptionsScreen works on the buttons that DrawSimOptionsScreen builds, so the panel is drawn
 * before it is run.
 */
#include "season/screens/SimOptionsScreen.h"

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"

// Rows come in table order; the entry with command 4 is where the drawing code puts the "Jump into
// games if ..." band, so reordering the table moves that band with it.
const SSimOption kSimOptions[11] = {
    {11, "Generate Game Logs :", &CLeague::GenerateGameLogs, 190},
    {1, "Delay between Games :", &CLeague::DelayBetweenGames, 215},
    {2, "Notice Injuries on Human-Controlled Teams :", &CLeague::NoticeInjuries, 240},
    {3, "Notice Trade Offers for Human-Controlled Teams :", &CLeague::NoticeTradeOffers, 265},
    {4, "Pitcher has pitched 8 hitless innings :", &CLeague::JumpHitlessInnings, 340},
    {5, "Pitcher has struck out 18 batters :", &CLeague::JumpEighteenStrikeouts, 365},
    {6, "Batter has already 3 homers :", &CLeague::JumpThreeHomers, 390},
    {7, "Batter has already 5 hits :", &CLeague::JumpFiveHits, 415},
    {8, "Batter has already 9 RBI :", &CLeague::JumpNineRbi, 440},
    {9, "Batter has the chance for his 3000th hit :", &CLeague::JumpHit3000, 465},
    {10, "Batter has the chance for his 500th homerun :", &CLeague::JumpHomer500, 490},
};

namespace {

void TitleBand(int y, const char* text) {
    SelectPanelTile(14);
    DrawPanel(280, y, 460, 35, 220);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(510, y + 2, text);
}

} // namespace

CSimOptionsScreen::~CSimOptionsScreen() { Buttons.DeleteAll(); }

void DrawSimOptionsScreen(CSimOptionsScreen& screen) {
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(260, 140, 500, 420, 255);
    TitleBand(150, "Simulation Options");
    // The buttons are rebuilt on every draw, so the redraw after each toggle replaces them instead
    // of adding a second set.
    screen.Buttons.DeleteAll();
    for (const SSimOption& option : kSimOptions) {
        // The band at 295 sits in the gap between the last notice row (265 to 285) and the first
        // jump-in row at 340.
        if (option.Command == 4) TitleBand(295, "Jump into games if ...");
        auto* button = new CScreenButton(280, option.Y, 620, option.Y + 20, option.Command, option.Label);
        screen.Buttons.Add(button);
    }
    screen.Buttons.Add(new CScreenButton(460, 525, 560, 545, CMD_BACK, " OK "));
    SetFontNumber(5);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    // Any nonzero byte reads YES; the toggle below only ever writes 0 or 1.
    for (const SSimOption& option : kSimOptions) PaintText(640, option.Y + 2, g_League.*option.Field ? "YES" : "NO");
    screen.FocusIndex = 0;
    // Every redraw puts the focus back on the first button, including the redraw after a toggle.
    screen.Buttons[0]->Focus();
    for (int i = 0; i < screen.Buttons.GetSize(); ++i) screen.Buttons[i]->Draw();
    EndScreenUpdate();
}

void RunSimOptionsScreen(CSimOptionsScreen& screen) {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(screen.Buttons);
        // The keyboard is read only when the mouse produced no command on this pass.
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE)
                g_ScreenCommand = CMD_BACK;
            else if (key != 0)
                HandleButtonKey(screen.Buttons, screen.FocusIndex, key);
        }
        // A window close leaves before the toggle loop and before the CMD_BACK test, so CMD_QUIT
        // stays set for the caller.
        if (g_ScreenCommand == CMD_QUIT) return;  // passed up, not taken as OK
        for (const SSimOption& option : kSimOptions) {
            if (g_ScreenCommand != option.Command) continue;
            std::uint8_t& value = g_League.*option.Field;
            // 0 becomes 1 and any other value becomes 0.
            value = value == 0 ? 1 : 0;
            // Cleared so that the CMD_BACK test below cannot end the loop on a toggle press.
            g_ScreenCommand = 0;
            DrawSimOptionsScreen(screen);
        }
        if (g_ScreenCommand == CMD_BACK) return;
    }
}
