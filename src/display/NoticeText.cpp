#include "display/NoticeText.h"

#include <algorithm>

#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Text.h"

namespace {

// The box's own font and rows: one line each at 370, 390 and 410.
constexpr int kFont = 10, kTop = 370, kStep = 20;
constexpr std::size_t kRows = 3;
// The smaller rows between the rule and the buttons.
constexpr int kSmallFont = 11, kSmallTop = 362, kSmallStep = 16;
constexpr std::size_t kSmallRows = 5;
// More rows close up within the room between the rule (350) and the buttons
// (450), 2 pixels clear of each, a row's cell and shadow included; never
// closer than the font's cell, so no row's letters touch the next row's.
constexpr int kRoomTop = 352, kRoomBottom = 448, kShadow = 2;
constexpr const char* kLeftOut = "...";

std::vector<std::vector<std::string>> Wrapped(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> wrapped;
    for (const std::string& line : lines) wrapped.push_back(WrapTextToWidth(line, kNoticeTextWidth));
    return wrapped;
}

std::size_t RowCount(const std::vector<std::vector<std::string>>& wrapped) {
    std::size_t rows = 0;
    for (const auto& w : wrapped) rows += w.size();
    return rows;
}

NoticeLayout Stacked(int font, int top, int step, const std::vector<std::vector<std::string>>& wrapped) {
    NoticeLayout layout{font, {}};
    for (const auto& line : wrapped)
        for (const std::string& row : line) {
            layout.Rows.push_back({top + step * static_cast<int>(layout.Rows.size()), row});
        }
    return layout;
}

// The step of more rows than kSmallRows in the small font: the widest that
// keeps them in the room.
int CloserStep(std::size_t rows, int cell) {
    const int room = kRoomBottom - kRoomTop - cell - kShadow;
    return room / std::max(1, static_cast<int>(rows) - 1);
}

// The most rows the box holds in the small font.
std::size_t MostSmallRows(int cell) {
    std::size_t rows = kSmallRows;
    while (CloserStep(rows + 1, cell) >= cell) ++rows;
    return rows;
}

// The small rows: up to kSmallRows where they have always stood; more
// closer together, centred in the room.
NoticeLayout SmallRows(const std::vector<std::vector<std::string>>& wrapped, int cell) {
    const std::size_t rows = RowCount(wrapped);
    if (rows <= kSmallRows) return Stacked(kSmallFont, kSmallTop, kSmallStep, wrapped);
    const int step = CloserStep(rows, cell);
    const int height = step * (static_cast<int>(rows) - 1) + cell + kShadow;
    return Stacked(kSmallFont, kRoomTop + (kRoomBottom - kRoomTop - height) / 2, step, wrapped);
}

} // namespace

NoticeLayout LayOutNoticeLines(const std::vector<std::string>& lines) {
    const auto fits = [](const std::string& line) { return TextWidth(line) <= kNoticeTextWidth; };
    // Each line in its own place, as the box has always shown them.
    for (int font : {kFont, kSmallFont}) {
        SetFontNumber(font);
        if (lines.size() > kRows || !std::all_of(lines.begin(), lines.end(), fits)) continue;
        NoticeLayout layout{font, {}};
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].empty()) layout.Rows.push_back({kTop + kStep * static_cast<int>(i), lines[i]});
        return layout;
    }
    SetFontNumber(kFont);
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        if (!line.empty()) shown.push_back(line);
    if (auto wrapped = Wrapped(shown); RowCount(wrapped) <= kRows) return Stacked(kFont, kTop, kStep, wrapped);

    SetFontNumber(kSmallFont);
    const int cell = std::max(1, FontHeight(kSmallFont));  // 0 when the font could not be opened
    const std::size_t most = MostSmallRows(cell);
    auto wrapped = Wrapped(shown);
    // The longest line gives up letters around its middle until the rows
    // fit (a line already cut to one row gives up no more).
    for (int step = 0; RowCount(wrapped) > most && step < 1000; ++step) {
        std::string& line = *std::max_element(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
            return a.size() < b.size();
        });
        const std::size_t mark = line.find(kLeftOut);
        const std::size_t at = mark == std::string::npos ? line.size() / 2 : mark;
        const std::size_t from = at >= 2 ? at - 2 : 0;
        const std::size_t to = std::min(line.size(), mark == std::string::npos ? at + 2 : mark + 5);
        if (line.size() <= 8) line = TextCutToWidth(line, kNoticeTextWidth);
        else line.replace(from, to - from, kLeftOut);
        wrapped = Wrapped(shown);
    }
    return SmallRows(wrapped, cell);
}
