// The box-score viewer on screen: its drawing and its modal loop.
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "game/boxscore/BoxScoreViewer.h"

namespace {

// The popup as x, y, width and height, which covers 145,100 to 865,685 on screen and holds every
// button Draw places.
constexpr plat::Rect kPopup{145, 100, 720, 585};
// These view-switch commands are handled in Run's second switch; the other buttons use commands
// shared with other screens.
constexpr int CMD_SHOW_BOX_SCORE = 1;
constexpr int CMD_SHOW_GAME_LOG = 2;

} // namespace

void CBoxScoreViewer::Draw() {
    BeginScreenUpdate();
    SelectPanelTile(0);
    // The screen darkens once; later drawings start again from what the
    // first one found under the popup, so the translucent panel never piles up.
    if (!Faded) {
        FadeScreen();
        // Saves the darkened background under the popup to the surface's origin before the panel
        // covers it.
        saveUnder_.CopyRect(g_BackBuffer, kPopup, 0, 0);
        Faded = 1;
    } else {
        // Puts that saved background back at the popup's place, so each redraw paints the panel on
        // the same base.
        g_BackBuffer.CopyRect(saveUnder_, {0, 0, kPopup.w, kPopup.h}, kPopup.x, kPopup.y);
    }
    SelectPanelTile(1);
    DrawPanel(kPopup.x, kPopup.y, kPopup.w, kPopup.h, 200);
    SetTextAnchor(6);
    SetTextColourIndex(6);
    SetFontNumber(2);
    SelectPanelTile(14);
    DrawPanel(400, 110, 220, 42, 255);
    PaintShadowText(510, 115, ShowBoxScore ? "Box Scores" : "Game Log");

    // The buttons are recreated on every drawing, so earlier focus is lost and FocusIndex is reset
    // below to match the first button.
    Buttons.DeleteAll();
    Page->Draw();
    Buttons.Add(new CScreenButton(160, 620, 280, 645, CMD_SHOW_BOX_SCORE, "Show Box Scores"));
    Buttons.Add(new CScreenButton(290, 620, 410, 645, CMD_SHOW_GAME_LOG, "Show Game Log"));
    Buttons.Add(new CScreenButton(600, 620, 720, 645, CMD_PAGE_PRINT, "Print"));
    Buttons.Add(new CScreenButton(730, 620, 850, 645, CMD_PAGE_HTML_EXPORT, "HTML Export"));
    Buttons.Add(new CScreenButton(450, 655, 560, 675, CMD_BACK, "Close"));
    // The first button, Show Box Scores, takes the focus after every drawing.
    Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    EndScreenUpdate();
}

// Loops until Close, Escape or a quit; each turn handles at most one click and then either the
// click's command or one message.
void CBoxScoreViewer::Run() {
    for (;;) {
        // Cleared each turn, so the command read below comes only from this turn's click or key.
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleMouse();
        // A command from the click is acted on before the next message.
        switch (clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage()) {
        case KEY_ENTER: ActivateFocused(); break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        // Every scroll key redraws the whole viewer, which also rebuilds the buttons and moves the
        // focus back to the first one.
        case KEY_PAGE_UP: Page->PageUp(); Draw(); break;
        case KEY_PAGE_DOWN: Page->PageDown(); Draw(); break;
        case KEY_UP: Page->ScrollUp(); Draw(); break;
        case KEY_DOWN: Page->ScrollDown(); Draw(); break;
        case KEY_LEFT: FocusPrevious(); break;
        case KEY_RIGHT: FocusNext(); break;
        default: break;
        }
        // Copied before it is cleared, so each command acts once and the global is free for the
        // next turn.
        const int command = g_ScreenCommand;
        // Close breaks out so the command is cleared after the loop, while the quit below returns
        // with it still set.
        if (command == CMD_BACK) break;
        // Closing the window closes the viewer and leaves the quit to the caller.
        if (command == CMD_QUIT) return;
        g_ScreenCommand = 0;
        switch (command) {
        case CMD_SHOW_BOX_SCORE: Show(true); break;
        case CMD_SHOW_GAME_LOG: Show(false); break;
        // Export and print are followed by a full redraw, which rebuilds the buttons and resets
        // the focus.
        case CMD_PAGE_HTML_EXPORT: Page->ExportHtml(); Draw(); break;
        case CMD_PAGE_PRINT: Page->Print(); Draw(); break;
        default: break;
        }
    }
    g_ScreenCommand = 0;
}

// These three forward to shared helpers that move or use FocusIndex over the button array.
void CBoxScoreViewer::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CBoxScoreViewer::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CBoxScoreViewer::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CBoxScoreViewer::HandleMouse() {
    Page->HandleScrollbar();
    // The buttons are checked only when the scrollbar left g_ScreenCommand at zero, so one click
    // gives at most one command.
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}
