#pragma once
// The signals that ask the program to end (SIGTERM at a logout or a service
// stop, SIGINT, SIGHUP). They only set a flag here; the interface looks at it
// while it waits for input and ends the program as Quit does.
//
// Work that must end at a point of its own choosing (a run of simulated
// days, which ends at a game boundary and then commits what it did; a step
// that changes a league, which runs to its end and commits) opens a
// TerminationDeferral: while one is open the interface leaves the request to
// the work, which sees TerminationRequested() and ends early, or hears it as
// a window close at its questions.
namespace plat {

// Installs the handlers (replacing any the window system installed), and
// ignores SIGPIPE: a write to a closed pipe or socket fails as an error.
void WatchTerminationSignals();
bool TerminationRequested();
// For tests: forgets a request.
void ClearTerminationRequest();

class TerminationDeferral {
public:
    TerminationDeferral();
    ~TerminationDeferral();
    TerminationDeferral(const TerminationDeferral&) = delete;
    TerminationDeferral& operator=(const TerminationDeferral&) = delete;
};
bool TerminationDeferred();

} // namespace plat
