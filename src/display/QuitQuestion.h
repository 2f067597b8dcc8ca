#pragma once
#include <string>

// The question before the program ends: true for Yes, and for a second
// request to close the window while it is shown (the user wants out; without
// this a window system that keeps asking to close would be asked for ever).
bool AskToQuit(const std::string& line1, const std::string& line2);
