#pragma once
// The program's one window and the system's message box. The window shows a
// picture (the back buffer) stretched into its client area.
#include <memory>
#include <string>

#include "platform/Surface.h"

struct SDL_Window;

namespace plat {

struct Size {
    int width = 0, height = 0;
};

// Starts the window system; false when no display can be used.
bool StartVideo();
// Stops it again (windows must be gone by then).
void StopVideo();
// Size of the primary desktop; 0 x 0 when unknown.
Size DesktopSize();
// True when the window system draws nowhere (the dummy video driver).
bool IsHeadlessVideo();

class Window {
public:
    Window();
    Window(Window&&) noexcept;
    Window& operator=(Window&&) noexcept;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // A hidden window with a caption (Windows-1252 text) and a client area of
    // width x height; full-screen covers the desktop instead and shows the
    // picture at its own proportions between black bars. Null on failure.
    static Window Create(const std::string& caption, int width, int height, bool fullScreen);

    explicit operator bool() const { return window_ != nullptr; }
    void Show();
    // Pure black pixels of the icon are transparent.
    void SetIcon(const Surface& icon);
    Size ClientSize() const;
    // Where a picture of that size is shown in the client area.
    Rect PictureArea(int pictureWidth, int pictureHeight) const;
    // Copies the picture into its area of the client area, stretched.
    void Present(const Surface& picture);
    // Copies only the part `part` of the picture (a strip that changed) and
    // has only that part of the window shown again; the whole picture when
    // the window shows it stretched.
    void PresentPart(const Surface& picture, Rect part);

private:
    struct Deleter {
        void operator()(SDL_Window* w) const;
    };
    std::unique_ptr<SDL_Window, Deleter> window_;
    bool keepAspect_ = false;
};

// The system's message box (modal, one OK button). Without a display the
// message goes to the error output instead.
void ShowMessageBox(const std::string& caption, const std::string& text);

void SetArrowCursor();

} // namespace plat
