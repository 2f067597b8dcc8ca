// The null window system: video always starts, draws nowhere, and a window
// only remembers its size. Messages go to the error output.
#include "platform/Display.h"

#include <cstdio>

// Gives Window a window system that draws nowhere: SDL_Window is defined here as just a size, so
// Window's owning pointer holds and deletes this struct. Video always starts and reports itself
// headless, Create fails only for a non-positive side, ClientSize and PictureArea report the
// remembered size, and presenting, icons and the cursor do nothing.
struct SDL_Window {
    int width = 0, height = 0;
};

namespace plat {

bool StartVideo() { return true; }
void StopVideo() {}
Size DesktopSize() { return {}; }
bool IsHeadlessVideo() { return true; }

void Window::Deleter::operator()(SDL_Window* w) const { delete w; }

Window::Window() = default;
Window::Window(Window&& other) noexcept
    : window_(std::move(other.window_)), keepAspect_(other.keepAspect_) {}
Window& Window::operator=(Window&& other) noexcept {
    window_ = std::move(other.window_);
    keepAspect_ = other.keepAspect_;
    return *this;
}
Window::~Window() = default;

Window Window::Create(const std::string&, int width, int height, bool fullScreen) {
    Window w;
    if (width <= 0 || height <= 0) return w;
    w.window_.reset(new SDL_Window{width, height});
    w.keepAspect_ = fullScreen;
    return w;
}

void Window::Show() {}
void Window::SetIcon(const Surface&) {}

Size Window::ClientSize() const {
    return window_ ? Size{window_->width, window_->height} : Size{};
}

Rect Window::PictureArea(int, int) const {
    const Size client = ClientSize();
    return {0, 0, client.width, client.height};
}

void Window::Present(const Surface&) {}
void Window::PresentPart(const Surface&, Rect) {}

// Written as "caption: text" on one line of the error output, and the call returns at once.
void ShowMessageBox(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void SetArrowCursor() {}

} // namespace plat
