/*
 * Wires a page popup to one file: the constructor loads it into Page and draws at once, and the
 * three buttons issue print, HTML export and CMD_BACK. ShowTextViewer keeps the viewer on the
 * stack until Run returns.
 */
#include "display/TextViewer.h"

#include <utility>

#include "display/Input.h"

namespace {

constexpr SPopupButton kButtons[] = {
    {305, 620, 425, 645, CMD_PAGE_PRINT, "Print"},
    {585, 620, 705, 645, CMD_PAGE_HTML_EXPORT, "HTML Export"},
    {445, 655, 565, 675, CMD_BACK, "Close"},
};

} // namespace

CTextViewer::CTextViewer(std::string filePath, std::string title)
    : CPagePopup({300, 110, 420, 42}), FilePath(std::move(filePath)), Title(std::move(title)) {
    Page->LoadFile(FilePath);
    Draw();
}

std::span<const SPopupButton> CTextViewer::ButtonRow() const { return kButtons; }

void ShowTextViewer(const std::string& filePath, const std::string& title) {
    CTextViewer viewer(filePath, title);
    viewer.Run();
}
