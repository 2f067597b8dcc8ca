#pragma once
// A finished game between the average teams (Averagetown at home, pitcher
// "Pitcher Number1" going the distance; Mediancity away) for the game
// stories, with the story files read back and the draws scripted.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../ScriptedDraws.h"
#include "../stats/StatsFixture.h"
#include "news/StoryCount.h"
#include "support/TempFolder.h"

class StoryFixture : public StatsFixture {
protected:
    void SetUp() override {
        StatsFixture::SetUp();
        PrepareGame();
    }
    // Fresh game; the home pitcher, 30 years old, rating 6, in his 10th
    // start with 2 shutouts and 4 wins before this game, pitches a 1-hit
    // shutout (3-0) with 6 strikeouts and 2 walks.
    void PrepareGame() {
        NewStatsGame();
        plat::ClearScriptedDraws();
        CPlayer& p = Pitcher();
        p.Age = 30;
        p.EraRating = 6;
        p.Throws = 'R';
        p.SeasonPitching.GamesStarted = 10;
        p.SeasonPitching.Shutouts = 2;
        p.SeasonPitching.Wins = 4;
        p.SeasonPitching.Losses = 3;
        SplitPitchingLine& g = p.GamePitchingLine;
        g.Innings = 9;
        g.Hits = 1;
        g.Runs = 0;
        g.Strikeouts = 6;
        g.Walks = 2;
        g.BattersFaced = 30;
        p.PitchesThrown = 112;
        p.StrikesThrown = 70;
        CGame& game = Game();
        game.HomeRuns = 3;
        game.AwayRuns = 0;
        game.HomeHits = 8;
        game.AwayHits = 1;
        game.Attendance = 30000;
        game.PitchersUsed[SIDE_HOME] = {&p};
        game.PitchersUsed[SIDE_AWAY] = {&Player(26), &Player(27)};
        game.WinningPitcher = &p;
        game.LosingPitcher = &Player(26);
        game.FirstReached[SIDE_AWAY] = {40, 2, 5, 0};  // a walk in the 2nd
        game.AwayTeam()->TeamAverage = 0.270;  // the losers
    }
    static CPlayer& Pitcher() { return Player(1); }

    static int StoryCount() { return ReadStoryCount(); }
    static std::vector<std::string> StoryLines(int number) {
        return FileLines(LeagueSubPath("news", "story" + std::to_string(number) + ".txt"));
    }
    // The body after the headline and the blank line, as one text.
    static std::string Body(int number, std::size_t firstBodyLine = 2) {
        std::string body;
        const auto lines = StoryLines(number);
        for (std::size_t i = firstBodyLine; i < lines.size(); ++i) body += lines[i];
        return body;
    }
};
