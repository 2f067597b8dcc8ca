#pragma once
// The value columns of the pitching leader lists, by the label that heads
// them, read from the season pitching line or from the scratch split line
// (the fields both lines have). A label has the same width in every list
// that shows it, except where a list names a second width (AB3).
#include <string>

#include "history/LeaderColumns.h"
#include "history/LeaderLists.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

// Whole innings, "." and the thirds: "210.2", "7.0".
template <auto Line>
std::string LeaderInnings(const CPlayer& player) {
    const auto& line = player.*Line;
    return IntToString(line.Innings) + "." + IntToString(line.Thirds);
}

template <auto Line, typename L>
struct PitchingCells {
    template <auto Field>
    static constexpr LeaderColumn Count(int width) {
        return {width, LeaderCount<Line, Field>};
    }
    template <auto Field, int Decimals>
    static constexpr LeaderColumn Rate(int width) {
        return {width, LeaderDecimal<Line, Field, Decimals>};
    }
    static constexpr LeaderColumn ERA = Rate<&L::Era, 2>(5);
    static constexpr LeaderColumn OAVG = Rate<&L::OpponentAverage, 3>(5);
    static constexpr LeaderColumn OOBP = Rate<&L::OpponentOnBasePct, 3>(5);
    static constexpr LeaderColumn OSLG = Rate<&L::OpponentSluggingPct, 3>(5);
    static constexpr LeaderColumn IP = {5, LeaderInnings<Line>};
    static constexpr LeaderColumn G = Count<&L::Games>(3);
    static constexpr LeaderColumn GS = Count<&L::GamesStarted>(2);
    static constexpr LeaderColumn W = Count<&L::Wins>(2);
    static constexpr LeaderColumn L_ = Count<&L::Losses>(2);
    static constexpr LeaderColumn SV = Count<&L::Saves>(2);
    static constexpr LeaderColumn CG = Count<&L::CompleteGames>(2);
    static constexpr LeaderColumn SHO = Count<&L::Shutouts>(3);
    static constexpr LeaderColumn HA = Count<&L::Hits>(3);
    static constexpr LeaderColumn R = Count<&L::Runs>(3);
    static constexpr LeaderColumn ER = Count<&L::EarnedRuns>(3);
    static constexpr LeaderColumn BB = Count<&L::Walks>(3);
    static constexpr LeaderColumn K = Count<&L::Strikeouts>(3);
    static constexpr LeaderColumn HP = Count<&L::HitBatsmen>(3);
    static constexpr LeaderColumn RBI = Count<&L::RunsBattedIn>(3);
    static constexpr LeaderColumn D2 = Count<&L::Doubles>(2);
    static constexpr LeaderColumn T2 = Count<&L::Triples>(2);
    static constexpr LeaderColumn HR = Count<&L::HomeRuns>(2);
    static constexpr LeaderColumn BF = Count<&L::BattersFaced>(4);
    static constexpr LeaderColumn AB = Count<&L::AtBats>(4);
    static constexpr LeaderColumn AB3 = Count<&L::AtBats>(3);
};

using SeasonPitchingCells = PitchingCells<&CPlayer::SeasonPitching, PitchingLine>;
using SplitPitchingCells = PitchingCells<&CPlayer::SplitPitching, SplitPitchingLine>;
