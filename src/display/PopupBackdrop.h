#pragma once
// What lies under a popup that redraws itself in place: the first drawing
// fades the screen and keeps the area the popup covers; every later drawing
// puts that area back first, so a redraw never darkens the screen further
// nor leaves the last drawing's texts behind. A chain of popups (offers that
// follow each other) shares one backdrop: each next popup is laid on the
// screen the first one faded, never on the popup before it. A popup that
// something else follows (a notice after the coach job popup) lifts its
// backdrop when it closes: the screen is as before it opened.
#include "display/MainWindow.h"
#include "platform/Surface.h"

inline constexpr plat::Rect kWholeScreen{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

class CPopupBackdrop {
public:
    explicit CPopupBackdrop(plat::Rect area);

    // At the start of every drawing of the popup.
    void Lay();
    // When the popup closes: puts back the area as it was before the first
    // drawing (unfaded); does not present.
    void Lift();

private:
    plat::Rect area_;
    plat::Surface before_;
    plat::Surface saved_;
    bool isSaved_ = false;
};
