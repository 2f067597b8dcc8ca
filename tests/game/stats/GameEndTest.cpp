// The end of a game: decisions, streaks, complete games and their feats,
// saves, holds, the postseason lines and the game logs.
#include <gtest/gtest.h>

#include <cstring>

#include "StatsFixture.h"
#include "news/StoryCount.h"
#include "records/FileNames.h"

namespace {

// Fixture that finishes a game with chosen scores and pitchers, then calls RecordGameEnd to record
// decisions, feats, news and logs.
class GameEnd : public StatsFixture {
protected:
    // A finished game: the home side wins homeRuns to awayRuns with these
    // pitchers (the first the starter); the away side used pitchers 26 and 27.
    void Finish(int homeRuns, int awayRuns, std::vector<CPlayer*> homePitchers) {
        // The away side always used pitchers 26 and 27, and 26 is the loser.
        CGame& g = Game();
        g.HomeRuns = homeRuns;
        g.AwayRuns = awayRuns;
        g.PitchersUsed[SIDE_HOME] = std::move(homePitchers);
        g.PitchersUsed[SIDE_AWAY] = {&Player(26), &Player(27)};
        // The first home pitcher is only provisional as winner; RecordGameEnd can move the win, as
        // the first test shows.
        g.WinningPitcher = g.PitchersUsed[SIDE_HOME].front();
        g.LosingPitcher = &Player(26);
    }
    static SplitPitchingLine& Line(CPlayer& p) { return p.GamePitchingLine; }
    // Only innings, hits, runs and earned runs are set; the other fields of the game line keep
    // their values.
    static void Pitched(CPlayer& p, int innings, int hits, int runs, int earned) {
        Line(p).Innings = static_cast<std::uint16_t>(innings);
        Line(p).Hits = static_cast<std::uint16_t>(hits);
        Line(p).Runs = static_cast<std::uint8_t>(runs);
        Line(p).EarnedRuns = static_cast<std::uint8_t>(earned);
    }
};

TEST_F(GameEnd, AStarterShortOfFiveInningsPassesTheWinToTheFirstReliever) {
    CPlayer& starter = Player(1);
    CPlayer& reliever = Player(6);
    Pitched(starter, 4, 3, 1, 1);
    // Four and two-thirds innings, short of five, so the win passes to the reliever. The starter's
    // log entry still shows Started 1 and opponent 2.
    Line(starter).Thirds = 2;
    Pitched(reliever, 4, 5, 4, 4);
    Finish(6, 5, {&starter, &reliever});
    Game().RecordGameEnd();
    EXPECT_EQ(Game().WinningPitcher, &reliever);
    EXPECT_EQ(reliever.SeasonPitching.Wins, 1);
    EXPECT_EQ(starter.SeasonPitching.Wins, 0);
    EXPECT_EQ(Player(26).SeasonPitching.Losses, 1);
    EXPECT_EQ(reliever.PitchingGameLog[0].Decision, DECISION_WIN);
    EXPECT_EQ(starter.PitchingGameLog[0].Started, 1);
    EXPECT_EQ(reliever.PitchingGameLog[0].Started, 0);
    EXPECT_EQ(starter.PitchingGameLog[0].Opponent, 2);
}

TEST_F(GameEnd, TheAllStarGameKeepsTheWinWithTheStarter) {
    CPlayer& starter = Player(1);
    // In the all-star game a three-inning start still keeps the win.
    Pitched(starter, 3, 1, 0, 0);
    Finish(2, 0, {&starter, &Player(6)});
    Game().GameKey = GAME_KEY_ALL_STAR;
    Game().RecordGameEnd();
    EXPECT_EQ(Game().WinningPitcher, &starter);
}

TEST_F(GameEnd, CareerHighStreaksAreNotedFromSixWinsAndFiveLosses) {
    struct SCase {
        int WinStreak, WinCareer, LossStreak, LossCareer;
        bool WinNote, LossNote;
    };
    // A winner at 5 with a career best of 5 reaches 6 and is noted, as is a loser going from 4 to
    // 5 with a best of 4. The second case stays below those lengths, and the third stays under a
    // career best of 9.
    const SCase cases[] = {{5, 5, 4, 4, true, true}, {4, 4, 3, 3, false, false}, {5, 9, 4, 9, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.WinStreak);
        NewStatsGame();
        CPlayer& w = Player(1);
        CPlayer& l = Player(26);
        w.CurrentWinningStreak = static_cast<std::uint8_t>(c.WinStreak);
        w.LongestCareerWinningStreak = static_cast<std::uint8_t>(c.WinCareer);
        w.CurrentLosingStreak = 2;
        w.CurrentHomeLosingStreak = 2;
        w.CurrentHomeWinningStreak = 0;
        l.CurrentAwayLosingStreak = 0;
        l.CurrentLosingStreak = static_cast<std::uint8_t>(c.LossStreak);
        l.LongestCareerLosingStreak = static_cast<std::uint8_t>(c.LossCareer);
        l.CurrentWinningStreak = 3;
        Pitched(w, 9, 8, 2, 2);
        Finish(3, 2, {&w});
        Game().RecordGameEnd();
        // A win also ends the winner's losing streaks and starts a home winning streak. A loss
        // ends the away loser's winning streak and starts his away losing streak.
        EXPECT_EQ(w.CurrentWinningStreak, c.WinStreak + 1);
        EXPECT_EQ(w.CurrentLosingStreak, 0);
        EXPECT_EQ(w.CurrentHomeLosingStreak, 0);
        EXPECT_EQ(w.CurrentHomeWinningStreak, 1);
        EXPECT_EQ(l.CurrentWinningStreak, 0);
        EXPECT_EQ(l.CurrentAwayLosingStreak, 1);
        const std::string notes = NoteText();
        EXPECT_EQ(notes.find("Pitcher Number1 extends his winning streak to a career high " +
                             std::to_string(c.WinStreak + 1) + " consecutive decisions!") != std::string::npos,
                  c.WinNote);
        EXPECT_EQ(notes.find("Pitcher Number26's losing streak reaches a career high " +
                             std::to_string(c.LossStreak + 1) + " consecutive decisions.") != std::string::npos,
                  c.LossNote);
        // Game data is cleared so the next case starts from a clean game line.
        w.ClearGameData();
        l.ClearGameData();
    }
}

TEST_F(GameEnd, ACompleteGameAnnouncesItsFeat) {
    struct SCase {
        const char* Name;
        int Hits, Runs, Walks, HitBatsmen, Errors, BattersFaced;
        const char* Feat;  // the text after "Pitcher Number1 pitches a "; null: none
        bool LeagueNews;
        const char* ListLine;
    };
    // Shutouts of up to 7 hits reach team news, but only those of 2 or 3 hits also reach league
    // news, and an 8-hit shutout is not told. No hits is a no-hitter even with runs, walks and an
    // error. With no baserunner at all, 27 batters make a perfect game, while 30 are told only as
    // a no-hitter.
    const SCase cases[] = {
        {"two-hit shutout", 2, 0, 1, 0, 0, 30, "2-hit shutout against Mediancity!!", true, nullptr},
        {"three-hit shutout", 3, 0, 0, 0, 0, 30, "3-hit shutout against Mediancity!!", true, nullptr},
        {"seven-hit shutout", 7, 0, 0, 0, 0, 34, "7-hit shutout against Mediancity!!", false, nullptr},
        {"eight-hit shutout", 8, 0, 0, 0, 0, 35, nullptr, false, nullptr},
        {"no-hitter with runs", 0, 2, 3, 0, 1, 31, "NO-HITTER against Mediancity!!", true,
         "1 6/15/2001, Pitcher Number1 (AVT), 7 K, 3 BB"},
        {"ten perfect innings", 0, 0, 0, 0, 0, 30, "NO-HITTER against Mediancity!!", true,
         "1 6/15/2001, Pitcher Number1 (AVT), 7 K, 0 BB"},
        {"perfect game", 0, 0, 0, 0, 0, 27, "PERFECT GAME against Mediancity!!", true,
         "1 6/15/2001, Pitcher Number1 (AVT), 7 K, 0 BB (PERFECT GAME!)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(LeagueSubPath("news", ""));
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        g_League.LastNewsDay = 0;
        NewStatsGame();
        CPlayer& s = Player(1);
        s.SeasonPitching.Shutouts = 0;
        Pitched(s, 9, c.Hits, c.Runs, c.Runs);
        Line(s).Walks = static_cast<std::uint8_t>(c.Walks);
        Line(s).HitBatsmen = static_cast<std::uint8_t>(c.HitBatsmen);
        Line(s).BattersFaced = static_cast<std::uint16_t>(c.BattersFaced);
        Line(s).Strikeouts = 7;
        Game().HomeErrors = c.Errors;
        Finish(c.Runs + 1, c.Runs, {&s});
        Game().AwayRuns = c.Runs;  // runs allowed by the home pitcher
        Game().HomeRuns = c.Runs + 1;
        Game().RecordGameEnd();
        const std::string feat = c.Feat ? std::string("Pitcher Number1 pitches a ") + c.Feat : "";
        EXPECT_EQ(Items("tnews1.txt"), c.Feat ? std::vector<std::string>{"1    " + feat} : std::vector<std::string>{});
        EXPECT_EQ(Items("lnews.txt"),
                  c.LeagueNews ? std::vector<std::string>{"1    AVT: " + feat} : std::vector<std::string>{});
        EXPECT_EQ(Lines("lnohit.txt"), c.ListLine ? std::vector<std::string>{c.ListLine} : std::vector<std::string>{});
        // A shutout is counted only when no run scored, while every case counts a complete game on
        // the game line.
        EXPECT_EQ(s.SeasonPitching.Shutouts, c.Runs == 0 ? 1 : 0);
        EXPECT_EQ(Line(s).CompleteGames, 1);
        s.ClearGameData();
    }
}

// An exhibition (the all-star game among them) and any game of the all-star
// day keep no count, so they tell of nothing either: no story, no team or
// league news (a long home run's, a streak's, a feat's), no no-hitter list
// line. The game's own notes still tell it, and the counts are made as in
// any game (the post-game work drops them).
TEST_F(GameEnd, AGameWhoseCountsAreDroppedWritesNoStoryAndNoNews) {
    struct SCase {
        const char* Name;
        bool Exhibition;
        int Key;
        bool AllStarDay;
    };
    // Only the last case, a league game on an ordinary day, is told. It gives one story, three
    // team lines and three league lines (perfect game, home-run streak and long home run) and one
    // no-hitter list line.
    const SCase cases[] = {
        {"exhibition", true, 0, false},
        {"all-star game", true, GAME_KEY_ALL_STAR, false},
        {"league game on the all-star day", false, 7, true},
        {"league game", false, 7, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(LeagueSubPath("news", ""));
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        // The stories file is removed so ReadStoryCount counts only this case's story.
        std::filesystem::remove(LeaguePath(fname::kStories));
        g_League.LastNewsDay = 0;
        // Setting the all-star day to the current day puts the game on it; 0 leaves it off.
        g_League.AllStarDay = c.AllStarDay ? g_League.CurrentDay : 0;
        NewStatsGame();
        Game().IsExhibition = c.Exhibition;
        Game().GameKey = c.Key;
        CPlayer& s = Player(1);
        Pitched(s, 9, 0, 0, 0);
        Line(s).BattersFaced = 27;  // a perfect game: story, news and list
        Finish(1, 0, {&s});
        HomeBatter().CurrentHomeRunStreak = 6;  // a streak told after every game
        Game().BattingSide = SIDE_HOME;
        // Two long home-run lines are posted, and the bool picks the league file for the second
        // one.
        Game().PostLongHomeRunNews("1    a 490-foot home run", false);
        Game().PostLongHomeRunNews("1    AVT: a 490-foot home run", true);
        Game().RecordGameEnd();
        const bool told = !c.Exhibition && !c.AllStarDay;
        EXPECT_EQ(ReadStoryCount(), told ? 1 : 0);
        EXPECT_EQ(Items("tnews1.txt").size(), told ? 3u : 0u);
        EXPECT_EQ(Items("lnews.txt").size(), told ? 3u : 0u);
        EXPECT_EQ(Lines("lnohit.txt").size(), told ? 1u : 0u);
        // The game's notes tell the streak in every case, whether or not its counts are dropped.
        EXPECT_NE(NoteText().find("Batter Number13 has homered in 6 straight games!"), std::string::npos);
        EXPECT_EQ(Line(s).Shutouts, 1);
        s.ClearGameData();
    }
    // The all-star day is reset so later tests do not run on it.
    g_League.AllStarDay = 0;
}

// A quality start: six innings or more with three earned runs or fewer.
TEST_F(GameEnd, AQualityStartIsSixInningsWithThreeEarnedRunsAtMost) {
    struct SCase {
        int Innings, EarnedRuns, QualityStarts;
    };
    // 6 innings with 3 earned is a quality start; 6 with 4 is not; 5 scoreless innings are too
    // few; 9 scoreless is one.
    for (const SCase& c : {SCase{6, 3, 1}, SCase{6, 4, 0}, SCase{5, 0, 0}, SCase{9, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Innings << " innings, " << c.EarnedRuns << " earned");
        NewStatsGame();
        CPlayer& starter = Player(1);
        starter.SeasonPitching.QualityStarts = 0;
        Pitched(starter, c.Innings, 5, c.EarnedRuns, c.EarnedRuns);
        Finish(c.EarnedRuns + 1, c.EarnedRuns, {&starter, &Player(6)});
        Game().RecordGameEnd();
        EXPECT_EQ(starter.SeasonPitching.QualityStarts, c.QualityStarts);
        starter.ClearGameData();
        Player(6).ClearGameData();
    }
}

TEST_F(GameEnd, AReliefPitcherWhoPitchesTheLastThreeStrongInningsOfAWinSaves) {
    struct SCase {
        int Innings, Earned, Hits;
        bool Save;
    };
    // Winning 9–4, three innings with 1 earned run and 3 hits saves. Two earned runs, four hits or
    // only two innings do not, yet in every case the closer finishes the game.
    const SCase cases[] = {{3, 1, 3, true}, {3, 2, 2, false}, {3, 0, 4, false}, {2, 0, 0, false}};
    for (const SCase& c : cases) {
        // The trace tags each case as earned runs times ten plus hits, so the first case is 13.
        SCOPED_TRACE(c.Earned * 10 + c.Hits);
        NewStatsGame();
        CPlayer& starter = Player(1);
        CPlayer& closer = Player(12);
        closer.SeasonPitching = {};
        closer.ConsecutiveSavesConverted = 0;
        Pitched(starter, 6, 5, 3, 3);
        Pitched(closer, c.Innings, c.Hits, c.Earned, c.Earned);
        Finish(9, 4, {&starter, &closer});
        Game().RecordGameEnd();
        EXPECT_EQ(Game().SavePitcher == &closer, c.Save);
        EXPECT_EQ(closer.SeasonPitching.Saves, c.Save ? 1 : 0);
        EXPECT_EQ(closer.ConsecutiveSavesConverted, c.Save ? 1 : 0);
        EXPECT_EQ(closer.SeasonPitching.GamesFinished, 1);
        // The game just recorded is the last log entry.
        EXPECT_EQ(closer.PitchingGameLog[closer.PitchingGameLogSize() - 1].Decision,
                  c.Save ? DECISION_SAVE : DECISION_NONE);
        starter.ClearGameData();
        closer.ClearGameData();
    }
}

// The starter has the win and the closer the save, so of the three pitchers in a hold situation
// only the setup man gets a hold.
TEST_F(GameEnd, HoldsGoToRelieversOfTheWinnerWhoNeitherWinNorSave) {
    CPlayer& starter = Player(1);
    CPlayer& setup = Player(10);
    CPlayer& closer = Player(12);
    Pitched(starter, 7, 5, 2, 2);
    Pitched(setup, 1, 0, 0, 0);
    Pitched(closer, 1, 0, 0, 0);
    starter.InHoldSituation = 1;
    setup.InHoldSituation = 1;
    closer.InHoldSituation = 1;
    closer.InSaveSituation = 1;
    Finish(3, 2, {&starter, &setup, &closer});
    Game().RecordGameEnd();
    EXPECT_EQ(Game().SavePitcher, &closer);
    EXPECT_EQ(starter.SeasonPitching.Holds, 0);
    EXPECT_EQ(setup.SeasonPitching.Holds, 1);
    EXPECT_EQ(closer.SeasonPitching.Holds, 0);
    EXPECT_EQ(closer.SeasonPitching.Saves, 1);
}

// With the league in its postseason, the win goes to the postseason and weekly lines and to the
// winning streak, but not to the season or home lines. Month slot 2 gets the shutout but not the
// win.
TEST_F(GameEnd, APostseasonWinCountsInThePostseasonAndWeekLinesOnly) {
    g_League.InPostseason = 1;
    CPlayer& w = Player(1);
    Pitched(w, 9, 4, 0, 0);
    Finish(1, 0, {&w});
    const int seasonWins = w.SeasonPitching.Wins;
    Game().RecordGameEnd();
    EXPECT_EQ(w.SeasonPitching.Wins, seasonWins);
    EXPECT_EQ(w.SeasonPitching.Shutouts, 0);
    EXPECT_EQ(w.PostseasonPitching.Wins, 1);
    EXPECT_EQ(w.PostseasonPitching.Shutouts, 1);
    EXPECT_EQ(w.ThisWeekPitching.Wins, 1);
    EXPECT_EQ(w.MonthPitching[2].Wins, 0);
    EXPECT_EQ(w.MonthPitching[2].Shutouts, 1);
    EXPECT_EQ(w.HomePitching.Wins, 0);
    EXPECT_EQ(w.CurrentWinningStreak, 1);
}

TEST_F(GameEnd, GameLogsStayWithinTheirCapacityWhateverTheStoredCount) {
    struct SCase {
        int Stored;
        int After;
        int Written;  // the entry written, -1 none
    };
    // A pitching count of 130 or more is kept with nothing written, while a negative count starts
    // over at entry 0 with a count of 1, and 129 writes entry 129 and reaches 130. The batting log
    // behaves the same way at 200.
    const SCase pitching[] = {{130, 130, -1}, {5000, 5000, -1}, {-7, 1, 0}, {129, 130, 129}};
    const SCase batting[] = {{200, 200, -1}, {1 << 30, 1 << 30, -1}, {-1, 1, 0}, {199, 200, 199}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        NewStatsGame();
        // The game left unfinished reads the players back: take them afresh.
        CPlayer& w = Player(1);
        CPlayer& batter = Player(13);
        w.PitchingGameLogCount = pitching[i].Stored;
        batter.BattingGameLogCount = batting[i].Stored;
        // The logs are zeroed so a freshly written entry stands apart from leftover data.
        std::memset(w.PitchingGameLog, 0, sizeof w.PitchingGameLog);
        std::memset(batter.BattingGameLog, 0, sizeof batter.BattingGameLog);
        Pitched(w, 9, 4, 1, 1);
        batter.GameBattingLine.AtBats = 4;
        batter.GameBattingLine.Hits = 2;
        Finish(2, 1, {&w});
        Game().RecordGameEnd();
        EXPECT_EQ(w.PitchingGameLogCount, pitching[i].After);
        EXPECT_EQ(batter.BattingGameLogCount, batting[i].After);
        if (pitching[i].Written >= 0) {
            EXPECT_EQ(w.PitchingGameLog[pitching[i].Written].Hits, 4);
        }
        if (batting[i].Written >= 0) {
            const BattingGameLogEntry& e = batter.BattingGameLog[batting[i].Written];
            EXPECT_EQ(e.Hits, 2);
            // Player 13 batted first in the home order, on June 15.
            EXPECT_EQ(e.LineupSpot, 1);
            EXPECT_EQ(e.Day, 15);
            EXPECT_EQ(e.Month, 6);
        }
        w.ClearGameData();
        batter.ClearGameData();
    }
}

TEST_F(GameEnd, EveryPlayerListedInABattingSpotGetsAnEntry) {
    CPlayer& w = Player(1);
    Pitched(w, 9, 4, 1, 1);
    Finish(2, 1, {&w});
    auto& spot = Game().SpotPlayers[SIDE_HOME][4];
    // All three players listed in the fifth batting spot (index 4) are logged with LineupSpot 5.
    // Only player 22 is marked player of the game.
    spot = {&Player(17), &Player(22), &Player(23)};
    // The counts start at 0, so each player's new entry lands at index 0.
    for (CPlayer* p : spot) p->BattingGameLogCount = 0;
    Game().PlayerOfGame = &Player(22);
    Game().RecordGameEnd();
    for (CPlayer* p : spot) {
        ASSERT_EQ(p->BattingGameLogCount, 1);
        EXPECT_EQ(p->BattingGameLog[0].LineupSpot, 5);
        EXPECT_EQ(p->BattingGameLog[0].PlayerOfTheGame, p == &Player(22) ? 1 : 0);
        EXPECT_EQ(p->BattingGameLog[0].Opponent, 2);
    }
}

} // namespace
