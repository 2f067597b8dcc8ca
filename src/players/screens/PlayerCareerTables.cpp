// The "Career" sub-pages of the Batting Stats and Pitching Stats pages: a
// row per season and the career total, figures right-aligned under their
// heads.
#include <functional>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "players/CareerTables.h"
#include "players/screens/PlayerScreen.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// One column: its head, the x its figures end at, and the figure of a row.
template <typename Row>
struct Column {
    const char* Head;
    int X;
    // Returns the cell's text for a row. The AVG, OBP, SLG and ERA columns return an empty string
    // when the row has no such figure, which leaves that cell blank.
    std::function<std::string(const Row&)> Figure;
};

// Turns a pointer to an int field of the row into a Figure that prints that field, so each plain
// count column is written as Count(&Row::Field).
template <typename Row>
std::function<std::string(const Row&)> Count(int Row::*member) {
    return [member](const Row& r) { return IntToString(r.*member); };
}

using BattingColumn = Column<CareerBattingRow>;
using PitchingColumn = Column<CareerPitchingRow>;

// Built once on the first call and reused after that. The last column's X (825) also fixes where
// the team names start.
const std::vector<BattingColumn>& BattingColumns() {
    static const std::vector<BattingColumn> columns = {
        {"G", 280, Count(&CareerBattingRow::Games)},
        {"AB", 320, Count(&CareerBattingRow::AtBats)},
        {"H", 360, Count(&CareerBattingRow::Hits)},
        {"2B", 395, Count(&CareerBattingRow::Doubles)},
        {"3B", 430, Count(&CareerBattingRow::Triples)},
        {"HR", 465, Count(&CareerBattingRow::HomeRuns)},
        {"RBI", 505, Count(&CareerBattingRow::RunsBattedIn)},
        {"R", 545, Count(&CareerBattingRow::Runs)},
        {"K", 585, Count(&CareerBattingRow::Strikeouts)},
        {"BB", 625, Count(&CareerBattingRow::Walks)},
        {"SB", 660, Count(&CareerBattingRow::StolenBases)},
        {"CS", 695, Count(&CareerBattingRow::CaughtStealing)},
        {"AVG", 745, [](const CareerBattingRow& r) { return r.HasAverages ? FormatDecimal(r.Average, 3) : ""; }},
        {"OBP", 785, [](const CareerBattingRow& r) { return r.HasAverages ? FormatDecimal(r.OnBasePct, 3) : ""; }},
        {"SLG", 825, [](const CareerBattingRow& r) { return r.HasAverages ? FormatDecimal(r.SluggingPct, 3) : ""; }},
    };
    return columns;
}

// Follows the same pattern as the batting columns. IP joins whole innings and thirds into one
// figure, and the last X (730) puts the team names at 745.
const std::vector<PitchingColumn>& PitchingColumns() {
    static const std::vector<PitchingColumn> columns = {
        {"G", 280, Count(&CareerPitchingRow::Games)},
        {"W", 320, Count(&CareerPitchingRow::Wins)},
        {"L", 360, Count(&CareerPitchingRow::Losses)},
        {"S", 400, Count(&CareerPitchingRow::Saves)},
        {"CG", 440, Count(&CareerPitchingRow::CompleteGames)},
        {"SHO", 480, Count(&CareerPitchingRow::Shutouts)},
        {"IP", 530, [](const CareerPitchingRow& r) { return FormatInningsWithThirds(r.Innings, r.Thirds); }},
        {"HA", 570, Count(&CareerPitchingRow::Hits)},
        {"ER", 610, Count(&CareerPitchingRow::EarnedRuns)},
        {"BB", 650, Count(&CareerPitchingRow::Walks)},
        {"K", 690, Count(&CareerPitchingRow::Strikeouts)},
        {"ERA", 730, [](const CareerPitchingRow& r) { return r.HasEra ? FormatDecimal(r.Era, 2) : ""; }},
    };
    return columns;
}

template <typename Row>
void DrawTable(const char* title, const std::vector<Column<Row>>& columns, int teamsHeadX,
               const std::vector<Row>& seasons, const Row& total) {
    // Team names start 15 pixels right of the last column's x: 825 + 15 = 840 for batting and 730
    // + 15 = 745 for pitching.
    const int teamsX = columns.back().X + 15;
    SelectPanelTile(14);
    DrawPanel(150, 130, 780, 440, 200);
    SetFontNumber(5);
    SetTextColourIndex(7);
    SetTextAnchor(0);
    PaintText(170, 150, title);

    SetFontNumber(1);
    SetTextColourIndex(6);
    SetTextAnchor(2);
    // Heads use the same x and the same anchor (2) as the figures drawn under them, so each figure
    // lines up with its head.
    for (const Column<Row>& c : columns) PaintShadowText(c.X, 175, c.Head);
    PaintShadowText(teamsHeadX, 175, "Team(s)");

    // Resets anchor and colour on every call because a row switches between the left-anchored year
    // and teams and the right-anchored figures, and the previous row ends with anchor 0 set.
    auto drawRow = [&](int y, const std::string& year, const Row& row, bool withTeams) {
        SetTextAnchor(0);
        SetTextColourIndex(6);
        PaintText(180, y, year);
        SetTextColourIndex(COLOUR_WHITE);
        SetTextAnchor(2);
        for (const Column<Row>& c : columns) PaintText(c.X, y, c.Figure(row));
        if (withTeams) {
            SetTextAnchor(0);
            PaintText(teamsX, y, row.Teams);
        }
    };
    int y = 195;
    for (const Row& row : seasons) {
        drawRow(y, IntToString(row.Year), row, true);
        y += 15;
    }
    // y has already moved 15 past the last season, so the total lands 20 below it, a 5-pixel gap.
    // Two seasons at 195 and 210 put it at 230, and with no seasons it sits at 200. No teams are
    // shown for the total.
    drawRow(y - 15 + 20, "Total", total, false);
}

} // namespace

void DrawCareerBattingTable(const CPlayer& player) {
    // The built table holds one row per season in Seasons and a separate Total. The page passes
    // the league's current year along with the player.
    const CareerBattingTable table = BuildCareerBattingTable(player, g_League.Year);
    DrawTable("Career Batting Stats:", BattingColumns(), 885, table.Seasons, table.Total);
}

void DrawCareerPitchingTable(const CPlayer& player) {
    const CareerPitchingTable table = BuildCareerPitchingTable(player, g_League.Year);
    DrawTable("Career Pitching Stats:", PitchingColumns(), 790, table.Seasons, table.Total);
}
