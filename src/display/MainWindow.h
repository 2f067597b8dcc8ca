#pragma once
// The program's window, the 1024 x 768 back buffer every screen draws on,
// the picture surfaces, and presenting the back buffer in the window.
#include <array>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Surface.h"

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int PANEL_TILE_SLOTS = 20;

extern plat::Window g_MainWindow;
extern plat::Surface g_BackBuffer;

// Picture surfaces (filled by LoadScreenPictures; a surface that could not be
// made stays null and draws nothing).
extern plat::Surface g_DialogBackground;     // 400 x 237
extern plat::Surface g_BackgroundPicture;    // 1024 x 768
extern plat::Surface g_SaveUnder;            // 800 x 750, under an open pull-down menu
extern plat::Surface g_ButtonFace;           // 250 x 40
extern plat::Surface g_ButtonFacePressed;    // 250 x 40
extern plat::Surface g_FrameTopEdge;         // 300 x 5
extern plat::Surface g_FrameBottomEdge;      // 300 x 5
extern plat::Surface g_FrameLeftEdge;        // 5 x 300
extern plat::Surface g_FrameRightEdge;       // 5 x 300
extern plat::Surface g_PreBack2Picture;      // 250 x 45
extern plat::Surface g_PreBack3Picture;      // 250 x 45
extern plat::Surface g_FrameCornerTopLeft;   // 15 x 15 each
extern plat::Surface g_FrameCornerTopRight;
extern plat::Surface g_FrameCornerBottomRight;
extern plat::Surface g_FrameCornerBottomLeft;
extern plat::Surface g_ScrollTrackPicture;   // 11 x 300
extern plat::Surface g_RatingBarPicture;     // 400 x 50
extern plat::Surface g_HotPicture;           // 300 x 100
extern plat::Surface g_NotPicture;           // 300 x 100
extern plat::Surface g_HallOfFamePicture;    // 300 x 150
extern plat::Surface g_MenuTexture;          // 256 x 256
extern plat::Surface g_PanelTexture;         // 256 x 256, the tile selected last
// Slots 0-5, 10, 11, 14, 17 and 19 hold a 256 x 256 tile; the others stay null.
extern std::array<plat::Surface, PANEL_TILE_SLOTS> g_PanelTiles;

extern bool g_Use3D;         // translucent panels and fades
extern bool g_FullScreen;    // full-screen window (start-up sets it before reading "Graphics.INI")
extern int g_ViewWidth;      // size of the area the picture is shown in
extern int g_ViewHeight;
extern double g_MouseScaleX; // window pixels to back-buffer pixels
extern double g_MouseScaleY;
extern int g_ViewLeft;       // where the picture starts in the window (the
extern int g_ViewTop;        // bars of a full-screen desktop of other proportions)
extern bool g_PresentSuspended;
extern bool g_ResizedInFullScreen;
extern bool g_WasActivated;
extern bool g_SurfacesRestored;

struct ViewSize {
    int width, height;
    double scaleX, scaleY;
};
// The view for a desktop: an 800 x 600 desktop shrinks the picture (each
// side on its own); every other size shows it whole, as does full-screen.
ViewSize ComputeViewSize(int desktopWidth, int desktopHeight, bool fullScreen);

// Window, then display; 0 on success, -1 without a window, -2 without the
// display. Reports its failures itself.
int InitApp();
bool CreateMainWindow();
bool InitDirectDraw();
// The system's message box with the failed step as caption.
void ShowDirectDrawError(const char* step, const char* message);

plat::Surface CreateSystemSurface(int width, int height);
plat::Surface CreateVideoSurface(int width, int height);
plat::Surface CreateTextureSurface(int width, int height);

void PresentBackBuffer();  // unless a screen update is running
void ForcePresent();
// Shows only rows top..bottom-1 of the back buffer again (a strip that moves
// alone, such as the news ticker), even in a suspended update.
void ForcePresentRows(int top, int bottom);
// How often the whole picture and a strip of it were shown: an idle screen
// shows few of either.
struct PresentCounts {
    long long Frames = 0;
    long long Strips = 0;
};
PresentCounts PresentedSoFar();
void BeginScreenUpdate();
void EndScreenUpdate();

// Draws a whole surface stretched onto x, y, width, height of the back
// buffer, leaving out pixels equal to the low 16 bits of colourKey (callers
// pass 0 for black cut-outs, 1000 for opaque pictures). Width 1023 and
// height 767 mean the full screen.
void BlitSurface(const plat::Surface& surface, int x, int y, int width, int height, int colourKey);

// The window's message handling: close, size, activation, paint and the
// mouse button flags.
void MainWindowProc(const plat::Event& event);

void ReleaseDisplay();
