#include "platform/LostDisplay.h"

#include <unistd.h>

#include <utility>

namespace plat {

namespace {

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

bool s_lost = false;

} // namespace

void SetLostDisplayHandler(std::function<void()> handler) { Handler() = std::move(handler); }

bool DisplayLost() { return s_lost; }

void EndOnLostDisplay() {
    // A handler that reached the display after all lands here again.
    if (!std::exchange(s_lost, true)) {
        if (const auto handler = std::exchange(Handler(), {})) handler();
    }
    ::_exit(kLostDisplayStatus);
}

} // namespace plat
