// Home runs over the fence, long blasts and the inside-the-park home run, and
// the line with the distance that the scoring commentary adds.
#include <vector>

#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// The direction line of the fly-ball kit, at its place in a blast's lines.
constexpr const char* kDepthLine = nullptr;

// Blast tellings by RandomInt(14); kDepthLine marks where the direction line
// goes. Telling 8 ends without an exclamation, the others with one on a coin.
const std::vector<std::vector<const char*>> kBlasts = {
    {"THAT", "BALL", "IS", "GONE!!", "Man, he crushed that pitch!"},
    {"and hammered...", kDepthLine, "he got all of that one...", "this one won`t even come down!!"},
    {"and hammered...", kDepthLine, "oh Lordy, where will this one land? Hawaii?", "Back...", "back...", "back...",
     "GONE!", "A monster-shot!"},
    {"and belted...", kDepthLine, "HIGH...", "DEEP...", "GONE!", "No doubt about that one!"},
    {"it`s ripped...", kDepthLine, "this will be a souvenir!!"},
    {"there`s a bomb...", kDepthLine, "WAY back..."},
    {"there it goes...", kDepthLine, "and...", "he can...", "TOUCH `EM ALL!!"},
    {"there is a drive...", kDepthLine, "oh man, lets watch this one...", "going...", "going...", "GONE!!!"},
    {"OH OH, watch out!", "he belted it...", kDepthLine, "and it is way out of here!!"},
    {"he crushes it...", kDepthLine, "A TOWERING SHOT!!", "WAY BACK...", "kiss it good bye!"},
    {"he belted it...", kDepthLine, "that one will carry...", "WAY BACK...", "kiss it good bye!"},
    {"he slammed that one...", kDepthLine, "A HUGE SHOT!!", "WAY BACK...", "OUTTA HERE!"},
    {"he got all of that...", kDepthLine, "A TOWERING SHOT!!", "WAY BACK...", "FLY AWAY!"},
    {"he torches that ball...", kDepthLine, "it's really rocketing out of here!",
     "OH MY, that just caromed off the moon!!"},
};

// The name the commentator gives the ball that bounces off a fielder's head.
constexpr const char* kHeaderHomerName = "A header homer, folks!";

// The exclamation is added on a coin, half of the time.
void AddExclamationOnCoin(CGame& game) {
    if (CoinFlip()) AddExclamation(game);
}

void AddTrack(CGame& game, const std::string& outfielder) {
    AddCommentaryLine(game, outfielder + Chain({" is at the track...", " is near the wall...", " is at the warning track..."}));
}

void TellBlast(CGame& game, const std::string& outfielder) {
    // RandomInt draws 1 to the table's 14 rows, and telling - 1 picks the row, so telling 1 takes
    // the first row.
    const int telling = RandomInt(static_cast<int>(kBlasts.size()));
    for (const char* line : kBlasts[static_cast<std::size_t>(telling - 1)]) {
        // The null kDepthLine entry is matched by pointer, and AddFlyBallDepth is told at its
        // place in the row.
        if (line == kDepthLine) AddFlyBallDepth(game);
        else AddCommentaryLine(game, line);
    }
    // Tellings 1, 2 and 5 may add a line on a coin. Telling 6's row stops at "WAY back...", so it
    // always adds its landing call.
    switch (telling) {
    case 1:
        if (CoinFlip()) AddCommentaryLine(game, "The outfielder " + outfielder + " didn`t even move.");
        break;
    case 2:
        if (CoinFlip()) AddCommentaryLine(game, "What a shot!");
        break;
    case 5:
        if (CoinFlip()) AddCommentaryLine(game, "He really got all of that pitch.");
        break;
    case 6: AddCommentaryLine(game, CoinFlip() ? "outta here!!" : "GONE!!"); break;
    default: break;
    }
    // Telling 8 is the row that ends "going... going... GONE!!!", and it is the only telling left
    // without the coin exclamation.
    if (telling != 8) AddExclamationOnCoin(game);
}

void TellOverTheFence(CGame& game, const std::string& outfielder) {
    // A draw of 10 falls to the default telling.
    switch (RandomInt(10)) {
    case 1:
        AddCommentaryLine(game, "but he is just a spectator.");
        AddCommentaryLine(game, "GONE!!! It`s a homer!!");
        break;
    case 2:
        AddCommentaryLine(game, "but he will not catch this one!");
        AddCommentaryLine(game, "It is a homerun!!");
        break;
    case 3:
        AddTrack(game, outfielder);
        // The leap is told only on a coin and when the wall at the ball's direction is lower than
        // 11.
        if (CoinFlip() && game.GetWallHeight(game.FlyBallDirection) < 11) AddCommentaryLine(game, "he leaps...");
        AddCommentaryLine(game, "but it is over the wall!!");
        AddCommentaryLine(game, "HOMERUN!!");
        break;
    case 4:
        AddTrack(game, outfielder);
        AddCommentaryLine(game, "but it`s in the stands!");
        break;
    case 5:
        AddCommentaryLine(game, "it`s going...");
        AddCommentaryLine(game, "going...");
        AddCommentaryLine(game, "gone...");
        break;
    case 6:
        AddTrack(game, outfielder);
        AddCommentaryLine(game, CoinFlip() ? "but he just watches it go!" : "but he just turns and watches it go!");
        break;
    case 7:
        AddTrack(game, outfielder);
        AddCommentaryLine(game, "but it clears the wall!");
        break;
    case 8:
        AddCommentaryLine(game, "it is back...");
        AddCommentaryLine(game, "back...");
        AddCommentaryLine(game, "back...");
        AddCommentaryLine(game, "outta here!!");
        break;
    case 9:
        AddCommentaryLine(game, "hey, it will leave the yard...");
        AddCommentaryLine(game, "it`s back...");
        AddCommentaryLine(game, "back...");
        AddCommentaryLine(game, CoinFlip() ? "outta here!!" : "GONE!!");
        break;
    default:
        AddCommentaryLine(game, "this one is long enough...");
        AddCommentaryLine(game, "IT IS GONE!!");
        break;
    }
    AddExclamationOnCoin(game);
}

// Opening, direction and the fielder going back, for every ball the kit tells.
void AddFlightToTheWall(CGame& game) {
    AddFlyBallLine(game);
    // The depth is set to 3 before AddFlyBallDepth reads it, so every ball told by this kit gets
    // the same depth line.
    game.FlyBallDepth = 3;
    AddFlyBallDepth(game);
    // The difficulty is set to 1 or 2 before AddFielderUnderIt tells the fielder going back.
    game.PlayDifficulty = CoinFlip() ? 1 : 2;
    AddFielderUnderIt(game);
}

} // namespace

// A home run is told as exactly one of these: inside the park, a blast, the rare header, or over
// the fence.
void CommentHomeRun(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    // The fielder is taken from PlayFielder, and both names are read once for the lines that
    // follow.
    const std::string outfielder = LastName(game.GetFielder(game.PlayFielder));
    const std::string batter = LastName(game.Batter);
    // The inside-the-park check comes before the blast check, so an inside-the-park homer is never
    // told as a blast.
    if (game.EventDigits[4] == 1) {  // inside the park
        AddFlightToTheWall(game);
        AddCommentaryLine(game, "he dives...");
        AddCommentaryLine(game, "but he has no play...");
        AddCommentaryLine(game, batter + " is on his way to third...");
        AddCommentaryLine(game, "the ball takes a tricky hop at the wall...");
        AddCommentaryLine(game, batter + " is around third...");
        AddCommentaryLine(game, outfielder + " finally gets it and throws home...");
        AddCommentaryLine(game, "but it is late!!! Inside-the-park-homer!!");
        AddExclamation(game);
        return;
    }
    // A blast skips AddFlightToTheWall, because its rows tell the depth themselves at kDepthLine.
    if (game.EventDigits[2] != 0) {
        TellBlast(game, outfielder);
        return;
    }
    AddFlightToTheWall(game);
    // About one ball in 10000 hits the fielder's head. This returns before the usual telling and
    // before the pitcher remark.
    if (RandomInt(10000) == 1) {
        AddCommentaryLine(game, outfielder + " is near the wall...");
        AddCommentaryLine(game, "OH MY GOD,");
        AddCommentaryLine(game, "it hit his head and bounced over the wall!!!");
        AddCommentaryLine(game, "I don`t believe what I just saw!");
        AddCommentaryLine(game, kHeaderHomerName);
        return;
    }
    TellOverTheFence(game, outfielder);
    // The pitcher remark follows only the over-the-fence telling.
    if (game.Batter && game.Batter->IsPitcher) AddCommentaryLine(game, "Hey, pitchers aren`t supposed to do this!");
}

void AddHomeRunDistance(CGame& game) {
    const int distance = game.HomeRunDistance;
    const std::string feet = IntToString(distance);
    // Past 400 feet the distance is always told; otherwise only on a coin. For example, 380 feet
    // depends on the coin, while 420 feet is always told.
    if (!(CoinFlip() || distance > 400)) return;
    // A draw of 5 falls to the default wording.
    switch (RandomInt(5)) {
    case 1: AddCommentaryLine(game, "That ball landed about " + feet + " feet from home plate!"); break;
    case 2: AddCommentaryLine(game, "That one travelled " + feet + " feet."); break;
    case 3: AddCommentaryLine(game, "This one is measured at " + feet + " feet."); break;
    case 4: AddCommentaryLine(game, "How far did it go ? " + feet + " feet!"); break;
    default: AddCommentaryLine(game, "The distance on that one is " + feet + " feet."); break;
    }
    // Over 450 feet adds the tape-measure line and, through the next check, an exclamation. From
    // 431 to 450 feet gives only the exclamation.
    if (distance > 450) AddCommentaryLine(game, Chain({"A tape-measure shot!!", "MAN, that is a loooong way!", "THAT IS FAR!"}));
    if (distance > 430) AddExclamation(game);
}
