#pragma once
// The window system's connection lost (its X server ended or restarted, a
// remote display dropped): the program's session is over. Nothing on the
// display can be touched any more: the window system's library would wait
// for ever on the dead connection, so even the usual way out (closing the
// window as the program ends) is closed.
//
// The back end that can lose its display hears of it first and calls
// EndOnLostDisplay, which runs the handler the program set (the shell saves
// the league there, as a termination signal would, when it is whole) and
// ends the program at once, with no exit handlers and no display calls.
#include <functional>

namespace plat {

// The status of a program ended by a lost display when the handler did not
// end it itself.
inline constexpr int kLostDisplayStatus = 3;

// Replaces the handler; an empty one saves nothing.
void SetLostDisplayHandler(std::function<void()> handler);

// True from the moment the display is lost: the back ends then draw nothing
// on it and take no events from it, so the handler's own work (a save's
// progress drawn in memory) cannot reach it.
bool DisplayLost();

// For the back ends: runs the handler once (a display call within it ends
// the program at once) and ends the program with kLostDisplayStatus unless
// the handler ended it. Never returns.
[[noreturn]] void EndOnLostDisplay();

} // namespace plat
