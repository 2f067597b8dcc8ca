/*
 * Checks the shape and text primitives by reading back pixels and, for text, the records a
 * HeadlessDisplay keeps of each painted string (position, colour, font, anchor). The shape tests
 * use a bare back buffer filled with one known colour, so any pixel a primitive should not touch
 * still reads as that fill. Drawing colour, font number, anchor and text colour are globals shared
 * by every test. That is why the fixture resets them around each shape test, and why several text
 * tests first set the font and anchor they rely on.
 */
#include <gtest/gtest.h>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/ScreenState.h"
#include "display/Text.h"
#include "support/Headless.h"

namespace {

using plat::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// A bare back buffer, no window: enough for the shape primitives. The
// drawing settings start and end as at program start.
struct BackBufferFixture : ::testing::Test {
    void SetUp() override {
        ResetScreenState();
        g_BackBuffer = plat::Surface::Create(SCREEN_WIDTH, SCREEN_HEIGHT);
        g_BackBuffer.Fill(0x336699);
    }
    void TearDown() override {
        g_BackBuffer = plat::Surface();
        ResetScreenState();
    }
    static Rgb At(int x, int y) { return plat::ToRgb(g_BackBuffer.GetPixel(x, y)); }
};

using DrawingShapes = BackBufferFixture;

TEST_F(DrawingShapes, FillBoxHasBlackEdgeAndExclusiveRightBottom) {
    // 100 is no palette entry, so the inside reads white; afterwards the drawing colour is 19, not
    // the 100 set here.
    g_DrawColour = 100;
    FillBox(100, 50, 365, 70);  // 265 x 20, the prompt's field
    EXPECT_EQ(g_DrawColour, 19);
    // The edge is pure black, not palette entry 0, which is (10,10,10); all four corners and
    // points on the top and left edges are checked.
    for (auto [x, y] : {std::pair{100, 50}, {364, 50}, {100, 69}, {364, 69}, {200, 50}, {100, 60}})
        EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(At(101, 51), kWhite);
    EXPECT_EQ(At(363, 68), kWhite);
    EXPECT_EQ(At(365, 60), plat::ToRgb(0x336699));  // right is exclusive
    EXPECT_EQ(At(200, 70), plat::ToRgb(0x336699));  // bottom is exclusive
}

TEST_F(DrawingShapes, FillBoxOfNoWidthDrawsNothing) {
    g_DrawColour = 7;
    // Equal left and right make a box of no width: nothing is painted, not even its edge.
    FillBox(410, 450, 410, 470);
    EXPECT_EQ(At(410, 460), plat::ToRgb(0x336699));
    // Swapped corners are put in order, so the box spans 410..420 by 450..470 and its inside takes
    // colour 7.
    FillBox(420, 470, 410, 450);  // corners given the other way round
    EXPECT_EQ(At(415, 460), PaletteColour(7));
}

TEST_F(DrawingShapes, PaletteAndOutOfRangeColours) {
    EXPECT_EQ(PaletteColour(0), (Rgb{10, 10, 10}));
    EXPECT_EQ(PaletteColour(6), (Rgb{255, 255, 0}));
    EXPECT_EQ(PaletteColour(18), (Rgb{240, 240, 255}));
    EXPECT_EQ(PaletteColour(20), (Rgb{160, 0, 0}));
    // 19 lies between entries 18 and 20 yet maps to white, like 21, 100 and -1.
    for (int other : {19, 21, 100, -1}) EXPECT_EQ(PaletteColour(other), kWhite);
    g_DrawColour = -3;  // negative values paint white and are kept
    DrawLineSegment(0, 0, 3, 0);
    EXPECT_EQ(At(1, 0), kWhite);
    EXPECT_EQ(g_DrawColour, -3);
}

TEST_F(DrawingShapes, OutlineClosesTheBoxWithoutOverrun) {
    g_DrawColour = 2;
    // The outline is drawn on both corners inclusively, 10..20 across and 10..15 down, with
    // nothing inside it or past it.
    DrawBoxOutline(10, 10, 20, 15);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 15}, {10, 15}, {15, 10}, {20, 12}, {15, 15}, {10, 12}})
        EXPECT_EQ(At(x, y), PaletteColour(2)) << x << "," << y;
    EXPECT_EQ(At(21, 10), plat::ToRgb(0x336699));
    EXPECT_EQ(At(15, 12), plat::ToRgb(0x336699));
}

TEST(DrawingState, FontNumberIgnoresValuesOutsideTheRange) {
    // 0 and 17 fall outside 1..16 and leave font 5 in place.
    SetFontNumber(5);
    SetFontNumber(0);
    SetFontNumber(17);
    EXPECT_EQ(g_FontNumber, 5);
    SetFontNumber(16);
    EXPECT_EQ(g_FontNumber, 16);
    // Leaves font 1 set, not 16, for the tests that run after this one.
    SetFontNumber(1);
}

// Columns that hold text pixels in a band of rows.
std::pair<int, int> InkColumns(int top, int bottom) {
    // Starts inverted, so a band without ink returns (SCREEN_WIDTH, -1); any pixel other than 0
    // counts as ink, so the rest of the band must be 0.
    int first = SCREEN_WIDTH, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (g_BackBuffer.GetPixel(x, y) != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(DrawingText, AnchorsPlaceTheTextAroundX) {
    HeadlessDisplay screen;
    SetFontNumber(2);
    // 100 is no palette entry, so the text paints white and stands out from the empty buffer.
    SetTextColourIndex(100);
    struct Case {
        int anchor;
        int y;
    };
    // Anchor 0 puts the left edge at x, 6 centres the text on x and 2 ends it at x; each case gets
    // its own band of rows so the bands can be scanned apart.
    for (Case c : {Case{0, 100}, Case{6, 200}, Case{2, 300}}) {
        SetTextAnchor(c.anchor);
        PaintText(500, c.y, "MWMWM");
    }
    const int width = TextWidth("MWMWM");
    ASSERT_GT(width, 50);
    const auto [leftFirst, leftLast] = InkColumns(100, 140);
    EXPECT_NEAR(leftFirst, 500, 3);
    const auto [centreFirst, centreLast] = InkColumns(200, 240);
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 500, 3);
    const auto [rightFirst, rightLast] = InkColumns(300, 340);
    EXPECT_LE(rightLast, 500);
    EXPECT_GE(rightLast, 500 - 4);
    // Right-anchored text keeps its width: its ink spans the same number of columns, to a pixel,
    // as the left-anchored copy.
    EXPECT_NEAR(rightLast - rightFirst, leftLast - leftFirst, 1);
    SetTextAnchor(0);
}

TEST(DrawingText, ShadowCopyInColourZeroAtPlusTwo) {
    HeadlessDisplay screen;
    SetFontNumber(2);
    SetTextAnchor(0);
    SetTextColourIndex(6);
    // Records the shadow first, at (+2,+2) in colour 0, then the text itself, and leaves the
    // colour index at 6 afterwards.
    PaintShadowText(100, 100, "I");
    EXPECT_EQ(GetTextColourIndex(), 6);
    ASSERT_EQ(screen.Texts().size(), 2u);
    const DrawnText& shadow = screen.Texts()[0];
    const DrawnText& text = screen.Texts()[1];
    EXPECT_EQ(shadow.X, 102);
    EXPECT_EQ(shadow.Y, 102);
    EXPECT_EQ(shadow.Colour, 0);
    EXPECT_EQ(text.X, 100);
    EXPECT_EQ(text.Colour, 6);
    EXPECT_EQ(text.Font, 2);
    // The yellow text lies over its near-black shadow.
    bool yellow = false, shadowOnly = false;
    // Both colours must appear in the text's cell; the shadow shows only where the offset copy
    // sticks out from under the text.
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 120; ++x) {
            const Rgb p = screen.Pixel(x, y);
            yellow |= p == Rgb{255, 255, 0};
            shadowOnly |= p == Rgb{10, 10, 10};
        }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(shadowOnly);
}

TEST(DrawingText, FontsHaveTheirCellHeights) {
    HeadlessDisplay screen;
    const int expected[FONT_COUNT] = {14, 30, DEFAULT_FONT_HEIGHT, 22, 16, DEFAULT_FONT_HEIGHT, 22, 14,
                                      16, 16, 15, DEFAULT_FONT_HEIGHT, 55, 20, 20, 25};
    // Font numbers start at 1, so font n is checked against expected[n - 1]; a cell may be up to 3
    // pixels shorter than listed.
    for (int n = 1; n <= FONT_COUNT; ++n) {
        EXPECT_LE(FontHeight(n), expected[n - 1]) << "font " << n;
        EXPECT_GE(FontHeight(n), expected[n - 1] - 3) << "font " << n;
    }
}

TEST(DrawingText, WhiteIndexPaintsWhiteAndEmptyTextNothing) {
    HeadlessDisplay screen;
    SetFontNumber(2);
    SetTextAnchor(0);
    SetTextColourIndex(100);
    PaintText(10, 10, "");
    EXPECT_TRUE(screen.Texts().empty());
    PaintText(10, 10, "H");
    bool white = false;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x) white |= screen.Pixel(x, y) == kWhite;
    EXPECT_TRUE(white);
}

} // namespace
