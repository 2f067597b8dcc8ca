// A run of hidden games between the teams of the league shipped with the
// program (on a copy): every game gives one win and one loss, saves go only
// to relievers who finished a win, and the streaks agree with the game logs.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/GameView.h"
#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// Target number of games; the loop tries up to four times as many pairings and then requires at
// least half the target to have been played.
constexpr int kGames = 300;

class SeasonRun : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        // When the shipped league copy did not load, setup stops here, leaving the season reset
        // and the seed undone.
        if (!Loaded()) return;
        g_League.InPostseason = 0;
        g_RecordBook = std::make_unique<CRecordBook>();
        g_RecordBook->Load();
        // A new season: no game logged, no streak running.
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            CPlayer& p = *g_Players.GetAt(i);
            p.BattingGameLogCount = 0;
            p.PitchingGameLogCount = 0;
            // Zeroes every byte member from CurrentHittingStreak through
            // ConsecutiveSavesConverted. This depends on those members being contiguous one-byte
            // fields in that order.
            std::fill(&p.CurrentHittingStreak, &p.ConsecutiveSavesConverted + 1, std::uint8_t{0});
            p.SeasonPitching.Wins = p.SeasonPitching.Losses = p.SeasonPitching.Saves = 0;
        }
        // A fixed seed makes every run of the hidden season repeat the same games.
        plat::SeedRandom(2001u);
    }

    void TearDown() override {
        ShippedLeagueCopy::TearDown();
    }
};

// The hitting and home-run streaks as the game log tells them.
struct SLogStreaks {
    int Hitting = 0, LongestHitting = 0, HomeRun = 0, LongestHomeRun = 0;
};

// A game with at-bats and no hit ends the hitting streak, while one without at-bats neither ends
// nor extends it. For example, logs (3 AB, 1 H), (0 AB), (4 AB, 0 H), (2 AB, 2 H) give 1, 1, 0, 1,
// so the current streak is 1 and the longest is 1. Home-run streaks follow the same rule.
SLogStreaks StreaksFromLog(const CPlayer& p) {
    SLogStreaks s;
    for (int i = 0; i < p.BattingGameLogSize(); ++i) {
        const BattingGameLogEntry& e = p.BattingGameLog[i];
        if (e.AtBats > 0 && e.Hits == 0) s.Hitting = 0;
        if (e.Hits > 0) ++s.Hitting;
        if (e.AtBats > 0 && e.HomeRuns == 0) s.HomeRun = 0;
        if (e.HomeRuns > 0) ++s.HomeRun;
        s.LongestHitting = std::max(s.LongestHitting, s.Hitting);
        s.LongestHomeRun = std::max(s.LongestHomeRun, s.HomeRun);
    }
    return s;
}

TEST_F(SeasonRun, DecisionsSavesAndStreaksAddUpOverAHiddenSeason) {
    const int teams = g_League.ValidTeamCount();
    ASSERT_GE(teams, 2);
    int played = 0;
    // With 4 teams, n = 0 pairs home 1 with away 2 and n = 4 pairs home 1 with away 3. For n = 12
    // to 15, n / teams is 3, so away equals home and the pairing is skipped.
    for (int n = 0; played < kGames && n < 4 * kGames; ++n) {
        const int home = n % teams + 1;
        const int away = (n / teams + home) % teams + 1;
        if (home == away) continue;
        // Fifteen games fill a day; 420 games, 15 times 28 days, make a month, starting in April.
        g_League.Day = static_cast<std::int16_t>(1 + played / 15 % 28);
        g_League.Month = static_cast<std::int16_t>(4 + played / 420);
        auto game = std::make_unique<CGame>(home, away, NullGameView(), false, 1000 + n);
        // A game that cannot be played is skipped and does not count toward the target.
        if (!game->CanBePlayed) continue;
        game->Play();
        ASSERT_TRUE(game->IsOver);
        ++played;
        const int winner = game->IsLeading(SIDE_HOME) ? SIDE_HOME : SIDE_AWAY;
        const auto& winners = game->PitchersUsed[winner];
        ASSERT_NE(game->WinningPitcher, nullptr);
        EXPECT_NE(std::find(winners.begin(), winners.end(), game->WinningPitcher), winners.end());
        // A save goes only to the winning side's last pitcher, never to its starter and never to
        // the winning pitcher.
        if (CPlayer* saver = game->SavePitcher) {
            EXPECT_EQ(saver, winners.back());
            EXPECT_NE(saver, winners.front());
            EXPECT_NE(saver, game->WinningPitcher);
        }
    }
    ASSERT_GE(played, kGames / 2);

    int wins = 0, losses = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players.GetAt(i);
        wins += p.SeasonPitching.Wins;
        losses += p.SeasonPitching.Losses;
        SCOPED_TRACE(p.PlayerId);

        int logWins = 0, logLosses = 0, logSaves = 0, winStreak = 0, lossStreak = 0;
        for (int e = 0; e < p.PitchingGameLogSize(); ++e) {
            const PitchingGameLogEntry& entry = p.PitchingGameLog[e];
            // A win resets the losing streak and a loss resets the winning streak; games with no
            // decision, or with a save, leave both running.
            if (entry.Decision == DECISION_WIN) ++logWins, ++winStreak, lossStreak = 0;
            if (entry.Decision == DECISION_LOSS) ++logLosses, ++lossStreak, winStreak = 0;
            if (entry.Decision == DECISION_SAVE) {
                ++logSaves;
                EXPECT_EQ(entry.Started, 0);
            }
        }
        EXPECT_EQ(logWins, p.SeasonPitching.Wins);
        EXPECT_EQ(logLosses, p.SeasonPitching.Losses);
        EXPECT_EQ(logSaves, p.SeasonPitching.Saves);
        EXPECT_EQ(winStreak, p.CurrentWinningStreak);
        EXPECT_EQ(lossStreak, p.CurrentLosingStreak);

        const SLogStreaks s = StreaksFromLog(p);
        EXPECT_EQ(s.Hitting, p.CurrentHittingStreak);
        EXPECT_EQ(s.LongestHitting, p.LongestHittingStreak);
        EXPECT_EQ(s.HomeRun, p.CurrentHomeRunStreak);
        EXPECT_EQ(s.LongestHomeRun, p.LongestHomeRunStreak);
    }
    // Season wins and losses were zeroed in setup, so one win and one loss per game make both
    // totals equal the games played.
    EXPECT_EQ(wins, played);
    EXPECT_EQ(losses, played);
}

} // namespace
