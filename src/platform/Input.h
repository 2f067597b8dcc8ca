#pragma once
// The window's message queue: mouse, keyboard and window events in the order
// they happened, each with the mouse position of its moment. The queue is
// filled from the window system when it runs empty; events can also be
// posted (generated input, scripted input in tests).
#include <cstdint>
#include <functional>

namespace plat {

enum class EventKind {
    KeyDown,
    KeyUp,
    Character,  // the character a key produced, after its KeyDown
    MouseMove,
    ButtonDown,
    ButtonUp,
    Close,      // the user asked to close the window
    Resize,
    Activate,   // the window gained or lost the focus
    Paint,      // the window's picture must be shown again
};

enum class MouseButton { Left, Right, Middle };

// Key codes (the window system's virtual-key numbers the interface uses).
namespace key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, Unknown = 255;
// Letters are 'A' to 'Z' and digits '0' to '9', as their upper-case character codes.
} // namespace key

struct Event {
    EventKind kind = EventKind::Paint;
    int key = 0;                  // KeyDown, KeyUp: the key code
    unsigned char character = 0;  // Character: one Windows-1252 byte
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;             // mouse position in window pixels
};

// The next event without removing it; false when there is none.
bool PeekEvent(Event& out);
// Removes and returns the next event; false when there is none.
bool TakeEvent(Event& out);
// Appends an event to the queue, behind everything already waiting.
void PostEvent(const Event& event);
void ClearEvents();
// Moves what the window system has waiting into the queue, without calling
// the idle handler (for pumping during long work).
void FetchEvents();
std::size_t PendingEvents();
// Waits until an event is waiting or the time has passed, asleep rather than
// polling, so a program waiting for input uses no processor. Calls the idle
// handler once when nothing is waiting. True when an event is waiting.
bool WaitForEvent(std::uint32_t milliseconds);
// How often WaitForEvent has slept since the platform started, each sleep
// ending in a wake-up: a program left alone should wake only as often as
// its screen has something to do.
std::uint64_t WakeUpsSoFar();

// Called each time a look at the queue finds it empty (after asking the
// window system). It may post events; an empty handler turns it off.
void SetIdleHandler(std::function<void()> handler);

// Milliseconds since the platform started.
std::uint32_t Ticks();

} // namespace plat
