#pragma once
// Text that must stay within a width (a heading over a narrow panel, a
// caption on a button, a line of a page or a box): drawn in the first of the
// fonts in which it fits, else shortened, cut or wrapped to the width.
#include <initializer_list>
#include <string>
#include <vector>

// Draws at (x, y) with the current colour and anchor in the first font in
// which the text fits, else in the last one with words, then letters,
// dropped from its end until it fits; leaves the font used current.
void PaintFittedText(int x, int y, const std::string& text, int maxWidth, std::initializer_list<int> fonts);

// The longest start of the text no wider than maxWidth in the current font:
// what stays of a line clipped at the right edge of its area.
std::string TextCutToWidth(const std::string& text, int maxWidth);
// The text when it fits the width in the current font, else its start and
// its end with "..." between them in place of its middle (a long path keeps
// its root and its last folder).
std::string TextShortenedInMiddle(const std::string& text, int maxWidth);

// PaintText (left-anchored) and PaintShadowText of the text cut to the width.
void PaintClippedText(int x, int y, const std::string& text, int maxWidth);
void PaintClippedShadowText(int x, int y, const std::string& text, int maxWidth);

// The text broken into rows no wider than maxWidth in the current font:
// after a blank or a "/" where one falls in the row (never before a number,
// which stays with the word before it), else between letters.
std::vector<std::string> WrapTextToWidth(const std::string& text, int maxWidth);
