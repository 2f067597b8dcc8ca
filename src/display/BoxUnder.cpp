/*
 * Holds one back-buffer copy of what lies under the current box in a single static record shared
 * by all three functions. KeepWhatLiesUnderBox runs before the box is drawn, NoteCoveredArea may
 * drop the copy in between, and ClearFinishedBox puts it back.
 */
#include "display/BoxUnder.h"

#include "display/CoveredAreas.h"
#include "display/MainWindow.h"

namespace {

struct SKeptArea {
    plat::Rect Area{};
    plat::Surface Under;
    bool Kept = false;
};

SKeptArea& Kept() {
    static SKeptArea kept;
    return kept;
}

} // namespace

void KeepWhatLiesUnderBox(plat::Rect area) {
    SKeptArea& kept = Kept();
    // The same area already kept means a box is still up there; copying again would keep that box
    // instead of the screen below it.
    if (kept.Kept && kept.Area.x == area.x && kept.Area.y == area.y && kept.Area.w == area.w &&
        kept.Area.h == area.h)
        return;
    if (!g_BackBuffer) return;
    if (!kept.Under || kept.Under.Width() != area.w || kept.Under.Height() != area.h)
        kept.Under = CreateVideoSurface(area.w, area.h);
    // A surface that could not be made leaves nothing kept.
    kept.Kept = static_cast<bool>(kept.Under);
    if (kept.Kept) kept.Under.CopyRect(g_BackBuffer, area, 0, 0);
    kept.Area = area;
}

void ClearFinishedBox() {
    SKeptArea& kept = Kept();
    if (!kept.Kept) return;
    // Cleared first, so the copy is put back at most once.
    kept.Kept = false;
    if (!g_BackBuffer) return;
    g_BackBuffer.CopyRect(kept.Under, {0, 0, kept.Area.w, kept.Area.h}, kept.Area.x, kept.Area.y);
    ReportCoveredArea(kept.Area.x, kept.Area.y, kept.Area.w, kept.Area.h, 255);
}

void NoteCoveredArea(int x, int y, int width, int height) {
    SKeptArea& kept = Kept();
    if (!kept.Kept) return;
    const plat::Rect& a = kept.Area;
    // With the box area at x 360, width 303, a cover at x 300, width 100 meets it (300 < 663, 400
    // > 360) but is not inside (300 < 360).
    const bool meets = x < a.x + a.w && y < a.y + a.h && x + width > a.x && y + height > a.y;
    const bool inside = x >= a.x && y >= a.y && x + width <= a.x + a.w && y + height <= a.y + a.h;
    // The box's own parts lie inside its area; a fade's veils are what the
    // popup draws after putting the area back.
    if (meets && !inside) kept.Kept = false;
}
