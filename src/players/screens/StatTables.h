#pragma once
// The tables of the statistics pages of the player screen. A column is a
// head, the x its texts end at (heads and figures are right-aligned) and
// the figure it shows of a line; a table is its heads in yellow over value
// rows in white, all shadowed. Figures are read as stored: nothing here
// computes a statistic.
//
//   constexpr StatColumn<SplitBattingLine> kColumns[] = {
//       {"AB", 320, Figures<SplitBattingLine>::Count<&SplitBattingLine::AtBats>}, ...};
//   DrawStatHeads(kColumns, 175);
//   DrawStatRow(kColumns, 195, player.HomeBatting);
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "display/Drawing.h"
#include "display/Text.h"
#include "players/CareerTables.h"
#include "records/TextHelpers.h"

class CPlayer;

template <typename Line>
struct StatColumn {
    const char* Head;
    int X;
    std::string (*Figure)(const Line&);
};

// The figure makers of a line type: a whole number, a decimal with its
// number of decimals, a percentage stored as a ratio, innings with thirds.
template <typename Line>
struct Figures {
    template <auto Member>
    static std::string Count(const Line& line) {
        return IntToString(static_cast<int>(line.*Member));
    }
    template <auto Member, int Decimals>
    static std::string Decimal(const Line& line) {
        return FormatDecimal(line.*Member, Decimals);
    }
    template <auto Member>
    static std::string RatioAsPercent(const Line& line) {
        return FormatDecimal(line.*Member * 100.0, 1);
    }
    static std::string Innings(const Line& line) { return FormatInningsWithThirds(line.Innings, line.Thirds); }
};

// Heads in colour 6 at y, each column moved right by dx.
template <typename Line>
void DrawStatHeads(std::span<const StatColumn<Line>> columns, int y, int dx = 0) {
    SetTextColourIndex(6);
    SetTextAnchor(2);
    for (const StatColumn<Line>& c : columns) PaintShadowText(c.X + dx, y, c.Head);
}

// One value row in white at y.
template <typename Line>
void DrawStatRow(std::span<const StatColumn<Line>> columns, int y, const Line& line, int dx = 0) {
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(2);
    for (const StatColumn<Line>& c : columns) PaintShadowText(c.X + dx, y, c.Figure(line));
}

// A left-aligned, shadowed text in colour 6 (row labels and page labels).
void DrawStatLabel(int x, int y, const std::string& text);
// A left-aligned, shadowed text in white.
void DrawStatValue(int x, int y, const std::string& text);
// The title of a sub-page: colour 7, left; shadowed or plain.
void DrawStatTitle(int x, int y, const std::string& text, bool shadowed);
// Panel tile 14 at the rectangle with alpha 200, text anchor left.
void DrawStatPanel(int x, int y, int width, int height);

// The panel of a period or figures sub-page: (150, 130), 720 wide, the
// title in font 5 as plain text at (170, 150); then font 1 for a period
// table, font 5 for labelled figures.
void DrawPeriodPanel(int height, const char* title);
void DrawFiguresPanel(int height, const char* title);

// The drawer of each sub-page a statistics page draws itself.
struct StatsSubPage {
    int SubPage;
    void (*Draw)(const CPlayer&);
};
void DrawStatsSubPage(std::span<const StatsSubPage> subPages, const CPlayer& player, int subPage);

// The label of this season's row (the league's year) and of last season's
// ("Real" in a replay league, whose last-season lines are real life).
std::string ThisSeasonLabel();
std::string LastSeasonLabel();

// This season's and last season's line of one table: the year labels at
// x 40, the heads at headY and the two value rows.
template <typename Line>
void DrawTwoSeasonTable(std::span<const StatColumn<Line>> columns, int headY, int firstY, int secondY,
                        const Line& thisSeason, const Line& lastSeason) {
    DrawStatLabel(40, firstY, ThisSeasonLabel());
    DrawStatLabel(40, secondY, LastSeasonLabel());
    DrawStatHeads(columns, headY);
    DrawStatRow(columns, firstY, thisSeason);
    DrawStatRow(columns, secondY, lastSeason);
}

// A labelled group of period lines: row labels at labelX, heads 20 above
// the first row, rows 15 apart.
template <typename Line>
struct PeriodRow {
    std::string Label;
    const Line* Values;
};
template <typename Line>
void DrawPeriodGroup(std::span<const StatColumn<Line>> columns, int labelX, int firstY,
                     std::span<const PeriodRow<Line>> rows, int dx = 0) {
    int y = firstY;
    for (const PeriodRow<Line>& r : rows) {
        if (!r.Label.empty()) DrawStatLabel(labelX, y, r.Label);
        y += 15;
    }
    DrawStatHeads(columns, firstY - 20, dx);
    y = firstY;
    for (const PeriodRow<Line>& r : rows) {
        DrawStatRow(columns, y, *r.Values, dx);
        y += 15;
    }
}

// Row labels of the monthly and minor-league lines, in line order.
inline constexpr const char* kPeriodMonthNames[6] = {"Mar/Apr", "May", "June", "July", "August", "Sep/Oct"};
inline constexpr const char* kMinorLevelNames[3] = {"AAA", "AA", "A"};

// A label and its value on one row (streak and record sub-pages).
struct LabelledFigure {
    int Y;
    std::string Label;
    std::string Value;
};
void DrawLabelledFigures(int labelX, int valueX, std::span<const LabelledFigure> rows);

// The years of the history slots whose award flag is set, each followed by
// a blank, in slot order; "NONE" when there are none.
template <typename Slot, std::size_t N>
std::string AwardYears(const Slot (&slots)[N], std::uint8_t Slot::*flag) {
    std::string years;
    for (const Slot& s : slots)
        if (s.*flag != 0) years += IntToString(s.Year) + " ";
    return years.empty() ? "NONE" : years;
}
