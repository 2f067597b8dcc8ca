// What a hit means for the batter beyond the play: his first big-league hit
// or homer, his hitting streak, and his big game. The hit is already in his
// game, season and career counts.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Season and career counts stand still in the postseason.
bool LeagueInPostseason() { return g_League.InPostseason != 0; }

// The career hit counts that are announced. Only these exact values count.
constexpr int kCareerHitMilestones[] = {1000, 2000, 2500, 3000, 3500, 4000};

// A count is a milestone only on an exact match, so 2999 or 3001 announce nothing.
bool IsCareerHitMilestone(int hits) {
    for (int m : kCareerHitMilestones)
        if (hits == m) return true;
    return false;
}

} // namespace

void CommentOnFirstHit(CGame& game) {
    // Career hits already include this hit, so a count of exactly 1 means this is the first.
    if (LeagueInPostseason() || !game.Batter || GetCareerHits(*game.Batter) != 1) return;
    AddCommentaryLine(game, "That's his first big league hit!!!");
    AddExclamation(game);
}

void CommentOnFirstHomer(CGame& game) {
    if (LeagueInPostseason() || !game.Batter || GetCareerHomeRuns(*game.Batter) != 1) return;
    AddCommentaryLine(game, "That's his first big league homerun!!!");
    AddExclamation(game);
}

void CommentOnHittingStreak(CGame& game) {
    const CPlayer* batter = game.Batter;
    if (LeagueInPostseason() || !batter) return;
    const int current = batter->CurrentHittingStreak;
    // The current streak does not yet count this game. For example, a streak of 8 and a first hit
    // today give "extends his hitting streak to 9 games".
    const int extended = current + 1;
    // Only the first hit of a game extends the streak.
    const bool extends = batter->GameBattingLine.Hits == 1 && current > 7;
    if (extends) {
        const std::string name = LastName(batter);
        const std::string games = IntToString(extended);
        AddCommentaryLine(game, CoinFlip() ? name + " extends his hitting streak to " + games + " games."
                                           : name + " now has a " + games + " game hitting streak.");
    }
    // The streak this game extends passes the longest of his career.
    if (extends && extended > batter->LongestCareerHittingStreak) {
        // The career high is told only together with the extension, and only when the new length
        // passes the longest streak.
        AddCommentaryLine(game, "That's his career high!!");
        AddExclamation(game);
    }
}

void CommentOnBigGame(CGame& game) {
    const CPlayer* batter = game.Batter;
    if (!batter) return;
    const SplitBattingLine& line = batter->GameBattingLine;
    if (line.Hits < 2) return;

    // This is a cycle only when the four hits include exactly one double, one triple and one home
    // run, which leaves one single.
    if (line.Hits == 4 && line.Doubles == 1 && line.Triples == 1 && line.HomeRuns == 1)
        AddCommentaryLine(game, "He has hit for the cycle!!! UNBELIEVABLE!!");

    if (!LeagueInPostseason()) {
        const int hits = GetCareerHits(*batter);
        // The milestone can be told only on a multi-hit game, because of the early return above.
        if (IsCareerHitMilestone(hits)) {
            AddCommentaryLine(game, "That`s his " + IntToString(hits) + GetOrdinalSuffix(hits) + " career hit!!!");
            AddCommentaryLine(game, "Congratulations....");
            if (hits >= 3000) AddCommentaryLine(game, "What a career he is having, unbelievable!");
        }
    }

    // The stat line is told only when the batter has an extra-base hit, an RBI or a run scored.
    if (line.Doubles > 0 || line.Triples > 0 || line.HomeRuns > 0 || line.RunsBattedIn > 0 || line.Runs > 0) {
        std::string text = CoinFlip() ? std::string("He`s ") : LastName(batter) + " is ";
        // For example, 3 hits in 4 at-bats with 1 double and 2 RBI gives "He`s 3 for 4 with 1 2B,
        // 2 RBI," before the period is put in.
        AppendText(text, IntToString(line.Hits), " for ", IntToString(line.AtBats), " with ");
        if (line.Doubles > 0) AppendText(text, IntToString(line.Doubles), " 2B,");
        if (line.Triples > 0) AppendText(text, " ", IntToString(line.Triples), " 3B,");
        if (line.HomeRuns > 0) AppendText(text, " ", IntToString(line.HomeRuns), " HR,");
        if (line.RunsBattedIn > 0) AppendText(text, " ", IntToString(line.RunsBattedIn), " RBI,");
        if (line.Runs > 0) AppendText(text, " ", IntToString(line.Runs), " R ");
        // Every piece ends in a comma, or in a blank after "R". Overwriting the last character
        // turns "2 RBI," into "2 RBI." and "1 R " into "1 R.".
        text.back() = '.';
        AddCommentaryLine(game, text);
    }

    // The praise line needs four hits, two homers or four RBI. RandomInt(4) of 4 falls to the
    // named default.
    if (line.Hits >= 4 || line.HomeRuns >= 2 || line.RunsBattedIn >= 4) {
        switch (RandomInt(4)) {
        case 1: AddCommentaryLine(game, "Wow, he`s having a good ballgame!"); break;
        case 2: AddCommentaryLine(game, "Nice game for him!"); break;
        case 3: AddCommentaryLine(game, "He`s really having a good day!"); break;
        default: AddCommentaryLine(game, "What a game for " + GetCommentaryName(batter) + "!"); break;
        }
    }
}
