/*
 * ChoosePrintTarget builds the box, whose constructor draws it, then runs it until a choice is
 * made and clears g_ScreenCommand so the caller's loop does not see the box's last command. Draw
 * lays out up to kMaxPrinters printer buttons with commands 1 to count, then "Save as PDF" and
 * "Cancel"; Run maps the command it receives back to a PrintTarget.
 */
#include "display/PrintDialog.h"

#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"

namespace {

constexpr int kLeft = 310;
constexpr int kTop = 200;
constexpr int kWidth = 400;
constexpr int kCentreX = kLeft + kWidth / 2;
constexpr int kFirstPrinterY = 290;
constexpr int kPrinterStep = 25;

} // namespace

PrintTarget ChoosePrintTarget(const std::vector<plat::PrinterInfo>& printers) {
    CPrintDialog box(printers);
    const PrintTarget target = box.Run();
    g_ScreenCommand = 0;
    return target;
}

CPrintDialog::CPrintDialog(std::vector<plat::PrinterInfo> printers) : Printers(std::move(printers)) {
    if (Printers.size() > kMaxPrinters) Printers.resize(kMaxPrinters);
    Draw();
}

CPrintDialog::~CPrintDialog() { Buttons.DeleteAll(); }

void CPrintDialog::Draw() {
    const int count = static_cast<int>(Printers.size());
    // The two bottom buttons sit 15 pixels below the last printer row; with 3 printers, 290 + 75 +
    // 15 = 380, and the panel height becomes 380 + 40 - 200 = 220.
    const int buttonsY = kFirstPrinterY + kPrinterStep * count + 15;
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(kLeft, kTop, kWidth, buttonsY + 40 - kTop, 230);
    SelectPanelTile(14);
    DrawPanel(kLeft + 10, kTop + 10, kWidth - 20, 42, 255);
    SetTextAnchor(6);
    SetTextColourIndex(6);
    SetFontNumber(2);
    PaintShadowText(kCentreX, kTop + 15, "PRINT");
    SetFontNumber(10);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(kCentreX, kTop + 65, count > 0 ? "Choose a printer:" : "No printer is set up.");

    // Clearing first keeps a redraw from adding a second set of buttons over the first.
    Buttons.DeleteAll();
    for (int i = 0; i < count; ++i) {
        const plat::PrinterInfo& p = Printers[static_cast<std::size_t>(i)];
        const int y = kFirstPrinterY + kPrinterStep * i;
        // Command i + 1 keeps 0 free as the no-command value that Run resets to; Run subtracts 1
        // again to find the printer.
        Buttons.Add(new CScreenButton(kLeft + 20, y, kLeft + kWidth - 20, y + 20, i + 1,
                                      p.IsDefault ? p.Name + " (default)" : p.Name));
    }
    Buttons.Add(new CScreenButton(kLeft + 20, buttonsY, kCentreX - 10, buttonsY + 20, kSaveAsPdfCommand,
                                  "Save as PDF"));
    Buttons.Add(new CScreenButton(kCentreX + 10, buttonsY, kLeft + kWidth - 20, buttonsY + 20, CMD_BACK, "Cancel"));
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    // Element 0 is the first printer, or "Save as PDF" when no printer is listed.
    Buttons.GetAt(0)->Focus();
    EndScreenUpdate();
}

PrintTarget CPrintDialog::Run() {
    const int count = static_cast<int>(Printers.size());
    for (;;) {
        g_ScreenCommand = 0;
        TakeButtonBoxInput(Buttons, FocusIndex);
        const int command = g_ScreenCommand;
        if (command == CMD_BACK || command == CMD_QUIT) return {};
        if (command == kSaveAsPdfCommand) return {PrintTarget::SaveAsPdf, {}};
        // Any other command, such as 0 when the input brought none, keeps the loop waiting.
        if (command >= 1 && command <= count)
            return {PrintTarget::ToPrinter, Printers[static_cast<std::size_t>(command - 1)].Name};
    }
}

void CPrintDialog::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CPrintDialog::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CPrintDialog::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
void CPrintDialog::HandleMouse() { HandleButtonsMouse(Buttons); }
