#pragma once
// A copy of the shipped league with the headless display, and team 1 loaded
// with its roster, as the main loop hands it to a team page. Tests script
// the user's input, construct the page (which draws it) and run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "display/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"
#include "support/ShippedLeagueCopy.h"

class TeamScreenTest : public ShippedLeagueCopy {
protected:
    static constexpr int kTeam = 1;

    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        display_.emplace();
        g_ProgramDir = ProgramDir();  // the league stays in the temporary folder
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        team_ = LoadTeam(kTeam);
    }
    void TearDown() override {
        team_.reset();
        display_.reset();
        ShippedLeagueCopy::TearDown();
    }

    static std::unique_ptr<CTeam> LoadTeam(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        team->BuildRoster();
        return team;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string TeamsFile() { return ReadFile(LeaguePath(fname::kTeams)); }
    std::string TransactionLog() const {
        return ReadFile(LeagueSubPath(fname::kNewsFolder, "ttrans" + std::to_string(kTeam) + ".txt"));
    }

    HeadlessDisplay& Screen() { return *display_; }
    CTeam& Team() { return *team_; }

    // Where a list built at (100, 150) shows its row.
    static int ListRowY(int row) { return 165 + 20 * row; }

    // A press, a move and a release: a drag with the left button.
    void Drag(int fromX, int fromY, int toX, int toY) {
        Screen().MoveMouse(fromX, fromY);
        Screen().Press(fromX, fromY);
        Screen().MoveMouse((fromX + toX) / 2, (fromY + toY) / 2);
        Screen().MoveMouse(toX, toY);
        Screen().Release(toX, toY);
    }
    // A click, then a move that the box's pass takes, so that the message
    // scripted next reaches the loop after the box.
    void ClickAndSettle(int x, int y) {
        Screen().Click(x, y);
        Screen().MoveMouse(x, y);
    }
    // Escape ends the page; the question "Save changes ?" is answered.
    void LeaveAnswering(bool save) {
        Screen().Key(KEY_ESCAPE);
        Screen().Click(save ? 435 : 585, 460);
    }
    void AnswerYes() { ClickAndSettle(435, 460); }
    void AnswerNo() { ClickAndSettle(585, 460); }
    void ClickOk() { ClickAndSettle(510, 460); }
    // Typed into a text prompt and confirmed.
    void Answer(const std::string& text) {
        Screen().Type(text);
        Screen().Key(KEY_ENTER);
    }

private:
    std::optional<HeadlessDisplay> display_;
    std::unique_ptr<CTeam> team_;
};
