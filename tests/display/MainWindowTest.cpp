/*
 * Checks how the main window sizes its view of the back buffer, reads graphics.ini, starts up
 * headless, copies surfaces into the back buffer, restores surfaces after a full-screen activation
 * and suspends presenting. The view size and mouse scale follow from the desktop size, the scale
 * being the back-buffer size over the view size. Several tests set shared globals such as
 * g_FullScreen, g_ProgramDir and g_ScreenCommand, and put them back before they end.
 */
#include <gtest/gtest.h>

#include "display/GraphicsIni.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "records/LeaguePaths.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {

TEST(MainWindow, ViewSizeFollowsTheDesktop) {
    struct Case {
        int desktopW, desktopH;
        bool fullScreen;
        int viewW, viewH;
        double scaleX, scaleY;
    };
    // Windowed, each side is the desktop's, capped at 1024 by 768 and scaled on its own: an
    // 800-wide desktop gives 1024 / 800 = 1.28 and a 600-high one 768 / 600 = 1.28. Full screen
    // gives 1024 by 768 at scale 1 even on an 800 by 600 desktop.
    const Case cases[] = {
        {800, 600, false, 800, 600, 1.28, 1.28},
        {1024, 768, false, 1024, 768, 1.0, 1.0},
        {1920, 1080, false, 1024, 768, 1.0, 1.0},
        {800, 1024, false, 800, 768, 1.28, 1.0},  // only the width scales
        {1280, 600, false, 1024, 600, 1.0, 1.28},
        {800, 600, true, 1024, 768, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        const ViewSize v = ComputeViewSize(c.desktopW, c.desktopH, c.fullScreen);
        EXPECT_EQ(v.width, c.viewW) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(v.height, c.viewH) << c.desktopW << "x" << c.desktopH;
        EXPECT_DOUBLE_EQ(v.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(v.scaleY, c.scaleY);
    }
}

TEST(MainWindow, GraphicsIniLines) {
    struct Case {
        const char* line;
        bool fullScreen, use3D;
    };
    // Keys match regardless of case, and the value after the comma must be exactly yes. Fields
    // after it are ignored, and a line starting with / or naming no known key changes nothing.
    const Case cases[] = {
        {"fullscreen mode,no", false, false},
        {"FULLSCREEN MODE,YES", true, false},
        {"fullscreen mode, yes", false, false},  // nothing is trimmed
        {"/fullscreen mode,no", true, false},    // a comment
        {"uses d3d,yes", true, true},
        {"uses d3d,yes,extra", true, true},
        {"", true, false},
        {"fullscreen mode", false, false},       // no value is not "yes"
        {"something else,no", true, false},
    };
    for (const Case& c : cases) {
        // Reset before each line, so every case starts with full screen on and 3D off.
        g_FullScreen = true;
        g_Use3D = false;
        ApplyGraphicsIniLine(c.line);
        EXPECT_EQ(g_FullScreen, c.fullScreen) << c.line;
        EXPECT_EQ(g_Use3D, c.use3D) << c.line;
    }
}

TEST(MainWindow, GraphicsIniFileLaterLinesWin) {
    TempFolder folder;
    const std::string saved = g_ProgramDir;
    // graphics.ini is read from the program folder, so that folder is pointed at the temporary one
    // and restored at the end.
    g_ProgramDir = folder.Path();
    g_FullScreen = true;
    g_Use3D = false;
    ReadGraphicsIni();  // missing: nothing changes
    EXPECT_TRUE(g_FullScreen);
    // Windows and Unix line ends, a blank line, and a later fullscreen line that overrides the
    // earlier no.
    WriteWholeFile(folder.File("graphics.ini"), "fullscreen mode,no\r\nuses d3d,yes\n\nfullscreen mode,yes\nuses d3d,yes");
    ReadGraphicsIni();
    EXPECT_TRUE(g_FullScreen);
    EXPECT_TRUE(g_Use3D);  // the last line needs no line break
    g_ProgramDir = saved;
    g_FullScreen = false;
    g_Use3D = false;
}

TEST(MainWindow, WindowedStartShowsTheWholePicture) {
    HeadlessDisplay screen;
    EXPECT_TRUE(g_MainWindow);
    EXPECT_EQ(g_BackBuffer.Width(), SCREEN_WIDTH);
    EXPECT_EQ(g_BackBuffer.Height(), SCREEN_HEIGHT);
    EXPECT_EQ(g_MainWindow.ClientSize().width, g_ViewWidth);
    EXPECT_DOUBLE_EQ(g_MouseScaleX, static_cast<double>(SCREEN_WIDTH) / g_ViewWidth);
    // The slots in the first list hold a tile after start-up; those in the second stay empty.
    for (int slot : {0, 5, 10, 11, 14, 17, 19}) EXPECT_TRUE(g_PanelTiles[static_cast<std::size_t>(slot)]);
    for (int slot : {6, 7, 8, 9, 12, 13, 15, 16, 18}) EXPECT_FALSE(g_PanelTiles[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(g_SaveUnder.Width(), 800);
    EXPECT_EQ(g_DialogBackground.Height(), 237);
}

TEST(MainWindow, BlitSurfaceFullScreenSizesAndNullSurface) {
    HeadlessDisplay screen;
    plat::Surface red = plat::Surface::Create(4, 4);
    red.Fill(0xFF0000);
    // The 4 by 4 surface is stretched over the whole back buffer, down to its last pixel.
    BlitSurface(red, 0, 0, 1023, 767, 1000);
    EXPECT_EQ(g_BackBuffer.GetPixel(1023, 767), 0xFF0000u);
    // A null surface draws nothing and leaves the red in place.
    BlitSurface(plat::Surface(), 0, 0, 1023, 767, 0);
    EXPECT_EQ(g_BackBuffer.GetPixel(0, 0), 0xFF0000u);
    plat::Surface black = plat::Surface::Create(4, 4);
    BlitSurface(black, 0, 0, 100, 100, 0);  // key 0: black is left out
    EXPECT_EQ(g_BackBuffer.GetPixel(50, 50), 0xFF0000u);
    // With key 1000 the black pixels are copied too, unlike with key 0.
    BlitSurface(black, 0, 0, 100, 100, 1000);
    EXPECT_EQ(g_BackBuffer.GetPixel(50, 50), 0u);
}

TEST(MainWindow, FullScreenRestoreNeedsAResizeAfterAnActivation) {
    HeadlessDisplay screen;
    g_FullScreen = true;
    g_WasActivated = false;
    g_ResizedInFullScreen = false;
    g_SurfacesRestored = false;
    // The window procedure is driven with raw events, so their order can be set exactly.
    plat::Event activate{plat::EventKind::Activate}, resize{plat::EventKind::Resize};
    // Only an activation that has a resize since the previous activation restores surfaces and
    // asks for a redraw, and the first activation never does.
    MainWindowProc(resize);
    MainWindowProc(activate);  // the first activation restores nothing
    EXPECT_EQ(g_ScreenCommand, 0);
    MainWindowProc(activate);  // no size message since
    EXPECT_EQ(g_ScreenCommand, 0);
    MainWindowProc(resize);
    MainWindowProc(activate);
    EXPECT_EQ(g_ScreenCommand, CMD_REDRAW);
    EXPECT_TRUE(g_SurfacesRestored);

    g_ScreenCommand = 0;
    g_FullScreen = false;  // windowed: never restored
    MainWindowProc(resize);
    MainWindowProc(activate);
    EXPECT_EQ(g_ScreenCommand, 0);
    g_SurfacesRestored = false;
}

TEST(MainWindow, ScreenUpdateSuspendsPresenting) {
    HeadlessDisplay screen;
    BeginScreenUpdate();
    EXPECT_TRUE(g_PresentSuspended);
    PresentBackBuffer();  // shows nothing, must not fail either
    EndScreenUpdate();
    EXPECT_FALSE(g_PresentSuspended);
}

} // namespace
