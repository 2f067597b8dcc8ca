#pragma once
// A copy of the shipped league with the headless display and a "news"
// folder, for the record book, league history and Hall of Fame screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "display/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/Headless.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

class HistoryScreenTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        display_.emplace();
        g_ProgramDir = ProgramDir();  // the league stays in the temporary folder
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
    }
    void TearDown() override {
        display_.reset();
        ShippedLeagueCopy::TearDown();
    }

    HeadlessDisplay& Screen() { return *display_; }

    // A click, then a move that the click's pass takes, so that the input
    // scripted next reaches the loop after what the click opens.
    void ClickAndSettle(int x, int y) {
        Screen().Click(x, y);
        Screen().MoveMouse(x, y);
    }
    // Typed into the text box, then Enter.
    void Answer(const std::string& text) {
        Screen().Type(text);
        Screen().Key(KEY_ENTER);
    }

private:
    std::optional<HeadlessDisplay> display_;
};
