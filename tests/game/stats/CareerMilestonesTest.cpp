// The post-game look at every player: career milestones, cycles, six-hit,
// multi-homer, RBI, run and strikeout games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "StatsFixture.h"

namespace {

// Fixture for CheckCareerMilestones: it seeds career history, adds this game's hits and sets the
// final score.
class CareerMilestones : public StatsFixture {
protected:
    CPlayer& Batter() { return HomeBatter(); }
    // Career figures before this season, spread over seasons of at most
    // 100 homers (a season slot keeps them in one byte).
    static void History(CPlayer& p, int hits, int homeRuns) {
        // Ten seasons from 1991, each with 900 at-bats. Every career hit sits in the first slot,
        // and the homers fill slots 100 at a time: 499 gives 100, 100, 100, 100, 99 and then zeros
        // through clamp(499 − 100·slot, 0, 100).
        for (int slot = 0; slot < 10; ++slot) {
            BattingHistorySlot& s = p.BattingHistory[slot];
            s.Year = static_cast<std::uint16_t>(1991 + slot);
            s.AtBats = 900;
            s.Hits = static_cast<std::uint16_t>(slot == 0 ? hits : 0);
            s.HomeRuns = static_cast<std::uint8_t>(std::clamp(homeRuns - 100 * slot, 0, 100));
        }
    }
    // This game's hits (also counted in the season line, as a league game does).
    void Hit(int singles, int doubles, int triples, int homers) {
        // Each hit also counts as an at-bat, so the game line has no outs. Only hits and homers
        // reach the season line; doubles and triples stay in the game line.
        CPlayer& p = Batter();
        const int hits = singles + doubles + triples + homers;
        SplitBattingLine& g = p.GameBattingLine;
        g.Hits = static_cast<std::uint16_t>(g.Hits + hits);
        g.AtBats = static_cast<std::uint16_t>(g.AtBats + hits);
        g.Doubles = static_cast<std::uint8_t>(g.Doubles + doubles);
        g.Triples = static_cast<std::uint8_t>(g.Triples + triples);
        g.HomeRuns = static_cast<std::uint8_t>(g.HomeRuns + homers);
        p.SeasonBatting.Hits = static_cast<std::uint16_t>(p.SeasonBatting.Hits + hits);
        p.SeasonBatting.HomeRuns = static_cast<std::uint8_t>(p.SeasonBatting.HomeRuns + homers);
    }
    // A 5–1 home win or a 1–5 home loss.
    void HomeWins(bool wins) {
        Game().HomeRuns = wins ? 5 : 1;
        Game().AwayRuns = wins ? 1 : 5;
    }
};

TEST_F(CareerMilestones, The3000thHitIsAnnouncedOnce) {
    // 2999 career hits before the game, so the single in this game is the 3000th.
    History(Batter(), 2999, 100);
    HomeBats(Batter());
    Single();
    EXPECT_EQ(Batter().MilestoneHit[0], 1);
    EXPECT_EQ(Batter().MilestoneHit[4], 26);
    Game().CheckCareerMilestones();
    EXPECT_EQ(Items("lnews.txt"), std::vector<std::string>{"1    AVT: Batter Number13 gets his 3000th career hit!!"});

    // A fresh game with another hit leaves lnews at one line, so the 3001st hit is not announced.
    NewStatsGame();
    HomeBats(Batter());
    Single();
    Game().CheckCareerMilestones();
    EXPECT_EQ(Items("lnews.txt").size(), 1u);
}

TEST_F(CareerMilestones, CareerHomeRunNewsNeedsAGameBegunOneShort) {
    struct SCase {
        int Before, InGame;
        bool Postseason;
        std::string News;
    };
    // Starting 498 with 2 homers passes 500 but is not told. Starting 499 or 599 with 2 homers is
    // told as the 500th or 600th. A postseason homer from 499 is not told.
    const SCase cases[] = {{498, 2, false, ""},
                           {499, 2, false, "1    AVT: Batter Number13 hits his 500th career homer!!"},
                           {599, 2, false, "1    AVT: Batter Number13 hits his 600th career homer!!"},
                           {499, 1, true, ""}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Before);
        std::filesystem::remove_all(LeagueSubPath("news", ""));
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        NewStatsGame();
        // The season line is cleared so that Hit leaves exactly this game's homers in it.
        Batter().SeasonBatting = {};
        History(Batter(), 1500, c.Before);
        Game().IsPostseasonGame = c.Postseason;
        Hit(0, 0, 0, c.InGame);
        Game().CheckCareerMilestones();
        std::vector<std::string> expected;
        // Only lines that mention "career" are compared, because a multi-homer game can post other
        // league news.
        for (const std::string& line : Items("lnews.txt"))
            if (line.find("career") != std::string::npos) expected.push_back(line);
        EXPECT_EQ(expected, c.News.empty() ? std::vector<std::string>{} : std::vector{c.News});
    }
}

TEST_F(CareerMilestones, ACycleCountsAndIsAnnounced) {
    g_SpecialEvents->Cycles = 4;
    HomeWins(true);
    // Two singles, a double, a triple and a homer: a five-hit cycle. The team news gets the
    // five-hit line before the cycle line, but only the cycle reaches league news.
    Hit(2, 1, 1, 1);
    Game().CheckCareerMilestones();
    // The count goes from 4 to 5 and records player 13 with the game's date, June 15, 2001.
    EXPECT_EQ(g_SpecialEvents->Cycles, 5);
    EXPECT_EQ(g_SpecialEvents->LastCyclePlayerId, 13);
    EXPECT_EQ(g_SpecialEvents->LastCycleDay, 15);
    EXPECT_EQ(g_SpecialEvents->LastCycleMonth, 6);
    EXPECT_EQ(g_SpecialEvents->LastCycleYear, 2001);
    EXPECT_EQ(Items("tnews1.txt"),
              (std::vector<std::string>{"1    Batter Number13 has 5 hits against Mediancity.",
                                        "1    Batter Number13 hits for the cycle against Mediancity!"}));
    EXPECT_EQ(Items("lnews.txt"),
              std::vector<std::string>{"1    AVT: Batter Number13 hits for the cycle against Mediancity!"});
}

// The counts come from "special.dat" as it stands: one at its limit stays there.
TEST_F(CareerMilestones, FeatCountsFromADamagedFileStopAtTheirLimit) {
    // Both counts start at the largest int32, and each game below would add one to them.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    g_SpecialEvents->Cycles = kMax;
    g_SpecialEvents->MultiHomerGames = kMax;
    // A single, a double, a triple and a homer: a cycle.
    Hit(1, 1, 1, 1);
    Game().CheckCareerMilestones();
    NewStatsGame();
    // Three homers in a fresh game: a multi-homer game. The count stays at its limit while the
    // player is still recorded.
    Hit(0, 0, 0, 3);
    Game().CheckCareerMilestones();
    EXPECT_EQ(g_SpecialEvents->Cycles, kMax);
    EXPECT_EQ(g_SpecialEvents->MultiHomerGames, kMax);
    EXPECT_EQ(g_SpecialEvents->LastMultiHomerPlayerId, 13);
}

TEST_F(CareerMilestones, FourHitsWithoutASingleAreNoCycle) {
    // Four hits with every kind but a single: the cycle count stays 0 and no league news is
    // written.
    Hit(0, 2, 1, 1);
    Game().CheckCareerMilestones();
    EXPECT_EQ(g_SpecialEvents->Cycles, 0);
    EXPECT_TRUE(Items("lnews.txt").empty());
}

TEST_F(CareerMilestones, SixHitsReachTheLeagueNewsAndTheirList) {
    HomeWins(true);
    Hit(6, 0, 0, 0);
    // At-bats are raised above the 6 that Hit set, so the l6h line shows 6 H in 7 AB.
    Batter().GameBattingLine.AtBats = 7;
    Batter().GameBattingLine.RunsBattedIn = 2;
    Game().CheckCareerMilestones();
    EXPECT_EQ(Items("tnews1.txt"), std::vector<std::string>{"1    Batter Number13 has 6 hits against Mediancity."});
    EXPECT_EQ(Items("lnews.txt"), std::vector<std::string>{"1    AVT: Batter Number13 has 6 hits against Mediancity."});
    EXPECT_EQ(Lines("l6h.txt"),
              std::vector<std::string>{"1 6/15/2001, 6 H in 7 AB, Batter Number13 (AVT), 0 HR, 2 RBI"});
}

TEST_F(CareerMilestones, ThreeHomersInALossCountWithoutAStory) {
    // A 1–5 home loss: the three-homer game is still counted and listed, and it posts one line to
    // the team news and one to the league news.
    HomeWins(false);
    Hit(0, 0, 0, 3);
    Batter().GameBattingLine.RunsBattedIn = 4;
    Game().CheckCareerMilestones();
    EXPECT_EQ(g_SpecialEvents->MultiHomerGames, 1);
    EXPECT_EQ(g_SpecialEvents->LastMultiHomerPlayerId, 13);
    EXPECT_EQ(g_SpecialEvents->LastMultiHomerYear, 2001);
    // The verb is drawn: "slams", "hits" or "crushes".
    auto withVerb = [](const std::string& head) {
        std::vector<std::string> texts;
        for (const char* verb : {"slams", "hits", "crushes"})
            texts.push_back(head + "Batter Number13 " + verb + " 3 homers against Mediancity.");
        return texts;
    };
    // It holds only when there is exactly one line and that line is one of the three wordings.
    const auto isOneOf = [](const std::vector<std::string>& lines, const std::vector<std::string>& texts) {
        return lines.size() == 1 && std::find(texts.begin(), texts.end(), lines[0]) != texts.end();
    };
    EXPECT_TRUE(isOneOf(Items("tnews1.txt"), withVerb("1    ")));
    EXPECT_TRUE(isOneOf(Items("lnews.txt"), withVerb("1    AVT: ")));
    EXPECT_EQ(Lines("l3hr.txt"), std::vector<std::string>{"1 6/15/2001, 3 HR, Batter Number13 (AVT), 4 RBI"});
}

TEST_F(CareerMilestones, StrikeoutGamesByTheirCount) {
    struct SCase {
        int Strikeouts;
        std::size_t TeamLines, LeagueLines;
        std::vector<std::string> List;
    };
    // 10 strikeouts give nothing; 11 give a team line only; 15 add a league line and an l15k list
    // entry.
    const SCase cases[] = {{10, 0, 0, {}},
                           {11, 1, 0, {}},
                           {15, 1, 1, {"1 6/15/2001, 15 Ks, Pitcher Number1 (AVT), 9.0 IP, 3 HA, 1 ER, 2 BB"}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Strikeouts);
        std::filesystem::remove_all(LeagueSubPath("news", ""));
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        NewStatsGame();
        SplitPitchingLine& g = Player(1).GamePitchingLine;
        g.Strikeouts = static_cast<std::uint16_t>(c.Strikeouts);
        // Nine whole innings print as "9.0 IP" in the list line.
        g.Innings = 9;
        g.Hits = 3;
        g.EarnedRuns = 1;
        g.Walks = 2;
        Game().CheckCareerMilestones();
        const auto teamNews = Items("tnews1.txt");
        EXPECT_EQ(teamNews.size(), c.TeamLines);
        // Either of two wordings is accepted for the team line.
        for (const std::string& line : teamNews)
            EXPECT_TRUE(line == "1    Pitcher Number1 strikes out " + std::to_string(c.Strikeouts) + " against Mediancity." ||
                        line == "1    Pitcher Number1 fans " + std::to_string(c.Strikeouts) + " batters against Mediancity.")
                << line;
        EXPECT_EQ(Items("lnews.txt").size(), c.LeagueLines);
        EXPECT_EQ(Lines("l15k.txt"), c.List);
    }
}

} // namespace
