#include "platform/Signals.h"

#include <csignal>
#include <initializer_list>

namespace plat {

namespace {

volatile std::sig_atomic_t g_requested = 0;
int g_deferrals = 0;

void OnTerminationSignal(int) { g_requested = 1; }

} // namespace

void WatchTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // A write to a pipe or socket whose reader is gone (the X server's, a
    // closed standard output) then fails with EPIPE, and the save-and-exit
    // paths run, instead of the signal ending the program unsaved.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool TerminationRequested() { return g_requested != 0; }

void ClearTerminationRequest() { g_requested = 0; }

TerminationDeferral::TerminationDeferral() { ++g_deferrals; }
TerminationDeferral::~TerminationDeferral() { --g_deferrals; }
bool TerminationDeferred() { return g_deferrals > 0; }

} // namespace plat
