#include "display/Drawing.h"

#include <algorithm>
#include <array>

#include "display/CoveredAreas.h"
#include "display/MainWindow.h"

int g_DrawColour = 0;
int g_TextColour = COLOUR_WHITE;
int g_FontNumber = 1;
int g_TextAnchor = 0;

namespace {

constexpr std::array<plat::Rgb, PALETTE_SIZE> kPalette = {{
    {10, 10, 10},     // 0 near black
    {40, 0, 120},     // 1 dark blue-violet
    {255, 48, 48},    // 2 red (bright enough for dark panels)
    {0, 150, 0},      // 3 green
    {200, 200, 200},  // 4 light grey
    {80, 110, 110},   // 5 grey-teal
    {255, 255, 0},    // 6 yellow
    {100, 240, 240},  // 7 light cyan
    {250, 250, 100},  // 8 light yellow
    {100, 250, 100},  // 9 light green
    {0, 150, 255},    // 10 sky blue
    {245, 235, 220},  // 11 beige
    {255, 150, 0},    // 12 orange
    {255, 150, 150},  // 13 light red
    {0, 80, 40},      // 14 dark green
    {245, 245, 230},  // 15 off-white
    {242, 233, 186},  // 16 pale yellow
    {40, 40, 60},     // 17 dark slate
    {240, 240, 255},  // 18 pale lavender
    {255, 255, 255},  // 19 white (the last pen)
    {160, 0, 0},      // 20 dark red (text only)
}};

// The line and fill operations keep 20 pens; a larger index means the last
// one, white, and is stored back.
plat::Pixel PenColour() {
    if (g_DrawColour >= 20) g_DrawColour = 19;
    return plat::ToPixel(PaletteColour(g_DrawColour));
}

} // namespace

plat::Rgb PaletteColour(int index) {
    if (index >= 0 && index < PALETTE_SIZE) return kPalette[static_cast<std::size_t>(index)];
    return {255, 255, 255};
}

void FillBox(int left, int top, int right, int bottom) {
    const plat::Pixel fill = PenColour();
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    g_BackBuffer.FillRect({left, top, right - left, bottom - top}, plat::ToPixel({0, 0, 0}));
    g_BackBuffer.FillRect({left + 1, top + 1, right - left - 2, bottom - top - 2}, fill);
    ReportCoveredArea(left, top, right - left, bottom - top, 255);
}

void DrawLineSegment(int x1, int y1, int x2, int y2) {
    g_BackBuffer.DrawLine(x1, y1, x2, y2, PenColour());
}

void DrawBoxOutline(int left, int top, int right, int bottom) {
    DrawLineSegment(left, top, right, top);
    DrawLineSegment(right, top, right, bottom);
    DrawLineSegment(right, bottom, left, bottom);
    DrawLineSegment(left, bottom, left, top);
}

void SetTextAnchor(int value) { g_TextAnchor = value; }

void SetFontNumber(int number) {
    if (number >= 1 && number <= 16) g_FontNumber = number;
}

void SetTextColourIndex(int index) { g_TextColour = index; }
int GetTextColourIndex() { return g_TextColour; }

void SetText(int font, int colour, int anchor) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(anchor);
}
