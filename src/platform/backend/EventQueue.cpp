// The event queue every back end shares; the back end only fills it from its
// window system (backend/SystemEvents.h).
#include <deque>
#include <utility>

#include "platform/Input.h"
#include "platform/backend/SystemEvents.h"

namespace plat {

namespace {

std::deque<Event> s_queue;
std::function<void()> s_idleHandler;
std::uint64_t s_wakeUps = 0;

// Looks at the window system only when nothing is waiting, so posted events
// and real ones keep their order.
bool Fill() {
    if (s_queue.empty()) backend::FetchFromSystem();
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
    if (s_queue.empty()) backend::FetchFromSystem();
}
std::size_t PendingEvents() { return s_queue.size(); }

bool WaitForEvent(std::uint32_t milliseconds) {
    if (Fill()) return true;
    backend::WaitOnSystem(milliseconds);
    ++s_wakeUps;
    return !s_queue.empty();
}

std::uint64_t WakeUpsSoFar() { return s_wakeUps; }

void SetIdleHandler(std::function<void()> handler) { s_idleHandler = std::move(handler); }

std::uint32_t Ticks() { return backend::SystemTicks(); }

} // namespace plat
