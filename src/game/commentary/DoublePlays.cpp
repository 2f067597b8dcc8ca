// Plays that try for, or get, more than one out: the double-play try that
// gets only the lead runner, the double play and the triple play.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"

namespace {

// Shared by the double-play try and the double play through second; one PickRandom draw picks the
// line.
constexpr const char* kChanceForTwo[] = {"could be a double play...", "a chance for two here...",
                                         "maybe a double play...", "they might get two here..."};

std::string Last(CGame& game, int position) { return LastName(game.GetFielder(position)); }

void AddSafeCall(CGame& game) { AddCommentaryLine(game, Chain({"SAFE!!!", "he is SAFE!!!"})); }

void AddBatterBeatsIt(CGame& game) {
    const std::string batter = LastName(game.Batter);
    AddCommentaryLine(game, CoinFlip() ? batter + " just beat it out." : batter + " just beats the throw.");
}

void AddSecondOut(CGame& game) { AddCommentaryLine(game, Chain({"out!!!", "for number two!"})); }

void AddOpening(CGame& game) { AddCommentaryLine(game, Chain({"this might be two...", "maybe a double play..."})); }

// The CoinFlip decides whether the covering fielder is named; the other wording names nobody.
void AddPivotThrow(CGame& game) {
    const std::string pivot = Last(game, game.CoveringFielder);
    AddCommentaryLine(game, CoinFlip() ? pivot + " with the throw to first..." : std::string("over to first..."));
}

// The end of a double play turned at second or third by the fielder himself.
void AddUnassistedEnding(CGame& game) {
    AddCommentaryLine(game, Chain({"And they turn the double play!!", "Double play!"}));
    if (game.PlayDifficulty >= 1) AddCommentaryLine(game, Chain({"What a play!!", "Man, what a terrific play!"}));
    // CoinFlip is drawn first and always, even on a hard play, so the draw sequence does not
    // depend on PlayDifficulty. A difficulty of 1 or more then adds the exclamation whatever the
    // coin says.
    if (CoinFlip() || game.PlayDifficulty >= 1) AddExclamation(game);
}

void TellOnlyOneOut(CGame& game) {
    const std::string pivot = Last(game, game.CoveringFielder);
    const std::string runner = LastName(game.RunnerOnFirst);
    // One value of the three-way draw tells of the runner's slide breaking up the play. The slide
    // line spends another CoinFlip on its wording, and its second wording names the pivot with his
    // position abbreviation.
    if (RandomInt(3) == 3) {
        AddCommentaryLine(game, "but that is all they get,");
        AddCommentaryLine(game, CoinFlip() ? "as " + runner + " breaks it up with a good slide!"
                                           : runner + " took " + GetPositionAbbreviation(game.CoveringFielder) + " " +
                                                 pivot + " out with a great slide!");
        return;
    }
    // The CoinFlip is drawn first. When it is false, a batter with Speed below 4 still gets the
    // pivot's failure, and only a faster batter is credited with beating the relay. A null Batter
    // skips the speed test.
    if (CoinFlip() || (game.Batter && game.Batter->Speed < 4)) {
        AddCommentaryLine(game, "but " + pivot + " cannot turn it,");
    } else {
        const std::string batter = LastName(game.Batter);
        AddCommentaryLine(game, CoinFlip() ? "there is no chance to get " + batter + ","
                                           : "but they have no play on " + batter + ",");
        AddCommentaryLine(game, Chain({"he was flying down the basepath...", "he was simply too fast..."}));
    }
    AddCommentaryLine(game, Chain({"So they get just one.", "but they got one."}));
}

// Tells the double play whose first out is the runner from first at second (AddThrowReceived base
// 2) and whose second out is the batter at first.
void TellDoublePlayThroughSecond(CGame& game) {
    AddGroundBallDirection(game);
    AddCommentaryLine(game, PickRandom(kChanceForTwo));
    AddFielderCharges(game);
    // The fifteen-way draw is taken only when someone other than the first baseman fielded the
    // ball, because the quick three-name relay ends with him. A hit on that draw skips the regular
    // throw, the close-play line and the out call.
    if (game.PlayFielder != POS_FIRST_BASE && RandomInt(15) == 1) {
        AddCommentaryLine(game, Last(game, game.PlayFielder) + "...");
        AddCommentaryLine(game, "to " + Last(game, game.CoveringFielder) + "...");
        AddCommentaryLine(game, "to " + Last(game, POS_FIRST_BASE) + "...");
        AddCommentaryLine(game, Chain({"Double play! Perfectly executed.", "A tailor made double-play ball..."}));
        return;
    }
    AddThrowToFirst(game);
    AddThrowReceived(game, 2);
    // A single value out of 300 turns the play into a runner's interference call: the slide breaks
    // up the relay, yet the batter is still ruled out.
    if (RandomInt(300) == 1) {
        AddCommentaryLine(game, "but that is all they get,");
        AddCommentaryLine(game, "as " + LastName(game.RunnerOnFirst) + " breaks it up with a good slide!");
        AddCommentaryLine(game, "Wait a minute... the ump signals interference!!");
        AddCommentaryLine(game, "So " + LastName(game.Batter) + " is out! Wow, rare call.");
        AddExclamation(game);
        return;
    }
    AddPivotThrow(game);
    if (RandomInt(3) == 1) AddClosePlayLine(game);
    AddSecondOut(game);
    // The coin is spent on every play, but the around-the-horn ending replaces the usual
    // double-play call only when the third baseman fielded the ball.
    if (CoinFlip() && game.PlayFielder == POS_THIRD_BASE) {
        AddCommentaryLine(game, "They go around the horn!");
        return;
    }
    AddCommentaryLine(game, Chain({"And they turn the double play!!", "Double play!"}));
    if (game.PlayDifficulty >= 1) AddCommentaryLine(game, "What a play!!");
}

// An infielder steps on a base himself (second: 1, third: 2) and throws to first.
void TellUnassistedForce(CGame& game, int variant) {
    if (variant == 1) {
        // Variant 1 writes 5 into PlayDirection before the direction line, and the value stays on
        // the game after this writer.
        game.PlayDirection = 5;
        AddGroundBallDirection(game);
        AddFielderCharges(game);
        AddOpening(game);
        AddCommentaryLine(game, Chain({"he steps on second base for one...", "he takes it to second himself for one..."}));
        AddCommentaryLine(game, Chain({"over to first...", "quick throw to first..."}));
    } else {
        AddGroundBallDirection(game);
        // Unlike variant 1, the opening comes before the fielder charges, and PlayDirection is
        // left as the engine set it.
        AddOpening(game);
        AddFielderCharges(game);
        AddCommentaryLine(game, Chain({"he steps on third base for one...", "he takes it to third himself for one..."}));
        AddCommentaryLine(game, Chain({"long throw to first...", "hard throw to first..."}));
    }
    // Half the time a close-play line comes before the out; both variants end with the same second
    // out and unassisted ending.
    if (CoinFlip()) AddClosePlayLine(game);
    AddSecondOut(game);
    AddUnassistedEnding(game);
}

void TellHomeToFirst(CGame& game) {
    AddGroundBallDirection(game);
    AddOpening(game);
    AddFielderCharges(game);
    AddCommentaryLine(game, Chain({"he throws home for out no. 1...", "quick throw to home for one..."}));
    AddThrowReceived(game, 4);
    const std::string catcher = Last(game, POS_CATCHER);
    AddCommentaryLine(game, CoinFlip() ? catcher + " with the cannon to first..."
                                       : "hard throw to first by " + catcher + "...");
    // Unlike the other double plays, this close-play line is not left to a draw.
    AddClosePlayLine(game);
    AddSecondOut(game);
    AddCommentaryLine(game, "My goodness! Great play!");
}

} // namespace

// Tells a double-play try that gets only one out, with the play chosen by the tens digit. 4 is a
// force at third and 5 a force at home. 0 is a force at second with the batter safe. Any other
// value leads to TellOnlyOneOut's slide or slow-relay lines.
void CommentDoublePlayTry(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    AddCommentaryLine(game, PickRandom(kChanceForTwo));
    AddFielderCharges(game);
    const int tens = game.EventDigits[3];
    if (tens == 4) {  // the third baseman takes the force at third
        AddCommentaryLine(game, Chain({"he steps on third base for one...", "he takes it to third himself for one..."}));
        AddCommentaryLine(game, Chain({"long throw to first...", "hard throw to first..."}));
        AddSafeCall(game);
        AddBatterBeatsIt(game);
        return;
    }
    if (tens == 5) {  // the force at home
        AddCommentaryLine(game, "he throws home for out no. 1...");
        AddThrowReceived(game, 4);
        AddCommentaryLine(game, Last(game, POS_CATCHER) + " with the cannon to first...");
        AddSafeCall(game);
        AddBatterBeatsIt(game);
        return;
    }
    AddThrowToFirst(game);  // the engine aimed the throw at second
    AddCommentaryLine(game, Chain({"for one...", "for out no. 1..."}));
    if (tens == 0) {
        // The three-way pick sets the wording: 0 names the covering fielder, 1 says "over to
        // first", and any other value says "quick throw to first".
        const int pick = ChainIndex(3);
        if (pick == 0) AddCommentaryLine(game, Last(game, game.CoveringFielder) + " with the throw to first...");
        else AddCommentaryLine(game, pick == 1 ? "over to first..." : "quick throw to first...");
        AddSafeCall(game);
        AddBatterBeatsIt(game);
        return;
    }
    TellOnlyOneOut(game);
}

void CommentDoublePlay(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    AddGroundBallLine(game);
    // The units digit picks the play: 0 through second, 1 unassisted at second, 2 unassisted at
    // third, 3 home to first. Any other digit leaves only the pitch, swing and ground-ball lines.
    switch (game.EventDigits[4]) {
    case 0: TellDoublePlayThroughSecond(game); break;
    case 1: TellUnassistedForce(game, 1); break;
    case 2: TellUnassistedForce(game, 2); break;
    case 3: TellHomeToFirst(game); break;
    default: break;
    }
}

void CommentTriplePlay(CGame& game) {
    // The units digit sets the play. 1 is a ground ball that ends with a throw home, and 0 writes
    // nothing at all. 2 is an unassisted triple play after an air out, and 3 or more a relay after
    // an air out.
    const int variant = game.EventDigits[4];
    if (variant == 1) {
        CommentNextPitch(game);
        AddSwingLine(game);
        AddGroundBallLine(game);
        AddGroundBallDirection(game);
        AddOpening(game);
        AddFielderCharges(game);
        AddThrowToFirst(game);  // the first throw goes to second base
        AddThrowReceived(game, 2);
        AddPivotThrow(game);
        AddSecondOut(game);
        // The third out is the runner from third, thrown out at home after the first baseman's
        // throw.
        const std::string runner = LastName(game.RunnerOnThird);
        const std::string catcher = Last(game, POS_CATCHER);
        AddCommentaryLine(game, runner + " hesitated going home...");
        AddCommentaryLine(game, "now he`s going...");
        AddCommentaryLine(game, Last(game, POS_FIRST_BASE) + " turns and fires it home...");
        AddCommentaryLine(game, catcher + (CoinFlip() ? " takes it..." : " has it..."));
        AddCommentaryLine(game, CoinFlip() ? std::string("the slide...") : runner + " slides...");
        AddCommentaryLine(game, CoinFlip() ? std::string("the tag...") : catcher + " put the tag on...");
        if (CoinFlip()) AddClosePlayLine(game);
        AddCommentaryLine(game, "OUT!!! I don`t believe it!!");
        AddCommentaryLine(game, "TRIPLE PLAY!! Unbelievable!!");
        return;
    }
    if (variant < 2) return;
    // Every air-out variant first runs the whole air-out commentary, and its own lines then follow
    // the catch.
    CommentAirOut(game);
    AddCommentaryLine(game, "The runners are WAY too far off the bases...");
    if (CoinFlip()) AddCommentaryLine(game, "could be a triple play...");
    if (variant == 2) {
        AddCommentaryLine(game, "he steps on second for number two...");
        AddCommentaryLine(game, "now he goes after " + LastName(game.RunnerOnFirst) + "...");
        AddCommentaryLine(game, "and he tags him!!!");
        AddCommentaryLine(game, "TRIPLE PLAY!! Unbelievable!!");
        AddCommentaryLine(game, "An unassisted triple play by " + Last(game, game.PlayFielder) + "!! WOW.");
        AddCommentaryLine(game, "What a play!?");
        AddCommentaryLine(game, "That will definitely make the highlight reel!");
        return;
    }
    // Reached for 3 and every higher digit: the catch, a throw to second, and the covering
    // fielder's relay to first.
    AddCommentaryLine(game, "he throws to second for number two...");
    AddCommentaryLine(game, Last(game, game.CoveringFielder) + " fires it to first...");
    AddCommentaryLine(game, "IN TIME!!");
    AddCommentaryLine(game, "TRIPLE PLAY!! Unbelievable!!");
    AddCommentaryLine(game, "What a play!?");
}
