#include "display/TextViewer.h"

#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"

namespace {

constexpr plat::Rect kPopup{145, 100, 720, 585};

} // namespace

CTextViewer::CTextViewer(std::string filePath, std::string title)
    : FilePath(std::move(filePath)),
      Title(std::move(title)),
      Page(std::make_unique<CReportPage>(30, 155, 150, 700)),
      SaveUnder(CreateVideoSurface(1000, 600)) {
    Page->LoadFile(FilePath);
    Draw();
}

CTextViewer::~CTextViewer() { Buttons.DeleteAll(); }

void CTextViewer::Draw() {
    BeginScreenUpdate();
    SelectPanelTile(0);
    if (!DrawnOnce) {
        FadeScreen();
        SaveUnder.CopyRect(g_BackBuffer, kPopup, 0, 0);
        DrawnOnce = true;
    } else {
        g_BackBuffer.CopyRect(SaveUnder, {0, 0, kPopup.w, kPopup.h}, kPopup.x, kPopup.y);
    }
    SelectPanelTile(1);
    DrawPanel(kPopup.x, kPopup.y, kPopup.w, kPopup.h, 200);
    SetTextAnchor(6);
    SetTextColourIndex(6);
    SetFontNumber(2);
    SelectPanelTile(14);
    DrawPanel(300, 110, 420, 42, 255);
    PaintShadowText(510, 115, Title);

    Buttons.DeleteAll();
    Page->Draw();
    Buttons.Add(new CScreenButton(305, 620, 425, 645, CMD_PAGE_PRINT, "Print"));
    Buttons.Add(new CScreenButton(585, 620, 705, 645, CMD_PAGE_HTML_EXPORT, "HTML Export"));
    Buttons.Add(new CScreenButton(445, 655, 565, 675, CMD_BACK, "Close"));
    Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    EndScreenUpdate();
}

void CTextViewer::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleMouse();
        // A command from the click is acted on before the next message.
        switch (clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage()) {
        case KEY_ENTER: ActivateFocused(); break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        case KEY_PAGE_UP: Page->PageUp(); Draw(); break;
        case KEY_PAGE_DOWN: Page->PageDown(); Draw(); break;
        case KEY_END: Page->ScrollToEnd(); Draw(); break;
        case KEY_HOME: Page->ScrollToTop(); Draw(); break;
        case KEY_UP: Page->ScrollUp(); Draw(); break;
        case KEY_DOWN: Page->ScrollDown(); Draw(); break;
        case KEY_LEFT: FocusPrevious(); break;
        case KEY_RIGHT: FocusNext(); break;
        default: break;
        }
        if (g_ScreenCommand == CMD_PAGE_HTML_EXPORT) {
            g_ScreenCommand = 0;
            Page->ExportHtml();
            Draw();
        } else if (g_ScreenCommand == CMD_PAGE_PRINT) {
            g_ScreenCommand = 0;
            Page->Print();
            Draw();
        }
        if (g_ScreenCommand == CMD_BACK) break;
    }
    g_ScreenCommand = 0;
}

void CTextViewer::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CTextViewer::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CTextViewer::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CTextViewer::HandleMouse() {
    Page->HandleScrollbar();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void ShowTextViewer(const std::string& filePath, const std::string& title) {
    CTextViewer viewer(filePath, title);
    viewer.Run();
}
