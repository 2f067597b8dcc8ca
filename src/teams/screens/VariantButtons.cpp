#include "teams/screens/VariantButtons.h"

#include "display/ScreenButton.h"

namespace {

constexpr const char* kNames[] = {"vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"};

} // namespace

const char* VariantName(int variant) { return variant >= 0 && variant < 4 ? kNames[variant] : ""; }

void AddVariantButtons(CScreenButtonArray& buttons) {
    for (int v = 0; v < 4; ++v) {
        const int left = v % 2 == 0 ? 685 : 842;
        const int top = v < 2 ? 62 : 99;
        buttons.Add(new CScreenButton(left, top, left + 155, top + 35, CMD_VARIANT_BASE + v, kNames[v]));
    }
}
