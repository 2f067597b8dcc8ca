#pragma once
// The middle of a screen's button with the command, as the screen laid it
// out (any screen with a `Buttons` array of CScreenButton).
#include <gtest/gtest.h>

#include <utility>

#include "display/ScreenButton.h"

template <typename Screen>
std::pair<int, int> ButtonCentre(const Screen& screen, int command) {
    for (int i = 0; i < screen.Buttons.GetSize(); ++i) {
        const CScreenButton& b = *screen.Buttons[i];
        if (b.Command == command) return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
    }
    ADD_FAILURE() << "no button " << command;
    return {0, 0};
}
