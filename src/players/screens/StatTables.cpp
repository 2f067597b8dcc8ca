/*
 * Draws the shared pieces of the statistics pages: labels, values and titles in fixed colours with
 * a left anchor, the panel behind a sub-page, the season labels, and the handing of a sub-page to
 * its drawer.
 */
#include "players/screens/StatTables.h"

#include "display/Panels.h"
#include "records/League.h"

void DrawStatLabel(int x, int y, const std::string& text) {
    SetTextColourIndex(6);
    SetTextAnchor(0);
    PaintShadowText(x, y, text);
}

void DrawStatValue(int x, int y, const std::string& text) {
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintShadowText(x, y, text);
}

void DrawStatTitle(int x, int y, const std::string& text, bool shadowed) {
    SetTextColourIndex(7);
    SetTextAnchor(0);
    if (shadowed) PaintShadowText(x, y, text);
    else PaintText(x, y, text);
}

void DrawStatPanel(int x, int y, int width, int height) {
    SetTextColourIndex(0);
    SetTextAnchor(0);
    SelectPanelTile(14);
    DrawPanel(x, y, width, height, 200);
}

std::string ThisSeasonLabel() { return IntToString(g_League.Year); }

// A nonzero ReplayMode labels last season "Real"; otherwise it is the year before the league's.
std::string LastSeasonLabel() { return g_League.ReplayMode != 0 ? "Real" : IntToString(g_League.Year - 1); }

// All labels are painted before all values, since each helper sets its own colour.
void DrawLabelledFigures(int labelX, int valueX, std::span<const LabelledFigure> rows) {
    for (const LabelledFigure& r : rows) DrawStatLabel(labelX, r.Y, r.Label);
    for (const LabelledFigure& r : rows) DrawStatValue(valueX, r.Y, r.Value);
}

// DrawFiguresPanel leaves font 5 set; this variant switches to font 1 after the title.
void DrawPeriodPanel(int height, const char* title) {
    DrawFiguresPanel(height, title);
    SetFontNumber(1);
}

void DrawFiguresPanel(int height, const char* title) {
    DrawStatPanel(150, 130, 720, height);
    SetFontNumber(5);
    DrawStatTitle(170, 150, title, false);
}

// Each entry whose SubPage matches is drawn; when none matches, nothing is drawn.
void DrawStatsSubPage(std::span<const StatsSubPage> subPages, const CPlayer& player, int subPage) {
    for (const StatsSubPage& s : subPages)
        if (s.SubPage == subPage) s.Draw(player);
}
