#pragma once
// What covers the back buffer: every picture blit, filled box and panel
// reports its rectangle and opacity here; the copy kept under a box
// (BoxUnder.h) learns from it when it goes stale, and an observer, when set,
// lets screen tests know which drawn texts are still to be seen (an empty
// function turns it off).
#include <functional>

struct CoveredArea {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int Opacity = 255;  // 0 leaves what was there, 255 hides it
};
void SetCoverObserver(std::function<void(const CoveredArea&)> observer);
void ReportCoveredArea(int x, int y, int width, int height, int opacity);
