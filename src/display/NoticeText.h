#pragma once
// The lines of a notice or question box laid out inside the box: each line
// in its own row in the box's font where they fit, else in a smaller font;
// else wrapped at word boundaries, in the smaller font when the rows are
// more than the box holds (past five rows closer together, never closer than
// the font's cell, between the rule and the buttons), and with the middle of
// the longest line left out ("...") only when even those rows are too few
// (a long path keeps its start and its file name).
#include <string>
#include <vector>

struct NoticeRow {
    int Y = 0;  // top of the row; the rows are centred on the box's middle
    std::string Text;
};
struct NoticeLayout {
    int Font = 0;
    std::vector<NoticeRow> Rows;
};

// The width every row keeps to: the box's 300 less 6 on each side and the
// shadow's 2.
inline constexpr int kNoticeTextWidth = 286;

// Measures with the fonts loaded; leaves the layout's font current.
NoticeLayout LayOutNoticeLines(const std::vector<std::string>& lines);
