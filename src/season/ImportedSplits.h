#pragma once
// The split, period and fielding lines an imported game gives a player, as
// the plays of a game played here book them (game/BattingRecording.cpp,
// game/PitchingRecording.cpp, game/RunsRecording.cpp, the game's setup and
// end). A line that takes every play of the game line (the week, the month,
// home or away, the postseason) grows by exactly the game line; lines that
// divide the game line between them (against left- and right-handers) grow
// by parts that are never negative and add up to it exactly; a line of
// some plays only (pinch hitting, close and late, runners in scoring
// position) grows by at most the game line, field by field. Which plays
// went where among the parts is the only thing the file decides. The rates
// they keep are recomputed by the engine's own refresh.
#include "game/ResultExport.h"
#include "records/Player.h"

struct SSplitGame {
    bool Postseason = false;
    bool Home = false;
    bool Pitched = false;  // the pitching lines are the file's to divide only then
};

// Sets every split and period line of derived (a copy of the league's
// player, the file's elsewhere) to what the game gives him, taking from the
// file only the division of the game line among the lines that share it.
void DeriveSplitLines(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported,
                      const CExportedGameLine& line, const SSplitGame& game);

// The season line's rates each play refreshes (average, slugging, isolated
// power and extra-base hits; earned run average, the rates per nine innings
// and the opponents' rates), in the regular season, for a player who played
// (the pitching rates if he pitched): the engine's refresh of his counts,
// never the file's.
void DeriveSeasonRates(PlayerRecord& derived, const PlayerRecord& league, const SSplitGame& game);

// The most pitches a pitcher can have thrown in the game (game/ApplyOutcome.cpp:
// a count holds three balls and two strikes, the deciding pitch is one more,
// an intentional walk at most three and a bunt's last strike one), for his
// batters faced and outs recorded; a count cut off by an out on the bases or
// by his leaving adds one count more.
int MostPitchesInGame(const SplitPitchingLine& game);

// A player's fielding this season as the game books it: nothing in the
// postseason; else the file's counts (which fielder made which play), the
// fielding and throw-out percentages recomputed from them as each credit
// recomputes them.
void DeriveFielding(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported, bool postseason);

// What the players of one side add to their fielding, summed for the side.
struct SSideFielding {
    long long OutsAt[10] = {};  // outs recorded at each position 1..9
    long long StartsAt[10] = {};
    long long Putouts = 0;
    long long StealAttempts = 0;  // the catchers' lines
    long long RunnersThrownOut = 0;
};
void AddSideFielding(const PlayerRecord& league, const PlayerRecord& exported, SSideFielding& sum);

// True when the side's fielding is its game in the field: in the regular
// season each of the nine positions has one starter, every out it recorded
// counts at each of them and as one putout, its catchers throw out every runner caught stealing and face
// every steal attempt (a trailing runner of a double steal makes none).
bool SideFieldingFits(const SSideFielding& sum, bool postseason, int outsInField, int opponentSteals,
                      int opponentCaught);
