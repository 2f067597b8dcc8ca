#pragma once
// The batter steps of the end-of-game recording, run per side.
class CGame;

// Hitting, run, RBI and home-run streaks of every player of the side's game
// roster, with their notes, news and the hitting-streak record.
void RecordBattingStreaks(CGame& game, int side);
// One batting game-log entry for every player listed in a batting spot of the side.
void AppendBattingGameLogs(CGame& game, int side);
