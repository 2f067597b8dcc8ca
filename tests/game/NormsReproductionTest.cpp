// Over many hidden games between teams of league-average players the model
// gives back the league's norms, and a league's runs per game.
#include <cstdlib>

#include "GameFixture.h"
#include "GameSummary.h"

namespace {

// The fixture only gives the suite its name and adds nothing to GameFixture.
class NormsReproduction : public GameFixture {};

// The number of games can be raised (never lowered below 2,000) for a longer run.
int GameCount() {
    // atoi returns 0 for text that is not a number, and an unset variable also gives 0, so both
    // fall back to the floor of 2000.
    const char* text = std::getenv("VELK_NORM_GAMES");
    const int n = text ? std::atoi(text) : 0;
    // For example, "500" gives 2000 games and "5000" gives 5000.
    return n > 2000 ? n : 2000;
}

TEST_F(NormsReproduction, AverageTeamsPlayToTheLeagueNorms) {
    using namespace average_league;
    const int games = GameCount();
    // These are long counters because they add up both sides of thousands of games.
    long atBats = 0, hits = 0, strikeouts = 0, walks = 0, hitByPitch = 0, plateAppearances = 0, runs = 0;
    long doubles = 0, triples = 0, homeRuns = 0;
    for (int n = 0; n < games; ++n) {
        auto game = NewGame();
        ASSERT_TRUE(game->CanBePlayed);
        game->Play();
        ASSERT_TRUE(game->IsOver);
        // Both sides go into the same totals, which is why runs are later divided by twice the
        // number of games.
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            const SSideTotals t = SideTotals(*game, side);
            atBats += t.AtBats;
            hits += t.Hits;
            strikeouts += t.Strikeouts;
            walks += t.Walks;
            hitByPitch += t.HitByPitch;
            plateAppearances += t.PlateAppearances;
            doubles += t.Doubles;
            triples += t.Triples;
            homeRuns += t.HomeRuns;
            runs += game->RunsOf(side);
        }
    }
    // Average and strikeout rate are per at-bat; walks and hit-by-pitch are per plate appearance,
    // matching the denominators the norms use below.
    const double average = static_cast<double>(hits) / atBats;
    const double strikeoutRate = static_cast<double>(strikeouts) / atBats;
    const double walkRate = static_cast<double>(walks) / plateAppearances;
    const double hbpRate = static_cast<double>(hitByPitch) / plateAppearances;
    const double runsPerTeamGame = static_cast<double>(runs) / (2.0 * games);
    // The league's plate appearances are at-bats plus walks plus hit batters, the same sum that
    // Norms() in the outcome-model tests uses.
    const double normPa = kAtBats + kWalks + kHitByPitch;
    // RecordProperty writes the figures into the test report; printf shows the full line on the
    // console.
    RecordProperty("Average", std::to_string(average));
    RecordProperty("RunsPerTeamGame", std::to_string(runsPerTeamGame));
    std::printf("games %d: AVG %.4f  K/AB %.4f  BB/PA %.4f  HBP/PA %.4f  R/G %.3f  2B/H %.3f  3B/H %.3f  HR/H %.3f\n",
                games, average, strikeoutRate, walkRate, hbpRate, runsPerTeamGame,
                static_cast<double>(doubles) / hits, static_cast<double>(triples) / hits,
                static_cast<double>(homeRuns) / hits);

    EXPECT_NEAR(average, kAverage, 0.015);
    // The strikeout, walk and hit-by-pitch rates may each miss their norm by up to 15 percent of
    // that norm.
    EXPECT_NEAR(strikeoutRate, static_cast<double>(kStrikeouts) / kAtBats, 0.15 * kStrikeouts / kAtBats);
    EXPECT_NEAR(walkRate, kWalks / normPa, 0.15 * kWalks / normPa);
    EXPECT_NEAR(hbpRate, kHitByPitch / normPa, 0.15 * kHitByPitch / normPa);
    // Runs are not derived from any single norm, so only a wide band from 3.5 to 5.5 per team game
    // is checked.
    EXPECT_GE(runsPerTeamGame, 3.5);
    EXPECT_LE(runsPerTeamGame, 5.5);
}

} // namespace
