#include "season/ImportedOutcomes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <limits>

#include "game/Game.h"
#include "game/stats/GameEndSteps.h"
#include "players/DevelopmentProfile.h"
#include "records/PlayerRatings.h"
#include "records/ScoutingView.h"

namespace {

template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The file's value when it is one the engine could have written, else the
// league's (which the comparison then finds different).
template <typename T>
void TakeIf(T& derived, const T& exported, const T& league, bool possible) {
    derived = possible ? exported : league;
}

std::uint8_t StatusAfterReset(std::uint8_t status, bool playingHurt) {
    if (playingHurt) return GAMESTATUS_DAY_TO_DAY;
    return status < GAMESTATUS_TIRED ? std::uint8_t{GAMESTATUS_AVAILABLE} : status;
}

// One count of a side's rate line as the collapse moves it: the way it
// moves (+1 up, -1 down), its largest step in a pass and the least a drop
// leaves.
struct SCollapseStep {
    std::size_t Offset;
    std::size_t Size;
    int Direction;
    int MostPerPass;
    int Least;
};
constexpr int kCollapsePasses = 10;

#define VELK_STEP(Line, field, direction, most, least) \
    SCollapseStep{offsetof(Line, field), sizeof(Line::field), direction, most, least}
// A batter loses hits (one or two a pass, never the last), doubles, triples,
// home runs and walks, and gains strikeouts (one to three a pass).
const SCollapseStep kBatterSteps[] = {
    VELK_STEP(SplitBattingLine, Hits, -1, 2, 1),     VELK_STEP(SplitBattingLine, Doubles, -1, 1, 0),
    VELK_STEP(SplitBattingLine, Triples, -1, 1, 0),  VELK_STEP(SplitBattingLine, HomeRuns, -1, 1, 0),
    VELK_STEP(SplitBattingLine, Walks, -1, 1, 0),    VELK_STEP(SplitBattingLine, Strikeouts, +1, 3, 0),
};
// A pitcher allows more hits, doubles, home runs and walks, and strikes out
// fewer (never none); his triples never move.
const SCollapseStep kPitcherSteps[] = {
    VELK_STEP(SplitPitchingLine, Hits, +1, 2, 0),     VELK_STEP(SplitPitchingLine, Doubles, +1, 1, 0),
    VELK_STEP(SplitPitchingLine, HomeRuns, +1, 1, 0), VELK_STEP(SplitPitchingLine, Walks, +1, 1, 0),
    VELK_STEP(SplitPitchingLine, Strikeouts, -1, 3, 1),
};
#undef VELK_STEP

std::int64_t ReadValue(const void* line, const SCollapseStep& step) {
    const auto* at = static_cast<const unsigned char*>(line) + step.Offset;
    if (step.Size == 1) return *at;
    std::uint16_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

bool WithinCollapse(std::int64_t before, std::int64_t after, const SCollapseStep& step) {
    const std::int64_t reach = std::int64_t{kCollapsePasses} * step.MostPerPass;
    if (step.Direction > 0) return after >= before && after <= before + reach;
    return after <= before && after >= before - reach && after >= std::min<std::int64_t>(before, step.Least);
}

// A rate line of the player's side: each count the collapse moves within
// its reach and the rest as it was; the average (the hits over 550) as it
// was or as the collapse sets it.
template <typename Line>
void TakeCollapsedLine(Line& derived, const Line& exported, std::span<const SCollapseStep> steps,
                       double Line::*average) {
    Line taken = derived;
    for (const SCollapseStep& step : steps) {
        if (!WithinCollapse(ReadValue(&derived, step), ReadValue(&exported, step), step)) return;
        std::memcpy(reinterpret_cast<unsigned char*>(&taken) + step.Offset,
                    reinterpret_cast<const unsigned char*>(&exported) + step.Offset, step.Size);
    }
    constexpr double kRateBase = 550.0;
    if (Same(exported.*average, taken.Hits / kRateBase)) taken.*average = exported.*average;
    derived = taken;
}

void TakeLowerTalents(std::uint8_t (&derived)[6], const std::uint8_t (&exported)[6], bool pitcher) {
    for (int group = 1; group <= kRatingGroupCount; ++group) {
        // A pitcher's triples grade never moves.
        if (pitcher && group == RATING_GROUP_TRIPLES) continue;
        const int i = TalentIndex(group);
        const int least = std::min<int>(derived[i], 1);
        if (exported[i] <= derived[i] && exported[i] >= least) derived[i] = exported[i];
    }
}

// One of the durations one step lower: the starter's while above 1, else
// the reliever's.
void TakeLowerDuration(PlayerRecord& derived, const PlayerRecord& exported) {
    PlayerRecord lowered = derived;
    if (lowered.DurationAsStarter > 1) --lowered.DurationAsStarter;
    else if (lowered.DurationAsReliever > 1) --lowered.DurationAsReliever;
    if (exported.DurationAsStarter == lowered.DurationAsStarter &&
        exported.DurationAsReliever == lowered.DurationAsReliever) {
        derived.DurationAsStarter = lowered.DurationAsStarter;
        derived.DurationAsReliever = lowered.DurationAsReliever;
    }
}

// The spans the engine recomputes from the true talent and the rate lines.
struct SSpan {
    std::size_t Begin, End;
};
const SSpan kComputedSpans[] = {
    {offsetof(PlayerRecord, BattingTalent), offsetof(PlayerRecord, PostseasonBatting)},
    {offsetof(PlayerRecord, PitchingRates), offsetof(PlayerRecord, PostseasonPitching)},
    {offsetof(PlayerRecord, Value), offsetof(PlayerRecord, MostRunsInGame)},
};

// The largest number of refreshes tried for one stale rate.
constexpr int kMostSteps = 100;

} // namespace

void TakeGameStatus(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported, bool played,
                    bool pitched) {
    const std::uint8_t status = exported.GameStatus;
    bool possible = false;
    if (!played) {
        possible = status == league.GameStatus || status == StatusAfterReset(league.GameStatus, league.PlayingHurt != 0);
    } else if (exported.PlayingHurt != 0) {
        possible = status == GAMESTATUS_DAY_TO_DAY;
    } else {
        possible = status == GAMESTATUS_AVAILABLE || (status == GAMESTATUS_TIRED && pitched) ||
                   (status == GAMESTATUS_INJURED && exported.InjuryDays > 0);
    }
    TakeIf(derived.GameStatus, status, derived.GameStatus, possible);
}

void DeriveCollapsedRatings(PlayerRecord& derived, const PlayerRecord& exported, const SRatingsView& view) {
    CPlayer player;
    PlayerRecord& p = player.Body();
    p = derived;
    const bool pitcher = p.IsPitcher != 0;
    if (pitcher) {
        TakeLowerTalents(p.TruePitchingTalent, exported.TruePitchingTalent, true);
        TakeLowerDuration(p, exported);
        for (auto line : {&PlayerRecord::PitchingRatesVsLeft, &PlayerRecord::PitchingRatesVsRight})
            TakeCollapsedLine(p.*line, exported.*line, kPitcherSteps,
                              &SplitPitchingLine::OpponentAverage);
    } else {
        TakeLowerTalents(p.TrueBattingTalent, exported.TrueBattingTalent, false);
        for (auto line : {&PlayerRecord::BattingRatesVsLeft, &PlayerRecord::BattingRatesVsRight})
            TakeCollapsedLine(p.*line, exported.*line, kBatterSteps,
                              &SplitBattingLine::Average);
    }
    // What follows from them, as the collapse ends and the export shows it.
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
    if (view.Scouted) {
        // A copy without an id: the memo of each player's last view is of
        // the league's own.
        player.PlayerId = 0;
        ApplyScoutingView(player, view.Scout);
    }
    const auto* from = reinterpret_cast<const unsigned char*>(&p);
    auto* to = reinterpret_cast<unsigned char*>(&derived);
    for (const SSpan& span : kComputedSpans) std::memcpy(to + span.Begin, from + span.Begin, span.End - span.Begin);
}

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
    // A line whose at bats do not pass its hits has no outs to divide by:
    // the engine's refresh leaves its runs created per 27 outs and total
    // average alone, yet an honest game has exported other values there
    // (a reliever with a walk and a sacrifice fly). They are the file's
    // until the line has outs.
    if (derived.AtBats <= derived.Hits) possible[1] = possible[2] = true;
    for (std::size_t r = 0; r < std::size(rates); ++r)
        TakeIf(derived.*rates[r], exported.*rates[r], league.*rates[r], possible[r]);
}

void TakeStalePitchingRates(PitchingLine& derived, const PitchingLine& league, const PitchingLine& exported) {
    double PitchingLine::* const rates[] = {&PitchingLine::QualityStartPct, &PitchingLine::CompleteGamePct,
                                            &PitchingLine::SavePct, &PitchingLine::InheritedRunnersScoredPct,
                                            &PitchingLine::RunnersLeftScoredPct};
    PitchingLine refreshed = derived;
    for (double PitchingLine::*rate : rates) refreshed.*rate = league.*rate;
    RefreshPercentages(refreshed);
    for (double PitchingLine::*rate : rates)
        TakeIf(derived.*rate, exported.*rate, league.*rate,
               Same(exported.*rate, league.*rate) || Same(exported.*rate, refreshed.*rate));
    // Each play after a pitcher left runners on base, or a reliever
    // inherited them, sets the rate of the runners scored so far.
    const auto scoredSoFar = [&](std::uint8_t PitchingLine::*scored, std::uint8_t PitchingLine::*runners,
                                 double PitchingLine::*rate) {
        const int most = std::min<int>(derived.*scored, league.*scored + kMostSteps);
        for (int k = league.*scored; k <= most && derived.*runners != 0; ++k)
            if (Same(exported.*rate, static_cast<double>(k) / derived.*runners)) derived.*rate = exported.*rate;
    };
    scoredSoFar(&PitchingLine::InheritedRunnersScored, &PitchingLine::InheritedRunners,
                &PitchingLine::InheritedRunnersScoredPct);
    scoredSoFar(&PitchingLine::RunnersLeftScored, &PitchingLine::RunnersLeft, &PitchingLine::RunnersLeftScoredPct);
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
