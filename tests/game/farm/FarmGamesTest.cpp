// Many seeded farm games between the average organisations: the score and
// the outs keep their invariants after every step, both lineups stay legal,
// and the league-wide rates and the manager's moves sit where a minor
// league of those norms puts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "FarmFixture.h"
#include "platform/Random.h"
#include "records/Player.h"

namespace {

// Counts over all games, from the players' minor-league lines and the game.
struct STotals {
    long Games = 0, Runs = 0, AtBats = 0, Hits = 0, HomeRuns = 0, Walks = 0, Strikeouts = 0, PlateAppearances = 0;
    long StolenBases = 0, CaughtStealing = 0, Sacrifices = 0, Relievers = 0, PinchHitters = 0;
};

class FarmGamesTest : public FarmFixture {
protected:
    static constexpr int kGames = 10000;

    void PlayAll(STotals& t, int& badSteps) {
        SStepCheck check{[&](const CMinorLeagueGame& g) {
            long inningRuns[2] = {};
            for (int i = 0; i < kFarmLineScoreRows; ++i)
                for (int s : {0, 1}) inningRuns[s] += g.RunsByInning[i][s];
            const bool ok = inningRuns[0] == g.Runs[0] && inningRuns[1] == g.Runs[1] &&
                            (g.GameOver || (g.Outs >= 0 && g.Outs <= 2)) &&
                            (g.GameOver || IsLineupComplete(*g.Teams[g.FieldingSide], true)) &&
                            IsLineupComplete(*g.Teams[g.BattingSide], false) && g.CurrentPitcher &&
                            g.CurrentPitcher == g.Teams[g.FieldingSide]->GameFielders[POS_PITCHER];
            // (A game that ended leaves the side that would take the field as it was.)
            // A runner belongs to the batting side and stands on one base.
            const CPlayer* bases[3] = {g.RunnerOnFirst, g.RunnerOnSecond, g.RunnerOnThird};
            bool runnersOk = true;
            for (int a = 0; a < 3; ++a) {
                if (!bases[a]) continue;
                runnersOk = runnersOk && IsInGameLineup(bases[a]->PlayerId, *g.Teams[g.BattingSide]);
                for (int b = a + 1; b < 3; ++b) runnersOk = runnersOk && bases[a] != bases[b];
            }
            if ((!ok || !runnersOk) && badSteps++ < 5)
                ADD_FAILURE() << "inning " << g.Inning << " outs " << g.Outs << " runs " << g.Runs[0] << "-" << g.Runs[1]
                              << " field " << IsLineupComplete(*g.Teams[g.FieldingSide], true) << " bat "
                              << IsLineupComplete(*g.Teams[g.BattingSide], false) << " pitcher "
                              << (g.CurrentPitcher == g.Teams[g.FieldingSide]->GameFielders[POS_PITCHER]) << " runners "
                              << runnersOk;
        }};
        for (int i = 0; i < kGames; ++i) {
            auto game = NewFarmGame(1 + i % 3);
            ASSERT_TRUE(game->IsPlayable);
            check.Attach(*game);
            game->Play();
            ASSERT_TRUE(game->GameOver);
            ASSERT_NE(game->Runs[0], game->Runs[1]);
            ++t.Games;
            t.Runs += game->Runs[0] + game->Runs[1];
            for (int side : {0, 1}) t.Relievers += static_cast<long>(game->PitchersUsed[side].size()) - 1;
            for (int side : {0, 1})
                for (const auto& spot : game->SpotHistory[side])
                    for (const CPlayer* p : spot) t.PinchHitters += p->GamePosition == POS_PINCH_HITTER;
            game.reset();
            // The season lines have 8-bit counts: take each game's share and
            // empty them.
            for (int n = 0; n < g_Players.GetSize(); ++n) {
                CPlayer& p = *g_Players.GetAt(n);
                for (SplitBattingLine& l : p.MinorLeagueBatting) {
                    t.AtBats += l.AtBats;
                    t.Hits += l.Hits;
                    t.HomeRuns += l.HomeRuns;
                    t.Walks += l.Walks;
                    t.Strikeouts += l.Strikeouts;
                    t.PlateAppearances += l.PlateAppearances;
                    t.StolenBases += l.StolenBases;
                    t.CaughtStealing += l.CaughtStealing;
                    t.Sacrifices += l.SacrificeHits;
                    l = SplitBattingLine{};
                }
                for (SplitPitchingLine& l : p.MinorLeaguePitching) l = SplitPitchingLine{};
                // Every day is a rested day.
                for (auto& day : p.PitchesLast5Days) day = 0;
                p.PitchesToday = 0;
            }
        }
    }
};

TEST_F(FarmGamesTest, TenThousandGamesKeepTheInvariantsAndRealisticRates) {
    plat::SeedRandom(90210u);
    STotals t;
    int badSteps = 0;
    PlayAll(t, badSteps);
    EXPECT_EQ(badSteps, 0);

    // The average squads reproduce norms of AVG .260, 10 % walks per plate
    // appearance, 20 % strikeouts per at-bat and 2.9 % home runs per at-bat;
    // the farm game adds errors, fielding and base running. The counting
    // lines are 8-bit in places, so only the 16-bit ones are summed over the
    // season; the bands are those of a minor league of such norms.
    const double avg = static_cast<double>(t.Hits) / t.AtBats;
    const double walkRate = static_cast<double>(t.Walks) / t.PlateAppearances;
    const double strikeoutRate = static_cast<double>(t.Strikeouts) / t.AtBats;
    const double runsPerGame = static_cast<double>(t.Runs) / t.Games / 2.0;
    EXPECT_GT(avg, 0.235);
    EXPECT_LT(avg, 0.285);
    EXPECT_GT(walkRate, 0.06);
    EXPECT_LT(walkRate, 0.13);
    EXPECT_GT(strikeoutRate, 0.15);
    EXPECT_LT(strikeoutRate, 0.25);
    EXPECT_GT(runsPerGame, 3.5) << "runs per team and game";
    EXPECT_LT(runsPerGame, 6.5);

    // The manager: relievers, steals, sacrifices and pinch hitters per game
    // (per game of both sides).
    const double relievers = static_cast<double>(t.Relievers) / t.Games;
    EXPECT_GT(relievers, 1.0) << "relievers per game";
    EXPECT_LT(relievers, 8.0);
    const double pinchHitters = static_cast<double>(t.PinchHitters) / t.Games;
    EXPECT_GT(pinchHitters, 0.05);
    EXPECT_LT(pinchHitters, 3.0);
    const double homeRunRate = static_cast<double>(t.HomeRuns) / t.AtBats;
    EXPECT_GT(homeRunRate, 0.015);
    EXPECT_LT(homeRunRate, 0.04);
    const double steals = static_cast<double>(t.StolenBases + t.CaughtStealing) / t.Games;
    const double stealSuccess = static_cast<double>(t.StolenBases) / std::max(t.StolenBases + t.CaughtStealing, 1L);
    EXPECT_GT(steals, 0.3) << "steal attempts per game";
    EXPECT_LT(steals, 4.0);
    EXPECT_GT(stealSuccess, 0.5);
    EXPECT_LT(stealSuccess, 0.85);
    const double sacrifices = static_cast<double>(t.Sacrifices) / t.Games;
    EXPECT_GT(sacrifices, 0.02) << "sacrifices per game";
    EXPECT_LT(sacrifices, 1.5);
}

} // namespace
