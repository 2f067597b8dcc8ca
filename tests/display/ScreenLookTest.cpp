/*
 * Checks the look of the display. Pictures from the built program folder load with sensible
 * content and every font has a height, and a broken folder falls back without stopping notices
 * from working. A composed screen is also saved for inspection. Each test builds its own
 * HeadlessDisplay; the broken-folder test sets VELK_GAME_DIR before building its display and
 * restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/ScreenPictures.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {

// Pictures of the built program folder: every one loads, is not blank, and
// keeps pure black (the see-through colour) out of opaque pictures.
TEST(ScreenLook, ProgramFolderPicturesLoad) {
    HeadlessDisplay screen;
    if (!plat::FileExists(GraphicsPath("default.bmp"))) GTEST_SKIP() << "program folder not built";
    for (const ScreenPicture& p : ScreenPictures()) {
        const plat::Surface& s = *p.surface;
        ASSERT_TRUE(s) << p.file;
        int black = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) black += s.GetPixel(x, y) == 0;
        // A picture with fewer than half of its pixels black counts as not blank.
        EXPECT_LT(black, s.Width() * s.Height() / 2) << p.file;
        // These pictures use black as their see-through colour, so only the others must have no
        // black at all.
        const bool hasCutOuts = p.file.starts_with("eo") || p.file.starts_with("eu") || p.file == "raback.bmp" ||
                                p.file == "hot.bmp" || p.file == "not.bmp" || p.file == "hof.bmp" ||
                                p.file.starts_with("preback");
        if (!hasCutOuts) {
            EXPECT_EQ(black, 0) << p.file;
        }
    }
    for (int n = 1; n <= FONT_COUNT; ++n) EXPECT_GT(FontHeight(n), 0) << "font " << n;
}

// A program folder with broken or missing pictures and fonts still runs:
// pictures stay blank, fonts come from the system.
TEST(ScreenLook, BrokenProgramFolderFallsBack) {
    TempFolder folder;
    plat::CreateFolder(folder.File("Graphics"));
    WriteWholeFile(folder.File("Graphics/default.bmp"), "BM broken");
    WriteWholeFile(folder.File("Graphics/arialm.ttf"), "not a font");
    // The variable is saved here and put back afterwards, so later tests find the real program
    // folder.
    const char* saved = std::getenv("VELK_GAME_DIR");
    const std::string savedValue = saved ? saved : "";
    setenv("VELK_GAME_DIR", folder.Path().c_str(), 1);
    {
        HeadlessDisplay screen;
        // The broken picture stays blank, reading pixel 0.
        EXPECT_EQ(g_BackgroundPicture.GetPixel(10, 10), 0u);
        // Fonts are checked only where the system has a sans font to fall back on.
        if (!plat::InstalledFontPath(plat::FontFace::Sans, false, false).empty()) {
            for (int n = 1; n <= FONT_COUNT; ++n) EXPECT_GT(FontHeight(n), 0) << n;
        }
        // Enter is queued first, so the notice closes with CMD_BACK instead of waiting for input.
        screen.Key(KEY_ENTER);
        EXPECT_EQ(ShowNotice("Still", "running"), CMD_BACK);
    }
    if (saved) setenv("VELK_GAME_DIR", savedValue.c_str(), 1);
    else unsetenv("VELK_GAME_DIR");
}

// A typical screen put together, saved for a look (VELK_SCREENSHOT_DIR).
TEST(ScreenLook, ComposedScreen) {
    HeadlessDisplay screen;
    // All drawing happens between BeginScreenUpdate and EndScreenUpdate, before the screen is
    // saved.
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, 1023, 767, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(100, 100, 820, 580, 200);
    SelectPanelTile(14);
    DrawPanel(300, 110, 420, 42, 255);
    SetTextAnchor(6);
    SetFontNumber(2);
    SetTextColourIndex(6);
    PaintShadowText(510, 115, "LEAGUE LEADERS");
    SetTextAnchor(0);
    SetTextColourIndex(COLOUR_WHITE);
    for (int font = 1; font <= FONT_COUNT; ++font) {
        SetFontNumber(font);
        // Font samples are 30 pixels apart, with an extra 30-pixel gap after font 13.
        PaintShadowText(130, 150 + (font - 1) * 30 + (font > 13 ? 30 : 0), "Font " + std::to_string(font) + " Baseball");
    }
    for (int v = 0; v <= 5; ++v) DrawRatingBar(560, 200 + v * 30, 150, 20, v, 5);
    BlitSurface(g_HallOfFamePicture, 560, 400, 300, 150, 0);
    BlitSurface(g_HotPicture, 730, 180, 150, 50, 0);
    BlitSurface(g_NotPicture, 730, 240, 150, 50, 0);
    CScreenButtonArray buttons;
    buttons.Add(new CScreenButton(560, 600, 700, 625, 1, "Standings"));
    buttons.Add(new CScreenButton(720, 600, 860, 625, CMD_BACK, "Back"));
    for (int i = 0; i < buttons.GetSize(); ++i) buttons[i]->Draw();
    buttons[1]->DrawPressed();
    EndScreenUpdate();
    buttons.DeleteAll();
    screen.SaveScreen("composed");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(ShowNotice("The league was saved.", "See you next season!"), CMD_BACK);
    screen.SaveScreen("composed-notice");
}

} // namespace
