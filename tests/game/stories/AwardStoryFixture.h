#pragma once
// Two award winners' teams for the award stories: team 1 Averagetown (AVG)
// in the Eastern League, team 2 Mediancity (MED) in the Western League.
#include <string>

#include "StoryBuffer.h"
#include "StoryFixture.h"
#include "records/TextHelpers.h"

// Every season and period line empty, no streaks, every award count 1.
class AwardStoryFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ClearStoryText();
        g_League.SubLeagueCount = 2;
        CopyToFixedBuffer("Eastern League", g_League.SubLeagues[0].Name);
        CopyToFixedBuffer("Western League", g_League.SubLeagues[1].Name);
        for (int number : {1, 2}) {
            CTeam team;
            team.Load(number);
            team.SubLeague = static_cast<std::uint8_t>(number - 1);
            CopyToFixedBuffer(number == 1 ? "AVG" : "MED", team.Abbreviation, sizeof team.Abbreviation);
            team.Save(number);
        }
        for (int id = 1; id <= 50; ++id) {
            CPlayer& p = Player(id);
            p.SeasonBatting = {};
            p.SeasonPitching = {};
            p.LastWeekBatting = {};
            p.LastWeekPitching = {};
            for (auto& l : p.MonthBatting) l = {};
            for (auto& l : p.MonthPitching) l = {};
            p.CurrentHittingStreak = p.CurrentRbiStreak = p.CurrentHomeRunStreak = 0;
            for (auto& a : p.Awards) a = 1;
        }
    }
    void TearDown() override {
        ClearStoryText();
        StoryFixture::TearDown();
    }
    static CPlayer& Batter1() { return Player(13); }   // catcher "Batter Number13", team 1
    static CPlayer& Batter2() { return Player(38); }   // catcher "Batter Number38", team 2
    static CPlayer& Pitcher2() { return Player(26); }  // "Pitcher Number26", team 2

    static std::string Headline(int n) { return StoryLines(n).empty() ? "" : StoryLines(n)[0]; }
};

