/*
 * On its first Lay the backdrop copies the unfaded area into before_, fades the screen and copies
 * the faded area into saved_. Each later Lay copies saved_ back, and Lift copies before_ back and
 * re-arms the first-Lay path.
 */
#include "display/PopupBackdrop.h"

#include "display/BoxUnder.h"
#include "display/CoveredAreas.h"
#include "display/MainWindow.h"
#include "display/Panels.h"

CPopupBackdrop::CPopupBackdrop(plat::Rect area)
    : area_(area), before_(CreateVideoSurface(area.w, area.h)), saved_(CreateVideoSurface(area.w, area.h)) {}

void CPopupBackdrop::Lay() {
    if (!isSaved_) {
        ClearFinishedBox();  // what the fade would put back first
        if (before_) before_.CopyRect(g_BackBuffer, area_, 0, 0);
        FadeScreen();
        if (saved_) saved_.CopyRect(g_BackBuffer, area_, 0, 0);
        isSaved_ = true;
    } else if (saved_) {
        g_BackBuffer.CopyRect(saved_, {0, 0, area_.w, area_.h}, area_.x, area_.y);
        ReportCoveredArea(area_.x, area_.y, area_.w, area_.h, 255);
    }
}

void CPopupBackdrop::Lift() {
    // Lift before any Lay, or with no before_ surface, leaves the screen untouched.
    if (!isSaved_ || !before_) return;
    g_BackBuffer.CopyRect(before_, {0, 0, area_.w, area_.h}, area_.x, area_.y);
    ReportCoveredArea(area_.x, area_.y, area_.w, area_.h, 255);
    isSaved_ = false;
}
