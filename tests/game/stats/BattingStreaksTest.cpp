// The batters' streaks after a game, with their notes and news.
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "game/stats/GameEndSteps.h"

namespace {

// Fixture that fills the home batter's game line through Played and then calls
// RecordBattingStreaks for the home side; the tests read the streak fields, notes and news files
// afterwards.
class BattingStreaks : public StatsFixture {
protected:
    CPlayer& Batter() { return HomeBatter(); }
    // The line is reset to all zeros before the named figures are written, so doubles, walks and
    // every other field stay zero. Runs, RBI and homers are narrowed to one byte, and appearances,
    // at-bats and hits to two.
    void Played(int pa, int ab, int h, int r, int rbi, int hr) {
        SplitBattingLine& g = Batter().GameBattingLine;
        g = {};
        g.PlateAppearances = static_cast<std::uint16_t>(pa);
        g.AtBats = static_cast<std::uint16_t>(ab);
        g.Hits = static_cast<std::uint16_t>(h);
        g.Runs = static_cast<std::uint8_t>(r);
        g.RunsBattedIn = static_cast<std::uint8_t>(rbi);
        g.HomeRuns = static_cast<std::uint8_t>(hr);
    }
};

// Four plate appearances with no at-bat leave the hitting and home-run streaks at 3 but end the
// run and RBI streaks. A game with no appearance at all leaves even those two alone.
TEST_F(BattingStreaks, WalksAloneKeepTheHittingStreakAndEndTheRunStreaks) {
    CPlayer& p = Batter();
    p.CurrentHittingStreak = p.CurrentRunStreak = p.CurrentRbiStreak = p.CurrentHomeRunStreak = 3;
    Played(4, 0, 0, 0, 0, 0);
    RecordBattingStreaks(Game(), SIDE_HOME);
    EXPECT_EQ(p.CurrentHittingStreak, 3);
    EXPECT_EQ(p.CurrentHomeRunStreak, 3);
    EXPECT_EQ(p.CurrentRunStreak, 0);
    EXPECT_EQ(p.CurrentRbiStreak, 0);

    // The run and RBI streaks are set back to 3 so the zero-appearance game can show that it
    // leaves them untouched.
    p.CurrentRunStreak = p.CurrentRbiStreak = 3;
    Played(0, 0, 0, 0, 0, 0);
    RecordBattingStreaks(Game(), SIDE_HOME);
    EXPECT_EQ(p.CurrentRunStreak, 3);
    EXPECT_EQ(p.CurrentRbiStreak, 3);

    // One game with a hit, a run, an RBI and a homer lifts every streak from 3 to 4. The longest
    // hitting and home-run streaks follow the current ones to 4.
    Played(5, 4, 2, 1, 2, 1);
    RecordBattingStreaks(Game(), SIDE_HOME);
    EXPECT_EQ(p.CurrentHittingStreak, 4);
    EXPECT_EQ(p.LongestHittingStreak, 4);
    EXPECT_EQ(p.CurrentRunStreak, 4);
    EXPECT_EQ(p.CurrentRbiStreak, 4);
    EXPECT_EQ(p.CurrentHomeRunStreak, 4);
    EXPECT_EQ(p.LongestHomeRunStreak, 4);
}

TEST_F(BattingStreaks, LongHittingStreaksAreToldByLength) {
    struct SCase {
        const char* Name;
        int Streak, CareerHigh;
        int Hits;
        std::string Note, TeamNews, LeagueNews;
    };
    const std::string n = "Batter Number13";
    // A snapped streak is noted at 20 but not at 19, and an extension at 16 but not at 15. A
    // career high is noted from 10, reaches team news from 20 and league news at 30, where the
    // league line leaves out "career high".
    const SCase cases[] = {
        {"snapped at 20", 20, 40, 0, n + "'s hitting streak was snapped at 20 games!",
         "1    " + n + "'s hitting streak was snapped at 20 games!", ""},
        {"snapped at 19", 19, 40, 0, "", "", ""},
        {"16 games", 15, 40, 1, n + " extends his hitting streak to 16 games!",
         "1    " + n + " extends his hitting streak to 16 games!", ""},
        {"15 games", 14, 40, 1, "", "", ""},
        {"career high 10", 9, 9, 1, n + " extends his hitting streak to a career high 10 games!", "", ""},
        {"career high 20", 19, 19, 1, n + " extends his hitting streak to a career high 20 games!",
         "1    " + n + " extends his hitting streak to a career high 20 games!", ""},
        {"career high 30", 29, 29, 1, n + " extends his hitting streak to a career high 30 games!",
         "1    " + n + " extends his hitting streak to a career high 30 games!",
         "1    AVT: " + n + " extends his hitting streak to 30 games!"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The news folder is emptied and remade for each case so Items sees only that case's
        // lines.
        std::filesystem::remove_all(LeagueSubPath("news", ""));
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        NewStatsGame();
        // Team and sub-league records of 99 cannot be broken here, so no record news mixes into
        // the expected lines.
        g_RecordBook->TeamEntry(1, REC_HITTING_STREAK)->CountValue = 99;
        g_RecordBook->SubLeagueEntry(0, REC_HITTING_STREAK)->CountValue = 99;
        Batter().CurrentHittingStreak = static_cast<std::uint8_t>(c.Streak);
        Batter().LongestCareerHittingStreak = static_cast<std::uint8_t>(c.CareerHigh);
        // Four at-bats with 0 hits end the streak; with 1 hit they extend it by one.
        Played(4, 4, c.Hits, 0, 0, 0);
        RecordBattingStreaks(Game(), SIDE_HOME);
        // A note, when there is one, comes back from NoteText followed by one space.
        EXPECT_EQ(NoteText(), c.Note.empty() ? "" : c.Note + " ");
        EXPECT_EQ(Items("tnews1.txt"), c.TeamNews.empty() ? std::vector<std::string>{} : std::vector{c.TeamNews});
        EXPECT_EQ(Items("lnews.txt"), c.LeagueNews.empty() ? std::vector<std::string>{} : std::vector{c.LeagueNews});
    }
}

// A streak of 25 extended to 26 passes the team record of 25 and takes it. The sub-league figure
// of 40 is left unchanged, yet the league news still reports the record set.
TEST_F(BattingStreaks, AHittingStreakOf26TakesTheTeamRecordWithNews) {
    RecordEntry* team = g_RecordBook->TeamEntry(1, REC_HITTING_STREAK);
    RecordEntry* sub = g_RecordBook->SubLeagueEntry(0, REC_HITTING_STREAK);
    team->CountValue = 25;
    team->HolderId = 999;
    sub->CountValue = 40;
    sub->HolderId = 998;
    Batter().CurrentHittingStreak = 25;
    // A career high of 50 keeps a career-high note out of this case.
    Batter().LongestCareerHittingStreak = 50;
    Played(4, 4, 1, 0, 0, 0);
    RecordBattingStreaks(Game(), SIDE_HOME);
    EXPECT_EQ(team->CountValue, 26);
    EXPECT_EQ(sub->CountValue, 40);
    EXPECT_EQ(Items("lnews.txt"), std::vector<std::string>{
                                      "1     AVT: Batter Number13 sets a new season Averagetown-Record for Hitting "
                                      "Streak with 26 games!!!"});
    const auto news = Items("tnews1.txt");
    // Checked first so front() is never read on an empty list.
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news.front(), "1     Batter Number13 sets a new season Team-Record for Hitting Streak with 26 games!!!");
}

// A home-run streak of 6 survives a game with no appearance, and it is reported again on each
// call. Two calls therefore give two identical lines in both the team and league files.
TEST_F(BattingStreaks, AHomeRunStreakAboveFiveIsRepeatedAfterEveryGame) {
    Batter().CurrentHomeRunStreak = 6;
    Played(0, 0, 0, 0, 0, 0);
    RecordBattingStreaks(Game(), SIDE_HOME);
    RecordBattingStreaks(Game(), SIDE_HOME);
    const std::string text = "Batter Number13 has homered in 6 straight games!";
    EXPECT_EQ(Items("tnews1.txt"), (std::vector<std::string>{"1     " + text, "1     " + text}));
    EXPECT_EQ(Items("lnews.txt"), (std::vector<std::string>{"1     AVT: " + text, "1     AVT: " + text}));
}

} // namespace
