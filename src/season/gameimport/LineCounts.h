#pragma once
// A count of a statistics line known by its place and width (one or two
// bytes, unsigned), so that tables of counts can be read and written by one
// piece of code whatever line they belong to.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/PlayerLines.h"

struct SLineCount {
    std::size_t Offset;
    std::size_t Size;
};
#define VELK_LINE_COUNT(Line, field) SLineCount{offsetof(Line, field), sizeof(Line::field)}

inline std::uint32_t ReadLineCount(const void* line, const SLineCount& count) {
    std::uint32_t value = 0;  // little-endian: the low bytes take the field
    std::memcpy(&value, static_cast<const unsigned char*>(line) + count.Offset, count.Size);
    return value;
}
// The bits of a count's field: a growth read as the field wraps.
inline std::uint32_t LineCountMask(const SLineCount& count) { return count.Size == 1 ? 0xFFu : 0xFFFFu; }
inline void WriteLineCount(void* line, const SLineCount& count, std::uint32_t value) {
    std::memcpy(static_cast<unsigned char*>(line) + count.Offset, &value, count.Size);
}

// What each plate appearance adds to every batting line it reaches.
inline constexpr SLineCount kBattingPlays[] = {
    VELK_LINE_COUNT(SplitBattingLine, PlateAppearances), VELK_LINE_COUNT(SplitBattingLine, AtBats),
    VELK_LINE_COUNT(SplitBattingLine, Hits),             VELK_LINE_COUNT(SplitBattingLine, Strikeouts),
    VELK_LINE_COUNT(SplitBattingLine, Doubles),          VELK_LINE_COUNT(SplitBattingLine, Triples),
    VELK_LINE_COUNT(SplitBattingLine, HomeRuns),         VELK_LINE_COUNT(SplitBattingLine, RunsBattedIn),
    VELK_LINE_COUNT(SplitBattingLine, Walks),            VELK_LINE_COUNT(SplitBattingLine, SacrificeHits),
    VELK_LINE_COUNT(SplitBattingLine, SacrificeFlies),   VELK_LINE_COUNT(SplitBattingLine, HitByPitch),
};
// What a runner adds: every line but that of runners in scoring position.
inline constexpr SLineCount kRunning[] = {
    VELK_LINE_COUNT(SplitBattingLine, Runs),
    VELK_LINE_COUNT(SplitBattingLine, StolenBases),
    VELK_LINE_COUNT(SplitBattingLine, CaughtStealing),
};
// What each pitch of a play adds to every pitching line (the innings apart).
inline constexpr SLineCount kPitchingPlays[] = {
    VELK_LINE_COUNT(SplitPitchingLine, BattersFaced), VELK_LINE_COUNT(SplitPitchingLine, AtBats),
    VELK_LINE_COUNT(SplitPitchingLine, Hits),         VELK_LINE_COUNT(SplitPitchingLine, Doubles),
    VELK_LINE_COUNT(SplitPitchingLine, Triples),      VELK_LINE_COUNT(SplitPitchingLine, HomeRuns),
    VELK_LINE_COUNT(SplitPitchingLine, Runs),         VELK_LINE_COUNT(SplitPitchingLine, EarnedRuns),
    VELK_LINE_COUNT(SplitPitchingLine, Walks),        VELK_LINE_COUNT(SplitPitchingLine, Strikeouts),
    VELK_LINE_COUNT(SplitPitchingLine, HitBatsmen),   VELK_LINE_COUNT(SplitPitchingLine, WildPitches),
    VELK_LINE_COUNT(SplitPitchingLine, Balks),
};
// What the game's setup, its pitching changes and its end add to the lines
// that keep them.
inline constexpr SLineCount kPitchingCredits[] = {
    VELK_LINE_COUNT(SplitPitchingLine, Wins),          VELK_LINE_COUNT(SplitPitchingLine, Losses),
    VELK_LINE_COUNT(SplitPitchingLine, Saves),         VELK_LINE_COUNT(SplitPitchingLine, CompleteGames),
    VELK_LINE_COUNT(SplitPitchingLine, Shutouts),      VELK_LINE_COUNT(SplitPitchingLine, Games),
    VELK_LINE_COUNT(SplitPitchingLine, GamesStarted),
};
