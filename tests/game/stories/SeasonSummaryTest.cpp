// The league leader ranks for the stories and the season summary that
// quotes them.
#include <gtest/gtest.h>

#include "StoryBuffer.h"
#include "StoryFixture.h"
#include "game/LeaderRanks.h"
#include "game/stories/SeasonSummary.h"
#include "records/TextHelpers.h"

namespace {

// Both teams in one sub-league "Eastern League" (or one each), 10 games
// played, every player's season line empty.
class StoryLeaders : public StoryFixture {
protected:
    // Teams 1 and 2 get 10 games played, sub-league 0 and players 1 to 25 and 26 to 50. All 50
    // season lines are cleared, so only what a test sets can rank.
    void SetUp() override {
        StoryFixture::SetUp();
        // Starts each test with an empty story buffer.
        ClearStoryText();
        OneSubLeague();
        for (int number : {1, 2}) {
            CTeam team;
            team.Load(number);
            team.GamesPlayed = 10;
            team.SubLeague = 0;
            // (number - 1) * 25 + i + 1 gives team 1 ids 1 to 25 and team 2 ids 26 to 50.
            for (int i = 0; i < 25; ++i) team.PlayerSlots[i] = static_cast<std::uint16_t>((number - 1) * 25 + i + 1);
            team.Save(number);
        }
        for (int id = 1; id <= 50; ++id) {
            Player(id).SeasonBatting = {};
            Player(id).SeasonPitching = {};
        }
    }
    // Story text and the postseason flag are reset so a test that sets them leaves neither behind.
    void TearDown() override {
        ClearStoryText();
        g_League.InPostseason = 0;
        StoryFixture::TearDown();
    }
    static void OneSubLeague() {
        g_League.SubLeagueCount = 1;
        g_League.SubLeagues[0].FirstTeam = 1;
        g_League.SubLeagues[0].LastTeam = 2;
        CopyToFixedBuffer("Eastern League", g_League.SubLeagues[0].Name);
    }
    static void Bats(int id, int plateAppearances, int atBats, double average, int homeRuns, int runsBattedIn) {
        BattingLine& s = Player(id).SeasonBatting;
        s.PlateAppearances = static_cast<std::uint16_t>(plateAppearances);
        s.AtBats = static_cast<std::uint16_t>(atBats);
        s.Average = average;
        s.HomeRuns = static_cast<std::uint8_t>(homeRuns);
        s.RunsBattedIn = static_cast<std::uint8_t>(runsBattedIn);
    }
    std::string Summary(CPlayer& player, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        WriteSeasonSummary(player, 1);
        // TakeStoryText empties the buffer, so each call returns only this summary.
        return TakeStoryText();
    }
};

// Tied values share a rank and the next rank skips: 30, 28, 28, 25 give 1, 2, 2, 4. Index 3 of
// LeaderRanks is the home-run rank.
TEST_F(StoryLeaders, TiedValuesShareARankAndTheNextSkips) {
    const int ids[] = {13, 14, 15, 16};
    const int homers[] = {30, 28, 28, 25};
    for (int i = 0; i < 4; ++i) Bats(ids[i], 30, 30, 0.2, homers[i], 0);
    ComputeLeaderRanks();
    EXPECT_EQ(Player(13).LeaderRanks[3], 1);
    EXPECT_EQ(Player(14).LeaderRanks[3], 2);
    EXPECT_EQ(Player(15).LeaderRanks[3], 2);
    EXPECT_EQ(Player(16).LeaderRanks[3], 4);
}

// At 10 team games both minimums must hold: 31 plate appearances fall short, 32 with 21 at-bats
// qualify, and 40 with 20 at-bats fail. Index 1 is the batting-average rank.
TEST_F(StoryLeaders, TheBattingTitleAtTenTeamGamesNeeds32PlateAppearancesAnd21AtBats) {
    Bats(13, 31, 31, 0.400, 0, 0);
    Bats(14, 32, 21, 0.350, 0, 0);
    Bats(15, 40, 20, 0.300, 0, 0);
    Player(16).LeaderRanks[1] = 3;  // an earlier rank goes
    ComputeLeaderRanks();
    EXPECT_EQ(Player(13).LeaderRanks[1], 0);
    EXPECT_EQ(Player(14).LeaderRanks[1], 1);
    EXPECT_EQ(Player(15).LeaderRanks[1], 0);
    EXPECT_EQ(Player(16).LeaderRanks[1], 0);
}

// Each player leads his own one-team sub-league in home runs. Number26 gets no ERA rank because
// team 2 has played only 5 games.
TEST_F(StoryLeaders, EachSubLeagueHasItsOwnLeadersAndEraNeedsSixTeamGames) {
    g_League.SubLeagueCount = 2;
    // Team 1 is now alone in sub-league 0 and team 2 alone in sub-league 1.
    g_League.SubLeagues[0].LastTeam = 1;
    g_League.SubLeagues[1].FirstTeam = 2;
    g_League.SubLeagues[1].LastTeam = 2;
    Bats(13, 40, 40, 0.3, 10, 0);
    Bats(40, 40, 40, 0.3, 5, 0);
    for (int id : {1, 26}) {
        Player(id).SeasonPitching.Innings = 20;
        Player(id).SeasonPitching.Era = 3.0;
    }
    CTeam team;
    team.Load(2);
    team.GamesPlayed = 5;
    team.Save(2);
    ComputeLeaderRanks();
    EXPECT_EQ(Player(13).LeaderRanks[3], 1);
    EXPECT_EQ(Player(40).LeaderRanks[3], 1);
    EXPECT_EQ(Player(1).LeaderRanks[5], 1);
    EXPECT_EQ(Player(26).LeaderRanks[5], 0) << "his team has played 5 games";
}

// 19 at-bats give no summary and 20 do; a pitcher with 2 games gives none.
TEST_F(StoryLeaders, FewAtBatsOrGamesGetNoSummary) {
    Bats(13, 19, 19, 0.3, 0, 0);
    EXPECT_EQ(Summary(Player(13), {}), "");
    Player(1).SeasonPitching.Games = 2;
    EXPECT_EQ(Summary(Player(1), {}), "");
    Bats(13, 20, 20, 0.3, 0, 0);
    EXPECT_NE(Summary(Player(13), {}), "") << "20 at-bats are enough";
}

TEST_F(StoryLeaders, ABattersSummaryAndHisRanks) {
    struct SCase {
        const char* Name;
        bool Postseason;
        bool OthersDriveInMore;  // ten others ahead in runs batted in
        bool OneHitsMoreHomers;
        const char* Ranks;
    };
    const SCase cases[] = {
        {"all three", false, false, false, "He's 1st in the Eastern League in batting, 1st in homeruns and 1st in RBI! "},
        {"triple crown", true, false, false, "HE HAS WON THE TRIPLE CROWN!!! "},
        {"home runs and RBI", false, false, true, "He's 1st in the Eastern League in RBIs and 2nd in homeruns! "},
        {"home runs only", false, true, false, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        g_League.InPostseason = c.Postseason ? 1 : 0;
        for (int id = 14; id <= 25; ++id) Bats(id, 0, 0, 0, 0, 0);
        // Only the first two cases reach 40 plate appearances, which qualifies the .350 average
        // for a rank; the other two have 20.
        const bool averageQualifies = std::string(c.Name) == "all three" || std::string(c.Name) == "triple crown";
        Bats(13, averageQualifies ? 40 : 20, 21, 0.350, 20, 200);
        // Ten teammates with 100 RBI each put his 0 RBI behind all of them, and with no batting
        // rank either, no rank sentence is written.
        if (c.OthersDriveInMore) {
            Player(13).SeasonBatting.RunsBattedIn = 0;
            for (int id = 14; id <= 23; ++id) Bats(id, 0, 21, 0, 0, 100);
        }
        if (c.OneHitsMoreHomers) Bats(14, 0, 21, 0, 30, 0);
        BattingLine& s = Player(13).SeasonBatting;
        s.Hits = 7;
        s.Doubles = 1;
        s.Triples = 0;
        s.Runs = 9;
        // The RBI text follows the case's value: 200, or 0 after the reset above.
        const std::string rbi = IntToString(s.RunsBattedIn);
        EXPECT_EQ(Summary(Player(13), {{4, 2}, {10, 3}}),
                  "His season numbers are: .350 AVG, 7 hits, one double, no triples and 20 longballs, along with " +
                      rbi + " RBI and 9 runs scored. " + c.Ranks);
    }
}

// Number26, at 0.50 over 50 innings, is ahead in ERA, so Number1 ranks 2nd in ERA and 1st in wins,
// 5 to 1. 45 innings and 2 thirds print as 45.2.
TEST_F(StoryLeaders, APitchersSummary) {
    PitchingLine& p = Player(1).SeasonPitching;
    p.Games = 9;
    p.GamesStarted = 9;
    p.Wins = 5;
    p.Losses = 2;
    p.Innings = 45;
    p.Thirds = 2;
    p.Strikeouts = 40;
    p.Walks = 12;
    p.Era = 0.95;
    p.Shutouts = 1;
    p.CompleteGames = 1;
    Player(26).SeasonPitching.Games = 9;
    Player(26).SeasonPitching.Innings = 50;
    Player(26).SeasonPitching.Era = 0.5;
    Player(26).SeasonPitching.Wins = 1;  // ahead in ERA only: a rank of wins and ERA for Number1
    EXPECT_EQ(Summary(Player(1), {{5, 1}, {2, 1}}),
              "Pitcher has a record of 5-2 this season, with an ERA of 0.95. In 45.2 Innings he was able to strike out "
              "40 batters. Pitcher has pitched one shutout and one complete game. He's 2nd in the Eastern League in "
              "ERA and 1st in wins! ");
    // With no thirds the innings print as a plain 45. Draw 5 of 5 picks the shorter text, which
    // carries no rank sentence.
    p.Thirds = 0;
    p.Shutouts = 0;
    p.Wins = 0;
    Player(26).SeasonPitching.Wins = 9;
    for (int id = 27; id <= 36; ++id) {
        Player(id).SeasonPitching.Games = 9;
        Player(id).SeasonPitching.Wins = 3;
    }
    EXPECT_EQ(Summary(Player(1), {{5, 5}}),
              "His ERA of 0.95 helped him to a 0-2 record this year. He struck out 40 and walked 12 in 45 innings. ");
}

// Zero gives "no" with the plural, one gives "one" with the singular, and more give the number
// with the plural. The word for home runs is drawn from 4 choices on each call.
TEST(CountPhrase, NoneOneAndMany) {
    EXPECT_EQ(CountPhrase(1, 0), "no hits");
    EXPECT_EQ(CountPhrase(1, 1), "one hit");
    EXPECT_EQ(CountPhrase(2, 12), "12 doubles");
    EXPECT_EQ(CountPhrase(3, 1), "one triple");
    ScriptRandomInts({{4, 1}, {4, 3}, {4, 4}});
    EXPECT_EQ(CountPhrase(4, 0), "no homeruns");
    EXPECT_EQ(CountPhrase(4, 1), "one tater");
    EXPECT_EQ(CountPhrase(4, 25), "25 bombs");
    // Clears any unused scripted draws so later tests start unscripted.
    plat::ClearScriptedDraws();
}

}  // namespace
