// The introduction of the batter at the plate: an opening phrase, his
// position or number and name, his game so far and, once he has been up, his
// season in the present situation. His first time up goes on with the lines
// of AddFirstTimeUpLines instead.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/FirstTimeUp.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// By lineup position code 1..11: the short and the long form.
constexpr const char* kPositionWords[][2] = {
    {"P", "the pitcher"},          {"C", "the catcher"},         {"1B", "the first baseman"},
    {"2B", "the second baseman"},  {"3B", "the third baseman"},  {"SS", "the shortstop"},
    {"LF", "the leftfielder"},     {"CF", "the centerfielder"},  {"RF", "the rightfielder"},
    {"DH", "the designated hitter"}, {"PH", "the pinch hitter"},
};

// Draws one of six openings, but in a leadoff situation it is replaced, and the draw is not used.
std::string OpeningPhrase(CGame& game) {
    static constexpr const char* kOpenings[] = {"Now up...",         "At bat...",     "Stepping into the box is...",
                                                "Now at the plate...", "Coming to the plate...", "The batter is..."};
    std::string opening = PickRandom(kOpenings);
    // Leadoff means no outs, empty bases and no runs yet for the batting side in this row; after a
    // solo homer with nobody out the row holds 1, so the next batter is no leadoff.
    const bool leadoff = game.Outs == 0 && game.CountRunners() == 0 &&
                         game.RunsByInning[game.LineScoreRow()][game.BattingSide] == 0;
    if (leadoff) {
        const std::string team = ReadFixedBuffer(game.BattingTeam()->Name);
        opening = CoinFlip() ? "Leading off for " + team + "..." : "The leadoff batter for " + team + "...";
    }
    return opening;
}

// When TwoCoins() succeeds the uniform number leads the line; otherwise form 0 or 1 picks the
// short or long position word.
void AddNameLine(CGame& game, const CPlayer& batter, const std::string& opening) {
    std::string prefix;
    if (TwoCoins()) {
        prefix = "Number " + IntToString(batter.UniformNumber) + ",";
    } else {
        const int form = RandomInt(2) - 1;
        const int spot = game.BattingOrderIndex[game.BattingSide];
        // A lineup spot outside 0 to 8 counts as position 0, so spot 9 falls back to the opening
        // as prefix.
        const int position = spot >= 0 && spot < 9 ? game.BattingTeam()->GameLineup[spot].Position : 0;
        // A pinch runner who has taken no position yet is announced like the opening.
        prefix = position >= POS_PITCHER && position <= POS_PINCH_HITTER ? kPositionWords[position - 1][form] : opening;
    }
    const std::string nickname = ReadFixedBuffer(batter.Nickname);
    // With a nickname, one value of five names him by the nickname alone, with no period.
    if (!nickname.empty() && RandomInt(5) == 1) AddCommentaryLine(game, prefix + " " + nickname);
    else AddCommentaryLine(game, prefix + " " + FullName(&batter) + ".");
}

// Counts of 0 or less and above 5 take the caller's word, such as "VERY OFTEN!!" for 6 strikeouts.
std::string CountWord(int n, const char* often) {
    switch (n) {
    case 1: return "once.";
    case 2: return "twice.";
    case 3: return "three times!";
    case 4: return "four times!!";
    case 5: return "FIVE times... WOW!";
    default: return often;
    }
}

// "with 1 2B, 1 HR, 2 RBI," or nothing without extra-base hits and RBI.
std::string Extras(const SplitBattingLine& g) {
    // Empty means nothing is listed, and the caller's text then ends with the space before this
    // part.
    if (g.Triples == 0 && g.Doubles == 0 && g.HomeRuns == 0 && g.RunsBattedIn == 0) return {};
    std::string text = "with ";
    // Each part ends with a comma; AddHitsLine overwrites the last character with its own end
    // mark.
    if (g.Doubles > 0) AppendText(text, IntToString(g.Doubles), " 2B,");
    if (g.Triples > 0) AppendText(text, " ", IntToString(g.Triples), " 3B,");
    if (g.HomeRuns > 0) AppendText(text, " ", IntToString(g.HomeRuns), " HR,");
    if (g.RunsBattedIn > 0) AppendText(text, " ", IntToString(g.RunsBattedIn), " RBI,");
    return text;
}

// His one plate appearance so far.
void AddFirstResult(CGame& game, const SplitBattingLine& g) {
    // Singles are what is left of the hits: 1 hit with no extra-base hit gives one single.
    const int singles = g.Hits - g.Doubles - g.Triples - g.HomeRuns;
    // The first matching result in this order is told; a plate appearance matching none, such as
    // an out in play without a strikeout, adds no line.
    if (g.Strikeouts == 1)
        AddCommentaryLine(game, CoinFlip() ? "He struck out his first time up." : "He`s 0 for 1, striking out in his first AB.");
    else if (singles == 1)
        AddCommentaryLine(game, CoinFlip() ? "He hit a single in his first trip to the plate." : "He`s 1 for 1 with a single.");
    else if (g.Doubles == 1)
        AddCommentaryLine(game, CoinFlip() ? "He has doubled in his first at-bat." : "He`s 1 for 1 with a double.");
    else if (g.Triples == 1)
        AddCommentaryLine(game, CoinFlip() ? "He hit a triple in his first at-bat!" : "He already has one triple!");
    else if (g.HomeRuns == 1)
        AddCommentaryLine(game, CoinFlip() ? "He hit a longball in his first at-bat!"
                                           : (CoinFlip() ? "He`s 1 for 1 with a homer!!" : "He already homered in this game!"));
    else if (g.Walks == 1)
        AddCommentaryLine(game, CoinFlip() ? "He walked in his first plate appearance." : "He has walked his first time up.");
}

void AddHitlessLine(CGame& game, const SplitBattingLine& g) {
    const std::string ab = IntToString(g.AtBats);
    const std::string forms[] = {"He`s hitless in " + ab + " at-bats", "He`s 0 for " + ab, "He has no hits in " + ab + " AB",
                                 "He hasn't gotten a hit in " + ab + " AB"};
    if (g.Walks == 0) {
        // With no walk, any of the four forms can be drawn, by index 0 to 3.
        std::string text = forms[RandomInt(4) - 1];
        if (g.Strikeouts > 0) {
            const std::string k = IntToString(g.Strikeouts);
            // Strikeouts are told by count ("with 2 strikeouts.") or by CountWord ("striking out
            // twice.").
            text += CoinFlip() ? ", with " + k + (g.Strikeouts == 1 ? " strikeout." : " strikeouts.")
                               : ", striking out " + CountWord(g.Strikeouts, "VERY OFTEN!!");
        } else {
            text += ".";
        }
        AddCommentaryLine(game, text);
        return;
    }
    // RandomInt(3) - 1 gives index 0 to 2, so the fourth form is never used after a walk.
    std::string text = forms[RandomInt(3) - 1];
    const std::string bb = IntToString(g.Walks);
    text += CoinFlip() ? ", with " + bb + (g.Walks == 1 ? " walk." : " BBs.") : ", walking " + CountWord(g.Walks, "OFTEN!!");
    AddCommentaryLine(game, text);
}

// "He`s 2 for 3 with 1 2B." and the like; the last character closes the line.
void AddHitsLine(CGame& game, const SplitBattingLine& g, bool perfect) {
    std::string text;
    // The caller sets perfect only when every at-bat was a hit.
    if (perfect) text = CoinFlip() ? "He is a perfect " : "He`s ";
    else text = CoinFlip() ? "He is " : "He`s ";
    text += IntToString(g.Hits) + " for " + IntToString(g.AtBats) + " " + Extras(g);
    // The last character is the comma or blank before it: "He`s 2 for 3 " becomes "He`s 2 for 3.",
    // and "...with 1 2B," becomes "...with 1 2B.".
    text.back() = perfect ? '!' : '.';
    AddCommentaryLine(game, text);
}

// Big games come first and end the call: two homers or more, then four hits or more, then two
// doubles or more on a coin flip; otherwise the plain lines below.
void AddGameSoFar(CGame& game, const SplitBattingLine& g) {
    const int pa = g.PlateAppearances;
    if (g.HomeRuns >= 2) {
        std::string line = "He already has " + IntToString(g.HomeRuns) +
                           (CoinFlip() ? " homeruns" : (CoinFlip() ? " dingers" : " longballs"));
        // RBI are told only beyond the homers: 2 HR with 3 RBI gives " with 3 RBI!!", 2 HR with 2
        // RBI just "!".
        line += g.RunsBattedIn > g.HomeRuns ? " with " + IntToString(g.RunsBattedIn) + " RBI!!" : std::string("!");
        // For exactly two homers a coin flip replaces the whole line with a shorter phrase.
        if (CoinFlip() && g.HomeRuns == 2) line = CoinFlip() ? "He went deep twice already." : "He has homered already twice.";
        AddCommentaryLine(game, line);
        return;
    }
    if (g.Hits >= 4) {
        std::string line = "He already has " + IntToString(g.Hits) + (CoinFlip() ? " base-hits" : " hits");
        if (g.HomeRuns > 0) line += " with " + IntToString(g.HomeRuns) + " HR ";
        // The HR part ends with a space, so "and " follows it directly: 4 hits, 1 HR, 2 RBI gives
        // "...4 hits with 1 HR and 2 RBI!!".
        if (g.RunsBattedIn > 0) line += (g.HomeRuns > 0 ? "and " : " and ") + IntToString(g.RunsBattedIn) + " RBI";
        AddCommentaryLine(game, line + "!!");
        return;
    }
    // The coin is flipped only with two doubles or more; if it fails, the call goes on to the
    // plain lines.
    if (g.Doubles >= 2 && CoinFlip()) {
        std::string line = "He already has " + IntToString(g.Doubles) + (CoinFlip() ? " doubles" : " two-baggers");
        line += g.RunsBattedIn >= 2 ? " with " + IntToString(g.RunsBattedIn) + " RBI!" : std::string("!");
        if (CoinFlip() && g.Doubles == 2) line = "He already doubled twice!";
        AddCommentaryLine(game, line);
        return;
    }
    // No plate appearance yet adds nothing here; CommentNewBatter then tells his first time up
    // instead.
    if (pa < 1) return;
    // First match wins: hitless in two at-bats or more, then his one plate appearance, then all
    // hits, then some hits; a walk and a hitless at-bat match none and add nothing.
    if (g.AtBats >= 2 && g.Hits == 0) AddHitlessLine(game, g);
    else if (pa == 1) AddFirstResult(game, g);
    else if (g.AtBats >= 1 && g.Hits == g.AtBats) AddHitsLine(game, g, true);
    else if (g.AtBats >= 1 && g.Hits >= 1) AddHitsLine(game, g, false);
}

std::string Average(double value) { return FormatDecimal(value, 3); }
std::string HomersAndRbi(const SplitBattingLine& s) {
    return IntToString(s.HomeRuns) + " HR and " + IntToString(s.RunsBattedIn) + " RBI";
}

// Scoring position is checked before close-and-late, and each needs more than 2 at-bats in its
// split, so 2 AB are not enough.
void AddSituationLines(CGame& game, const CPlayer& batter) {
    const SplitBattingLine& scoring = batter.ScoringPositionBatting;
    const SplitBattingLine& late = batter.CloseLateBatting;
    if (game.RunnersInScoringPosition && scoring.AtBats > 2) {
        if (CoinFlip()) {
            AddCommentaryLine(game, "With runners in scoring position he's " + IntToString(scoring.Hits) + " for " +
                                        IntToString(scoring.AtBats) + ",");
            AddCommentaryLine(game, "with " + HomersAndRbi(scoring) + " this season.");
        } else {
            AddCommentaryLine(game, "He's batting " + Average(scoring.Average) + ", with " + HomersAndRbi(scoring) + ",");
            AddCommentaryLine(game, "with runners in scoring position.");
        }
    } else if (game.LateAndClose && late.AtBats > 2) {
        AddCommentaryLine(game, CoinFlip() ? "In close/late situations he's " + IntToString(late.Hits) + " for " +
                                                 IntToString(late.AtBats) + ", with " + HomersAndRbi(late) + "."
                                           : "He's batting " + Average(late.Average) + ", with " + HomersAndRbi(late) +
                                                 " in close/late situatios.");
    }
}

} // namespace

// Without a batter nothing is told; the opening is drawn once and given to AddNameLine, which may
// use it as the name prefix.
void CommentNewBatter(CGame& game) {
    const CPlayer* batter = game.Batter;
    if (!batter) return;
    const std::string opening = OpeningPhrase(game);
    AddCommentaryLine(game, opening);
    AddNameLine(game, *batter, opening);
    const SplitBattingLine& line = batter->GameBattingLine;
    AddGameSoFar(game, line);
    if (line.PlateAppearances >= 1) AddSituationLines(game, *batter);
    else AddFirstTimeUpLines(game);
}
