#pragma once
// The batter steps of the end-of-game recording, run per side.
class CGame;
struct PitchingLine;

// Hitting, run, RBI and home-run streaks of every player of the side's game
// roster, with their notes, news and the hitting-streak record.
void RecordBattingStreaks(CGame& game, int side);
// One batting game-log entry for every player listed in a batting spot of the side.
void AppendBattingGameLogs(CGame& game, int side);

// The season line's percentages of the game's end (quality starts, complete
// games, saves, inherited and left runners scored), each from its counts
// when they have a base; run at the end of a game for every pitcher who pitched.
void RefreshPercentages(PitchingLine& line);
