// A ground ball that ends in an out at one base: the ground out and the
// forces at second, third and home.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// The ball hits the pitcher and bounces to an infielder who still gets the out.
void TellPitcherDeflection(CGame& game) {
    // The kind is set before AddFlyBallLine so that the opening line reads it. MisplayedHits.cpp
    // gives the same value 9 the name kLineDrive.
    game.BattedBallKind = 9;
    AddFlyBallLine(game);
    AddCommentaryLine(game, "it hits " + LastName(game.Pitcher) + "!!");
    // RandomInt(3) draws 1 to 3, as PickRandom's use of it shows, so the ball goes to fielder 4, 5
    // or 6.
    const CPlayer* infielder = game.GetFielder(RandomInt(3) + 3);
    AddCommentaryLine(game, "it bounces to " + LastName(infielder) + "...");
    AddCommentaryLine(game, "he picks it up...");
    AddCommentaryLine(game, "fires it to first...");
    AddClosePlayLine(game);
    AddCommentaryLine(game, "He`s OUT!! What a strange play!");
    AddExclamation(game);
    // The deflection makes the pitcher's assist.
    game.RecordFielding(POS_PITCHER, 1, 0, 0, 0);
}

// The look-back is told only on a routine ball that is not a hit and run, with fewer than two outs
// and a runner on second but none on third. BattedBallKind must be under 8 and the fielder's
// number above 4.
bool FielderLooksRunnerBack(const CGame& game) {
    return game.BattedBallKind < 8 && game.PlayDifficulty == 0 && game.OffensiveTactic != TACTIC_HIT_AND_RUN &&
           game.Outs < 2 && game.RunnerOnSecond && !game.RunnerOnThird && game.PlayFielder > 4;
}

void AddPraise(CGame& game, const CPlayer* fielder) {
    // The lambda draws the commentary name only in the phrasings that use it, so the other
    // phrasings spend no random draws on a name.
    const auto name = [&] { return GetCommentaryName(fielder); };
    // RandomInt(5) - 1 gives 0 to 4. A draw of 5 becomes 4, which no case takes, so it goes to the
    // default phrasing.
    switch (RandomInt(5) - 1) {
    case 0: AddCommentaryLine(game, "That was a nice play by " + FullName(fielder) + "!!"); break;
    case 1: AddCommentaryLine(game, "Nice play!"); break;
    case 2: AddCommentaryLine(game, "Outstanding play!"); break;
    case 3: AddCommentaryLine(game, "Good glovework by " + name() + "."); break;
    default: AddCommentaryLine(game, name() + " made a good play there."); break;
    }
}

// Pitch, swing and the ground-ball steps up to the fielder having the ball.
void AddGroundBallToFielder(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    AddFielderCharges(game);
}

} // namespace

// A ground out is told in this order: pitch, swing, then one of the rare deflection, the first
// baseman's tag, the play at home or the usual throw to first, each returning once told.
void CommentGroundOut(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    // About one ground ball in 2000 becomes the deflection. It returns before the ground-ball
    // lines because the deflection tells its own flight.
    if (RandomInt(2000) == 1) {
        TellPitcherDeflection(game);
        return;
    }
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    AddFielderCharges(game);
    // The batter is tagged by the fielder himself, so no throw or catch line follows.
    if (game.FirstBasemanTagsBatter) {
        AddCommentaryLine(game, "he tags " + LastName(game.Batter) + " for the out.");
        return;
    }
    if (game.EventDigits[4] == 2) {  // the catcher steps on home with the bases loaded
        // On a coin the catcher steps on home and a received throw at base 4 is told; otherwise
        // the runner from third is tagged with no throw line.
        if (CoinFlip()) {
            AddCommentaryLine(game, LastName(game.GetFielder(POS_CATCHER)) + " steps on home plate for the force out.");
            AddThrowReceived(game, 4);
        } else {
            AddCommentaryLine(game, "and he tags " + LastName(game.RunnerOnThird) + " for the out.");
        }
        return;
    }
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    // The look-back comes before the throw to first. RandomInt(3) of 3 falls to the default, which
    // names the fielder by first name.
    if (FielderLooksRunnerBack(game)) {
        switch (RandomInt(3)) {
        case 1: AddCommentaryLine(game, "and he looks the runner back to second..."); break;
        case 2: AddCommentaryLine(game, "he looks over to second,forcing the runner back..."); break;
        default: AddCommentaryLine(game, FirstName(fielder) + " looks the runner back to second..."); break;
        }
    }
    AddThrowToFirst(game);
    // On a catcher's play, one throw in 200 hits the batter. It returns before the catch at first
    // and before any praise.
    if (game.PlayFielder == POS_CATCHER && RandomInt(200) == 1) {
        AddCommentaryLine(game, "the throw hits " + LastName(game.Batter) + " in the back!!");
        AddCommentaryLine(game, "And he is safe!");
        AddCommentaryLine(game, "Hey, wait a minute...");
        AddCommentaryLine(game, "He`s called out, ");
        AddCommentaryLine(game, "for running outside the base-line!! Unbelieveable.");
        return;
    }
    AddThrowReceived(game, 1);
    // Praise comes only on a play above routine difficulty, and then only half the time.
    if (game.PlayDifficulty >= 1 && CoinFlip()) AddPraise(game, fielder);
}

void CommentForceAtSecond(CGame& game) {
    AddGroundBallToFielder(game);
    AddThrowToFirst(game);  // the engine aimed the throw at second
    AddThrowReceived(game, 2);
}

void CommentForceAtThird(CGame& game) {
    AddGroundBallToFielder(game);
    // Chain takes the first phrasing on a true coin and otherwise the second.
    AddCommentaryLine(game, Chain({"he simply steps on third-base...", "he takes it to third..."}));
    AddThrowReceived(game, 3);
}

void CommentForceAtHome(CGame& game) {
    AddGroundBallToFielder(game);
    AddCommentaryLine(game, Chain({"he throws home for the force...", "he throws home..."}));
    AddThrowReceived(game, 4);
}
