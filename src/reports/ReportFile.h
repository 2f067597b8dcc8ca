#pragma once
// The report file "news/report.txt" of the open league, which every text
// report rewrites whole and a screen then shows, and the pieces its lines are
// built from. The first character of a line is its style code: a digit picks
// the viewer's font, "~" draws a rule, "§" starts a link line whose target is
// hidden on screen.
#include <cstddef>
#include <string>
#include <utility>

#include "game/boxscore/BoxScoreText.h"  // PadRight, RightAlign, PlayerLink

class CPlayer;

std::string ReportFilePath();

// Blanks in front of the text up to the width (a wider text is unchanged).
inline std::string PadLeft(std::string text, std::size_t width) { return RightAlign(std::move(text), width); }

// The lines of one report, saved whole and atomically into the report file.
class CReportText {
public:
    // A control character inside the line (a name's line end from a file of
    // elsewhere) is written as a blank: one call, one line.
    void Line(const std::string& line = std::string());
    void Rule() { Line("~"); }
    const std::string& Text() const { return text_; }
    // False (nothing changed) when the file could not be written, as when
    // the league has no "news" folder.
    bool Save() const;

private:
    std::string text_;
};

// While one exists, CReportText::Save keeps the text here instead of
// writing the report file: the site export converts each report straight
// into its page, thousands of them, without the file between.
class CReportCapture {
public:
    CReportCapture();
    ~CReportCapture();
    CReportCapture(const CReportCapture&) = delete;
    CReportCapture& operator=(const CReportCapture&) = delete;
    // The text of the last report saved.
    const std::string& Text() const { return text_; }

private:
    friend class CReportText;
    std::string text_;
    CReportCapture* outer_;
};

// "J Smith": the first letter of the first name, a blank and the last name
// (the dotted "J. Smith" is InitialAndLastName of game/stats/GameText.h).
std::string InitialBlankLastName(const CPlayer& player);
// A player's name cell: the hidden link to his page, the visible text and
// the closing mark, padded to the cell's width counted with the hidden part.
std::string PlayerLinkCell(const CPlayer& player, const std::string& visible, std::size_t width);

// A team's name cell: the row's code digit (or none), the hidden link to the
// team's home page padded to the target width, "$", three blanks, the team's
// name and the closing mark, all padded to the cell's width.
std::string TeamLinkCell(const std::string& code, int teamNumber, std::size_t targetWidth, const std::string& name,
                         std::size_t width);

// The name cell of a statistics row: three blanks and "J Smith" behind the link.
std::string StatNameCell(const CPlayer& player, std::size_t width);

// Value texts of the report columns (rates through FormatDecimal).
inline std::string Count(int value) { return std::to_string(value); }
// Whole innings, "." and the thirds: 45.2.
std::string InningsText(int whole, int thirds);

// One column of a table: the width its value is right-aligned to, how the
// value is read from a line of type L, and the blanks that follow it.
template <typename L>
struct ReportColumn {
    std::size_t Width;
    std::string (*Value)(const L&);
    std::size_t Gap = 1;
};

// The value cells of a row, each right-aligned and followed by its gap.
template <typename L, typename Columns>
std::string ValueCells(const L& line, const Columns& columns) {
    std::string cells;
    for (const ReportColumn<L>& column : columns)
        cells += PadLeft(column.Value(line), column.Width) + std::string(column.Gap, ' ');
    return cells;
}

// One row for each listed player whose line (lineOf(player)) passes shown,
// in list order: the statistics name cell and the value cells.
template <typename List, typename LineOf, typename Shown, typename Columns>
void WriteStatRows(CReportText& report, const List& players, std::size_t nameWidth, LineOf lineOf, Shown shown,
                   const Columns& columns) {
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players[i];
        const auto& line = lineOf(player);
        if (shown(line)) report.Line(StatNameCell(player, nameWidth) + ValueCells(line, columns));
    }
}
