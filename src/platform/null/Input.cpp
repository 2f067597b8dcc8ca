// Input of the null back end: no window system sends anything, and waiting
// for input is answered with a request to close, so a program that waits for
// a user ends instead of waiting for ever.
#include <chrono>

#include "platform/Input.h"
#include "platform/backend/SystemEvents.h"

namespace plat::backend {

namespace {
const auto s_start = std::chrono::steady_clock::now();
} // namespace

void Enqueue(const Event& event) { PostEvent(event); }

void FetchFromSystem() {}

void WaitOnSystem(std::uint32_t) {
    Event close;
    close.kind = EventKind::Close;
    Enqueue(close);
}

std::uint32_t SystemTicks() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - s_start)
                                          .count());
}

} // namespace plat::backend
