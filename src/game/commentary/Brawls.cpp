// The bench-clearing brawl after a batter is hit by a pitch; the engine
// ejects both players once it is told.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "records/Random.h"

// Tells the whole brawl in a fixed order, with coin flips only in the first three lines and in the
// exclamations.
void CommentOnBrawl(CGame& game) {
    AddCommentaryLine(game, CoinFlip() ? std::string("Man, he is charging the mound...")
                                       : "Wow, now he goes after " + GetCommentaryName(game.Pitcher) + "...");
    AddCommentaryLine(game, CoinFlip() ? "let's get ready to rumble..." : "here we go...");
    const char* punch = CoinFlip() ? " throws a punch at the pitcher..." : " trys to punch the pitcher...";
    AddCommentaryLine(game, GetCommentaryName(game.Batter) + punch);
    AddCommentaryLine(game, "both benches empty...");
    AddExclamation(game);
    // The seven closing lines always come in this order, between the two exclamations.
    for (const char* line : {"and they really get into each other...", "a punch here, a knock there...",
                             "two minutes later...", "the dust slowly begins to settle...", "that's it...",
                             "and the ump doesn't hesitate...", "he ejects both the batter and the pitcher."})
        AddCommentaryLine(game, line);
    AddExclamation(game);
}
