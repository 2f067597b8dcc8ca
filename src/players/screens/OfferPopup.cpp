/*
 * Paints the parts shared by the contract offer popups. DrawOfferFrame draws the framed body in
 * tile 1 and its title band in tile 14. DrawOfferTerms draws the terms panel in whatever tile the
 * caller selected, adds the salary and length buttons to the caller's array, and prints each term
 * beside its button.
 */
#include "players/screens/OfferPopup.h"

#include "display/Drawing.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/MoneyText.h"
#include "records/TextHelpers.h"

void DrawOfferFrame(int height, int alpha) {
    SelectPanelTile(1);
    DrawFramedPanel(210, 180, 600, height, alpha);
    SelectPanelTile(14);
    DrawPanel(220, 190, 580, 40, 200);
    SetText(2, 6, 6);
    PaintShadowText(510, 195, "MAKE CONTRACT OFFER");
}

void DrawOfferTerms(CScreenButtonArray& buttons, int top, const OfferTerms& terms, bool shadowed) {
    // Chosen once, so the money line and the title share the caller's shadow setting; the term
    // values below are always painted plain.
    const auto paint = shadowed ? PaintShadowText : PaintText;
    DrawPanel(320, top, 380, 120, 200);
    SetText(15, 6, 6);
    paint(510, top + 10, terms.TeamName + " available money:  $" + FormatThousands(terms.SpendingRoom));
    SetTextColourIndex(COLOUR_WHITE);
    paint(510, top + 38, terms.Title);
    buttons.Add(new CScreenButton(410, top + 63, 510, top + 83, CMD_OFFER_SALARY, "Yearly Salary:"));
    buttons.Add(new CScreenButton(410, top + 88, 510, top + 108, CMD_OFFER_YEARS, "Contract Length:"));
    SetText(5, COLOUR_WHITE, 0);
    PaintText(525, top + 65, DollarText(terms.Salary));
    // Only exactly 1 reads "Year"; 0 and every other count read "Years".
    PaintText(525, top + 90, IntToString(terms.Years) + " " + (terms.Years == 1 ? "Year" : "Years"));
}
