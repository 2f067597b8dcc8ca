// Doubles and triples, into the outfield or down a line, and the throw that
// comes in to second after a double.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Digit 1 in EventDigits[2] puts the ball down the third-base line. Any other value means the
// first-base line.
bool IsThirdBaseLine(const CGame& game) { return game.EventDigits[2] == 1; }

// The opening of a hit down a line, with the corner infielder who cannot get
// to it. The double and the triple word the first-base side differently.
void AddLineOpening(CGame& game, const char* outOfReachOnFirstBaseSide) {
    // The flag is raised before the ground-ball line, as TellOverTheBag also does before its
    // fly-ball line.
    g_NoPendingCommentary = true;
    AddGroundBallLine(game);
    const bool third = IsThirdBaseLine(game);
    // The corner infielder on the chosen side is the one who cannot reach the ball.
    const CPlayer* fielder = game.GetFielder(third ? POS_THIRD_BASE : POS_FIRST_BASE);
    AddCommentaryLine(game, third ? "down the third-base line..." : "down the first-base line...");
    // Half the time he is named with GetCommentaryName. Otherwise the caller's wording is used
    // only on the first-base side, so the double's "it`s" and the triple's "it is" differ there,
    // while the third-base side always reads "it is out of the reach of".
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(fielder) + " cannot reach it...");
    else AddCommentaryLine(game, (third ? "it is out of the reach of " : outOfReachOnFirstBaseSide) + LastName(fielder) + "...");
}

void AddCornerLine(CGame& game) {
    AddCommentaryLine(game, CoinFlip() ? "it is down into the corner..." : "it rolls all the way into the corner...");
}

void AddRollsToWall(CGame& game) {
    AddCommentaryLine(game, CoinFlip() ? "it rolls to the wall..." : "it bounces to the wall...");
}

void AddTrackLine(CGame& game, const std::string& outfielder) {
    AddCommentaryLine(game, outfielder + Chain({" is at the track...", " is near the wall...", " is at the warning track..."}));
}

// Last name of the fielder in PlayFielder, used as the outfielder who handles the ball.
std::string Outfielder(CGame& game) { return LastName(game.GetFielder(game.PlayFielder)); }

// The double's ball over the bag instead of down the line.
void TellOverTheBag(CGame& game) {
    // BattedBallKind is set to 9 before AddFlyBallLine runs. Nine is also the value that
    // TellDoubleIntoOutfield and TellTripleIntoOutfield test for their no-play branch.
    game.BattedBallKind = 9;
    g_NoPendingCommentary = true;
    AddFlyBallLine(game);
    const bool third = IsThirdBaseLine(game);
    const CPlayer* fielder = game.GetFielder(third ? POS_THIRD_BASE : POS_FIRST_BASE);
    AddCommentaryLine(game, third ? "over the bag at third..." : "over the bag at first...");
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(fielder) + " dives...");
    else AddCommentaryLine(game, LastName(fielder) + " reaches out...");
    AddCommentaryLine(game, CoinFlip() ? "but it is out of his reach..." : "he cannot get it...");
}

// When RandomInt(3) returns 1 the ball goes over the bag as a fly; otherwise it is a grounder down
// the line. TwoCoins then picks between the outfielder cutting it off, with the batter around
// first, and the ball rolling into the corner.
void TellDoubleDownLine(CGame& game) {
    if (RandomInt(3) == 1) TellOverTheBag(game);
    else AddLineOpening(game, "it`s out of the reach of ");
    if (TwoCoins()) {
        AddCommentaryLine(game, Outfielder(game) + " cuts it off nicely...");
        AddCommentaryLine(game, LastName(game.Batter) + " is around first...");
    } else {
        AddCornerLine(game);
    }
    if (CoinFlip()) AddCommentaryLine(game, LastName(game.Batter) + " is heading for second...");
    else AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is going for two...");
}

// The outfield double branches on BattedBallKind 9 (the fielder has no play), then on
// PlayDifficulty 4 (a ground-rule double), then falls to an ordinary drive that reaches the wall
// or gets past him.
void TellDoubleIntoOutfield(CGame& game) {
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
    const std::string outfielder = Outfielder(game);
    const int zone = game.FlyBallDirection;
    if (game.BattedBallKind == 9) {
        // When FlyBallDirection is 1, or 7 and up, a draw of 1 from RandomInt(5) lets the ball
        // drop in and be cut off. Every other case is a ball he misses that rolls to the wall.
        if ((zone == 1 || zone >= 7) && RandomInt(5) == 1) {
            AddCommentaryLine(game, CoinFlip() ? "it drops in..." : "it falls in...");
            AddCommentaryLine(game, outfielder + (CoinFlip() ? " cuts it off nicely..." : " gets behind it..."));
        } else {
            // All three coin flips must come up for the dive line, so it appears about once in
            // eight.
            if (CoinFlip() && CoinFlip() && CoinFlip()) AddCommentaryLine(game, "he dives...");
            AddCommentaryLine(game, CoinFlip() ? "but he has no play..." : "he does not get it...");
            AddCommentaryLine(game, Chain({"it rolls to the wall...", "it bounces to the wall...",
                                           "it goes all the way to the wall..."}));
        }
    } else if (game.PlayDifficulty == 4) {  // bounced over a low wall
        AddCommentaryLine(game, "it is over his head...");
        AddCommentaryLine(game, "and it bounces over the wall...");
        AddCommentaryLine(game, "man, a ground-rule double!!");
        if (CoinFlip()) AddExclamation(game);
        // Returning here skips the closing "heading for second" line, so the ground-rule call ends
        // the play.
        return;
    } else {
        // Values of RandomInt(10) up to 2 send the ball off the wall. Only value 1 allows the leap
        // line, and a track draw of 2 or 3 adds the warning-track line first.
        const int value = RandomInt(10);
        if (value <= 2) {
            const int track = RandomInt(3);
            if (track == 2 || track == 3) AddTrackLine(game, outfielder);
            if (CoinFlip() && value == 1) AddCommentaryLine(game, "he leaps...");
            static constexpr const char* kOffTheWall[] = {"it hits the top of the fence...", "hey, it`s off the wall...",
                                                          "it hits the wall...", "it`s off the fence..."};
            AddCommentaryLine(game, PickRandom(kOffTheWall));
        } else {
            // FlyBallDepth 3 words the miss as over his head. Any other depth picks one of the
            // three can't-reach lines.
            if (game.FlyBallDepth == 3) AddCommentaryLine(game, "it is over his head...");
            else AddCommentaryLine(game, Chain({"he cannot reach it...", "it gets by him...", "he cannot get to it in time..."}));
            AddRollsToWall(game);
        }
    }
    const std::string batter = LastName(game.Batter);
    AddCommentaryLine(game, CoinFlip() ? batter + " is heading for second..." : batter + " is going for two...");
}

// The end of a triple: too late, or the slide with the call.
void AddTripleEnding(CGame& game, bool closePlayAlways) {
    const std::string batter = LastName(game.Batter);
    if (CoinFlip()) {
        AddCommentaryLine(game, CoinFlip() ? "too late..." : "it will be late...");
        AddCommentaryLine(game, "and " + batter + " has a triple!!!");
        return;
    }
    AddCommentaryLine(game, batter + " slides...");
    AddCommentaryLine(game, "the tag...");
    if (closePlayAlways || CoinFlip()) AddClosePlayLine(game);
    AddCommentaryLine(game, "SAFE!!! Triple!");
}

void AddGoingForThree(CGame& game) {
    AddCommentaryLine(game, CoinFlip() ? "he is going for three..." : "he is heading for third...");
}

void TellTripleDownLine(CGame& game) {
    // The thrower is chosen by the line, not by PlayFielder: the left fielder on the third-base
    // side and the right fielder on the first-base side.
    const CPlayer* thrower = game.GetFielder(IsThirdBaseLine(game) ? POS_LEFT_FIELD : POS_RIGHT_FIELD);
    AddLineOpening(game, "it is out of the reach of ");
    AddCornerLine(game);
    if (CoinFlip()) AddCommentaryLine(game, LastName(game.Batter) + " is around second...");
    else AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is rounding second...");
    AddGoingForThree(game);
    AddCommentaryLine(game, LastName(thrower) + (CoinFlip() ? " throws it to third..." : " gets it and throws it in..."));
    // The relay through the second baseman is told only when the thrower exists and plays right
    // field, and then only on a coin flip.
    if (thrower && thrower->GamePosition == POS_RIGHT_FIELD && CoinFlip())
        AddCommentaryLine(game, LastName(game.GetFielder(POS_SECOND_BASE)) + " with the relay...");
    // A triple down the line always passes true, so its slide ending always includes the
    // close-play line.
    AddTripleEnding(game, true);
}

void TellTripleIntoOutfield(CGame& game) {
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
    const std::string outfielder = Outfielder(game);
    // Unlike the double, a triple with BattedBallKind 9 goes straight to the wall with no drop-in
    // case. The track line is told on every ball off the wall.
    if (game.BattedBallKind == 9) {
        AddCommentaryLine(game, CoinFlip() ? "but he has no play..." : "he does not get it...");
        AddRollsToWall(game);
    } else {
        const int value = RandomInt(10);
        if (value <= 2) {
            AddTrackLine(game, outfielder);
            if (CoinFlip() && value == 1) AddCommentaryLine(game, "he leaps...");
            AddCommentaryLine(game, CoinFlip() ? "it is off the wall..." : "man, it hits the wall...");
        } else {
            if (game.FlyBallDepth == 3) AddCommentaryLine(game, "it is over his head...");
            else AddCommentaryLine(game, CoinFlip() ? "he cannot reach it..." : "it gets by him...");
            AddRollsToWall(game);
        }
    }
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is around second...");
    else AddCommentaryLine(game, LastName(game.Batter) + " is rounding second...");
    AddGoingForThree(game);
    AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws it to third..." : " gets it and throws it in..."));
    // A FlyBallDirection of 5 or above may bring a relay: direction 8 goes through the shortstop,
    // and any other such direction through the second baseman.
    if (game.FlyBallDirection >= 5 && CoinFlip()) {
        const int relay = game.FlyBallDirection == 8 ? POS_SHORTSTOP : POS_SECOND_BASE;
        AddCommentaryLine(game, LastName(game.GetFielder(relay)) + " with the relay...");
    }
    AddTripleEnding(game, false);
    if (CoinFlip()) AddExclamation(game);
}

} // namespace

// EventDigits[1] equal to 2 sends the double down a line; any other value puts it into the
// outfield.
void CommentDouble(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    if (game.EventDigits[1] == 2) TellDoubleDownLine(game);
    else TellDoubleIntoOutfield(game);
}

// Tells the outfielder's throw after a double, in which the batter is safe at second in every
// branch. A value of 1 from RandomInt(10) is a close play with a slide and tag. Other values up to
// 5 are a throw with no chance, and any higher value is a lazy return to the infield.
void CommentThrowToSecond(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    const std::string outfielder = LastName(fielder);
    const std::string batter = LastName(game.Batter);
    const int value = RandomInt(10);
    if (value == 1) {
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws to second..." : " with a long throw to second..."));
        if (CoinFlip()) AddCommentaryLine(game, batter + " slides...");
        else AddCommentaryLine(game, GetCommentaryName(game.Batter) + " with a head-first slide...");
        AddCommentaryLine(game, "the tag...");
        if (TwoCoins()) AddClosePlayLine(game);
        AddCommentaryLine(game, CoinFlip() ? "Safe!!" : "He is SAFE!!");
    } else if (value <= 5) {
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws to second..." : " with a long throw to second..."));
        AddCommentaryLine(game, CoinFlip() ? "but the throw is off target..." : "but there is no chance to get him...");
        AddCommentaryLine(game, batter + (CoinFlip() ? " slides safely into second." : " will be safe at second."));
    } else {
        AddCommentaryLine(game, CoinFlip() ? outfielder + " just throws it into the infield..."
                                           : FullName(fielder) + " just brings it back in...");
        AddCommentaryLine(game, batter + (CoinFlip() ? " coasts into second standing up." : " is in there standing up."));
    }
}

// As in CommentDouble, EventDigits[1] equal to 2 means a ball down a line.
void CommentTriple(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    if (game.EventDigits[1] == 2) TellTripleDownLine(game);
    else TellTripleIntoOutfield(game);
}
