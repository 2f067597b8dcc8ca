#pragma once
// The screen state held in the display toolkit's globals (the pending
// command, the mouse buttons, the drawing and text settings, a suspended
// update, the window-system flags, an open pull-down menu, the queued
// input, the termination handler and request), and the one call that
// returns all of it to its state at program start. The window, the
// pictures, the fonts, the display settings read from "Graphics.INI" and
// the menu bar (owned by the shell) are left as they are: they are opened
// and released by their own calls.
void ResetScreenState();
