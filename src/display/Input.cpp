#include "display/Input.h"

#include <functional>
#include <utility>

#include "display/MainWindow.h"
#include "platform/Signals.h"
#include "records/Random.h"

int g_ScreenCommand = CMD_NONE;
bool g_LeftButtonDown = false;
bool g_RightButtonDown = false;

namespace {

// Window position of the last message taken or looked at: the mouse
// position "of the moment" every hit test uses.
int s_messageX = 0;
int s_messageY = 0;

void Remember(const plat::Event& e) {
    s_messageX = e.x;
    s_messageY = e.y;
}

bool PollButton(bool& flag) {
    plat::Event e;
    if (PeekWindowMessage(e)) DispatchWindowMessage(e);
    const bool pressed = flag;
    flag = false;
    return pressed;
}

void WaitRelease(bool& flag) {
    flag = true;
    while (flag) {
        plat::Event e;
        if (WaitWindowMessage(e)) DispatchWindowMessage(e);
    }
}

std::function<void()>& TerminationHandler() {
    static std::function<void()> handler;
    return handler;
}

// A termination signal ends the program where it waits for input, once the
// interface has said how (the shell saves the league first), and not within
// work that ends itself first (a run of simulated days).
void HandleTermination() {
    if (!plat::TerminationRequested() || plat::TerminationDeferred() || !TerminationHandler()) return;
    const auto handler = std::exchange(TerminationHandler(), {});
    handler();
}

} // namespace

int MouseX() { return RoundToInt((s_messageX - g_ViewLeft) * g_MouseScaleX); }
int MouseY() { return RoundToInt((s_messageY - g_ViewTop) * g_MouseScaleY); }

bool PeekWindowMessage(plat::Event& out) {
    if (!plat::PeekEvent(out)) return false;
    Remember(out);
    return true;
}

bool TakeWindowMessage(plat::Event& out) {
    HandleTermination();
    if (!plat::TakeEvent(out)) return false;
    Remember(out);
    return true;
}

bool WaitWindowMessage(plat::Event& out) {
    HandleTermination();
    return plat::WaitForEvent(kIdleWaitMilliseconds) && TakeWindowMessage(out);
}

void SetTerminationHandler(std::function<void()> handler) { TerminationHandler() = std::move(handler); }

void DispatchWindowMessage(const plat::Event& event) { MainWindowProc(event); }

int PumpOneMessage() {
    plat::Event e;
    if (!WaitWindowMessage(e)) return 0;
    DispatchWindowMessage(e);
    return e.kind == plat::EventKind::KeyDown ? e.key : 0;
}

void PumpWindowMessages() {
    plat::FetchEvents();
    plat::Event e;
    while (plat::PendingEvents() > 0 && TakeWindowMessage(e)) DispatchWindowMessage(e);
}

bool PollLeftClick() { return PollButton(g_LeftButtonDown); }
bool PollRightClick() { return PollButton(g_RightButtonDown); }
void WaitLeftRelease() { WaitRelease(g_LeftButtonDown); }
void WaitRightRelease() { WaitRelease(g_RightButtonDown); }

void WaitKeyUp() {
    plat::Event e;
    for (;;) {
        if (WaitWindowMessage(e) && e.kind == plat::EventKind::KeyUp) return;
    }
}
