// The summary of a half-inning at its third out, told before the sides
// change and the bases are cleared: no runs with the runners left on, or
// the runs that scored.
#include "game/Game.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// "no hits", "one hit", "3 hits" and the like.
std::string CountText(int n, const char* none, const char* one, const char* many) {
    // The "many" suffix carries its own leading blank. For example, 3 hits with " hits" gives "3
    // hits", and 0 gives the none text whole.
    if (n == 0) return none;
    if (n == 1) return one;
    return IntToString(n) + many;
}

void AddRunnersLeft(CGame& game) {
    static constexpr const char* kLeft[] = {"nobody left on...", "a runner left on...", "two runners left on...",
                                            "they leave the bases loaded..."};
    // CountRunners indexes kLeft directly, so 0 to 3 runners give the four texts. At 3 the bases
    // are loaded, and the pitcher's escape is added.
    const int runners = game.CountRunners();
    AddCommentaryLine(game, kLeft[runners]);
    if (runners == 3) AddCommentaryLine(game, LastName(game.Pitcher) + " gets out of a jam nicely...");
}

} // namespace

void CommentOnHalfInningEnd(CGame& game) {
    const int inning = game.Inning;
    // Runs and hits are the batting side's in this inning's row, while errors belong to the
    // fielding side that made them.
    const int row = game.LineScoreRow();
    const int runs = game.RunsByInning[row][game.BattingSide];
    const int hits = game.HitsByInning[row][game.BattingSide];
    const int errors = game.ErrorsByInning[row][game.FieldingSide];
    const std::string team = ReadFixedBuffer(game.BattingTeam()->Name);

    // The chain takes "three down" half the time and "retires the side" a quarter of the time. The
    // last quarter depends on the side: the home team bats in the bottom half, so only the away
    // team's half is named as the top.
    if (CoinFlip()) AddCommentaryLine(game, "That`s three down...");
    else if (CoinFlip()) AddCommentaryLine(game, "That retires the side...");
    else if (game.BattingSide == SIDE_HOME) AddCommentaryLine(game, "The inning is over...");
    else AddCommentaryLine(game, "The top of the " + IntToString(inning) + GetOrdinalSuffix(inning) + " is over...");

    // Zero runs, two or more, and the remaining one-run case each get their own summary.
    if (runs == 0) {
        AddCommentaryLine(game, "No runs, " + CountText(hits, "no hits", "one hit", " hits") + ", " +
                                    CountText(errors, "no errors.", "one error.", " errors."));
        AddRunnersLeft(game);
    } else if (runs >= 2) {
        // Seven or more runs is huge, five or six is big, and two to four get only the count line.
        if (runs >= 7) AddCommentaryLine(game, "WOW, what a huge inning!");
        else if (runs >= 5) AddCommentaryLine(game, "BIG inning!");
        AddCommentaryLine(game, "they score " + IntToString(runs) + " runs on " +
                                    (hits == 1 ? std::string("one hit.") : IntToString(hits) + " hits."));
    } else {
        AddRunnersLeft(game);
        // A game total of one means this inning's run is the only one so far.
        if (game.AwayRuns + game.HomeRuns == 1) AddCommentaryLine(game, team + " scores the first run of this game.");
        else if (CoinFlip()) AddCommentaryLine(game, "but " + team + " gets a run.");
        else AddCommentaryLine(game, team + " scores a run");
    }
}
