#include "display/Input.h"

#include <algorithm>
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
bool s_closeRequested = false;
// The close came since the last wait: the wait that sees it first takes no
// message, so the close is acted on before anything typed after it.
bool s_closeFresh = false;
// Waits in a row that no message ended: a screen left alone sleeps longer.
int s_emptyWaits = 0;

void Remember(const plat::Event& e) {
    s_messageX = e.x;
    s_messageY = e.y;
}

bool PollButton(bool& flag) {
    plat::Event e;
    if (PeekWindowMessage(e)) {
        // A close is taken as it is seen, so that it is acted on once.
        if (e.kind == plat::EventKind::Close) TakeWindowMessage(e);
        DispatchWindowMessage(e);
    }
    const bool pressed = flag;
    flag = false;
    // A click after a close is not taken: the close is passed up first.
    if (s_closeRequested) g_ScreenCommand = CMD_QUIT;
    return pressed && !s_closeRequested;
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
// work that ends itself first (a run of simulated days, a game played from
// its card): there the request is heard as a window close, so a shown game
// ends as a quit would and the work, left at once, commits what it did.
void HandleTermination() {
    if (!plat::TerminationRequested() || !TerminationHandler()) return;
    if (plat::TerminationDeferred()) {
        if (!s_closeRequested) RequestClose();
        return;
    }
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

bool CloseRequested() { return s_closeRequested; }
bool TakeCloseRequest() {
    s_closeFresh = false;
    return std::exchange(s_closeRequested, false);
}

void ClearScreenCommand() { g_ScreenCommand = s_closeRequested ? CMD_QUIT : 0; }

void RequestClose() {
    s_closeRequested = s_closeFresh = true;
    g_ScreenCommand = CMD_QUIT;
}

bool WaitWindowMessage(plat::Event& out, std::uint32_t longestWait) {
    HandleTermination();
    if (s_closeRequested) g_ScreenCommand = CMD_QUIT;
    if (std::exchange(s_closeFresh, false)) return false;
    const std::uint32_t wait =
        s_emptyWaits < kIdleWaitsBeforeLongWaits ? kIdleWaitMilliseconds : kLongIdleWaitMilliseconds;
    if (plat::WaitForEvent(std::min(wait, longestWait)) && TakeWindowMessage(out)) {
        s_emptyWaits = 0;
        return true;
    }
    if (s_emptyWaits < kIdleWaitsBeforeLongWaits) ++s_emptyWaits;
    return false;
}

void SetTerminationHandler(std::function<void()> handler) { TerminationHandler() = std::move(handler); }

void DispatchWindowMessage(const plat::Event& event) { MainWindowProc(event); }

int PumpOneMessage(std::uint32_t longestWait) {
    plat::Event e;
    const bool taken = WaitWindowMessage(e, longestWait);
    if (taken) DispatchWindowMessage(e);
    // Nothing typed after a close is taken as an answer.
    if (s_closeRequested) {
        g_ScreenCommand = CMD_QUIT;
        return 0;
    }
    return taken && e.kind == plat::EventKind::KeyDown ? e.key : 0;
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

bool EndsHold(const plat::Event& event) {
    if (event.kind == plat::EventKind::Close) {
        RequestClose();
        return true;
    }
    return event.kind == plat::EventKind::ButtonUp && event.button == plat::MouseButton::Left;
}

void WaitKeyUp() {
    plat::Event e;
    for (;;) {
        if (WaitWindowMessage(e) && e.kind == plat::EventKind::KeyUp) return;
    }
}
