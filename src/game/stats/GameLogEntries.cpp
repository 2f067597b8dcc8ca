/*
 * Copies a finished game's batting or pitching line, with the date, opponent and
 * player-of-the-game flag, into one game-log entry. The caller chooses the slot and moves the
 * log's count.
 */
#include "game/stats/GameLogEntries.h"

void FillBattingLogEntry(BattingGameLogEntry& e, const SplitBattingLine& g, int lineupSpot, const SGameLogDate& date,
                         bool playerOfGame) {
    // Fields cast to one byte keep the value modulo 256; the lineup spot is 1 to 9 from
    // AppendBattingGameLogs.
    e.LineupSpot = static_cast<std::uint8_t>(lineupSpot);
    e.AtBats = static_cast<std::uint8_t>(g.AtBats);
    e.Runs = g.Runs;
    e.Hits = static_cast<std::uint8_t>(g.Hits);
    e.RunsBattedIn = g.RunsBattedIn;
    e.HomeRuns = g.HomeRuns;
    e.Strikeouts = static_cast<std::uint8_t>(g.Strikeouts);
    e.Walks = g.Walks;
    // Opponent is 0 when the caller found no opposing team.
    e.Opponent = static_cast<std::uint8_t>(date.Opponent);
    e.Doubles = g.Doubles;
    e.Triples = g.Triples;
    e.Day = static_cast<std::uint8_t>(date.Day);
    e.Month = static_cast<std::uint8_t>(date.Month);
    e.PlayerOfTheGame = playerOfGame ? 1 : 0;
}

void FillPitchingLogEntry(PitchingGameLogEntry& e, const SplitPitchingLine& g, std::uint8_t decision,
                          const SGameLogDate& date, bool playerOfGame, bool started) {
    e.Innings = static_cast<std::uint8_t>(g.Innings);
    e.Thirds = g.Thirds;
    e.Hits = static_cast<std::uint8_t>(g.Hits);
    e.Runs = g.Runs;
    e.EarnedRuns = g.EarnedRuns;
    e.Walks = g.Walks;
    e.Strikeouts = static_cast<std::uint8_t>(g.Strikeouts);
    // One of the DECISION_ values chosen in RecordGameEnd.
    e.Decision = decision;
    e.Day = static_cast<std::uint8_t>(date.Day);
    e.Month = static_cast<std::uint8_t>(date.Month);
    e.Opponent = static_cast<std::uint8_t>(date.Opponent);
    e.PlayerOfTheGame = playerOfGame ? 1 : 0;
    e.Started = started ? 1 : 0;
}
