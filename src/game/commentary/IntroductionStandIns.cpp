// Stand-ins for the introductions of pitchers and batters until their
// writers are in: the pitcher counts as introduced and nothing is said.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "records/Player.h"

void IntroducePitcher(CGame& game, int /*reliever*/) {
    if (game.Pitcher) game.Pitcher->IntroducedInGame = 1;
}

void CommentNewBatter(CGame& /*game*/) {}
