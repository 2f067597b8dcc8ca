#pragma once
// A copy of the shipped league with the headless display and team 1 loaded
// with its roster, as a team page hands it to the player screen. Tests
// script the user's input and run the screen or the offer popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "display/Input.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/Headless.h"
#include "support/ShippedLeagueCopy.h"

class PlayerScreenTest : public ShippedLeagueCopy {
protected:
    static constexpr int kTeam = 1;

    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        display_.emplace();
        g_ProgramDir = ProgramDir();  // the league stays in the temporary folder
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        team_ = std::make_unique<CTeam>();
        team_->Load(kTeam);
        team_->BuildRoster();
    }
    void TearDown() override {
        team_.reset();
        display_.reset();
        ShippedLeagueCopy::TearDown();
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The player's record as "players.dat" holds it.
    static std::string StoredRecord(int id) {
        const std::string file = ReadFile(LeaguePath(fname::kPlayers));
        const std::size_t at = static_cast<std::size_t>(id) * kPlayerRecordSize;
        return file.size() >= at + kPlayerRecordSize ? file.substr(at, kPlayerRecordSize) : std::string();
    }
    std::string TeamTransactions() const {
        return ReadFile(LeagueSubPath(fname::kNewsFolder, "ttrans" + std::to_string(kTeam) + ".txt"));
    }
    static std::string LeagueTransactions() { return ReadFile(LeagueSubPath(fname::kNewsFolder, "ltrans.txt")); }

    // The first listed player of the team that is (or is not) a pitcher.
    CPlayer& TeamPlayer(bool pitcher) {
        for (int i = 0; i < Team().Players.GetSize(); ++i) {
            CPlayer* p = Team().Players.GetAt(i);
            if (p && (p->IsPitcher != 0) == pitcher) return *p;
        }
        throw std::runtime_error("no such player");
    }

    HeadlessDisplay& Screen() { return *display_; }
    CTeam& Team() { return *team_; }

    // A click, then a move that the box's pass takes, so that the message
    // scripted next reaches the loop after the box.
    void ClickAndSettle(int x, int y) {
        Screen().Click(x, y);
        Screen().MoveMouse(x, y);
    }
    // Typed into a text prompt and confirmed.
    void Answer(const std::string& text) {
        Screen().Type(text);
        Screen().Key(KEY_ENTER);
    }
    void ClickOk() { ClickAndSettle(510, 460); }

private:
    std::optional<HeadlessDisplay> display_;
    std::unique_ptr<CTeam> team_;
};
