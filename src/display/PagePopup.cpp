/*
 * Shows a report page in a popup over the screen and runs its modal loop. At its first call, Draw
 * fades the screen and saves what lies under the popup; later calls restore that saved copy. It
 * then shades the panel, draws the title and page, and rebuilds the buttons from ButtonRow with
 * the first one focused. Run handles one click or message per pass, then acts on the command left
 * in g_ScreenCommand until Close, Escape or quit ends the loop.
 */
#include "display/PagePopup.h"

#include "display/CoveredAreas.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"

// Each button is given as left, top, right, bottom, command and caption: Print and HTML Export sit
// side by side, with Close centred below them.
const SPopupButton kSectionViewerButtons[3] = {
    {305, 620, 425, 645, CMD_PAGE_PRINT, "Print"},
    {585, 620, 705, 645, CMD_PAGE_HTML_EXPORT, "HTML Export"},
    {445, 655, 565, 675, CMD_BACK, "Close"},
};

// Wider and further left than Layout's defaults: the popup is 820 wide from x 95, and the page is
// 800 wide with 28 rows from (105, 175).
CPagePopup::Layout CPagePopup::SectionViewerLayout(int alpha) {
    Layout layout;
    layout.Popup = {95, 100, 820, 585};
    layout.Alpha = alpha;
    layout.PageRows = 28;
    layout.PageX = 105;
    layout.PageY = 175;
    layout.PageWidth = 800;
    return layout;
}

CPagePopup::CPagePopup(plat::Rect titlePanel) : CPagePopup(titlePanel, Layout{}) {}

// saveUnder_ holds the popup's rectangle taken from the back buffer, so a layout's popup must fit
// within its 1000 by 600; both layouts here are 585 high.
CPagePopup::CPagePopup(plat::Rect titlePanel, const Layout& layout)
    : Page(std::make_unique<CReportPage>(layout.PageRows, layout.PageX, layout.PageY, layout.PageWidth)),
      layout_(layout),
      titlePanel_(titlePanel),
      saveUnder_(CreateVideoSurface(1000, 600)) {}

CPagePopup::~CPagePopup() { Buttons.DeleteAll(); }

void CPagePopup::Draw() {
    BeginScreenUpdate();
    SelectPanelTile(0);
    // Later drawings start again from what the first one found under the
    // popup, so the translucent panel never piles up.
    const plat::Rect& popup = layout_.Popup;
    if (!Faded) {
        FadeScreen();
        saveUnder_.CopyRect(g_BackBuffer, popup, 0, 0);
        Faded = true;
    } else {
        // The saved copy goes back from its origin to the popup's place, and that area is reported
        // as fully covered.
        g_BackBuffer.CopyRect(saveUnder_, {0, 0, popup.w, popup.h}, popup.x, popup.y);
        ReportCoveredArea(popup.x, popup.y, popup.w, popup.h, 255);
    }
    SelectPanelTile(1);
    DrawPanel(popup.x, popup.y, popup.w, popup.h, layout_.Alpha);
    SetTextAnchor(6);
    SetTextColourIndex(6);
    SetFontNumber(2);
    SelectPanelTile(14);
    DrawPanel(titlePanel_.x, titlePanel_.y, titlePanel_.w, titlePanel_.h, 255);
    PaintShadowText(510, 115, TitleText());

    // The buttons are rebuilt at every drawing, so the focus returns to the first button and
    // FocusIndex is reset to match.
    Buttons.DeleteAll();
    Page->Draw();
    for (const SPopupButton& b : ButtonRow())
        Buttons.Add(new CScreenButton(b.Left, b.Top, b.Right, b.Bottom, b.Command, b.Caption));
    if (!Buttons.IsEmpty()) Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    DrawExtras();
    EndScreenUpdate();
}

void CPagePopup::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        HoverExtras();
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
        const int command = g_ScreenCommand;
        if (command == CMD_BACK || command == CMD_QUIT) break;  // a close goes on up
        g_ScreenCommand = 0;
        switch (command) {
        case 0: break;
        case CMD_PAGE_HTML_EXPORT: Page->ExportHtml(); Draw(); break;
        case CMD_PAGE_PRINT: Page->Print(); Draw(); break;
        default: OnCommand(command); break;
        }
    }
    ClearScreenCommand();
}

void CPagePopup::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CPagePopup::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CPagePopup::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

// Each stage runs only while no command is set, so a click the viewer's extras take never reaches
// the scrollbar or the buttons.
void CPagePopup::HandleMouse() {
    ClickExtras();
    if (g_ScreenCommand == 0) Page->HandleScrollbar();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}
