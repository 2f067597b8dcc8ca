// The close-play line before an umpire's call, an outfielder's wild throw on
// a runner's advance, and the line of a runner who moves up.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

// Takes one draw to pick among the five phrases; the double-play writers call it between a throw
// and the call of the out.
void AddClosePlayLine(CGame& game) {
    static constexpr const char* kClosePlays[] = {"close play...", "OHH, a very close play...",
                                                  "here is a close call...", "it'll be close...",
                                                  "REAL close call..."};
    AddCommentaryLine(game, PickRandom(kClosePlays));
}

void CommentThrowingError(CGame& game) {
    // 4 is a throw home, anything else a throw to third.
    const bool home = game.EventDigits[4] == 4;
    const std::string runner = LastName(game.LastMovedRunner);
    // Each wording choice costs one CoinFlip, drawn in the same order every time, so the same
    // draws replay the same lines.
    if (home) AddCommentaryLine(game, CoinFlip() ? runner + " is going home..." : "they are sending " + runner + " home...");
    else AddCommentaryLine(game, CoinFlip() ? runner + " is going for third..." : "they are sending " + runner + " to third...");
    const std::string fielder = LastName(game.GetFielder(game.PlayFielder));
    if (home) AddCommentaryLine(game, fielder + (CoinFlip() ? " throws home..." : " is throwing home..."));
    else AddCommentaryLine(game, fielder + (CoinFlip() ? " throws to third..." : " is throwing to third..."));
    AddCommentaryLine(game, CoinFlip() ? "terrible throw!!" : "wild throw!!");
    AddCommentaryLine(game, home ? "It goes all the way to the backstop..." : "It bounces into the dogout...");
    AddCommentaryLine(game, home ? "and the runners will advance!" : "and the runners will advance...");
    AddCommentaryLine(game, CoinFlip() ? "Charge an error to " + fielder + "." : "That is an error by " + fielder + ".");
}

void CommentRunnerAdvance(CGame& game) {
    static constexpr const char* kAdvances[] = {" goes to second.", " goes to third.", " scores."};
    // The thousands digit tells where the runner ends up: 1 second, 2 third, 3 home; for example 3
    // reads kAdvances[2], " scores.".
    const int where = game.EventDigits[1];
    // Any other digit writes nothing and draws nothing, and this check keeps the index inside the
    // three-entry table.
    if (where < 1 || where > 3) return;
    AddCommentaryLine(game, GetCommentaryName(game.LastMovedRunner) + kAdvances[where - 1]);
}
