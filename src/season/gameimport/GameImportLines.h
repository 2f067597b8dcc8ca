#pragma once
// The game lines of an imported result file against the game they claim to
// be: each one a line a batter or a pitcher can have, the lines of a side
// adding up to its score (driving in no more runs than it scored) and to the
// innings it was in the field, and one win, one loss and at most one save.
// These checks need nothing of the league; the league's records are
// compared with them in season/gameimport/ImportedCounts.h.
#include <string>

#include "game/ResultExport.h"

// The most plate appearances a side has in a game of this length: every
// half inning ends after three outs, and every batter who reaches base
// scores, stays on base (three at the most) or is one of the outs.
int MostTeamPlateAppearances(int innings, int runs);

// "" when one batter's game line can be: HR <= H <= AB <= PA, the extra-base
// hits within the hits and the total bases those hits give; else what is
// wrong, naming him. His plate appearances are bounded by the side's
// (MostTeamPlateAppearances), not by a ninth of them: a place in the order
// gets no fixed share of the side's, as a turn ended by an out on the bases
// counts no plate appearance.
std::string BattingGameLineProblem(const CExportedGameLine& line);

// "" when the game lines of both sides fit the trailer's result; else what
// is wrong, naming the player or the team (by the number its section gives).
// The bodies are not read.
std::string GameLinesProblem(const SGameResultFile& file);
