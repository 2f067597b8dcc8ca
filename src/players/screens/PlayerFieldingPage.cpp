// The "Fielding Stats" page of the player screen: a block per position,
// pitcher to right field, with this season's line over last season's, and
// for a catcher the runners he threw out.
#include "display/Drawing.h"
#include "display/Panels.h"
#include "players/screens/PlayerScreen.h"
#include "players/screens/StatTables.h"
#include "records/NameTables.h"
#include "records/Player.h"

namespace {

using FL = FieldingLine;
using F = Figures<FL>;

constexpr StatColumn<FL> kColumns[] = {
    {"G", 370, F::Count<&FL::Games>},
    {"A", 410, F::Count<&FL::Assists>},
    {"PO", 460, F::Count<&FL::Putouts>},
    {"DP", 500, F::Count<&FL::DoublePlays>},
    {"TC", 550, F::Count<&FL::TotalChances>},
    {"E", 590, F::Count<&FL::Errors>},
    {"PCT", 640, F::Decimal<&FL::FieldingPct, 3>},
    {"Def. Innings", 740, F::Innings},
};
// Kept apart from kColumns so that its head is always drawn, while its figures appear only on the
// catcher's two rows.
constexpr StatColumn<FL> kPassedBalls[] = {{"PB", 780, F::Count<&FL::PassedBalls>}};

constexpr int kLastSeasonOffset = 10;  // FieldingByPosition[p + 10] is last season's

// Draws a horizontal line in colour 10 across the table from x 160 to 860. It sets g_DrawColour
// and leaves it set.
void Rule(int y) {
    g_DrawColour = 10;
    DrawLineSegment(160, y, 860, y);
}

} // namespace

std::string CatcherThrowOutText(const FieldingLine& line) {
    return IntToString(line.RunnersThrownOut) + " of " + IntToString(line.StolenBaseAttempts) + ", " +
           FormatDecimal(line.ThrowOutPct * 100.0, 1) + " pct.";
}

void DrawFieldingStatsPage(const CPlayer& p) {
    DrawStatPanel(150, 130, 720, 445);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(510, 145, "Fielding Stats");
    SetFontNumber(5);
    Rule(181);
    DrawStatLabel(250, 185, "Year");
    SetTextColourIndex(6);
    SetTextAnchor(2);
    PaintShadowText(330, 185, "POS");
    DrawStatHeads<FL>(kColumns, 185);
    DrawStatHeads<FL>(kPassedBalls, 185);
    for (int position = POS_PITCHER; position <= POS_RIGHT_FIELD; ++position) {
        // Each position takes a 35-pixel block, with this season at y, last season at y + 15 and a
        // rule 3 pixels above. The pitcher's block starts at 210 and the next one at 245.
        const int y = 210 + 35 * (position - POS_PITCHER);
        const FL& thisSeason = p.FieldingByPosition[position];
        const FL& lastSeason = p.FieldingByPosition[position + kLastSeasonOffset];
        Rule(y - 3);
        DrawStatLabel(250, y, ThisSeasonLabel());
        DrawStatLabel(250, y + 15, LastSeasonLabel());
        SetTextColourIndex(COLOUR_WHITE);
        SetTextAnchor(2);
        PaintShadowText(330, y, GetPositionAbbreviation(position));
        DrawStatRow<FL>(kColumns, y, thisSeason);
        DrawStatRow<FL>(kColumns, y + 15, lastSeason);
        if (position == POS_CATCHER) {
            DrawStatRow<FL>(kPassedBalls, y, thisSeason);
            DrawStatRow<FL>(kPassedBalls, y + 15, lastSeason);
        }
    }
    // Closes the last position's block.
    Rule(522);
    // Follows the player's listed position, not the loop, and shows only this season's catcher
    // line.
    if (p.Position == POS_CATCHER) {
        DrawStatLabel(340, 530, "Runners thrown out as catcher :");
        DrawStatValue(580, 530, CatcherThrowOutText(p.FieldingByPosition[POS_CATCHER]));
    }
}
