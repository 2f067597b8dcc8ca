#pragma once
// The print box: lists the system's printers and offers to save the
// document as a PDF file instead. Drawn over the current screen, which the
// caller redraws afterwards.
#include <string>
#include <vector>

#include "display/ScreenButton.h"
#include "platform/Printing.h"
#include "records/ItemArray.h"

struct PrintTarget {
    enum Choice { Cancel, ToPrinter, SaveAsPdf };
    Choice Kind = Cancel;
    std::string Printer;  // the queue's name when Kind is ToPrinter
};

// Shows the box and waits for a choice; Escape, "Cancel" and closing the
// window cancel.
PrintTarget ChoosePrintTarget(const std::vector<plat::PrinterInfo>& printers);

class CPrintDialog : public CObject {
public:
    // The most printers the box lists.
    static constexpr int kMaxPrinters = 12;
    static constexpr int kSaveAsPdfCommand = 1000;

    explicit CPrintDialog(std::vector<plat::PrinterInfo> printers);
    ~CPrintDialog() override;
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    void Draw();
    PrintTarget Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    std::vector<plat::PrinterInfo> Printers;
    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
};
