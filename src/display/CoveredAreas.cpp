/*
 * Passes each reported rectangle to the box-under bookkeeping, then its rectangle and opacity to
 * any observer.
 */
#include "display/CoveredAreas.h"

#include <utility>

#include "display/BoxUnder.h"

namespace {

// Empty means no observer; reporting then only notes the area.
std::function<void(const CoveredArea&)> s_observer;

} // namespace

void SetCoverObserver(std::function<void(const CoveredArea&)> observer) { s_observer = std::move(observer); }

void ReportCoveredArea(int x, int y, int width, int height, int opacity) {
    NoteCoveredArea(x, y, width, height);
    if (s_observer) s_observer({x, y, width, height, opacity});
}
