#pragma once
// What each back end gives the shared event queue (backend/EventQueue.cpp):
// the window system's waiting events, a sleep until one comes, and the clock.
// For the platform back ends only.
#include <cstdint>

#include "platform/Input.h"

namespace plat::backend {

// Appends an event from the window system to the queue.
void Enqueue(const Event& event);

// Moves what the window system has waiting into the queue (via Enqueue).
void FetchFromSystem();
// Sleeps until the window system has an event or the time has passed,
// queueing what came.
void WaitOnSystem(std::uint32_t milliseconds);
std::uint32_t SystemTicks();

} // namespace plat::backend
