#include "platform/Input.h"

#include <SDL.h>

#include <deque>
#include <string>
#include <utility>

#include "platform/Encoding.h"

namespace plat {

namespace {

std::deque<Event> s_queue;
std::function<void()> s_idleHandler;
int s_mouseX = 0, s_mouseY = 0;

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

MouseButton ButtonOf(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

void Convert(const SDL_Event& sdl) {
    switch (sdl.type) {
    case SDL_QUIT:  // a signal or the session ending
        s_queue.push_back(At(EventKind::Close));
        break;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE: s_queue.push_back(At(EventKind::Close)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: s_queue.push_back(At(EventKind::Resize)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: s_queue.push_back(At(EventKind::Activate)); break;
        case SDL_WINDOWEVENT_EXPOSED: s_queue.push_back(At(EventKind::Paint)); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Event e = At(sdl.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp);
        e.key = KeyCodeOf(sdl.key.keysym.sym);
        s_queue.push_back(e);
        break;
    }
    case SDL_TEXTINPUT:
        for (unsigned char c : Utf8ToCp1252(sdl.text.text)) {
            Event e = At(EventKind::Character);
            e.character = c;
            s_queue.push_back(e);
        }
        break;
    case SDL_MOUSEMOTION:
        s_mouseX = sdl.motion.x;
        s_mouseY = sdl.motion.y;
        s_queue.push_back(At(EventKind::MouseMove));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        s_mouseX = sdl.button.x;
        s_mouseY = sdl.button.y;
        Event e = At(sdl.type == SDL_MOUSEBUTTONDOWN ? EventKind::ButtonDown : EventKind::ButtonUp);
        e.button = ButtonOf(sdl.button.button);
        s_queue.push_back(e);
        break;
    }
    default: break;
    }
}

void FetchFromSystem() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) Convert(sdl);
}

// Looks at the window system only when nothing is waiting, so posted events
// and real ones keep their order.
bool Fill() {
    if (s_queue.empty()) FetchFromSystem();
    if (!s_queue.empty()) return true;
    if (s_idleHandler) s_idleHandler();
    return false;
}

} // namespace

bool PeekEvent(Event& out) {
    if (!Fill()) return false;
    out = s_queue.front();
    return true;
}

bool TakeEvent(Event& out) {
    if (!Fill()) return false;
    out = s_queue.front();
    s_queue.pop_front();
    return true;
}

void PostEvent(const Event& event) { s_queue.push_back(event); }
void ClearEvents() { s_queue.clear(); }

void FetchEvents() {
    if (s_queue.empty()) FetchFromSystem();
}
std::size_t PendingEvents() { return s_queue.size(); }

bool WaitForEvent(std::uint32_t milliseconds) {
    if (Fill()) return true;
    SDL_Event sdl;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_WaitEventTimeout(&sdl, static_cast<int>(milliseconds))) {
            Convert(sdl);
            FetchFromSystem();
        }
    } else {
        SDL_Delay(milliseconds);
    }
    return !s_queue.empty();
}

void SetIdleHandler(std::function<void()> handler) { s_idleHandler = std::move(handler); }

std::uint32_t Ticks() { return SDL_GetTicks(); }

} // namespace plat
