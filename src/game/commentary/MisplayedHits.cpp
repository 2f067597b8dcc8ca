// A ball in the air that drops in and gets past its fielder: told in two
// events of one play, the misplay and then the error with the extra base.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// These are BattedBallKind values, set before AddFlyBallLine so that the opening line matches.
constexpr int kLineDrive = 9;
constexpr int kLazyFly = 6;
constexpr int kSoftLiner = 7;

void TellDropIn(CGame& game, const CPlayer* fielder) {
    CommentNextPitch(game);
    AddSwingLine(game);
    // The ball is a line drive half the time, a lazy fly a quarter of the time and a soft liner a
    // quarter of the time.
    game.BattedBallKind = CoinFlip() ? kLineDrive : (CoinFlip() ? kLazyFly : kSoftLiner);
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    AddFielderUnderIt(game);
    AddCommentaryLine(game, CoinFlip() ? "it drops in for a hit." : "it falls in for a single.");
    const auto name = [&] { return GetCommentaryName(fielder); };
    // A draw of 4 falls to the funny-hop phrasing.
    switch (RandomInt(4)) {
    case 1: AddCommentaryLine(game, "Ohh, it's through his legs and rolls toward the wall!"); break;
    case 2: AddCommentaryLine(game, "Hey, it skips past " + name() + " as he tried to pick that ball up!"); break;
    case 3: AddCommentaryLine(game, name() + " cannot pick it up! The ball rolls past him!"); break;
    default: AddCommentaryLine(game, "And " + name() + " misses the ball as it took a funny hop!"); break;
    }
}

void TellError(CGame& game, const CPlayer* fielder) {
    // With fewer than two runners the extra base is told for one runner; with two or more, the
    // runners advance.
    AddCommentaryLine(game, game.CountRunners() < 2 ? "That will be an extra base for the runner!"
                                                    : "The runners will advance a base.");
    // The postseason quotes no season count.
    const int form = game.IsPostseasonGame ? RandomInt(2) : RandomInt(4);
    const int position = fielder ? fielder->GamePosition : 0;
    // The season error count is read only for positions 1 to 9 and is 0 otherwise. Adding 1 counts
    // this error. For example, 2 errors before gives "his 3rd error".
    const int before = fielder && position >= 1 && position <= 9 ? fielder->FieldingByPosition[position].Errors : 0;
    const int n = before + 1;
    const std::string number = IntToString(n);
    const std::string abbreviation = GetPositionAbbreviation(position);
    switch (form) {
    case 1: AddCommentaryLine(game, "Charge an error to " + GetCommentaryName(fielder) + "."); break;
    case 2: AddCommentaryLine(game, "That is an error by " + LastName(fielder) + "."); break;
    case 3:
        AddCommentaryLine(game, GetCommentaryName(fielder) + " commits his " + number + GetOrdinalSuffix(n) +
                                    " error at " + abbreviation + " this year.");
        break;
    default:
        AddCommentaryLine(game, "That is error no. " + number + " at " + abbreviation + " for " +
                                    GetCommentaryName(fielder) + ".");
        break;
    }
}

} // namespace

// The first event of the play, marked by EventDigits[1] of 1, tells the drop-in; any other value
// tells the error.
void CommentOnMisplayedHit(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    if (game.EventDigits[1] == 1) TellDropIn(game, fielder);
    else TellError(game, fielder);
}
