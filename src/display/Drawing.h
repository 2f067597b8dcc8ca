#pragma once
// Boxes, lines and outlines on the back buffer, drawn in the colours of the
// fixed palette chosen through the drawing state below.
#include "platform/Surface.h"

constexpr int PALETTE_SIZE = 21;     // indexes 0 to 20; any other value is white
constexpr int COLOUR_WHITE = 100;    // what callers use for white text and lines
// The red and green of text on a light panel (2 and 3 read on dark ones).
constexpr int COLOUR_DARK_RED = 20;
constexpr int COLOUR_DARK_GREEN = 14;

extern int g_DrawColour;   // brush and pen of FillBox, DrawLineSegment, DrawBoxOutline
extern int g_TextColour;   // palette index of text
extern int g_FontNumber;   // 1 to 16
extern int g_TextAnchor;   // 0: x is the left edge, 2: the right edge, 6: the centre

plat::Rgb PaletteColour(int index);

// A box filled with g_DrawColour and edged with a one-pixel pure black line;
// right and bottom are exclusive.
void FillBox(int left, int top, int right, int bottom);
// A line in g_DrawColour up to, not including, the second point.
void DrawLineSegment(int x1, int y1, int x2, int y2);
// Top edge left to right, right edge down, bottom edge right to left, left edge up.
void DrawBoxOutline(int left, int top, int right, int bottom);

void SetTextAnchor(int value);
void SetFontNumber(int number);  // values outside 1 to 16 are ignored
void SetTextColourIndex(int index);
// Font, colour and anchor of the text drawn next, in one call.
void SetText(int font, int colour, int anchor);
int GetTextColourIndex();
