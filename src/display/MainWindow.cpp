/*
 * Creates the window and the back buffer every screen draws on, makes the picture surfaces, and
 * puts the back buffer on screen. InitApp runs CreateMainWindow, then InitDirectDraw, then a first
 * present before the window is shown, and ReleaseDisplay undoes this. MainWindowProc is what
 * DispatchWindowMessage calls for every message. It keeps the mouse scale and offset that MouseX
 * and MouseY use, and the button flags that the polls read. Presents go through PresentBackBuffer,
 * which Begin/EndScreenUpdate can hold back, or through the Force forms, which ignore that hold
 * and are counted in s_presented.
 */
#include "display/MainWindow.h"

#include <algorithm>

#include "display/CoveredAreas.h"
#include "display/Input.h"
#include "display/Pictures.h"
#include "display/ProgramIcon.h"
#include "display/ScreenPictures.h"

plat::Window g_MainWindow;
plat::Surface g_BackBuffer;

plat::Surface g_DialogBackground;
plat::Surface g_BackgroundPicture;
plat::Surface g_SaveUnder;
plat::Surface g_ButtonFace;
plat::Surface g_ButtonFacePressed;
plat::Surface g_FrameTopEdge;
plat::Surface g_FrameBottomEdge;
plat::Surface g_FrameLeftEdge;
plat::Surface g_FrameRightEdge;
plat::Surface g_PreBack2Picture;
plat::Surface g_PreBack3Picture;
plat::Surface g_FrameCornerTopLeft;
plat::Surface g_FrameCornerTopRight;
plat::Surface g_FrameCornerBottomRight;
plat::Surface g_FrameCornerBottomLeft;
plat::Surface g_ScrollTrackPicture;
plat::Surface g_RatingBarPicture;
plat::Surface g_HotPicture;
plat::Surface g_NotPicture;
plat::Surface g_HallOfFamePicture;
plat::Surface g_MenuTexture;
plat::Surface g_PanelTexture;
std::array<plat::Surface, PANEL_TILE_SLOTS> g_PanelTiles;

bool g_Use3D = false;
bool g_FullScreen = true;
int g_ViewWidth = SCREEN_WIDTH;
int g_ViewHeight = SCREEN_HEIGHT;
double g_MouseScaleX = 1.0;
double g_MouseScaleY = 1.0;
int g_ViewLeft = 0;
int g_ViewTop = 0;
bool g_PresentSuspended = false;
bool g_ResizedInFullScreen = false;
bool g_WasActivated = false;
bool g_SurfacesRestored = false;

namespace {

constexpr const char* kCaption = "Velkaran Baseball 3";

// The mouse scale follows the area the picture is actually shown in, so a
// window manager that sizes the window differently still gets true positions.
void UpdateMouseScale() {
    const plat::Rect area = g_MainWindow.PictureArea(SCREEN_WIDTH, SCREEN_HEIGHT);
    // A zero-sized area would divide by zero, so the last scale and offset are kept.
    if (area.w <= 0 || area.h <= 0) return;  // minimised
    g_ViewLeft = area.x;
    g_ViewTop = area.y;
    g_MouseScaleX = static_cast<double>(SCREEN_WIDTH) / area.w;
    g_MouseScaleY = static_cast<double>(SCREEN_HEIGHT) / area.h;
}

} // namespace

ViewSize ComputeViewSize(int desktopWidth, int desktopHeight, bool fullScreen) {
    ViewSize v{SCREEN_WIDTH, SCREEN_HEIGHT, 1.0, 1.0};
    if (fullScreen) return v;
    // Each side is checked on its own, and 1.28 is 1024 / 800 and 768 / 600. A windowed 800 x 600
    // desktop gives an 800 x 600 view with both scales 1.28, while a 1280 x 600 desktop shrinks
    // only the height.
    if (desktopHeight == 600) {
        v.height = 600;
        v.scaleY = 1.28;
    }
    if (desktopWidth == 800) {
        v.width = 800;
        v.scaleX = 1.28;
    }
    return v;
}

bool CreateMainWindow() {
    if (!plat::StartVideo()) return false;
    const plat::Size desktop = plat::DesktopSize();
    const ViewSize view = ComputeViewSize(desktop.width, desktop.height, g_FullScreen);
    g_ViewWidth = view.width;
    g_ViewHeight = view.height;
    g_MouseScaleX = view.scaleX;
    g_MouseScaleY = view.scaleY;
    g_MainWindow = plat::Window::Create(kCaption, g_ViewWidth, g_ViewHeight, g_FullScreen);
    if (!g_MainWindow) return false;
    g_MainWindow.SetIcon(MakeProgramIcon());
    // Runs after creation because the window manager may not have sized the window as asked.
    UpdateMouseScale();
    return true;
}

void ShowDirectDrawError(const char* step, const char* message) { plat::ShowMessageBox(step, message); }

plat::Surface CreateSystemSurface(int width, int height) {
    // A zero or negative size is raised to 1, so a request of 0 x 0 still gives a 1 x 1 surface.
    return plat::Surface::Create(std::max(width, 1), std::max(height, 1));
}
plat::Surface CreateVideoSurface(int width, int height) { return CreateSystemSurface(width, height); }
plat::Surface CreateTextureSurface(int width, int height) { return CreateSystemSurface(width, height); }

bool InitDirectDraw() {
    // Only the back buffer is required. Every present and blit checks it and returns early while
    // it is null.
    g_BackBuffer = CreateSystemSurface(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!g_BackBuffer) {
        ShowDirectDrawError("CreateSurface: Backbuffer", "OUTOFMEMORY");
        return false;
    }
    // A picture surface that cannot be made stays null and draws nothing.
    for (const ScreenPicture& p : ScreenPictures()) *p.surface = CreateSystemSurface(p.width, p.height);
    // This is the largest pull-down box a menu can save under. A menu's Open copies its box here
    // at 0, 0.
    g_SaveUnder = CreateSystemSurface(800, 750);
    g_PanelTexture = CreateTextureSurface(256, 256);
    return true;
}

int InitApp() {
    if (!CreateMainWindow()) {
        plat::ShowMessageBox("InitApp", "Error  Init Windows");
        return -1;
    }
    if (!InitDirectDraw()) {
        plat::ShowMessageBox("InitApp", "Error InitDirectDraw");
        return -2;
    }
    // The back buffer is presented once before Show, so the window's first picture is the buffer's
    // contents.
    ForcePresent();
    g_MainWindow.Show();
    return 0;
}

namespace {
PresentCounts s_presented;
} // namespace

void ForcePresent() {
    if (!g_MainWindow || !g_BackBuffer) return;
    g_MainWindow.Present(g_BackBuffer);
    ++s_presented.Frames;
}

// The strip covers the full width. For example, top 740 and bottom 768 present the rect {0, 740,
// 1024, 28}, and bottom must exceed top for a non-empty strip.
void ForcePresentRows(int top, int bottom) {
    if (!g_MainWindow || !g_BackBuffer) return;
    g_MainWindow.PresentPart(g_BackBuffer, {0, top, SCREEN_WIDTH, bottom - top});
    ++s_presented.Strips;
}

PresentCounts PresentedSoFar() { return s_presented; }

void PresentBackBuffer() {
    // While a screen update is running, this returns without presenting. EndScreenUpdate clears
    // the flag and presents once.
    if (!g_PresentSuspended) ForcePresent();
}

void BeginScreenUpdate() { g_PresentSuspended = true; }

void EndScreenUpdate() {
    g_PresentSuspended = false;
    PresentBackBuffer();
}

void BlitSurface(const plat::Surface& surface, int x, int y, int width, int height, int colourKey) {
    if (!surface || !g_BackBuffer) return;
    // With this, a caller's 1023 becomes 1024, so the stretch reaches the last column and row.
    if (width == SCREEN_WIDTH - 1) width = SCREEN_WIDTH;
    if (height == SCREEN_HEIGHT - 1) height = SCREEN_HEIGHT;
    // Only the low 16 bits are the key, so 1000 stays 1000 and 0 cuts out pixels of value 0.
    const plat::Pixel key = static_cast<plat::Pixel>(colourKey) & 0xFFFFu;
    g_BackBuffer.BlitStretched(surface, {x, y, width, height}, key);
    // Whatever was drawn is reported to CoveredAreas with the same rect.
    ReportCoveredArea(x, y, width, height, 255);
}

void MainWindowProc(const plat::Event& event) {
    using plat::EventKind;
    using plat::MouseButton;
    switch (event.kind) {
    case EventKind::Close:
        RequestClose();
        break;
    case EventKind::Resize:
        // This is only remembered here. The reload happens at the next activation.
        if (g_FullScreen) g_ResizedInFullScreen = true;
        UpdateMouseScale();
        break;
    case EventKind::Activate:
        if (!g_FullScreen) break;
        // The first activation only marks g_WasActivated. A later activation after a full-screen
        // resize reloads the pictures and asks the current screen to redraw through CMD_REDRAW.
        if (g_ResizedInFullScreen && g_WasActivated) {
            LoadScreenPictures();
            g_ScreenCommand = CMD_REDRAW;
            g_SurfacesRestored = true;
        }
        g_ResizedInFullScreen = false;
        g_WasActivated = true;
        break;
    case EventKind::Paint:
        PresentBackBuffer();
        break;
    case EventKind::ButtonDown:
        if (event.button == MouseButton::Left) {
            // A press shows the picture at once, even in a suspended update.
            if (!g_LeftButtonDown) ForcePresent();
            g_LeftButtonDown = true;
        } else if (event.button == MouseButton::Right) {
            g_RightButtonDown = true;
        }
        break;
    case EventKind::ButtonUp:
        if (event.button == MouseButton::Left) {
            g_LeftButtonDown = false;
            // A release always presents, even while an update is suspended.
            ForcePresent();
        } else if (event.button == MouseButton::Right) {
            g_RightButtonDown = false;
        }
        break;
    default:
        break;
    }
}

void ReleaseDisplay() {
    // The surfaces and the window are dropped before the video is stopped.
    for (const ScreenPicture& p : ScreenPictures()) *p.surface = plat::Surface();
    g_SaveUnder = plat::Surface();
    g_PanelTexture = plat::Surface();
    g_BackBuffer = plat::Surface();
    g_MainWindow = plat::Window();
    plat::StopVideo();
}
