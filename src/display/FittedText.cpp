#include "display/FittedText.h"

#include "display/Drawing.h"
#include "display/Text.h"

void PaintFittedText(int x, int y, const std::string& text, int maxWidth, std::initializer_list<int> fonts) {
    for (int font : fonts) {
        SetFontNumber(font);
        if (TextWidth(text) <= maxWidth) return PaintText(x, y, text);
    }
    // Whole words go first while more than one is left, then letters.
    std::string cut = text;
    while (TextWidth(cut) > maxWidth) {
        const std::size_t blank = cut.find_last_of(' ');
        if (blank != std::string::npos && blank > 0 && cut.find(' ') < blank) cut.erase(blank);
        else if (!cut.empty()) cut.pop_back();
        if (cut.empty()) break;
    }
    PaintText(x, y, cut);
}
