// The engine's outcomes an imported player may carry (season/gameimport/ImportedOutcomes.h),
// on small records: a stale rate is taken only as the league had it or as a
// refresh during or at the end of the game left it; a game status only as
// the game's own reset leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/Player.h"
#include "season/gameimport/ImportedOutcomes.h"
#include "season/gameimport/ImportedStaleRates.h"

namespace {

struct SPitchingRateCase {
    const char* Name;
    int RunsBefore, InningsBefore;  // run support and innings as a starter before the game
    int Runs, Innings;              // and after it
    double Filed;                   // the file's run support per nine innings
    bool Taken;
};

TEST(ImportedOutcomes, RunSupportPerNineOnlyAsAPlayOfTheGameLeftIt) {
    const SPitchingRateCase cases[] = {
        {"as the league had it", 2, 3, 2, 4, 6.0, true},
        // No run this game, but a play at bat after his fourth inning refreshed it.
        {"the runs before the game over a later inning", 2, 3, 2, 4, 2 * 9.0 / 4, true},
        {"a run of the game over the innings then", 2, 3, 4, 5, 3 * 9.0 / 4, true},
        {"more runs than the game gave", 2, 3, 4, 5, 5 * 9.0 / 3, false},
        {"any other figure", 2, 3, 4, 5, 99.0, false},
    };
    for (const SPitchingRateCase& c : cases) {
        PitchingLine league{}, exported{};
        league.RunSupport = static_cast<std::uint16_t>(c.RunsBefore);
        league.StarterInnings = static_cast<std::uint16_t>(c.InningsBefore);
        league.RunSupportPer9 = c.RunsBefore * 9.0 / c.InningsBefore;
        exported = league;
        exported.RunSupport = static_cast<std::uint16_t>(c.Runs);
        exported.StarterInnings = static_cast<std::uint16_t>(c.Innings);
        exported.RunSupportPer9 = c.Filed;
        PitchingLine derived = exported;
        TakeStalePitchingRates(derived, league, exported);
        EXPECT_EQ(derived.RunSupportPer9 == c.Filed, c.Taken) << c.Name;
    }
}

TEST(ImportedOutcomes, PercentagesOfTheGamesEndAsTheEngineRefreshesThem) {
    PitchingLine league{};
    league.GamesStarted = 3;
    league.QualityStarts = 1;
    league.QualityStartPct = 100.0 / 3;
    PitchingLine exported = league;
    exported.GamesStarted = 4;
    exported.QualityStarts = 2;
    for (const double filed : {100.0 / 3, 50.0, 1.0, 0.5}) {
        exported.QualityStartPct = filed;
        PitchingLine derived = exported;
        TakeStalePitchingRates(derived, league, exported);
        EXPECT_EQ(derived.QualityStartPct == filed, filed == 100.0 / 3 || filed == 50.0) << filed;
    }
}

// Runs created per 27 outs and total average: the league's or a refresh
// of the game's counts while the line has outs to divide by; without them
// (at bats not past the hits) the refresh leaves both alone, so they stay
// the league's (a sacrifice fly no longer books an at bat to take back).
TEST(ImportedOutcomes, StaleBattingRatesAsARefreshLeavesThem) {
    struct Case {
        const char* Name;
        int AtBats, Hits;
        double Filed;  // the file's runs created per 27 outs and total average
        bool Taken;
    };
    const Case cases[] = {
        {"outs, as the league had it", 3, 0, 0.5, true},
        {"outs, any other figure", 3, 0, 9.99, false},
        {"no outs: at bats equal to the hits", 1, 1, 9.99, false},
        {"no outs: no at bat", 0, 0, 4.9e-09, false},
        {"no outs: no at bat, as the league had it", 0, 0, 0.5, true},
    };
    for (const Case& c : cases) {
        BattingLine league{};
        league.PlateAppearances = static_cast<std::uint16_t>(c.AtBats + 1);
        league.AtBats = static_cast<std::uint16_t>(c.AtBats);
        league.Hits = static_cast<std::uint16_t>(c.Hits);
        league.Walks = 1;
        league.RunsCreatedPer27 = league.TotalAverage = 0.5;
        BattingLine exported = league;
        ++exported.PlateAppearances;
        ++exported.SacrificeFlies;
        exported.RunsCreatedPer27 = exported.TotalAverage = c.Filed;
        BattingLine derived = exported;
        TakeStaleBattingRates(derived, league, exported, true);
        EXPECT_EQ(derived.RunsCreatedPer27 == c.Filed, c.Taken) << c.Name;
        EXPECT_EQ(derived.TotalAverage == c.Filed, c.Taken) << c.Name;
    }
}

struct SStatusCase {
    const char* Name;
    std::uint8_t Before;
    bool Played, Pitched, Hurt, Injured;
    std::uint8_t Filed;
    bool Taken;
};

TEST(ImportedOutcomes, GameStatusOnlyAsTheGamesResetLeavesIt) {
    const SStatusCase cases[] = {
        {"idle, as he was", GAMESTATUS_TIRED, false, false, false, false, GAMESTATUS_TIRED, true},
        {"idle, reset from removed", GAMESTATUS_REMOVED, false, false, false, false, GAMESTATUS_AVAILABLE, true},
        {"idle, injured from fit", GAMESTATUS_AVAILABLE, false, false, false, false, GAMESTATUS_INJURED, false},
        {"idle, ejected from fit", GAMESTATUS_AVAILABLE, false, false, false, false, GAMESTATUS_EJECTED, false},
        {"played, fit", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_AVAILABLE, true},
        {"played, ejected", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_EJECTED, false},
        {"pitched, tired", GAMESTATUS_AVAILABLE, true, true, false, false, GAMESTATUS_TIRED, true},
        {"batted, tired", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_TIRED, false},
        {"played, injured in the game", GAMESTATUS_AVAILABLE, true, false, false, true, GAMESTATUS_INJURED, true},
        {"played, injured without injury days", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_INJURED,
         false},
        {"played hurt, day to day", GAMESTATUS_DAY_TO_DAY, true, false, true, true, GAMESTATUS_DAY_TO_DAY, true},
        {"played hurt, fit", GAMESTATUS_DAY_TO_DAY, true, false, true, true, GAMESTATUS_AVAILABLE, false},
    };
    for (const SStatusCase& c : cases) {
        PlayerRecord league{};
        league.GameStatus = c.Before;
        PlayerRecord exported = league;
        exported.GameStatus = c.Filed;
        exported.PlayingHurt = c.Hurt ? 1 : 0;
        exported.InjuryDays = c.Injured ? 10 : 0;
        PlayerRecord derived = league;
        TakeGameStatus(derived, league, exported, c.Played, c.Pitched);
        EXPECT_EQ(derived.GameStatus == c.Filed, c.Taken) << c.Name;
    }
}

} // namespace
