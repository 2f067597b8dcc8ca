#pragma once
// Clicks a caption of a headless screen as a user does.
#include <string>

#include "support/Headless.h"

// Clicks the middle of the text last drawn as it stands (a button's
// caption) and leaves the mouse there; false when no such text shows.
inline bool ClickCaption(HeadlessDisplay& screen, const std::string& text) {
    const auto& texts = screen.VisibleTexts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->Drawn.Text == text) {
            screen.Click(it->Left + it->Width / 2, it->Top + it->Height / 2);
            screen.MoveMouse(it->Left + it->Width / 2, it->Top + it->Height / 2);
            return true;
        }
    return false;
}
