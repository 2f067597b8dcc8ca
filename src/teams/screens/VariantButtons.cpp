/*
 * Names the lineup variants and lays their four buttons out in a two-by-two grid.
 */
#include "teams/screens/VariantButtons.h"

#include "display/ScreenButton.h"

#include "teams/LineupVariants.h"

const char* VariantName(int variant) { return LineupVariantName(variant); }

void AddVariantButtons(CScreenButtonArray& buttons) {
    for (int v = 0; v < 4; ++v) {
        // Even variants take the left column and variants 0 and 1 the top row, so variant 3 lands
        // at (842, 99).
        const int left = v % 2 == 0 ? 685 : 842;
        const int top = v < 2 ? 62 : 99;
        buttons.Add(new CScreenButton(left, top, left + 155, top + 35, CMD_VARIANT_BASE + v, VariantName(v)));
    }
}
