/*
 * Checks that asking for matchup rates through CMatchupRatesMemo leaves a player exactly as a
 * direct ComputeMatchupRates call would. The first test keeps two identically built pitchers and
 * two identical parks. For each step it applies the same change to both sides, computes one side
 * through the memo and the other fresh, and compares all eight written lines byte for byte.
 * Changes accumulate over the step list, so later steps run on an already altered player. The
 * second test copies a different player into the same object, so results computed for the earlier
 * occupant must not be reused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/MatchupRates.h"
#include "records/MatchupRatesMemo.h"
#include "records/Park.h"
#include "records/Player.h"

namespace {
// Both handed pitching lines get the same counts. The average against left-handers is then raised
// to 0.281, so asks for the two hands give different lines. The small batting rates give the
// batting lines something to carry.
std::unique_ptr<CPlayer> Pitcher() {
    auto p = std::make_unique<CPlayer>();
    p->Position = POS_PITCHER;
    p->IsPitcher = 1;
    p->PitcherRole = 1;
    p->Throws = 'R';
    for (SplitPitchingLine* line : {&p->PitchingRatesVsLeft, &p->PitchingRatesVsRight}) {
        line->OpponentAverage = 0.255;
        line->Doubles = 24;
        line->Triples = 3;
        line->HomeRuns = 17;
        line->Strikeouts = 120;
        line->Walks = 50;
        line->HitBatsmen = 4;
    }
    p->PitchingRatesVsLeft.OpponentAverage = 0.281;
    p->BattingRatesVsLeft.Average = 0.150;
    p->BattingRatesVsRight.Average = 0.170;
    p->BattingRatesVsRight.HomeRuns = 2;
    return p;
}

// Value-initialized, so every factor not set here is zero. Each set factor is away from 100, so a
// park visibly moves the results.
CPark Park() {
    CPark park{};
    park.AvgFactorVsRight = 104;
    park.AvgFactorVsLeft = 96;
    park.HrFactorVsRight = 120;
    park.HrFactorVsLeft = 90;
    park.DoublesFactor = 110;
    park.TriplesFactor = 80;
    return park;
}

template <typename T>
bool SameBytes(const T& a, const T& b) {
    // memcmp compares the whole object representation, padding included, so equal bytes also need
    // both objects to have started from the same construction.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every line the computation writes, compared byte for byte.
void ExpectSameLines(const CPlayer& memo, const CPlayer& fresh, const std::string& step) {
    EXPECT_TRUE(SameBytes(memo.SplitBatting, fresh.SplitBatting)) << step;
    EXPECT_TRUE(SameBytes(memo.SplitPitching, fresh.SplitPitching)) << step;
    EXPECT_TRUE(SameBytes(memo.BattingRates, fresh.BattingRates)) << step;
    EXPECT_TRUE(SameBytes(memo.BattingRatesVsLeft, fresh.BattingRatesVsLeft)) << step;
    EXPECT_TRUE(SameBytes(memo.BattingRatesVsRight, fresh.BattingRatesVsRight)) << step;
    EXPECT_TRUE(SameBytes(memo.PitchingRates, fresh.PitchingRates)) << step;
    EXPECT_TRUE(SameBytes(memo.PitchingRatesVsLeft, fresh.PitchingRatesVsLeft)) << step;
    EXPECT_TRUE(SameBytes(memo.PitchingRatesVsRight, fresh.PitchingRatesVsRight)) << step;
}
} // namespace

// One player through a game's worth of asks, with every kind of change in
// between: each ask through the memo must leave the bytes a fresh computation
// leaves in a twin player that had the same changes.
TEST(MatchupRatesMemo, LeavesTheBytesOfAFreshComputationThroughEveryKindOfChange) {
    struct Step {
        const char* name;
        std::function<void(CPlayer&, CPark&)> change;
        int vsLeft, overall;
        bool withPark;
    };
    // Repeated and alternating asks come first. Later steps overwrite the output lines, switch to
    // overall lines or drop the park. They then change the inputs one kind at a time: a rate, a
    // count, a computed line, the role, the throwing hand, a park factor, pitcher status and a
    // batting rate.
    const std::vector<Step> steps = {
        {"first ask", [](CPlayer&, CPark&) {}, 0, 0, true},
        {"same ask again", [](CPlayer&, CPark&) {}, 0, 0, true},
        {"other hand", [](CPlayer&, CPark&) {}, 1, 0, true},
        {"first hand again after the other", [](CPlayer&, CPark&) {}, 0, 0, true},
        {"scratch lines written by others",
         [](CPlayer& p, CPark&) {
             // The output lines are overwritten between asks, so the next ask must rewrite them
             // rather than trust what is already there.
             p.SplitBatting = p.BattingRatesVsLeft;
             p.SplitPitching.Walks = 9;
         },
         0, 0, true},
        {"overall lines", [](CPlayer&, CPark&) {}, 1, 1, false},
        {"without a park", [](CPlayer&, CPark&) {}, 0, 0, false},
        {"a rate the engine reads changes",
         [](CPlayer& p, CPark&) { p.PitchingRatesVsRight.OpponentAverage = 0.230; }, 0, 0, true},
        {"a count changes", [](CPlayer& p, CPark&) { p.PitchingRatesVsLeft.HomeRuns = 30; }, 1, 0, true},
        {"a completed line is spoiled", [](CPlayer& p, CPark&) { p.PitchingRates.Hits = 1; }, 0, 0, true},
        {"made the closer", [](CPlayer& p, CPark&) { p.PitcherRole = 3; }, 0, 0, true},
        {"throws left", [](CPlayer& p, CPark&) { p.Throws = 'L'; }, 0, 0, true},
        {"the park's factor changes", [](CPlayer&, CPark& park) { park.HrFactorVsRight = 70; }, 0, 0, true},
        {"no longer a pitcher", [](CPlayer& p, CPark&) { p.IsPitcher = 0; }, 0, 0, true},
        {"batting rate changes", [](CPlayer& p, CPark&) { p.BattingRatesVsRight.Average = 0.310; }, 0, 0, true},
    };
    auto viaMemo = Pitcher();
    auto fresh = Pitcher();
    // Each side gets its own park, so a factor changed on the memo side is changed in place, at
    // the same address the memo saw before.
    CPark memoPark = Park();
    CPark freshPark = Park();
    CMatchupRatesMemo memo;
    for (const Step& step : steps) {
        step.change(*viaMemo, memoPark);
        step.change(*fresh, freshPark);
        memo.Compute(*viaMemo, step.vsLeft, step.overall, step.withPark ? &memoPark : nullptr);
        ComputeMatchupRates(*fresh, step.vsLeft, step.overall, step.withPark ? &freshPark : nullptr);
        ExpectSameLines(*viaMemo, *fresh, step.name);
    }
}

// Two players at one address in turn (a fill-in's storage reused): the
// second is computed for himself, not given the first one's lines.
TEST(MatchupRatesMemo, AnotherPlayerInTheSameStorageIsComputedAfresh) {
    CMatchupRatesMemo memo;
    auto slot = Pitcher();
    // Against right-handers without a park, the first occupant's split average comes from his
    // 0.255 vs-right line, while the copied player has 0.300, so equal values would mean the old
    // result was handed back.
    memo.Compute(*slot, 0, 0, nullptr);
    const double first = slot->SplitPitching.OpponentAverage;

    auto other = Pitcher();
    other->PitchingRatesVsRight.OpponentAverage = 0.300;
    *slot = *other;
    memo.Compute(*slot, 0, 0, nullptr);
    ComputeMatchupRates(*other, 0, 0, nullptr);
    EXPECT_NE(slot->SplitPitching.OpponentAverage, first);
    ExpectSameLines(*slot, *other, "reused storage");
}
