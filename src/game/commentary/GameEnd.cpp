// The end of a shown game: the closing phrase, the result, a complete-game
// shutout, no-hitter or perfect game, and in the postseason the series.
#include <cstdlib>

#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

std::string TeamName(const CGame& game, int side) { return ReadFixedBuffer(game.TeamOfSide(side)->Name); }

// The league's name of a postseason round (from 1); empty outside the rounds.
std::string RoundName(int round) {
    if (round < 1 || round > kMaxPlayoffRounds) return {};
    return ReadFixedBuffer(g_League.PlayoffRoundNames[round - 1]);
}

// Returns a reference, so an increment through it changes the game's stored series count.
int& SeriesWinsOf(CGame& game, int side) { return side == SIDE_HOME ? game.HomeSeriesWins : game.AwaySeriesWins; }

// Lopsided takes precedence over shutout, so a lopsided shutout still reads "destroys". The
// remaining case picks between two plain phrasings on a coin flip.
void AddResult(CGame& game, const std::string& winner, const std::string& loser, const std::string& score,
               bool lopsided, bool shutout) {
    if (lopsided) AddCommentaryLine(game, winner + " destroys " + loser + ", " + score);
    else if (shutout) AddCommentaryLine(game, winner + " shuts out " + loser + ", " + score);
    else if (CoinFlip()) AddCommentaryLine(game, winner + " wins it, " + score);
    else AddCommentaryLine(game, winner + " beats " + loser + ", " + score);
}

// A complete-game shutout by the winner's only pitcher.
void AddCompleteGameShutout(CGame& game, const CPlayer& pitcher, int winner, int loser) {
    const std::string name = FullName(&pitcher);
    const SplitPitchingLine& line = pitcher.GamePitchingLine;
    const std::string loserHits = IntToString(game.HitsOf(loser));
    // The hits this pitcher allowed decide between the no-hit lines and the shutout lines. A
    // no-hitter returns early, without the strikeout line.
    if (line.Hits == 0) {
        // A perfect game also needs no walks, no hit batsmen, the loser's batting-order index back
        // at 0 and no errors by the winner.
        const bool perfect = line.Walks == 0 && line.HitBatsmen == 0 && game.BattingOrderIndex[loser] == 0 &&
                             game.ErrorsOf(winner) == 0;
        if (perfect) {
            for (const std::string& text :
                 {name + " HAS PITCHED A PERFECT GAME!!!!", std::string("UNBELIEVABLE!!!"),
                  std::string("His teammates jump around..."), std::string("now they carry him off the field..."),
                  std::string("but not before he waived to the crowd!"), std::string("WHAT A GAME!!!")})
                AddCommentaryLine(game, text);
        } else {
            AddCommentaryLine(game, name + " HAS PITCHED A NO-HITTER!!");
            AddCommentaryLine(game, "WOW! I DON`T BELIEVE IT!!");
            AddCommentaryLine(game, "He was really untouchable today...");
        }
        return;
    }
    // Six or more hits name the beaten team, while fewer give the "N-hit shutout" form. The number
    // shown is the loser's team hit count.
    if (line.Hits >= 6) AddCommentaryLine(game, name + " shuts out " + TeamName(game, loser) + " on " + loserHits + " hits ,");
    else AddCommentaryLine(game, name + " has a " + loserHits + "-hit shutout,");
    AddCommentaryLine(game, "striking out " + IntToString(line.Strikeouts) + "!");
    // Ten or more strikeouts add a praise line.
    if (line.Strikeouts > 9) AddCommentaryLine(game, CoinFlip() ? "What a game he`s had!" : "What a game for him!");
}

} // namespace

void CommentOnGameEnd(CGame& game) {
    // A game not led by the away side is credited to the home side.
    const int winner = game.IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME;
    const int loser = 1 - winner;
    const std::string winnerName = TeamName(game, winner);
    const std::string loserName = TeamName(game, loser);
    const std::string score = IntToString(game.RunsOf(winner)) + " to " + IntToString(game.RunsOf(loser)) + ".";
    // Lopsided is judged by hits, not runs. For example, 14 hits against 5 differ by 9 and read
    // "destroys".
    const bool lopsided = std::abs(game.HitsOf(SIDE_AWAY) - game.HitsOf(SIDE_HOME)) >= 8;

    static constexpr const char* kClosings[] = {"That`s the ballgame...", "The game is over...",
                                                "That`s your ballgame...", "That`s the end of the game...",
                                                "The game is in the books..."};
    AddCommentaryLine(game, PickRandom(kClosings));

    const std::vector<CPlayer*>& pitchers = game.PitchersUsed[winner];
    // With the loser held scoreless, a winning staff of more than one pitcher gets the "shuts out"
    // result line. A single pitcher gets a plain result line followed by his own complete-game
    // shutout lines.
    if (game.RunsOf(loser) > 0) {
        AddResult(game, winnerName, loserName, score, lopsided, false);
    } else if (pitchers.size() > 1) {
        AddResult(game, winnerName, loserName, score, lopsided, true);
    } else {
        AddResult(game, winnerName, loserName, score, lopsided, false);
        if (!pitchers.empty() && pitchers.front()) AddCompleteGameShutout(game, *pitchers.front(), winner, loser);
    }
    CommentOnSeriesStatus(game, winner, loser);
}

void CommentOnSeriesStatus(CGame& game, int winnerSide, int loserSide) {
    // Only postseason games go on. Every call adds one series win to the winner before anything is
    // read, so it must run once per game; CommentOnGameEnd makes that call.
    if (!game.IsPostseasonGame) return;
    int& winnerWins = SeriesWinsOf(game, winnerSide);
    ++winnerWins;
    const int loserWins = SeriesWinsOf(game, loserSide);
    const std::string winner = TeamName(game, winnerSide);
    const std::string away = IntToString(game.AwaySeriesWins);
    const std::string home = IntToString(game.HomeSeriesWins);

    // Totals are compared after the increment. For example, away 2 and home 1 followed by a home
    // win make 2-2, "tied at 2".
    if (game.AwaySeriesWins == game.HomeSeriesWins) {
        AddCommentaryLine(game, CoinFlip() ? "The series is now tied at " + away + "."
                                           : "They have tied the series at " + away + ".");
        AddExclamation(game);
        return;
    }
    // Short of SeriesWinsNeeded the series goes on, and the winner either leads or has only pulled
    // one game back.
    if (winnerWins < game.SeriesWinsNeeded) {
        if (winnerWins > loserWins) {
            AddCommentaryLine(game, winner + " now leads the series " + IntToString(winnerWins) + "-" +
                                        IntToString(loserWins) + "!");
        } else {
            AddCommentaryLine(game, winner + " pulls one game back, but");
            AddCommentaryLine(game, TeamName(game, loserSide) + " still leads the series " + IntToString(loserWins) +
                                        "-" + IntToString(winnerWins) + "!");
        }
        return;
    }

    const std::string round = RoundName(game.PlayoffRound);
    // The league's last playoff round ends the season with the title lines and the league year.
    if (game.PlayoffRound == g_League.PlayoffRoundCount) {
        for (int i = 0; i < 3; ++i) AddCommentaryLine(game, winner + " wins the " + round + "!!");
        AddExclamation(game);
        AddExclamation(game);
        AddCommentaryLine(game, "And they are going crazy for joy!");
        AddCommentaryLine(game, "That's it... " + IntToString(g_League.Year) + " comes to a close...");
        AddCommentaryLine(game, winner + " adds another chapter to the VELK history!!");
        AddCommentaryLine(game, "C U next year!");
        return;
    }
    // In an earlier round the side with more wins has just clinched, and its total is put first,
    // as in "wins the <round> 4-2!!" for the away side.
    if (game.AwaySeriesWins > game.HomeSeriesWins)
        AddCommentaryLine(game, TeamName(game, SIDE_AWAY) + " wins the " + round + " " + away + "-" + home + "!!");
    else
        AddCommentaryLine(game, TeamName(game, SIDE_HOME) + " has won the " + round + " " + home + "-" + away + "!!");
    AddExclamation(game);
}
