// A pickoff throw: the pitcher to first or second, or the catcher to first
// after a pitch; the runner picked off, back in a close play or standing up.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Half the time the tag line names the fielder taking the throw. Otherwise it is only "the
// tag...".
void AddSlideAndTag(CGame& game, const CPlayer* runner, const CPlayer* tagger) {
    AddCommentaryLine(game, LastName(runner) + " slides back head-first...");
    AddCommentaryLine(game, CoinFlip() ? LastName(tagger) + " puts the tag on..." : std::string("the tag..."));
}

// The out call always follows a close-play line. The back-safe call below gets one only on a coin
// flip.
void AddPickedOff(CGame& game, const CPlayer* runner, const CPlayer* tagger) {
    AddSlideAndTag(game, runner, tagger);
    AddClosePlayLine(game);
    AddCommentaryLine(game, "OUT!! And he`s picked off!!");
}

void AddCloseButSafe(CGame& game, const CPlayer* runner, const CPlayer* tagger) {
    AddSlideAndTag(game, runner, tagger);
    if (CoinFlip()) AddClosePlayLine(game);
    AddCommentaryLine(game, CoinFlip() ? "Safe! He just made it back." : "SAFE! That was close!");
}

void AddStandingUp(CGame& game, const CPlayer* runner) {
    AddCommentaryLine(game, "But " + LastName(runner) + " is back standing up.");
}

} // namespace

void CommentPickoff(CGame& game) {
    // The play digit picks the story. 1 is out at first and 2 is back at first, both on the
    // pitcher's throw. 3 is out at second and 4 is back at second. 5 is the catcher's pickoff at
    // first, and any value above 5 leaves that runner back at first. Values below 1 go to the
    // back-at-first branch.
    const int play = game.EventDigits[1];
    const std::string pitcher = LastName(game.Pitcher);
    const CPlayer* firstBaseman = game.GetFielder(POS_FIRST_BASE);

    if (play < 3) {
        const CPlayer* runner = game.RunnerOnFirst;
        // With nobody on the base the play names, nothing at all is written, not even the throw.
        if (!runner) return;
        AddCommentaryLine(game, pitcher + (CoinFlip() ? " with a quick move to first..." : " throws over to first..."));
        // On 2, the first draw gives a close slide one time in five. If that misses, a second draw
        // gives "gets to the bag" one time in three. Otherwise he is back standing up.
        if (play == 1) AddPickedOff(game, runner, firstBaseman);
        else if (RandomInt(5) == 1) AddCloseButSafe(game, runner, firstBaseman);
        else if (RandomInt(3) == 1) AddCommentaryLine(game, "But " + LastName(runner) + " gets to the bag before the throw...");
        else AddStandingUp(game, runner);
        return;
    }

    if (play <= 4) {
        const CPlayer* runner = game.RunnerOnSecond;
        if (!runner) return;
        const CPlayer* shortstop = game.GetFielder(POS_SHORTSTOP);
        AddCommentaryLine(game, pitcher + (CoinFlip() ? " with a quick move to second..." : " turns and throws over to second..."));
        // On 4, a close slide comes one time in three. The rest of the time he is back standing
        // up.
        if (play == 3) AddPickedOff(game, runner, shortstop);
        else if (RandomInt(3) == 1) AddCloseButSafe(game, runner, shortstop);
        else AddStandingUp(game, runner);
        return;
    }

    const CPlayer* runner = game.RunnerOnFirst;
    if (!runner) return;
    // The catcher's throw follows a pitch, so the full pre-pitch commentary runs first, including
    // any pitcher or batter introduction. The pitch is then called a ball when PitchBalls is above
    // zero, else a strike.
    CommentNextPitch(game);
    AddCommentaryLine(game, game.PitchBalls > 0 ? "the pitch is a ball..." : "in there for a strike...");
    AddCommentaryLine(game, LastName(game.GetFielder(POS_CATCHER)) + " fires to first...");
    if (play == 5) {
        AddPickedOff(game, runner, firstBaseman);
        // Only the catcher's pickoff adds an exclamation after the out.
        AddExclamation(game);
    } else if (RandomInt(5) == 1) {
        AddCloseButSafe(game, runner, firstBaseman);
    } else {
        AddStandingUp(game, runner);
    }
}
