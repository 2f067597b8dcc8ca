// A ball caught in the air: fly outs, pop-ups and line drives, with the
// infield catches told in lines of their own.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

void AddGoodPlay(CGame& game) { AddCommentaryLine(game, Chain({"Good play!", "Good glovework!"})); }

// The liner hits the pitcher and loops to an infielder who catches it.
void TellPitcherDeflection(CGame& game, const CPlayer* fielder) {
    // Overrides the batted-ball kind before any line is added; CommentAirOut returns right after
    // this, so none of its later steps see the old kind.
    game.BattedBallKind = 9;
    AddFlyBallLine(game);
    AddCommentaryLine(game, "it hits " + LastName(game.Pitcher) + "!!");
    AddCommentaryLine(game, "it loops to " + LastName(fielder) + "...");
    AddCommentaryLine(game, "and he makes the catch!!! WOW!");
    AddExclamation(game);
    // The deflection makes the pitcher's assist.
    game.RecordFielding(POS_PITCHER, 1, 0, 0, 0);
}

// The pitcher catches it: one of two catch wordings, then the reaction line and sometimes a
// warning.
void TellBackAtPitcher(CGame& game) {
    const std::string pitcher = LastName(game.GetFielder(POS_PITCHER));
    AddCommentaryLine(game, "right at the pitcher...");
    if (CoinFlip()) {
        AddCommentaryLine(game, "it's right at " + pitcher + "...");
        AddCommentaryLine(game, "and he grabbed it! WOW!");
    } else {
        AddCommentaryLine(game, pitcher + " just got the glove up to catch it.");
    }
    AddCommentaryLine(game, "Nice reaction.");
    // One value of five adds the warning about dangerous balls.
    if (RandomInt(5) == 1) AddCommentaryLine(game, "These balls are really dangerous!");
}

// Only the odd zones 1 to 9 have text; any other zone gives null, and no zone line is told.
const char* InfieldZoneText(int zone) {
    switch (zone) {
    case 1: return "over the bag at third...";
    case 3: return "between third and short...";
    case 5: return "up the middle...";
    case 7: return "between first and second...";
    case 9: return "over the bag at first...";
    default: return nullptr;
    }
}

void TellDivingCatch(CGame& game, const CPlayer* fielder) {
    // For zones 2, 4, 6 and 8 the fielder's dive or reach opens the catch with no line before it.
    if (const char* zone = InfieldZoneText(game.FlyBallDirection)) AddCommentaryLine(game, zone);
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(fielder) + " dives...");
    else AddCommentaryLine(game, LastName(fielder) + " reaches out...");
    AddCommentaryLine(game, Chain({"and he makes the catch, WOW!", "and he makes a terrific catch!!"}));
    // With RandomInt(10) giving 1 to 10, r runs 0 to 9: 0 or 1 adds the good-play line, 3 the
    // highlight line, and 2 or 4 to 9 nothing.
    const int r = RandomInt(10) - 1;
    if (r < 2) AddGoodPlay(game);
    else if (r == 3) AddCommentaryLine(game, "That will make the highlight reel!");
}

void TellLeapingCatch(CGame& game, const CPlayer* fielder) {
    // Called only for shortstop or second baseman, so every non-shortstop call gets the
    // second-baseman text.
    AddCommentaryLine(game, game.PlayFielder == POS_SHORTSTOP ? "over the shortstop..." : "over the second baseman...");
    if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(fielder) + " leaps...");
    else AddCommentaryLine(game, LastName(fielder) + " jumps...");
    AddCommentaryLine(game, Chain({"and he has it!", "and he makes the catch!"}));
    // Two values of ten add the good-play line.
    if (RandomInt(10) - 1 < 2) AddGoodPlay(game);
}

} // namespace

// Tells the pitch and swing first, then exactly one ending, tried in order: the rare deflection,
// the pitcher's catch, the diving catch, the leaping catch, or the plain fly-out.
void CommentAirOut(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    const int position = game.PlayFielder;
    const CPlayer* fielder = game.GetFielder(position);
    // A ball caught on the infield has its opening on a line of its own.
    g_NoPendingCommentary = position <= 6;

    // Only a catch below position 7 with difficulty 1 can become the deflection, at one value in
    // 2000; it tells its own fly-ball line.
    if (position < 7 && game.PlayDifficulty == 1 && RandomInt(2000) == 1) {
        TellPitcherDeflection(game, fielder);
        return;
    }
    AddFlyBallLine(game);
    // Position 1 ends here whatever the difficulty.
    if (position == POS_PITCHER) {
        TellBackAtPitcher(game);
        return;
    }
    // Positions 2 to 6 with difficulty 1 get the diving catch, and so never reach the leaping
    // catch below.
    if (position >= 2 && position <= 6 && game.PlayDifficulty == 1) {
        TellDivingCatch(game, fielder);
        return;
    }
    // This needs batted-ball kind 9 and a TwoCoins() success as well as the position; otherwise
    // the plain ending is told.
    if ((position == POS_SHORTSTOP || position == POS_SECOND_BASE) && game.BattedBallKind == 9 && TwoCoins()) {
        TellLeapingCatch(game, fielder);
        return;
    }
    // The ordinary catch: the depth, the fielder settling under it, then the catch, in that order.
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
    AddCatchLine(game);
}
