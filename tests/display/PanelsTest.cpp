/*
 * Tests for the panel drawing routines on a headless display. SetUp fills the shared back buffer
 * grey and the rating bar picture green. Each test then draws and reads pixels back, either from
 * the back buffer or, where blending or outlines matter, from the headless screen. The global
 * g_Use3D switches translucency on and is reset in TearDown so later tests start without it. The
 * logo and park tests point the program and league folders at temporary folders, and write bitmaps
 * and a park record file there before loading them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

namespace {

constexpr plat::Pixel kGreen = 0x00FF00, kGrey = 0x808080;

struct PanelFixture : ::testing::Test {
    HeadlessDisplay screen;
    void SetUp() override {
        g_BackBuffer.Fill(kGrey);
        g_RatingBarPicture.Fill(kGreen);
    }
    // g_Use3D is global and some tests set it, so it is cleared after every test, pass or fail.
    void TearDown() override { g_Use3D = false; }
};

using Panels = PanelFixture;

// The bar spans x 100 to 199. Row 60 lies inside its height of 20 from y 50. Each case gives the
// first column that is no longer green. For example, 4 of 5 leaves 75 pixels green and covers from
// 175. A value at or above the maximum, or 0 of 0, leaves the bar full. A value of zero or below
// covers it from x 100.
TEST_F(Panels, RatingBarCoversThePartBeyondTheValue) {
    struct Case {
        int value, maximum, firstCovered;  // -1: the bar stays full
    };
    const Case cases[] = {
        {2, 5, 125},  // 25 per cent: the right 75 covered
        {7, 5, -1},   {5, 5, -1},  {0, 5, 100}, {4, 5, 175},
        {1, 4, 125},  {3, 10, 130}, {-2, 5, 100}, {0, 0, -1}, {-1, 0, 100},
    };
    for (const Case& c : cases) {
        g_BackBuffer.Fill(kGrey);
        DrawRatingBar(100, 50, 100, 20, c.value, c.maximum);
        // Stays -1 when all 100 columns are still green.
        int firstDark = -1;
        for (int x = 100; x < 200 && firstDark < 0; ++x)
            if (g_BackBuffer.GetPixel(x, 60) != kGreen) firstDark = x;
        EXPECT_EQ(firstDark, c.firstCovered) << c.value << "/" << c.maximum;
        // Column 200 is just past the bar, so covering must not spill beyond its right end.
        EXPECT_EQ(g_BackBuffer.GetPixel(200, 60), kGrey);
    }
}

// With alpha 0 the inside at (150,150) keeps the grey. Only the outline and bevel are drawn on the
// box from x 100 to 300 and y 100 to 200: palette colour 4 on the top and left edges, palette
// colour 5 on the right and bottom. Two pixels past the right edge, at x 302, nothing is drawn.
TEST_F(Panels, PanelWithAlphaZeroDrawsOnlyFrameAndBevel) {
    DrawPanel(100, 100, 200, 100, 0);
    EXPECT_EQ(g_BackBuffer.GetPixel(150, 150), kGrey);
    EXPECT_EQ(screen.Pixel(150, 100), PaletteColour(4));  // bevel over the outline
    EXPECT_EQ(screen.Pixel(150, 101), PaletteColour(4));
    EXPECT_EQ(screen.Pixel(300, 150), PaletteColour(5));
    EXPECT_EQ(screen.Pixel(299, 150), PaletteColour(5));
    EXPECT_EQ(screen.Pixel(150, 200), PaletteColour(5));
    EXPECT_EQ(screen.Pixel(101, 150), PaletteColour(4));
    EXPECT_EQ(screen.Pixel(302, 150), plat::ToRgb(kGrey));
}

// A request of 100 takes the tile at index 19, and 0 takes index 0. Requests of 7 and -1 leave the
// current texture as it was.
TEST_F(Panels, TileSelection) {
    g_PanelTiles[19].Fill(0x112233);
    g_PanelTiles[0].Fill(0x445566);
    SelectPanelTile(100);
    EXPECT_EQ(g_PanelTexture.GetPixel(10, 10), 0x112233u);
    SelectPanelTile(7);  // no such tile
    EXPECT_EQ(g_PanelTexture.GetPixel(10, 10), 0x112233u);
    SelectPanelTile(-1);
    EXPECT_EQ(g_PanelTexture.GetPixel(10, 10), 0x112233u);
    SelectPanelTile(0);
    EXPECT_EQ(g_PanelTexture.GetPixel(10, 10), 0x445566u);
}

// Without translucency, the non-black part of the texture is copied as it is. The black cut-out at
// x below 128 lets the grey background show through. With translucency and alpha 128, the red
// channel lands near the midpoint of 0x80 and 0xFF, about 191, within 2. The black cut-out still
// draws nothing.
TEST_F(Panels, ShadingIsOpaqueWithoutTranslucencyAndBlendedWithIt) {
    g_PanelTexture.Fill(0xFFFFFF);
    g_PanelTexture.FillRect({0, 0, 128, 256}, 0);  // a cut-out
    g_Use3D = false;
    ShadePanel(0, 0, 200, 100, 30);
    EXPECT_EQ(g_BackBuffer.GetPixel(150, 50), 0xFFFFFFu);
    EXPECT_EQ(g_BackBuffer.GetPixel(20, 50), kGrey);
    FadeScreen();  // does nothing without translucency
    EXPECT_EQ(g_BackBuffer.GetPixel(500, 500), kGrey);

    g_BackBuffer.Fill(kGrey);
    g_Use3D = true;
    ShadePanel(0, 0, 200, 100, 128);
    const plat::Rgb mixed = screen.Pixel(150, 50);
    EXPECT_NEAR(mixed.r, (0x80 + 0xFF) / 2, 2);
    EXPECT_EQ(g_BackBuffer.GetPixel(20, 50), kGrey);
}

// If each veil mixes in 30/255 of white, black keeps 225/255 of its distance per veil. After seven
// veils red is about 255 × (1 − 0.416) ≈ 149, which lies between the two bounds.
TEST_F(Panels, FadeVeilsTheScreen) {
    g_Use3D = true;
    g_PanelTiles[0].Fill(0xFFFFFF);
    g_BackBuffer.Fill(0);
    FadeScreen();
    const plat::Rgb p = screen.Pixel(512, 384);
    EXPECT_GT(p.r, 100);  // seven veils of 30/255 white
    EXPECT_LT(p.r, 255);
}

// Three corners and the bottom edge are filled with black so they draw nothing. Only the top-left
// corner and the top, left and right edges can show. The top-left corner reaches outside the
// panel, to (95,95).
TEST_F(Panels, OrnateFrameUsesItsEightPieces) {
    for (plat::Surface* corner : {&g_FrameCornerTopRight, &g_FrameCornerBottomRight, &g_FrameCornerBottomLeft})
        corner->Fill(0);  // all see-through
    g_FrameBottomEdge.Fill(0);
    g_FrameCornerTopLeft.Fill(0x0000FF);
    g_FrameTopEdge.Fill(0x00FF00);
    g_FrameLeftEdge.Fill(0xFF0000);
    g_FrameRightEdge.Fill(0xFF00FF);
    DrawOrnateFrame(100, 100, 200, 100);
    EXPECT_EQ(g_BackBuffer.GetPixel(95, 95), 0x0000FFu);
    EXPECT_EQ(g_BackBuffer.GetPixel(150, 102), 0x00FF00u);
    // The left edge is 5 pixels shorter than the right one.
    EXPECT_EQ(g_BackBuffer.GetPixel(102, 194), 0xFF0000u);
    EXPECT_EQ(g_BackBuffer.GetPixel(102, 197), kGrey);
    EXPECT_EQ(g_BackBuffer.GetPixel(297, 199), 0xFF00FFu);
}

// With no logo file the draw is skipped. The 30×30 logo is then scaled into the 100×100 box at
// (10,10), so its blue left half covers x 10 to 60. x 30 falls in the blue half; x 90 falls in the
// black half, which is not drawn.
TEST_F(Panels, MissingLogoDrawsNothingAndLogosAreRead) {
    TempFolder folder;
    const std::string savedDir = g_ProgramDir, savedLeague = g_LeagueFolder;
    g_ProgramDir = folder.Path();
    g_LeagueFolder = "test.lg";
    DrawTeamLogo(3, 10, 10, 100, 100);
    EXPECT_EQ(g_BackBuffer.GetPixel(50, 50), kGrey);

    ASSERT_TRUE(plat::CreateFolder(LeagueFolderPath()));
    ASSERT_TRUE(plat::CreateFolder(plat::Join(LeagueFolderPath(), "LOGOS")));
    plat::Surface logo = plat::Surface::Create(30, 30);
    logo.FillRect({0, 0, 15, 30}, 0x0000FF);  // right half black: left out
    ASSERT_TRUE(logo.SaveBmp(LeagueSubPath(fname::kLogosFolder, "logo3.bmp")));
    DrawTeamLogo(3, 10, 10, 100, 100);
    EXPECT_EQ(g_BackBuffer.GetPixel(30, 50), 0x0000FFu);
    EXPECT_EQ(g_BackBuffer.GetPixel(90, 50), kGrey);
    g_ProgramDir = savedDir;
    g_LeagueFolder = savedLeague;
}

// A league folder with a "Park.dat" whose parks name their pictures.
struct ParkFolder {
    // Temporary league folder named "parks.lg". The constructor adds a "Graphics" folder under its
    // program folder for AddPicture.
    TempLeagueFolder folder{"parks.lg"};
    ParkFolder() { plat::CreateFolder(plat::Join(folder.ProgramDir(), "Graphics")); }
    // Writes one 140-byte record at offset park × 140 in the parks file. The picture name sits at
    // bytes 40 to 59, cut to 20 bytes, and every other byte is zero.
    void SetPark(int park, const std::string& picture) {
        plat::RecordFile file = plat::RecordFile::OpenForUpdate(LeaguePath(fname::kParks));
        char record[140] = {};
        std::memcpy(record + 40, picture.data(), std::min<std::size_t>(picture.size(), 20));
        file.Seek(park * 140);
        file.Write(record, sizeof record);
    }
    // Saves an 8×8 bitmap of one colour. By default it goes under "Graphics"; "." puts it directly
    // in the program folder.
    void AddPicture(const std::string& name, plat::Pixel colour, const std::string& where = "Graphics") {
        plat::Surface s = plat::Surface::Create(8, 8);
        s.Fill(colour);
        s.SaveBmp(plat::Join(folder.ProgramDir(), where, name));
    }
};

// Parks 1 to 3 are written, so the file holds 4 records, or 560 bytes. Park 9 would start at byte
// 1260, past the end. An empty name, a name with a path part, and a missing record each leave the
// old picture in place. Park 2's 8×8 picture is stretched over the whole surface, so (1000,700) is
// green too.
TEST_F(Panels, ParkBackgroundLoadsThePicturesOfTheParkFile) {
    ParkFolder parks;
    parks.AddPicture("park2.bmp", 0x00AA00);
    parks.AddPicture("secret.bmp", 0xAA0000, ".");  // outside the picture folder
    parks.SetPark(1, "");
    parks.SetPark(2, "park2.bmp");
    parks.SetPark(3, "../secret.bmp");
    g_BackgroundPicture.Fill(0x123456);
    LoadParkBackground(1);  // no picture name
    EXPECT_EQ(g_BackgroundPicture.GetPixel(5, 5), 0x123456u);
    LoadParkBackground(3);  // not a plain file name
    EXPECT_EQ(g_BackgroundPicture.GetPixel(5, 5), 0x123456u);
    LoadParkBackground(9);  // beyond the file
    EXPECT_EQ(g_BackgroundPicture.GetPixel(5, 5), 0x123456u);
    LoadParkBackground(2);
    EXPECT_EQ(g_BackgroundPicture.GetPixel(1000, 700), 0x00AA00u);  // scaled to the whole surface
}

// Park 0 asks for a random park. Scripting the highest draw, 32767, makes it load park 30, whose
// record sits at offset 30 × 140 = 4200.
TEST_F(Panels, RandomParkIsOneToThirty) {
    ParkFolder parks;
    parks.AddPicture("p30.bmp", 0x0000AA);
    parks.SetPark(30, "p30.bmp");
    plat::ScriptRandomDraws({32767});  // the highest draw
    LoadParkBackground(0);
    EXPECT_EQ(g_BackgroundPicture.GetPixel(5, 5), 0x0000AAu);
    plat::ClearScriptedDraws();
}

} // namespace
