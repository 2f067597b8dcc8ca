// Cost of completing the matchup lines, which the engines do for the batter
// and the pitcher before every plate appearance. The counter
// "allocations_per_call" must stay 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "records/MatchupRates.h"
#include "records/Park.h"
#include "records/Player.h"

namespace {
long g_allocations = 0;
}

// Every heap allocation of this program passes here and is counted. GCC
// takes the malloc/free pair behind new and delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {
void SetBatting(SplitBattingLine& line, double average, int doubles, int triples, int homeRuns, int strikeouts,
                int walks, int hitByPitch) {
    line.Average = average;
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
    line.Walks = static_cast<std::uint8_t>(walks);
    line.HitByPitch = static_cast<std::uint8_t>(hitByPitch);
}

void SetPitching(SplitPitchingLine& line, double average, int doubles, int triples, int homeRuns, int strikeouts,
                 int walks, int hitBatsmen) {
    line.OpponentAverage = average;
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
    line.Walks = static_cast<std::uint8_t>(walks);
    line.HitBatsmen = static_cast<std::uint8_t>(hitBatsmen);
}

// One plate appearance: the batter against a left-hander, the closer
// against a left-handed batter, in a hitters' park.
void BM_MatchupRatesPerPlateAppearance(benchmark::State& state) {
    auto batter = std::make_unique<CPlayer>();
    batter->Position = POS_SHORTSTOP;
    batter->Bats = 'L';
    SetBatting(batter->BattingRatesVsRight, 0.285, 30, 4, 18, 95, 55, 4);
    SetBatting(batter->BattingRatesVsLeft, 0.250, 24, 3, 12, 120, 40, 4);

    auto pitcher = std::make_unique<CPlayer>();
    pitcher->Position = POS_PITCHER;
    pitcher->IsPitcher = 1;
    pitcher->PitcherRole = 3;
    pitcher->Throws = 'L';
    SetPitching(pitcher->PitchingRatesVsRight, 0.245, 26, 3, 16, 110, 50, 5);
    SetPitching(pitcher->PitchingRatesVsLeft, 0.220, 22, 2, 11, 140, 40, 5);
    pitcher->PitchingRates.HitBatsmen = 5;

    CPark park;
    park.AvgFactorVsRight = park.AvgFactorVsLeft = 105;
    park.DoublesFactor = 110;
    park.TriplesFactor = 90;
    park.HrFactorVsRight = park.HrFactorVsLeft = 115;

    // Counted apart from the timed loop, whose bookkeeping may allocate.
    constexpr int kProbeCalls = 1000;
    const long allocationsBefore = g_allocations;
    for (int i = 0; i < kProbeCalls; ++i) ComputeMatchupRates(*batter, i & 1, 0, &park);
    const long probeAllocations = g_allocations - allocationsBefore;

    for (auto _ : state) {
        ComputeMatchupRates(*batter, 1, 0, &park);
        ComputeMatchupRates(*pitcher, 1, 0, &park);
        benchmark::DoNotOptimize(batter->SplitBatting);
        benchmark::DoNotOptimize(pitcher->SplitPitching);
        benchmark::ClobberMemory();
    }
    const double calls = 2.0 * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["allocations_per_call"] = static_cast<double>(probeAllocations) / kProbeCalls;
    state.counters["ns_per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MatchupRatesPerPlateAppearance);
} // namespace
