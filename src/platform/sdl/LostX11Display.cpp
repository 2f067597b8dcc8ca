// The X server gone: Xlib's own handler of a broken connection calls exit(),
// whose exit handlers close the window and wait for ever on the dead
// connection (a full core, deaf to SIGTERM). The program's handler ends the
// program instead (platform/LostDisplay.h), touching nothing of the display.
//
// Built with Xlib only where SDL draws through X11 (VELK_HAVE_X11, set from
// pkg-config); SDL's other drivers (Wayland, the headless ones) are left as
// they are.
#include "platform/LostDisplay.h"
#include "platform/sdl/WindowSystem.h"

#include <SDL.h>

#include <cstring>

#if VELK_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace plat::backend {

#if VELK_HAVE_X11
namespace {

int OnBrokenConnection(::Display*) { EndOnLostDisplay(); }

} // namespace
#endif

void WatchWindowSystemConnection() {
#if VELK_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL loads the same Xlib: the handler is the process's.
    if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnBrokenConnection);
#endif
}

} // namespace plat::backend
