// Two rare outs of a runner on a batted ball: a ground ball that hits him,
// and a ball caught in the air with the runner doubled off his base. The
// handlers report before they take the runner off, so he is still on base.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Bases 1 to 3 give that runner, and any other value gives null.
const CPlayer* RunnerOn(const CGame& game, int base) {
    switch (base) {
    case 1: return game.RunnerOnFirst;
    case 2: return game.RunnerOnSecond;
    case 3: return game.RunnerOnThird;
    default: return nullptr;
    }
}

// Entry 0 of both tables is unused, so a base number indexes them directly.
constexpr const char* kBaseWords[] = {"", "first", "second", "third"};
// Where a runner caught off base was heading.
constexpr const char* kOnHisWay[] = {"", " was already on his way to second...",
                                     " was already on his way to third base...", " was already on his way home..."};

void AddTooFarOff(CGame& game, const CPlayer* runner) {
    AddCommentaryLine(game, LastName(runner) + " is too far off the base...");
}

} // namespace

void CommentRunnerHitByBall(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    // Units digit 0 means the ball hits the runner on second, and any other value the runner on
    // first.
    const CPlayer* runner = game.EventDigits[4] == 0 ? game.RunnerOnSecond : game.RunnerOnFirst;
    // When that runner is missing, the pitch, swing and ground ball are already written and no out
    // is called.
    if (!runner) return;
    AddCommentaryLine(game, CoinFlip() ? std::string("and it hits the runner!!") : "and it hits " + LastName(runner) + "!!");
    AddCommentaryLine(game, CoinFlip() ? FullName(runner) + " is OUT! Rare play!" : "So " + FullName(runner) + " is ruled out!");
    AddExclamation(game);
}

void CommentLineDoublePlay(CGame& game) {
    CommentAirOut(game);
    const int base = game.EventDigits[1];
    const int how = game.EventDigits[4];
    const std::string fielder = LastName(game.GetFielder(game.PlayFielder));
    // On an outfielder's catch the throw goes to the runner's own base, given by the tens digit.
    // RunnerOn returns null outside 1 to 3, so the return guards both table lookups below.
    if (game.PlayFielder >= POS_LEFT_FIELD) {
        const CPlayer* runner = RunnerOn(game, base);
        if (!runner) return;
        AddCommentaryLine(game, LastName(runner) + (CoinFlip() ? " is too far off the base..." : kOnHisWay[base]));
        const std::string to = std::string(kBaseWords[base]) + "...";
        AddCommentaryLine(game, "and " + fielder + (CoinFlip() ? " throws to " : " fires it to ") + to);
    } else if (how == 0 && base == 1) {
        if (!game.RunnerOnFirst) return;
        AddTooFarOff(game, game.RunnerOnFirst);
        AddCommentaryLine(game, "and " + fielder +
                                    (CoinFlip() ? " tags him out!!" : " just steps on the base for the out!"));
    } else if (how == 0 && base == 3) {
        if (!game.RunnerOnThird) return;
        AddTooFarOff(game, game.RunnerOnThird);
        AddCommentaryLine(game, "and " + fielder + " just steps on the base for the out!");
    } else if (how == 1 || how == 2) {
        if (!game.RunnerOnSecond) return;
        AddTooFarOff(game, game.RunnerOnSecond);
        if (how == 1)
            AddCommentaryLine(game, "and " + fielder + (CoinFlip() ? " throws to second..." : " just flips it to second..."));
        else
            AddCommentaryLine(game, "and " + fielder + (CoinFlip() ? " steps on second..." : " simply steps on second base..."));
    } else {
        // Any other combination leaves only the air out, without the double-play call.
        return;
    }
    AddCommentaryLine(game, "Double play!");
}
