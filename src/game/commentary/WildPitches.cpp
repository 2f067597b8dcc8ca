// A pitch that gets away from the catcher. The runners' moves follow as
// events of their own, so these lines name no runner.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Shared by the wild pitch and the passed ball, between the catcher's miss and the scoring line.
void AddToTheBackstop(CGame& game) {
    AddCommentaryLine(game, CoinFlip() ? "it rolls to the backstop..." : "it bounces to the screen...");
}

} // namespace

void CommentWildPitch(CGame& game) {
    CommentNextPitch(game);
    // j in 0..6 indexes kPitches. Slot 3 holds an empty string that is never printed, because j ==
    // 3 takes the too-high branch.
    int j = RandomInt(7) - 1;
    // The rare throw behind the batter replaces whatever was drawn.
    if (RandomInt(100) == 1) j = 10;
    static constexpr const char* kPitches[] = {
        "it`s in the dirt...", "a 58 foot breaking ball...", "the pitch bounces in front of the plate...", "",
        "WAY outside...",      "a horrible pitch WAY off the target...", "he tosses it into thin air..."};
    if (j == 10) AddCommentaryLine(game, "MAN, he throws it behind the batter...");
    else if (j == 3) AddCommentaryLine(game, CoinFlip() ? "it`s high by 3 feet..." : "it`s WAY too high...");
    else AddCommentaryLine(game, kPitches[j]);

    // The catcher is named only for missing the ball; the scoring line names the pitcher or no
    // one.
    const std::string catcher = LastName(game.GetFielder(POS_CATCHER));
    AddCommentaryLine(game, catcher + (CoinFlip() ? " had no chance to get it..." : " couldn`t get it..."));
    AddToTheBackstop(game);
    AddCommentaryLine(game, CoinFlip() ? std::string("score it a wild pitch.")
                                       : "a wild pitch by " + LastName(game.Pitcher) + ".");
}

// Told like a wild pitch, except that the catcher is blamed, both in his line and in the scoring
// line.
void CommentPassedBall(CGame& game) {
    CommentNextPitch(game);
    static constexpr const char* kPitches[] = {"it`s in the dirt...", "the pitch bounces in front of the plate...",
                                               "it`s low...", "the pitch hits the dirt..."};
    AddCommentaryLine(game, PickRandom(kPitches));
    const std::string catcher = LastName(game.GetFielder(POS_CATCHER));
    AddCommentaryLine(game, catcher + (CoinFlip() ? " can`t handle it..." : " couldn`t come up with it..."));
    AddToTheBackstop(game);
    AddCommentaryLine(game, CoinFlip() ? std::string("score it a passed ball.") : "a passed ball by " + catcher + ".");
}
