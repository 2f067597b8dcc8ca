#include "platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Encoding.h"
#include "platform/LostDisplay.h"
#include "platform/sdl/WindowSystem.h"

namespace plat {

namespace {

SDL_Cursor* s_arrow = nullptr;

bool IsHeadlessDriver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

} // namespace

bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Closing the window is a request the running screen decides on, not an
    // order to quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window's picture is copied in, as a whole or by the part that
    // changed (the news ticker's band many times a second). Drawn through a
    // 3D renderer, every copy redraws the whole window, which costs most of
    // a core where that renderer is done in software; copied as pixels, an
    // idle main screen costs a few hundredths of one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    backend::WatchWindowSystemConnection();
    SDL_StartTextInput();
    return true;
}

void StopVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (s_arrow) {
        SDL_FreeCursor(s_arrow);
        s_arrow = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With nothing else running, a full quit releases the rest of what the
    // video start set up.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Size DesktopSize() {
    SDL_DisplayMode mode;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

bool IsHeadlessVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return IsHeadlessDriver(SDL_GetCurrentVideoDriver());
    return IsHeadlessDriver(std::getenv("SDL_VIDEODRIVER"));
}

void Window::Deleter::operator()(SDL_Window* w) const {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DestroyWindow(w);
}

Window::Window() = default;
Window::Window(Window&& other) noexcept
    : window_(std::move(other.window_)), keepAspect_(other.keepAspect_) {}
Window& Window::operator=(Window&& other) noexcept {
    window_ = std::move(other.window_);
    keepAspect_ = other.keepAspect_;
    return *this;
}
Window::~Window() = default;

Window Window::Create(const std::string& caption, int width, int height, bool fullScreen) {
    Window w;
    if (!StartVideo()) return w;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
    w.window_.reset(SDL_CreateWindow(Cp1252ToUtf8(caption).c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, width, height, flags));
    w.keepAspect_ = fullScreen;
    return w;
}

void Window::Show() {
    if (window_) SDL_ShowWindow(window_.get());
}

void Window::SetIcon(const Surface& icon) {
    if (!window_ || !icon) return;
    SDL_SetColorKey(icon.Native(), SDL_TRUE, 0);  // black is see-through
    SDL_SetWindowIcon(window_.get(), icon.Native());
    SDL_SetColorKey(icon.Native(), SDL_FALSE, 0);
}

Size Window::ClientSize() const {
    Size s;
    if (window_) SDL_GetWindowSize(window_.get(), &s.width, &s.height);
    return s;
}

Rect Window::PictureArea(int pictureWidth, int pictureHeight) const {
    const Size client = ClientSize();
    if (!keepAspect_ || pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, client.width, client.height};
    const double scale = std::min(static_cast<double>(client.width) / pictureWidth,
                                  static_cast<double>(client.height) / pictureHeight);
    const int w = static_cast<int>(std::lround(pictureWidth * scale));
    const int h = static_cast<int>(std::lround(pictureHeight * scale));
    return {(client.width - w) / 2, (client.height - h) / 2, w, h};
}

void Window::Present(const Surface& picture) {
    if (!window_ || !picture || DisplayLost()) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) return;
    SDL_Surface* src = picture.Native();
    const Rect area = PictureArea(src->w, src->h);
    SDL_Rect to{area.x, area.y, area.w, area.h};
    if (area.w != screen->w || area.h != screen->h) SDL_FillRect(screen, nullptr, 0);
    if (area.w == src->w && area.h == src->h) {
        SDL_BlitSurface(src, nullptr, screen, &to);
    } else if (screen->format->format == src->format->format) {
        SDL_SoftStretchLinear(src, nullptr, screen, &to);  // smooth when shrunk
    } else {
        SDL_BlitScaled(src, nullptr, screen, &to);
    }
    SDL_UpdateWindowSurface(window_.get());
}

void Window::PresentPart(const Surface& picture, Rect part) {
    if (!window_ || !picture || DisplayLost()) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) return;
    SDL_Surface* src = picture.Native();
    const Rect area = PictureArea(src->w, src->h);
    if (area.x != 0 || area.y != 0 || area.w != src->w || area.h != src->h || screen->w != src->w ||
        screen->h != src->h) {
        Present(picture);  // stretched: the parts do not map one to one
        return;
    }
    SDL_Rect rect{part.x, part.y, part.w, part.h};
    SDL_Rect whole{0, 0, src->w, src->h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    SDL_Rect to = rect;
    SDL_BlitSurface(src, &rect, screen, &to);
    SDL_UpdateWindowSurfaceRects(window_.get(), &rect, 1);
}

void ShowMessageBox(const std::string& caption, const std::string& text) {
    if (!IsHeadlessVideo() && !DisplayLost() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Cp1252ToUtf8(caption).c_str(),
                                 Cp1252ToUtf8(text).c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void SetArrowCursor() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || DisplayLost()) return;
    if (!s_arrow) s_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (s_arrow) SDL_SetCursor(s_arrow);
}

} // namespace plat
