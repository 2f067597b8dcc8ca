#pragma once
// What lay under the boxes drawn over the middle of the screen (Boxes.h):
// none restores it, so a box whose work is done stays on the screen until
// something is drawn over it. A popup that fades the screen for itself puts
// the area back first (FadeScreen), so a finished "Please wait ..." box does
// not show through its translucent panel. Anything else drawn over part of
// the area (a new screen) makes the kept copy stale, and it is dropped.
#include "platform/Surface.h"

// Before a box is drawn at area: keeps what lies there unless a box is
// already up there (the next box of a run replaces the last one).
void KeepWhatLiesUnderBox(plat::Rect area);
// Puts back what lay under the last box, if nothing drawn since reached
// over the box's edges, and forgets it.
void ClearFinishedBox();
// From every covered area reported (CoveredAreas.h): a cover reaching past
// the box's area is a new drawing, and what was kept is stale.
void NoteCoveredArea(int x, int y, int width, int height);
