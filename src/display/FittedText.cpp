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

namespace {

// How many leading characters fit: widths grow with the length, so the
// longest fitting start is found by halving.
std::size_t FittingLength(const std::string& text, std::size_t from, int maxWidth) {
    std::size_t low = 0, high = text.size() - from;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (TextWidth(text.substr(from, mid)) <= maxWidth) low = mid;
        else high = mid - 1;
    }
    return low;
}

} // namespace

std::string TextCutToWidth(const std::string& text, int maxWidth) {
    if (TextWidth(text) <= maxWidth) return text;
    return text.substr(0, FittingLength(text, 0, maxWidth));
}

std::string TextShortenedInMiddle(const std::string& text, int maxWidth) {
    if (TextWidth(text) <= maxWidth) return text;
    const auto kept = [&text](std::size_t count) {
        return text.substr(0, (count + 1) / 2) + "..." + text.substr(text.size() - count / 2);
    };
    // The most letters kept around the mark: widths grow with the count.
    std::size_t low = 0, high = text.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (TextWidth(kept(mid)) <= maxWidth) low = mid;
        else high = mid - 1;
    }
    return kept(low);
}

void PaintClippedText(int x, int y, const std::string& text, int maxWidth) {
    PaintText(x, y, TextCutToWidth(text, maxWidth));
}

void PaintClippedShadowText(int x, int y, const std::string& text, int maxWidth) {
    PaintShadowText(x, y, TextCutToWidth(text, maxWidth));
}

namespace {

// Whether the word after the blanks at `at` is a number.
bool StartsNumber(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

} // namespace

std::vector<std::string> WrapTextToWidth(const std::string& text, int maxWidth) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t length = FittingLength(text, start, maxWidth);
        if (length == 0) length = 1;  // a letter wider than the row still moves on
        if (start + length < text.size() && (text[start + length] != ' ' || StartsNumber(text, start + length))) {
            // Break after the last blank or "/" of the row, when there is
            // one; never before a number, which stays with its word ("RHP 1"
            // rather than a lone "1" on the next row).
            std::size_t brk = text.find_last_of(" /", start + length - 1);
            while (brk != std::string::npos && brk > start && text[brk] == ' ' && StartsNumber(text, brk))
                brk = text.find_last_of(" /", brk - 1);
            if (brk != std::string::npos && brk > start) length = brk + 1 - start;
        }
        std::string row = text.substr(start, length);
        while (row.size() > 1 && row.back() == ' ') row.pop_back();
        rows.push_back(std::move(row));
        start += length;
        while (start < text.size() && text[start] == ' ') ++start;  // no row starts with a blank
    }
    return rows;
}
