#include "display/PopupBackdrop.h"

#include "display/CoveredAreas.h"
#include "display/MainWindow.h"
#include "display/Panels.h"

CPopupBackdrop::CPopupBackdrop(plat::Rect area) : area_(area), saved_(CreateVideoSurface(area.w, area.h)) {}

void CPopupBackdrop::Lay() {
    if (!isSaved_) {
        FadeScreen();
        if (saved_) saved_.CopyRect(g_BackBuffer, area_, 0, 0);
        isSaved_ = true;
    } else if (saved_) {
        g_BackBuffer.CopyRect(saved_, {0, 0, area_.w, area_.h}, area_.x, area_.y);
        ReportCoveredArea(area_.x, area_.y, area_.w, area_.h, 255);
    }
}
