#include "season/gameimport/ImportedOutcomes.h"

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
