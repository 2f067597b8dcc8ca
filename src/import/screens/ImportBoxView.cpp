/*
 * Passes each request of the historical import to the toolkit's box function of the same role, so
 * the import never calls display code itself.
 */
#include "import/screens/ImportBoxView.h"

#include "display/Boxes.h"
#include "display/Input.h"

// A prompt closed by the user comes back empty, which the import takes as the request to end.
std::optional<std::string> CImportBoxView::AskText(const std::string& first, const std::string& second) {
    return AskTextUnlessClosed(first, second);
}

bool CImportBoxView::AskYesNo(const std::string& first, const std::string& second) {
    // The leading :: reaches the global box function, not this same-named member.
    return ::AskYesNo(first, second);
}

void CImportBoxView::ShowNotice(const std::string& first, const std::string& second) { ::ShowNotice(first, second); }

void CImportBoxView::ShowWaitBox(const std::string& text) { ::ShowWaitBox(text); }

void CImportBoxView::ShowProgress(const std::string& text, double percent) { ::ShowProgressBox(text, percent); }

void CImportBoxView::PumpMessage() { PumpOneMessage(0); }
