#pragma once
// The signals that ask the program to end (SIGTERM at a logout or a service
// stop, SIGINT, SIGHUP). They only set a flag here; the interface looks at it
// while it waits for input and ends the program as Quit does.
namespace plat {

// Installs the handlers (replacing any the window system installed).
void WatchTerminationSignals();
bool TerminationRequested();
// For tests: forgets a request.
void ClearTerminationRequest();

} // namespace plat
