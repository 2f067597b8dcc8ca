#pragma once
// The fields of an imported player that are one of the engine's outcomes
// from his record before the game (docs/FILES.md, the "outcome" class of
// season/gameimport/ImportedFieldTable.h): the game status after the game's own reset,
// the ratings after the collapse a season-ending injury may bring (the
// stored rates are season/gameimport/ImportedStaleRates.h). Each takes the
// file's value into the derived record only when the engine could have
// written it; otherwise the derived record keeps the league's and the
// comparison refuses the file.
#include "records/Player.h"

class CCoach;

// The game status: one who did not play keeps the league's, or has it as
// the end of a game resets it (1 to 3 become 0, playing hurt 6); one who
// played has 0, 4 (tired) only when he pitched, 5 (injured) only when the
// file injures him, and 6 when he plays hurt.
void TakeGameStatus(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported, bool played,
                    bool pitched);

// How the file shows the players: through the team's scouting director
// (records/ScoutingView.h) when the coach system is on.
struct SRatingsView {
    bool Scouted = false;
    const CCoach* Scout = nullptr;
};

// After a season-ending injury of the game: each true talent grade between 1
// and the league's, one of a pitcher's durations at most one step lower,
// each count of his side's rate lines moved only the way the collapse moves
// it (players/Development.h: CollapsePlayerRatings) and by at most ten passes
// of its largest step; the shown talent, ratings and values then as the
// engine computes them from those (and the view of the export).
void DeriveCollapsedRatings(PlayerRecord& derived, const PlayerRecord& exported, const SRatingsView& view);
