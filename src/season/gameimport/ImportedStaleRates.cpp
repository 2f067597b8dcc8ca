#include "season/gameimport/ImportedStaleRates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "game/Game.h"
#include "game/stats/GameEndSteps.h"

namespace {

template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The file's value when it is one the engine could have left, else the
// league's (which the comparison then finds different).
template <typename T>
void TakeIf(T& derived, const T& exported, const T& league, bool possible) {
    derived = possible ? exported : league;
}

// The largest number of refreshes tried for one stale rate.
constexpr int kMostSteps = 100;

// The percentages the end of a game refreshes (game/stats/GameEndPitching.cpp).
double PitchingLine::* const kGameEndPercentages[] = {&PitchingLine::QualityStartPct, &PitchingLine::CompleteGamePct,
                                                      &PitchingLine::SavePct, &PitchingLine::InheritedRunnersScoredPct,
                                                      &PitchingLine::RunnersLeftScoredPct};

} // namespace

void TakeStaleBattingRates(BattingLine& derived, const BattingLine& league, const BattingLine& exported, bool home) {
    // What the game added after a refresh: each count's growth, at most.
    const auto grown = [&](std::uint8_t BattingLine::*count) {
        return std::clamp(derived.*count - league.*count, 0, kMostSteps);
    };
    std::uint8_t BattingLine::* const later[] = {&BattingLine::StolenBases, &BattingLine::CaughtStealing,
                                                 &BattingLine::CatcherInterference,
                                                 &BattingLine::GroundedIntoDoublePlays, &BattingLine::IntentionalWalks};
    double BattingLine::* const rates[] = {&BattingLine::RunsCreated, &BattingLine::RunsCreatedPer27,
                                           &BattingLine::TotalAverage, &BattingLine::StolenBasePct};
    bool possible[std::size(rates)] = {};
    for (std::size_t r = 0; r < std::size(rates); ++r) possible[r] = Same(exported.*rates[r], league.*rates[r]);
    int steps[std::size(later)] = {};
    CPlayer player;
    for (int tried = 0; tried < kMostSteps * kMostSteps; ++tried) {
        // The counts less steps[k] of each later count, the rates as the
        // league had them (a refresh without a base leaves one alone).
        BattingLine& line = player.SeasonBatting;
        line = derived;
        for (std::size_t k = 0; k < std::size(later); ++k)
            line.*later[k] = static_cast<std::uint8_t>(line.*later[k] - steps[k]);
        for (double BattingLine::*rate : rates) line.*rate = league.*rate;
        RefreshBattingAverages(player, home);
        for (std::size_t r = 0; r < std::size(rates); ++r)
            possible[r] = possible[r] || Same(exported.*rates[r], line.*rates[r]);
        // The next combination of steps, as an odometer.
        std::size_t k = 0;
        while (k < std::size(later) && ++steps[k] > grown(later[k])) steps[k++] = 0;
        if (k == std::size(later)) break;
    }
    for (std::size_t r = 0; r < std::size(rates); ++r)
        TakeIf(derived.*rates[r], exported.*rates[r], league.*rates[r], possible[r]);
}

void RefreshGameEndPercentages(PitchingLine& derived, const PitchingLine& league) {
    // A play may set one of them (a complete game, a quality start, a
    // runner scoring after a pitching change), but the end of the game
    // refreshes each whose divisor is above 0 from the counts then, for
    // every pitcher it used; a divisor of 0 leaves the league's.
    for (double PitchingLine::*rate : kGameEndPercentages) derived.*rate = league.*rate;
    RefreshPercentages(derived);
}

void TakeStalePitchingRates(PitchingLine& derived, const PitchingLine& league, const PitchingLine& exported) {
    RefreshGameEndPercentages(derived, league);
    // Each play of his side at bat while he is its only pitcher sets his
    // run support per nine innings from the runs and innings he had then.
    bool supported = Same(exported.RunSupportPer9, league.RunSupportPer9);
    const int mostRuns = std::min<int>(derived.RunSupport, league.RunSupport + kMostSteps);
    const int mostInnings = std::min<int>(derived.StarterInnings, league.StarterInnings + kMostSteps);
    for (int runs = league.RunSupport; runs <= mostRuns && !supported; ++runs)
        for (int innings = std::max<int>(league.StarterInnings, 1); innings <= mostInnings && !supported; ++innings) {
            PitchingLine line{};
            line.RunSupport = static_cast<std::uint16_t>(runs);
            line.StarterInnings = static_cast<std::uint16_t>(innings);
            supported = Same(exported.RunSupportPer9, line.RunSupport * 9.0 / line.StarterInnings);
        }
    TakeIf(derived.RunSupportPer9, exported.RunSupportPer9, league.RunSupportPer9, supported);
}
