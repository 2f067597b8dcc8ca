/*
 * Tests plat::Font against an installed sans face: opening at a pixel height, getting an empty
 * font from bad input, and drawing kept inside the box the font measures.
 */
#include <gtest/gtest.h>

#include "platform/Font.h"

namespace {

plat::Font OpenSans(int height) {
    const std::string path = plat::InstalledFontPath(plat::FontFace::Sans, false, false);
    // No installed face gives an empty Font, which the tests read as false and skip.
    if (path.empty()) return {};
    return plat::Font::Open(path, height);
}

TEST(DisplayFont, CellFitsTheAskedHeight) {
    for (int height : {14, 16, 30, 55}) {
        plat::Font font = OpenSans(height);
        if (!font) GTEST_SKIP() << "no sans font installed";
        EXPECT_LE(font.Height(), height);
        // The cell may be up to 2 pixels shorter than asked: asking 30 accepts heights 28 to 30.
        EXPECT_GE(font.Height(), height - 2) << height;
    }
}

TEST(DisplayFont, MissingFileAndBadHeightGiveNoFont) {
    EXPECT_FALSE(plat::Font::Open("/nonexistent/font.ttf", 14));
    EXPECT_FALSE(OpenSans(0));
    plat::Font none;
    plat::Surface target = plat::Surface::Create(10, 10);
    none.Draw(target, 0, 0, "text", {255, 255, 255});  // draws nothing, no crash
    EXPECT_EQ(none.TextWidth("text"), 0);
}

TEST(DisplayFont, DrawsWithinItsMeasuredBox) {
    plat::Font font = OpenSans(16);
    if (!font) GTEST_SKIP() << "no sans font installed";
    plat::Surface target = plat::Surface::Create(200, 40);
    const std::string text = "Caf\xE9 Hello";  // Windows-1252 e acute
    font.Draw(target, 10, 5, text, {255, 255, 255});
    // Start values that any lit pixel replaces, so maxX stays -1 only if nothing was drawn.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (target.GetPixel(x, y) != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "nothing drawn";
    EXPECT_GE(minX, 10);
    // The drawn pixels must lie within the measured text width and the font height from the
    // drawing origin (10, 5).
    EXPECT_LE(maxX, 10 + font.TextWidth(text));
    EXPECT_GE(minY, 5);
    EXPECT_LE(maxY, 5 + font.Height());
}

} // namespace
