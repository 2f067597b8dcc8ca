#pragma once
// The 16 fonts and text drawing on the back buffer in the drawing state's
// font, colour and anchor (Drawing.h).
#include <functional>
#include <string>

constexpr int FONT_COUNT = 16;
// Cell height of the fonts defined with height 0 (the face's default size).
constexpr int DEFAULT_FONT_HEIGHT = 16;

// Opens fonts 1 to 16: the shipped font files first, then the system's own
// fonts of the same face, then any other face, so text is always drawn when
// any font exists at all.
void LoadFonts();
void UnloadFonts();

// Draws the text (Windows-1252) with its top at y, anchored at x by
// g_TextAnchor, in font g_FontNumber and colour PaletteColour(g_TextColour),
// over a transparent background.
void PaintText(int x, int y, const std::string& text);
// The text in colour 0 at x + 2, y + 2, then in the text colour at x, y.
void PaintShadowText(int x, int y, const std::string& text);
// Width in pixels of the text in font g_FontNumber.
int TextWidth(const std::string& text);
// Cell height of a font, 0 when it could not be opened.
int FontHeight(int number);

// Every text drawn is reported here when an observer is set (screen tests
// read what a screen wrote; an empty function turns it off).
struct DrawnText {
    int X = 0, Y = 0;
    int Font = 0;
    int Colour = 0;
    int Anchor = 0;
    std::string Text;
};
void SetTextObserver(std::function<void(const DrawnText&)> observer);
