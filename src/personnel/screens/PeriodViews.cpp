/*
 * Presents period notices, questions, wait boxes and text files through the display toolkit's
 * dialogs.
 */
#include "personnel/screens/PeriodViews.h"

#include "display/Boxes.h"
#include "display/TextViewer.h"

void CScreenPeriodView::Notice(const std::string& line1, const std::string& line2) { ShowNotice(line1, line2); }
// Redraws first, so the notice appears over the current screen rather than a stale one.
void CRedrawingPeriodView::Notice(const std::string& line1, const std::string& line2) {
    Redraw();
    CScreenPeriodView::Notice(line1, line2);
}
bool CScreenPeriodView::Ask(const std::string& line1, const std::string& line2) { return AskYesNo(line1, line2); }
void CScreenPeriodView::Wait(const std::string& text) { ShowWaitBox(text); }
void CScreenPeriodView::ShowTextFile(const std::string& title, const std::string& path) {
    ShowTextViewer(path, title);
}
