#pragma once
// The game log "box/log<game key>.txt" of the league folder: a batter line
// for each plate appearance, scorer-style lines for each play, inning headers
// and summaries and the final score. Written only while the league's
// "Generate Game Logs :" option is on, for shown and hidden games alike; the
// game creates (or empties) the file when it is built.
#include <string>

class CGame;

// Logs one event code (99, the key prompt, never). Splits the code into the
// game's event digits, writes the batter line before the first line of each
// plate appearance and then the lines of the event's type.
void WriteGameLogEvent(CGame& game, int code);
// The header of the half-inning about to start: the batting team and inning,
// then the pitcher.
void WriteLogInningHeader(CGame& game);

// Pieces of the lines, shared with the play lines.
void LogBatterLine(CGame& game);
void LogHalfInningSummary(CGame& game);
void LogGameOver(CGame& game);
// The leading team first (the home team on a tie): "Name runs, Name runs".
std::string GameLogScoreText(const CGame& game);

// The play lines of one event type; false for a type that writes none.
bool WriteGameLogPlayLines(CGame& game, int type);

// "the pitcher" .. "the rightfielder"; empty for any other number.
std::string GetFielderPhrase(int position);
// Where an outfield ball went, from the game's depth and outfield zone.
std::string DescribeOutfieldHit(const CGame& game);
// Where an infield ball went, from the game's ground-ball direction.
std::string DescribeInfieldHit(const CGame& game);
