#pragma once
// The shipped league opened with the display for the test of one screen:
// scripted clicks and answers, and the menu bar the screen builds goes away
// afterwards.
#include <string>
#include <utility>

#include "ShippedLeague.h"
#include "display/Input.h"
#include "display/MenuBar.h"

class ShippedLeagueScreenFixture : public ShippedLeagueFixture {
protected:
    void SetUp() override {
        ShippedLeagueFixture::SetUp();
        if (IsSkipped()) return;
        screen_ = &OpenWithDisplay();
    }
    void TearDown() override {
        delete g_MenuBar;
        g_MenuBar = nullptr;
        ShippedLeagueFixture::TearDown();
    }

    HeadlessDisplay& Screen() { return *screen_; }
    // A click, then a move that the pass of the click takes, so that the
    // next scripted input belongs to the next pass.
    void Click(int x, int y) {
        Screen().Click(x, y);
        Screen().MoveMouse(x, y);
    }
    void ClickAt(std::pair<int, int> at) { Click(at.first, at.second); }
    // Text typed into a prompt and Enter.
    void Answer(const std::string& text) {
        Screen().Type(text);
        Screen().Key(KEY_ENTER);
    }

private:
    HeadlessDisplay* screen_ = nullptr;
};
