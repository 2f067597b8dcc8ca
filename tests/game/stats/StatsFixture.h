#pragma once
// A game between the two average teams (team 1 "Averagetown" at home,
// team 2 "Mediancity" away) in a league folder with "news" and "box"
// folders, a blank record book and blank special events, on Friday
// 6/15/2001; helpers to read the news files and to stage a batter's or a
// pitcher's events.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/Game.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

class StatsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        g_League.Year = 2001;
        g_League.Month = 6;
        g_League.Day = 15;
        g_League.CurrentDay = 166;
        g_League.Weekday = 5;
        g_League.LastNewsDay = 0;
        CopyToFixedBuffer("L1", g_League.SubLeagues[0].Abbreviation);
        CopyToFixedBuffer("L2", g_League.SubLeagues[1].Abbreviation);
        g_RecordBook = std::make_unique<CRecordBook>();
        g_SpecialEvents = std::make_unique<CSpecialEvents>();
        NewStatsGame();
    }
    // A fresh game 7 (the last one's post-game work clears the game lines).
    void NewStatsGame() {
        game_.reset();
        game_ = NewGame(7);
        CopyToFixedBuffer("AVT", game_->HomeTeam()->Abbreviation);
        CopyToFixedBuffer("MED", game_->AwayTeam()->Abbreviation);
    }
    void TearDown() override {
        game_.reset();
        GameFixture::TearDown();
    }

    CGame& Game() { return *game_; }
    static CPlayer& Player(int id) { return *g_Players.GetAt(id - 1); }
    // Team 1 (home) has ids 1..25, team 2 (away) 26..50; the first twelve
    // of each are pitchers.
    static CPlayer& HomeBatter() { return Player(13); }
    static CPlayer& AwayPitcher() { return Player(26); }

    // The home side bats against the away side's starter with this batter.
    void HomeBats(CPlayer& batter) {
        Game().BattingSide = SIDE_HOME;
        Game().FieldingSide = SIDE_AWAY;
        Game().Batter = &batter;
        Game().Pitcher = Game().AwayTeam()->GameFielders[POS_PITCHER];
    }
    void Single() { Game().RecordBattingEvent(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
    void HomeRun() { Game().RecordBattingEvent(1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

    static std::vector<std::string> Lines(const std::string& newsFile) {
        return FileLines(LeagueSubPath("news", newsFile));
    }
    // The items of a dated log, without the day headers.
    static std::vector<std::string> Items(const std::string& newsFile) {
        std::vector<std::string> items;
        for (const std::string& line : Lines(newsFile))
            if (!line.empty() && line != "~" && line.rfind("6 ", 0) != 0) items.push_back(line);
        return items;
    }
    // The game notes as one text, without the line starts and breaks.
    std::string NoteText() {
        std::string all;
        for (int i = 0; i < Game().GameNotes.GetSize(); ++i) all += Game().GameNotes.GetAt(i)->Text;
        if (Game().CurrentNoteLine) all += Game().CurrentNoteLine->Text;
        std::string out;
        for (std::size_t i = 0; i < all.size();) {
            if (all.compare(i, 8, "1       ") == 0) {
                i += 8;
            } else {
                if (all[i] != '\n') out += all[i];
                ++i;
            }
        }
        return out;
    }

    std::unique_ptr<CGame> game_;
};
