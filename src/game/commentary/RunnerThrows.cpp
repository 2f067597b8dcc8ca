// Plays decided by runners and throws: a runner tagging up or sent for an
// extra base, the runner from first going for second on the throw home, the
// batter thrown out stretching a hit, and a pitchout with nobody moving.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Gives the last name of whoever plays the given fielding position.
std::string Last(CGame& game, int position) { return LastName(game.GetFielder(position)); }

void AddRelayLine(CGame& game) {
    // CoveringFielder 0 means no relay man, so no line is written.
    if (game.CoveringFielder != 0) AddCommentaryLine(game, Last(game, game.CoveringFielder) + " with the relay...");
}

// The throw arrives at the base covered by X, the runner R slides, the tag.
void AddSlideAndTag(CGame& game, const std::string& coverer, const std::string& runner) {
    AddCommentaryLine(game, coverer + (CoinFlip() ? " takes it..." : " has it..."));
    AddCommentaryLine(game, CoinFlip() ? std::string("the slide...") : runner + " slides...");
    AddCommentaryLine(game, CoinFlip() ? std::string("the tag...") : coverer + " put the tag on...");
    // The close-play line comes only half the time, after the tag.
    if (CoinFlip()) AddClosePlayLine(game);
}

void AddSafeCall(CGame& game) { AddCommentaryLine(game, CoinFlip() ? "SAFE!!!" : "he is SAFE!!!"); }

void AddGoodThrow(CGame& game) {
    if (CoinFlip()) AddCommentaryLine(game, "Good throw there by " + FullName(game.GetFielder(game.PlayFielder)) + "!");
}

void AddExclamationOnCoin(CGame& game) {
    if (CoinFlip()) AddExclamation(game);
}

void AddScores(CGame& game, const std::string& runner) {
    AddCommentaryLine(game, runner + (CoinFlip() ? " scores..." : " crosses the plate..."));
}

void TellTagUpAtHome(CGame& game) {
    const std::string runner = LastName(game.LastMovedRunner);
    const std::string outfielder = Last(game, game.PlayFielder);
    const std::string catcher = Last(game, POS_CATCHER);
    // Digit 3 of 1 tells a tag-up after a catch. Any other value tells a runner sent on a hit.
    if (game.EventDigits[3] == 1) AddCommentaryLine(game, runner + " is tagging up...");
    else AddCommentaryLine(game, CoinFlip() ? runner + " is going home..." : "they are sending " + runner + " home...");

    // The tens digit picks the outcome. 0 scores with no throw, 1 beats a throw, and 2 is out at
    // the plate. Any other value ends after the opening line.
    switch (game.EventDigits[1]) {
    case 0:
        if (CoinFlip()) {
            AddCommentaryLine(game, outfielder + " just throws it back in...");
            AddScores(game, runner);
        } else {
            AddCommentaryLine(game, "he will score without a throw.");
        }
        break;
    case 1: {
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws home..." : " is throwing home..."));
        AddRelayLine(game);
        // play is drawn even when the collision story wins. A collision comes on a 1 in 100 draw
        // or whenever the play carries an injury, and it always ends with the runner called safe
        // and an exclamation.
        const int play = RandomInt(3);
        const bool collision = RandomInt(100) == 1 || game.InjuryOnPlay;
        if (collision) {
            AddCommentaryLine(game, "the throw is there in plenty of time...");
            AddCommentaryLine(game, catcher + (CoinFlip() ? " takes it..." : " has it..."));
            if (CoinFlip()) AddCommentaryLine(game, runner + " knocks him down...");
            AddCommentaryLine(game, "and the ball is loose!!!");
            AddSafeCall(game);
            AddExclamation(game);
        } else if (play == 1) {
            AddCommentaryLine(game, CoinFlip() ? "but the throw is not in time..." : "the throw is off target...");
            AddScores(game, runner);
        } else if (play == 2) {
            AddCommentaryLine(game, catcher + (CoinFlip() ? " takes it..." : " has it..."));
            AddCommentaryLine(game, "but too late, the runner is already by him...");
            AddScores(game, runner);
        } else {
            AddSlideAndTag(game, catcher, runner);
            AddSafeCall(game);
            if (TwoCoins()) AddCommentaryLine(game, "Good slide!");
            AddExclamationOnCoin(game);
        }
        break;
    }
    case 2:
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws home..." : " is throwing home..."));
        AddRelayLine(game);
        // The out at the plate always runs the slide-and-tag lines before the call.
        AddSlideAndTag(game, catcher, runner);
        AddCommentaryLine(game, CoinFlip() ? "OUT!!!" : "he is OUT!!!");
        AddGoodThrow(game);
        AddExclamationOnCoin(game);
        break;
    default: break;
    }
}

void TellTagUpAtThird(CGame& game) {
    const std::string runner = LastName(game.LastMovedRunner);
    const std::string outfielder = Last(game, game.PlayFielder);
    const std::string thirdBaseman = Last(game, POS_THIRD_BASE);
    if (game.EventDigits[3] == 1) AddCommentaryLine(game, runner + " is tagging up at second...");
    else AddCommentaryLine(game, CoinFlip() ? runner + " is going for third..." : "they are sending " + runner + " to third...");

    // The digits match the throw home, with 0 no throw, 1 safe and 2 out, but there is no
    // collision story at third.
    switch (game.EventDigits[1]) {
    case 0:
        AddCommentaryLine(game, outfielder + " just throws it back in...");
        AddCommentaryLine(game, runner + (CoinFlip() ? " is safe at third..." : " reaches third..."));
        break;
    case 1:
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws to third..." : " is throwing to third..."));
        AddRelayLine(game);
        // The draws split the same way as at home: late or wild throw, the baseman too late, or a
        // slide beating the tag.
        switch (RandomInt(3)) {
        case 1:
            AddCommentaryLine(game, CoinFlip() ? "but the throw is not in time..." : "the throw is off target...");
            AddCommentaryLine(game, runner + (CoinFlip() ? " is safe..." : " reaches third safely..."));
            break;
        case 2:
            AddCommentaryLine(game, thirdBaseman + (CoinFlip() ? " takes it..." : " has it..."));
            AddCommentaryLine(game, "but too late, he slid already by him...");
            AddCommentaryLine(game, runner + (CoinFlip() ? " is safe at third..." : " reaches third..."));
            break;
        default:
            AddSlideAndTag(game, thirdBaseman, runner);
            AddSafeCall(game);
            if (TwoCoins()) AddCommentaryLine(game, "Good slide.");
            AddExclamationOnCoin(game);
            break;
        }
        break;
    case 2:
        AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws to third..." : " is throwing to third..."));
        AddSlideAndTag(game, thirdBaseman, runner);
        AddCommentaryLine(game, CoinFlip() ? "Out!!!" : "he is OUT!!!");
        AddGoodThrow(game);
        AddExclamationOnCoin(game);
        break;
    default: break;
    }
}

void AddDropsIn(CGame& game) { AddCommentaryLine(game, CoinFlip() ? "it drops in..." : "it falls in..."); }

// These are the shared fly-ball lines, always in the order flight, depth, fielder under it.
void AddFlyBallSteps(CGame& game) {
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
}

// The batter tries for two on a ball that falls in and is thrown out at second. Each coin flip
// picks between a plain last name and GetCommentaryName.
void TellOutAtSecond(CGame& game, const std::string& outfielder) {
    AddFlyBallSteps(game);
    AddDropsIn(game);
    AddCommentaryLine(game, outfielder + " cuts it off nicely...");
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is heading for second...");
    else AddCommentaryLine(game, LastName(game.Batter) + " is going for two...");
    AddCommentaryLine(game, outfielder + (CoinFlip() ? " picks it up..." : " fields it..."));
    AddCommentaryLine(game, CoinFlip() ? "he throws to second..." : "long throw to second...");
    if (CoinFlip()) AddCommentaryLine(game, LastName(game.Batter) + " slides...");
    else AddCommentaryLine(game, GetCommentaryName(game.Batter) + " with a head-first slide...");
    AddCommentaryLine(game, "the tag...");
    if (TwoCoins()) AddClosePlayLine(game);
    AddCommentaryLine(game, CoinFlip() ? "Out!! " + outfielder + " nailed him!" : std::string("He is  OUT!! Hell of throw!"));
}

// The ball is hit down the line. The left fielder's play goes down the third-base line past the
// third baseman, and any other fielder's down the first-base line past the first baseman.
void TellDownTheLine(CGame& game) {
    g_NoPendingCommentary = true;
    AddGroundBallLine(game);
    const bool left = game.PlayFielder == POS_LEFT_FIELD;
    const CPlayer* infielder = game.GetFielder(left ? POS_THIRD_BASE : POS_FIRST_BASE);
    AddCommentaryLine(game, left ? "down the third-base line..." : "down the first-base line...");
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(infielder) + " cannot reach it...");
    else AddCommentaryLine(game, "it is out of the reach of " + LastName(infielder) + "...");
    AddCommentaryLine(game, CoinFlip() ? "it is down into the corner..." : "it rolls all the way into the corner...");
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is around second...");
    else AddCommentaryLine(game, LastName(game.Batter) + " is rounding second...");
}

void TellIntoTheOutfield(CGame& game, const std::string& outfielder) {
    AddFlyBallSteps(game);
    const auto rolls = [&] { AddCommentaryLine(game, CoinFlip() ? "it rolls to the wall..." : "it bounces to the wall..."); };
    // Kind 9 gets the no-play wording, then the ball rolls to the wall.
    if (game.BattedBallKind == 9) {
        AddCommentaryLine(game, CoinFlip() ? "but he has no play..." : "he does not get it...");
        rolls();
    } else {
        // Draws 1 and 2 play the ball off the wall, with a leap only on 1 and a coin flip. Higher
        // draws let the ball get past him, "over his head" when FlyBallDepth is 3.
        const int value = RandomInt(10);
        if (value <= 2) {
            AddCommentaryLine(game, outfielder + Chain({" is at the track...", " is near the wall...",
                                                        " is at the warning track..."}));
            if (CoinFlip() && value == 1) AddCommentaryLine(game, "he leaps...");
            AddCommentaryLine(game, CoinFlip() ? "it is off the wall..." : "man, it hits the wall...");
        } else {
            if (game.FlyBallDepth == 3) AddCommentaryLine(game, "it is over his head...");
            else AddCommentaryLine(game, CoinFlip() ? "he cannot reach it..." : "it gets by him...");
            rolls();
        }
    }
    if (CoinFlip()) AddCommentaryLine(game, LastName(game.Batter) + " is around second...");
    else AddCommentaryLine(game, GetCommentaryName(game.Batter) + " is rounding second...");
}

void TellOutAtThird(CGame& game, const std::string& outfielder) {
    // The down-the-line story is never used for the center fielder, and on that path the closing
    // exclamation is left out.
    const bool downTheLine = CoinFlip() && game.PlayFielder != POS_CENTER_FIELD;
    if (downTheLine) TellDownTheLine(game);
    else TellIntoTheOutfield(game, outfielder);
    // Both paths leave the batter rounding second before he heads for third.
    AddCommentaryLine(game, CoinFlip() ? "he is going for three..." : "he is heading for third...");
    AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws it to third..." : " gets it and throws it in..."));
    AddRelayLine(game);
    AddCommentaryLine(game, LastName(game.Batter) + " slides...");
    AddCommentaryLine(game, "the tag...");
    if (CoinFlip()) AddClosePlayLine(game);
    AddCommentaryLine(game, "Out!!! Great play!");
    if (!downTheLine && CoinFlip()) AddExclamation(game);
}

} // namespace

void CommentTagUp(CGame& game) {
    // Units 0: from third to home; anything else: from second to third.
    if (game.EventDigits[4] == 0) TellTagUpAtHome(game);
    else TellTagUpAtThird(game);
}

// All names are read before any line is written. runner is the one sent home, runnerFromFirst the
// runner on first going to second, cutoff the covering fielder, and coverer the position given by
// digit 3.
void CommentRunnersOnThrow(CGame& game) {
    const std::string runner = LastName(game.LastMovedRunner);
    const std::string runnerFromFirst = LastName(game.RunnerOnFirst);
    const std::string outfielder = Last(game, game.PlayFielder);
    const std::string cutoff = Last(game, game.CoveringFielder);
    const std::string coverer = Last(game, game.EventDigits[3]);
    AddCommentaryLine(game, CoinFlip() ? runner + " is going home..." : "they are sending " + runner + " home...");
    AddCommentaryLine(game, outfielder + (CoinFlip() ? " throws home..." : " is throwing home..."));
    AddCommentaryLine(game, CoinFlip() ? std::string("There`s no chance to get him.") : runner + " will score easily...");
    AddCommentaryLine(game, runnerFromFirst + " is going for second...");
    AddCommentaryLine(game, cutoff + (CoinFlip() ? " cuts it off..." : " takes it and turns..."));
    AddCommentaryLine(game, Chain({"he throws to second...", "the throw to second...", "off-balance throw to second..."}));
    // The slide and tag always come before the call, which the units digit then decides.
    AddSlideAndTag(game, coverer, runnerFromFirst);
    // Units 1 means he is safe at second. Any other value means out.
    if (game.EventDigits[4] == 1) {
        AddSafeCall(game);
        if (CoinFlip()) AddCommentaryLine(game, "That was close...");
    } else {
        AddCommentaryLine(game, CoinFlip() ? "OUT!!!" : "he is OUT!!!");
        AddCommentaryLine(game, "Great play!");
    }
}

void CommentStretchOut(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    const std::string outfielder = Last(game, game.PlayFielder);
    // Tens digits 1, 2 and 3 throw the batter out at first, second and third. Any other value
    // leaves only the pitch and the swing.
    switch (game.EventDigits[1]) {
    case 1:
        AddFlyBallSteps(game);
        AddDropsIn(game);
        AddCommentaryLine(game, "hey, " + outfielder + " fires it to first...");
        AddCommentaryLine(game, "OUT!!!! Impossible... what a play!!");
        break;
    case 2: TellOutAtSecond(game, outfielder); break;
    case 3: TellOutAtThird(game, outfielder); break;
    default: break;
    }
}

void CommentRunnersHeld(CGame& game) {
    CommentNextPitch(game);
    static constexpr const char* kNobodyMoved[] = {"But nobody was moving.", "But it doesn't work this time.",
                                                   "Nobody took off.", "But the runner didn't move an inch."};
    // The line follows the full pitch commentary, so a pitchout call, if any, comes just before
    // it.
    AddCommentaryLine(game, PickRandom(kNobodyMoved));
}
