#pragma once
// Text that must stay within a width (a heading over a narrow panel, a
// caption on a button): drawn in the first of the fonts in which it fits,
// else in the last one with words, then letters, dropped from its end
// until it fits.
#include <initializer_list>
#include <string>

// Draws at (x, y) with the current colour and anchor; leaves the font used
// current.
void PaintFittedText(int x, int y, const std::string& text, int maxWidth, std::initializer_list<int> fonts);
