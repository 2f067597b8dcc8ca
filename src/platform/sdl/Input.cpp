/*
 * Turns SDL's window, keyboard, text and mouse events into the program's own events and hands each
 * to PostEvent through Enqueue. FetchFromSystem drains what SDL has pending. WaitOnSystem blocks
 * until the first event arrives and then drains the rest; under a headless driver or a lost
 * display it only sleeps and polls. The last mouse position is kept between events and stamped on
 * every event made, so key and window events carry it too.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/Display.h"
#include "platform/Encoding.h"
#include "platform/LostDisplay.h"
#include "platform/backend/SystemEvents.h"

namespace plat {

namespace {

// Last pointer position seen in a motion or button event; it starts at the top-left corner.
int s_mouseX = 0, s_mouseY = 0;

// Letters map to upper-case ASCII and digits to their ASCII digits, so SDLK_c gives 'C'. F5 gives
// key::F1 + 4, and any key not listed gives key::Unknown.
int KeyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return key::Alt;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_SPACE: return key::Space;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_END: return key::End;
    case SDLK_HOME: return key::Home;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_INSERT: return key::Insert;
    case SDLK_DELETE: return key::Delete;
    default: return key::Unknown;
    }
}

Event At(EventKind kind) {
    Event e;
    e.kind = kind;
    e.x = s_mouseX;
    e.y = s_mouseY;
    return e;
}

// Any button that is neither right nor middle, side buttons included, counts as the left one.
MouseButton ButtonOf(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

void Convert(const SDL_Event& sdl) {
    switch (sdl.type) {
    case SDL_QUIT:  // a signal or the session ending
        backend::Enqueue(At(EventKind::Close));
        break;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE: backend::Enqueue(At(EventKind::Close)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: backend::Enqueue(At(EventKind::Resize)); break;
        // Gaining and losing focus both become Activate; the event itself does not say which
        // happened.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: backend::Enqueue(At(EventKind::Activate)); break;
        case SDL_WINDOWEVENT_EXPOSED: backend::Enqueue(At(EventKind::Paint)); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Event e = At(sdl.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp);
        e.key = KeyCodeOf(sdl.key.keysym.sym);
        backend::Enqueue(e);
        break;
    }
    case SDL_TEXTINPUT:
        // The typed text arrives as UTF-8 and yields one Character event for each byte of its
        // Windows-1252 conversion.
        for (unsigned char c : Utf8ToCp1252(sdl.text.text)) {
            Event e = At(EventKind::Character);
            e.character = c;
            backend::Enqueue(e);
        }
        break;
    case SDL_MOUSEMOTION:
        s_mouseX = sdl.motion.x;
        s_mouseY = sdl.motion.y;
        backend::Enqueue(At(EventKind::MouseMove));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        s_mouseX = sdl.button.x;
        s_mouseY = sdl.button.y;
        Event e = At(sdl.type == SDL_MOUSEBUTTONDOWN ? EventKind::ButtonDown : EventKind::ButtonUp);
        e.button = ButtonOf(sdl.button.button);
        backend::Enqueue(e);
        break;
    }
    default: break;
    }
}

} // namespace

namespace backend {

void Enqueue(const Event& event) { PostEvent(event); }

void FetchFromSystem() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || DisplayLost()) return;
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) Convert(sdl);
}

// When an event arrives within the wait, it is converted and the rest are drained at once; a
// timeout returns having queued nothing.
void WaitOnSystem(std::uint32_t milliseconds) {
    SDL_Event sdl;
    // A driver that draws nowhere has no messages to wait on, and SDL would
    // look for them every millisecond: it just sleeps.
    if (SDL_WasInit(SDL_INIT_VIDEO) && !IsHeadlessVideo() && !DisplayLost()) {
        if (SDL_WaitEventTimeout(&sdl, static_cast<int>(milliseconds))) {
            Convert(sdl);
            FetchFromSystem();
        }
    } else {
        // Sleeps the whole wait, then polls; with video not started or the display lost, that poll
        // returns at once.
        SDL_Delay(milliseconds);
        FetchFromSystem();
    }
}

// Milliseconds since SDL was initialised.
std::uint32_t SystemTicks() { return SDL_GetTicks(); }

} // namespace backend

} // namespace plat
