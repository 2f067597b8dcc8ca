// A batter who reaches because a fielder erred: an infielder's bobble or bad
// throw, an outfielder's dropped or missed ball; each ends with the verdict.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// The fielder's errors of the season at the position he plays, this one included.
int SeasonErrors(const CPlayer* fielder) {
    // A null fielder or a GamePosition outside 1 to 9 returns 0 before FieldingByPosition is
    // indexed, so callers may pass whatever GetFielder returned.
    if (!fielder || fielder->GamePosition < 1 || fielder->GamePosition > 9) return 0;
    return fielder->FieldingByPosition[fielder->GamePosition].Errors;
}

// Picks one of four closing lines for the error. Two of them quote the season error count at the
// fielder's current position, which already includes this error.
void AddErrorVerdict(CGame& game, const CPlayer* fielder) {
    int k = RandomInt(4);
    // In the postseason the draw is redone with RandomInt(2), and the values 1 and 2 select the
    // two lines that quote no season count. Any value other than 1, 2 or 3 falls to the default
    // line.
    if (game.IsPostseasonGame) k = RandomInt(2);
    // Position 0 stands for no fielder and is what GetPositionAbbreviation receives when fielder
    // is null.
    const int position = fielder ? fielder->GamePosition : 0;
    const int errors = SeasonErrors(fielder);
    // For example, 3 errors give "3" followed by GetOrdinalSuffix(3), which case 3 words as
    // "commits his ... error".
    const std::string count = IntToString(errors) + GetOrdinalSuffix(errors);
    const std::string abbreviation = GetPositionAbbreviation(position);
    switch (k) {
    case 1: AddCommentaryLine(game, "Charge an error to " + GetCommentaryName(fielder) + "."); break;
    case 2: AddCommentaryLine(game, "That is an error by " + LastName(fielder) + "."); break;
    case 3:
        AddCommentaryLine(game, GetCommentaryName(fielder) + " commits his " + count + " error at " + abbreviation +
                                    " this year.");
        break;
    default:
        AddCommentaryLine(game, "That is error no. " + IntToString(errors) + " at " + abbreviation + " for " +
                                    GetCommentaryName(fielder) + ".");
        break;
    }
}

// A verdict without any count or position, on a coin flip between two wordings.
void AddShortVerdict(CGame& game, const CPlayer* fielder) {
    const std::string name = LastName(fielder);
    AddCommentaryLine(game, CoinFlip() ? "Charge an error to " + name + "." : "That is an error by " + name + ".");
}

void AddThrowAway(CGame& game) {
    AddCommentaryLine(game, Chain({"the throw is WAY off target...", "he throws it away..."}));
}

// The first baseman catches the throw, either dug from the dirt or taken on a leap, yet the batter
// is called safe and the throw is still charged as the error.
void TellBadThrowToFirst(CGame& game, const CPlayer* fielder) {
    const std::string firstBaseman = LastName(game.GetFielder(POS_FIRST_BASE));
    if (CoinFlip()) {
        AddCommentaryLine(game, Chain({"the throw is in the dirt...", "it is in the dirt..."}));
        AddCommentaryLine(game, firstBaseman + " digs it out...");
    } else {
        AddCommentaryLine(game, "the throw is high...");
        AddCommentaryLine(game, firstBaseman + " leaps...");
        AddCommentaryLine(game, "he has it...");
        AddCommentaryLine(game, firstBaseman + " steps on the base...");
    }
    AddCommentaryLine(game, "SAFE!!");
    AddCommentaryLine(game, "Bad throw!");
    AddErrorVerdict(game, fielder);
}

// EventDigits[4] picks the throw's outcome. EventDigits[3] splits the value 1 into a bad throw to
// first (tens 0) or a throw that gets away (any other tens).
void TellThrowingError(CGame& game, const CPlayer* fielder) {
    const int units = game.EventDigits[4];
    const int tens = game.EventDigits[3];
    if (units == 3) {
        // The ground-ball kit tells no throw to third, and the engine aims none.
        AddCommentaryLine(game, "the throw to third...");
    } else {
        AddThrowToFirst(game);
    }
    // Units 3 announces a throw to third but then reaches the final else branch, as every value
    // other than 1 and 4 does, ending with the short verdict.
    if (units == 1 && tens == 0) {
        TellBadThrowToFirst(game, fielder);
    } else if (units == 1) {
        AddThrowAway(game);
        // CoveringFielder names the player who fails to reach the wild throw, and the batter then
        // takes second.
        AddCommentaryLine(game, LastName(game.GetFielder(game.CoveringFielder)) + " cannot reach it...");
        AddCommentaryLine(game, "that will be extra bases!");
        const std::string batter = LastName(game.Batter);
        AddCommentaryLine(game, CoinFlip() ? batter + " moves along to second..." : batter + " reaches second...");
        AddErrorVerdict(game, fielder);
    } else if (units == 4) {
        // With units 4, the throw announced by AddThrowToFirst gets past the catcher to the
        // backstop.
        AddThrowAway(game);
        AddCommentaryLine(game, LastName(game.GetFielder(POS_CATCHER)) + " cannot reach it...");
        AddCommentaryLine(game, "it rolls all the way to the backstop...");
        AddCommentaryLine(game, "that will be extra bases!");
        AddErrorVerdict(game, fielder);
    } else {
        AddThrowAway(game);
        AddShortVerdict(game, fielder);
    }
}

} // namespace

// EventDigits[1] equal to 1 means the fielder never handles the grounder, so no throw is told. Any
// other value means he charges it and the error comes on the throw.
void CommentReachOnError(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    // Pitch, swing, ground ball and its direction are told first, so the fielding lines that
    // follow describe a ball already on its way.
    CommentNextPitch(game);
    AddSwingLine(game);
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    if (game.EventDigits[1] == 1) {
        AddCommentaryLine(game, Chain({"he bobbles it!", "he cannot handle it!!", "but he could not get the glove on it!",
                                       "he has it... but he drops it!!"}));
        AddErrorVerdict(game, fielder);
        return;
    }
    AddFielderCharges(game);
    TellThrowingError(game, fielder);
}

// A fly ball to the PlayFielder. EventDigits[1] equal to 0 is a plain drop with the full verdict.
// Any other value is a ball that gets past him to the wall; the runners advance and only the short
// verdict follows.
void CommentDroppedBallError(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    CommentNextPitch(game);
    AddSwingLine(game);
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
    if (game.EventDigits[1] == 0) {
        AddCommentaryLine(game, Chain({"and he DROPS it!! OOPS...", "hey, he cannot handle it..."}));
        AddErrorVerdict(game, fielder);
        return;
    }
    AddCommentaryLine(game, Chain({"it gets by him!!", "he missed it!!"}));
    AddCommentaryLine(game, "The ball rolls to the wall...");
    AddCommentaryLine(game, LastName(fielder) + " finally picks it up and throws it in...");
    AddCommentaryLine(game, "but the runners have already advanced!");
    AddShortVerdict(game, fielder);
}
