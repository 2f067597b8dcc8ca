#pragma once
// Mouse and keyboard polling, the command word and the message pump that
// every modal loop runs.
#include <cstdint>
#include <functional>

#include "platform/Input.h"

// Command values the toolkit writes or relies on.
constexpr int CMD_NONE = 0;
constexpr int CMD_BACK = 9999999;   // leave the screen or box (also Escape)
constexpr int CMD_QUIT = 9999998;   // the window was closed
constexpr int CMD_REDRAW = 2010;
constexpr int CMD_ANSWER_NO = 2;
constexpr int CMD_ANSWER_YES = 3;  // Yes of a question that destroys
constexpr int CMD_PAGE_HTML_EXPORT = 1005;
constexpr int CMD_PAGE_PRINT = 1006;

// Key codes of key-down messages.
constexpr int KEY_BACKSPACE = plat::key::Backspace;
constexpr int KEY_ENTER = plat::key::Enter;
constexpr int KEY_ESCAPE = plat::key::Escape;
constexpr int KEY_SPACE = plat::key::Space;
constexpr int KEY_PAGE_UP = plat::key::PageUp;
constexpr int KEY_PAGE_DOWN = plat::key::PageDown;
constexpr int KEY_END = plat::key::End;
constexpr int KEY_HOME = plat::key::Home;
constexpr int KEY_LEFT = plat::key::Left;
constexpr int KEY_UP = plat::key::Up;
constexpr int KEY_RIGHT = plat::key::Right;
constexpr int KEY_DOWN = plat::key::Down;

extern int g_ScreenCommand;
extern bool g_LeftButtonDown;
extern bool g_RightButtonDown;

// Mouse position, in back-buffer pixels, of the last message looked at.
int MouseX();
int MouseY();

// Dispatches the next pending message (leaving it queued) and reports
// whether a press of the button arrived since the last poll and has not yet
// been released; clears the flag either way.
bool PollLeftClick();
bool PollRightClick();
// Waits for the next release of the button.
void WaitLeftRelease();
void WaitRightRelease();
// For loops while the left button is held (a drag, a held scroll button),
// which take their messages undispatched: true when the message ends the
// hold, a release of the left button or a window close (the close is then
// made pending, to go on up).
bool EndsHold(const plat::Event& event);
// Drops messages, undispatched, up to and including the next key release.
void WaitKeyUp();

// The message pump.
bool PeekWindowMessage(plat::Event& out);
bool TakeWindowMessage(plat::Event& out);
// Like TakeWindowMessage, but sleeps for a message when none is waiting:
// every loop that waits for input goes through here or PumpOneMessage, so an
// idle program uses no processor. A message wakes the sleep at once; without
// one it lasts kIdleWaitMilliseconds, and kLongIdleWaitMilliseconds once the
// program has been idle for kIdleWaitsBeforeLongWaits waits, so a screen
// left alone wakes rarely. A loop with timed steps (the news ticker) passes
// the time to its next step as the longest wait.
inline constexpr std::uint32_t kIdleWaitMilliseconds = 10;
inline constexpr std::uint32_t kLongIdleWaitMilliseconds = 50;
inline constexpr int kIdleWaitsBeforeLongWaits = 20;
bool WaitWindowMessage(plat::Event& out, std::uint32_t longestWait = kLongIdleWaitMilliseconds);
void DispatchWindowMessage(const plat::Event& event);
// Takes one message, waiting for one (WaitWindowMessage) up to longestWait,
// and dispatches it; returns its key code when it was a key press, else 0.
// This is step 3 of every modal loop.
int PumpOneMessage(std::uint32_t longestWait = kLongIdleWaitMilliseconds);
// A window close is a request to quit the program. It stays pending from
// the close message until a quit question takes it: meanwhile every wait for
// input (WaitWindowMessage) puts CMD_QUIT back into g_ScreenCommand, so a
// loop that clears the command cannot lose it, and the boxes and prompts
// shown on the way out return at once without taking anything as an answer.
bool CloseRequested();
// Takes the pending close (a quit question does, before it asks); true when
// there was one.
bool TakeCloseRequest();
// What a screen or box leaves behind as it ends: 0, or CMD_QUIT while a
// close is pending, so the close goes on up to its caller.
void ClearScreenCommand();
// Makes the close pending again (a question that quit something smaller
// passes it on to the program's own).
void RequestClose();
// What ends the program when a termination signal (platform/Signals.h) has
// come: run once, the next time a loop looks for a message.
void SetTerminationHandler(std::function<void()> handler);
// Takes and dispatches everything waiting (long runs call it now and then).
void PumpWindowMessages();
