/*
 * Writes the hit-by-hit part of a batter's game story from his at-bat log. CHitWalk steps through
 * the recorded at-bats in order and keeps placeholders for hit number, inning, pitcher and kind.
 * It appends a sentence for each double, triple and home run, remarks on tying and winning hits,
 * and a cycle line once all four hit kinds have appeared. AppendHitDescriptions then adds a
 * singles summary, a runs sentence and a season sentence. AppendHomeRunDescriptions tells only
 * home runs and ends with the batting summary. A log entry naming a pitcher outside the player
 * pool stops the story at that point.
 */
#include "game/stories/HitDescriptions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/GameConstants.h"
#include "game/stories/BattingLine.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "game/stories/StoryTemplate.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Entries are read at indexes 1 up to this bound, so the highest index read stays inside the log.
constexpr int kRecordedAtBats = kAtBatLogEntries - 1;

// These are drawn by row number 1 to 7 through CTemplateDeck. <N1>, <N4>, <N5> and <N7> are style
// words used in rows 1, 4, 5 and 7, so the home-run story says "blast" or "shot" where the
// all-hits story says "hit".
constexpr std::string_view kHomeRunTemplates[] = {
    "His <n-th><N1><kind> off <pitcher> in the <inning> inning, landed an estimated <distance> feet from home plate.",
    "Number <n> in the <inning> inning, a shot estimated <distance> at feet, cleared the wall in <field>.",
    "A pitch from <pitcher> in the <inning> inning left his bat for a <kind>, landing <distance> feet from home "
    "plate in <field>.",
    "His <n-th><N4><pitcher> in the <inning> inning, was a <kind> and cleared the fence in <field>.",
    "A <distance> feet drive to <field> marked his <n-th><N5><kind> off <pitcher> in the <inning> inning.",
    "In the <inning> inning he unloaded a <kind> off <pitcher>.",
    "His <n-th><N7><kind> off <pitcher> in the <inning> inning, cleared the fence in <field>.",
};
// This row speaks of hit number <n> as following an earlier hit; when it is drawn for a first hit
// the draw is not repeated, so that triple goes untold.
constexpr int kTripleAfterFirstHitOnly = 2;  // no sentence when the triple is his first hit
constexpr std::string_view kTripleSentences[] = {
    "His <n-th> hit was a <kind> off <pitcher> in the <inning> inning.",
    "Hit number <n> followed in the <inning> inning, a <kind>.",
    "A pitch from <pitcher> in the <inning> inning left his bat for a <kind>.",
    "In the <inning> inning he unloaded a <kind> off <pitcher>.",
    "A <kind> off <pitcher> in the <inning> inning, accounted for his <n-th> hit.",
};
// Only a double with exactly three runners scored can reach this row; otherwise the draw is among
// the first five rows.
constexpr int kBasesClearingDouble = 6;  // a three-run double on heads
constexpr std::string_view kDoubleSentences[] = {
    "His <n-th> hit was a <kind> off <pitcher> in the <inning> inning.",
    "Number <n> in the <inning> inning accounted for a <kind>.",
    "A pitch from <pitcher> in the <inning> inning left his bat for a <kind>.",
    "In the <inning> inning he belted a <kind> off <pitcher>.",
    "A <kind> off <pitcher> in the <inning> inning accounted for his <n-th> hit.",
    "His <n-th> cleared the based, a <kind> off <pitcher> in the <inning> inning.",
};
// Used for every single, but only in a cycle game, so all four kinds are told one by one and the
// cycle line can follow.
constexpr std::string_view kCycleSingle = "A single in the <inning> off <pitcher> accounted for his <n-th> hit.";
constexpr std::string_view kCycleTold = "That drive completed the cycle, causing a smile on his face!";

constexpr std::string_view kTieSentences[] = {
    "That one tied it at <s> runs apiece.",
    "It tied the ballgame at <s>.",
    "The game was tied, <s>-<s>, after the blast.",
};

// Kind words by the runs that scored on the hit (0 to 4).
constexpr std::array<std::string_view, 5> kHomeRunKinds = {"", "solo homerun", "two-run homerun", "three-run homerun",
                                                           "GRAND SLAM"};
// Indexed by runs scored on the hit. A triple or double cannot score four, so slot 4 is empty; a
// home run always scores at least one, so slot 0 is empty.
constexpr std::array<std::string_view, 5> kTripleKinds = {"triple", "RBI triple", "two-run triple", "three-run triple",
                                                          ""};
constexpr std::array<std::string_view, 5> kDoubleKinds = {"double", "RBI double", "two-run double", "three-run double",
                                                           ""};
// Field zones 1 to 9.
constexpr std::string_view kFieldWords[] = {"left field",  "left field",   "left-center", "center field", "right-center",
                                            "right field", "right field", "left-center", "right-center"};

// What the two routines say differently.
struct SDescriptionStyle {
    // True for the home-run story: other log entries are skipped, singles get no sentence and no
    // cycle line is written.
    bool HomeRunsOnly;
    // The words between <n-th> and the rest of home-run templates 1, 4, 5 and 7.
    std::string_view N1, N4, N5, N7;
    // The remarks on a game-winning hit; one is drawn at random.
    std::array<std::string_view, 3> Winners;
};
constexpr SDescriptionStyle kAllHits{
    false, " hit, a ", " hit, off ", " hit, a ", " hit, a ",
    {"That one even won the game for his team!", "His final hit proved to be the game winner as well!",
     "His final hit of the game capped his performance as it won the game, setting the crowd on fire!"}};
constexpr SDescriptionStyle kHomeRunsOnly{
    true, " blast, a ", " shot, off ", " bomb, a ", " shot, a ",
    {"That one even won the game for his team!", "His final homerun proved to be the game winner as well!",
     "His final blast of the game capped his performance as it won the game, setting the crowd on fire!"}};

// Singles: the pieces of the list of several and the tails of the one.
constexpr std::string_view kSinglesOpenings[] = {"He had singles ", "He collected singles "};
// The opening of the one-single sentence, followed by the inning and a tail from kSingleTails.
constexpr std::string_view kSingleOpenings[] = {"He had a single ", "He collected a single "};
// The tail is chosen by runners scored on the single, 0 to 2; three or more are written out with
// the count.
constexpr std::string_view kSingleTails[] = {".", ", driving in one run.", ", plating two runners."};

// Runs and runs batted in: a row per case, heads and tails.
struct SRunsRow {
    // A row serves a game by whether runs and RBI are above zero. A game with neither matches no
    // row and gets no sentence.
    bool Runs, RunsBattedIn;
    // Two wordings of the case, chosen by a coin flip.
    std::string_view Heads, Tails;
};
constexpr SRunsRow kRunsRows[] = {
    {true, false, "<first> didn't drive in anybody, but he scored <runs>.",
     "<first> scored <runs>. He didn't collect any RBIs, though."},
    {true, true, "<first> did drive in <rbi> while scoring <runs> on his own.",
     "<first> scored <runs>, and he collected <rbi> RBI as well!"},
    {false, true, "<first> did drive in <rbi>, he didn't score himself.", "<first> didn't scor, but he drove in <rbi>."},
};

constexpr std::string_view kSeasonSentences[] = {
    "He is hitting <average> this season, with <season homers> HR and <season rbi> RBI.",
    "His <game hits> hit performance increases his batting average to <average>.",
    "He now has a total of <season hits> hits this season, accounting for a <average> batting average.",
    "He's having a very good season so far, batting <average>.",
    "This season has been a good one for him so far, as he has <season hits> hits in <season at-bats> at bats, "
    "resulting in a <average> batting average.",
};
// Rows 4 and 5 praise the season and are kept for a batter above .300 who beats last year's
// average. Everyone else draws from rows 1 to 3.
constexpr int kGoodSeasonFirst = 4;

// The number with its ordinal suffix, used for <n-th> and for innings.
std::string Ordinal(int n) { return JoinText(IntToString(n), GetOrdinalSuffix(n)); }

// Runs outside 0 to 4, including negative ones, give an empty word instead of an out-of-range
// read.
std::string_view KindWord(const std::array<std::string_view, 5>& words, int runs) {
    return runs >= 0 && runs < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(runs)]
                                                              : std::string_view();
}

// The seven home-run templates, each drawn once; an empty deck is filled anew.
class CTemplateDeck {
public:
    // Refills with 1 to 7 when empty, then removes one at a random position, so no template
    // repeats within seven home runs of one walk.
    int Draw() {
        if (left_.empty())
            for (int t = 1; t <= static_cast<int>(std::size(kHomeRunTemplates)); ++t) left_.push_back(t);
        // RandomInt(size) - 1 is used as a position counted from 0 in the remaining numbers.
        const auto p = static_cast<std::size_t>(RandomInt(static_cast<int>(left_.size())) - 1);
        const int value = left_[p];
        left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(p));
        return value;
    }

private:
    // The template numbers not yet drawn in the current round of seven; each walk has its own
    // deck.
    std::vector<int> left_;
};

// One pass over one batter's log for one story. Placeholders set by an earlier hit stay until
// overwritten, so <pitcher> and <kind> hold the latest hit's values.
class CHitWalk {
public:
    CHitWalk(const CPlayer& batter, const SAtBatLog& log, const SDescriptionStyle& style)
        : batter_(batter), log_(log), style_(style) {
        // A cycle game has at least one single (hits minus extra-base hits), one double, one
        // triple and one home run on the game line.
        const SplitBattingLine& g = batter.GameBattingLine;
        cycleGame_ = g.Hits - g.Doubles - g.Triples - g.HomeRuns >= 1 && g.Doubles >= 1 && g.Triples >= 1 &&
                     g.HomeRuns >= 1;
        // n and n-th are lambdas over n_, so they show the hit count at fill time.
        values_.Set("n", [this] { return IntToString(n_); });
        values_.Set("n-th", [this] { return Ordinal(n_); });
        values_.SetText("N1", std::string(style.N1));
        values_.SetText("N4", std::string(style.N4));
        values_.SetText("N5", std::string(style.N5));
        values_.SetText("N7", std::string(style.N7));
    }

    // False when a record named no pitcher of the league: the description
    // ends there.
    bool Walk() {
        // Only as many entries as the game line has at-bats are read, capped at the recorded
        // capacity.
        const int atBats = std::min<int>(batter_.GameBattingLine.AtBats, kRecordedAtBats);
        for (int i = 1; i <= atBats; ++i) {
            const SAtBatLogEntry& r = log_[static_cast<std::size_t>(i)];
            // In the home-run style n_ counts home runs only, so "Number <n>" is the home run's
            // number.
            if (style_.HomeRunsOnly && r.HitKind != PA_HOME_RUN) continue;
            // Entries that are not hits are skipped and do not advance n_.
            if (r.HitKind < PA_SINGLE || r.HitKind > PA_HOME_RUN) continue;
            ++n_;
            // Marks this hit kind as seen; the cycle line needs all four kinds marked.
            seen_[static_cast<std::size_t>(r.HitKind - 1)] = true;
            values_.SetText("inning", Ordinal(r.Inning));
            // A failed pitcher lookup ends the walk at once, and the caller writes nothing
            // further.
            if (!Describe(r)) return false;
            // Singles get no tie or winner remark.
            if (r.HitKind != PA_SINGLE) Remarks(r);
            // The cycle line is told at most once, right after the hit that completes the four
            // kinds, so the order of hits in the log decides where it falls.
            if (!style_.HomeRunsOnly && !cycleTold_ && std::all_of(seen_.begin(), seen_.end(), [](bool s) { return s; })) {
                AppendStoryText(std::string(kCycleTold));
                cycleTold_ = true;
            }
        }
        return true;
    }

    bool CycleTold() const { return cycleTold_; }

    // The summary of the singles of a game without the cycle told.
    bool AppendSingles() {
        const SplitBattingLine& g = batter_.GameBattingLine;
        const int singles = g.Hits - g.Doubles - g.Triples - g.HomeRuns;
        // With no singles nothing is written, and true lets the caller go on.
        if (singles < 1) return true;
        const int atBats = std::min<int>(g.AtBats, kRecordedAtBats);
        // With one single its pitcher is not looked up; runners scored 1 in the 5th gives "in the
        // 5th, driving in one run.".
        if (singles == 1) {
            AppendStoryText(std::string(kSingleOpenings[CoinFlip() ? 0 : 1]));
            for (int i = 1; i <= atBats; ++i) {
                const SAtBatLogEntry& r = log_[static_cast<std::size_t>(i)];
                if (r.HitKind != PA_SINGLE) continue;
                // Runners scored of 0 to 2 pick a tail from the table, with negative counts
                // clamped to slot 0; 3 gives ", driving in 3 runs.".
                const std::string tail = r.RunnersScored < static_cast<int>(std::size(kSingleTails))
                                             ? std::string(kSingleTails[std::max(r.RunnersScored, 0)])
                                             : JoinText(", driving in ", IntToString(r.RunnersScored), " runs.");
                AppendStoryText(JoinText("in the ", Ordinal(r.Inning), tail));
            }
            return true;
        }
        // Several singles form a list. k counts the singles met so far: the first has no
        // separator, later ones get ", ", and the last gets "and " and a closing period after its
        // RBI note.
        AppendStoryText(std::string(kSinglesOpenings[CoinFlip() ? 0 : 1]));
        int k = 0;
        for (int i = 1; i <= atBats; ++i) {
            const SAtBatLogEntry& r = log_[static_cast<std::size_t>(i)];
            if (r.HitKind != PA_SINGLE) continue;
            ++k;
            // As in Walk, a bad pitcher id ends the story here.
            if (!Pitcher(r)) return false;
            std::string rbi = r.RunnersScored <= 0   ? std::string()
                              : r.RunnersScored == 1 ? std::string("(one RBI)")
                              : r.RunnersScored == 2 ? std::string("(two RBIs)")
                                                     : JoinText("(", IntToString(r.RunnersScored), " RBIs)");
            const std::string separator = k == singles ? "and " : (k == 1 ? "" : ", ");
            const std::string middle = CoinFlip() ? " inning " : " ";
            if (k == singles) rbi += ".";
            AppendStoryText(JoinText(separator, "in the ", Ordinal(r.Inning), middle, rbi));
        }
        return true;
    }

private:
    // The pitcher of a record into <pitcher>; false for an id outside the league.
    bool Pitcher(const SAtBatLogEntry& r) {
        // Ids count from 1, so id n is pool index n - 1. An id below 1, an id above the pool size,
        // or an empty slot fails.
        if (r.PitcherId < 1 || r.PitcherId > g_Players.GetSize()) return false;
        const CPlayer* pitcher = g_Players.GetAt(r.PitcherId - 1);
        if (!pitcher) return false;
        values_.SetText("pitcher", GetPlayerFullName(*pitcher));
        return true;
    }

    bool Describe(const SAtBatLogEntry& r) {
        switch (r.HitKind) {
        case PA_HOME_RUN: {
            // Zones 1 to 9 map to field words; any other zone leaves <field> empty.
            const bool zone = r.HomeRunZone >= 1 && r.HomeRunZone <= static_cast<int>(std::size(kFieldWords));
            values_.SetText("field", zone ? std::string(kFieldWords[r.HomeRunZone - 1]) : std::string());
            values_.SetText("distance", IntToString(r.HomeRunDistance));
            if (!Pitcher(r)) return false;
            values_.SetText("kind", std::string(KindWord(kHomeRunKinds, r.RunnersScored)));
            // The deck gives each home run in this walk a different template until all seven have
            // been used.
            AppendStoryText(FillTemplate(TableRow(kHomeRunTemplates, deck_.Draw()), values_));
            return true;
        }
        case PA_TRIPLE: {
            if (!Pitcher(r)) return false;
            values_.SetText("kind", std::string(KindWord(kTripleKinds, r.RunnersScored)));
            const int row = RandomInt(static_cast<int>(std::size(kTripleSentences)));
            if (row != kTripleAfterFirstHitOnly || n_ > 1)
                AppendStoryText(FillTemplate(TableRow(kTripleSentences, row), values_));
            return true;
        }
        case PA_DOUBLE: {
            if (!Pitcher(r)) return false;
            int row = RandomInt(5);
            values_.SetText("kind", std::string(KindWord(kDoubleKinds, r.RunnersScored)));
            // With three runs in, heads replaces the drawn row with the bases-clearing one; tails
            // keeps the ordinary draw.
            if (r.RunnersScored == 3 && CoinFlip()) row = kBasesClearingDouble;
            AppendStoryText(FillTemplate(TableRow(kDoubleSentences, row), values_));
            return true;
        }
        default:  // a single: told one by one in a cycle game only
            // Outside a cycle game singles are left to AppendSingles, and the home-run style never
            // tells them.
            if (style_.HomeRunsOnly || !cycleGame_) return true;
            if (!Pitcher(r)) return false;
            AppendStoryText(FillTemplate(kCycleSingle, values_));
            return true;
        }
    }

    void Remarks(const SAtBatLogEntry& r) {
        const bool tied = r.TiedScore;
        // A tying hit gets a tie sentence, with <s> the runs each side has after it.
        if (tied) {
            const CPlaceholders tie{{"s", [&r] { return IntToString(r.TyingRuns); }}};
            AppendStoryText(DrawRow(kTieSentences, tie));
        }
        // Apart from a home run's, a remark on the winner only follows a hit that did not tie.
        if (r.WalkOff && (style_.HomeRunsOnly || !tied))
            AppendStoryText(std::string(style_.Winners[static_cast<std::size_t>(RandomInt(3) - 1)]));
    }

    // These are references, so the batter, log and style must outlive the walk; both callers keep
    // them for the whole call.
    const CPlayer& batter_;
    const SAtBatLog& log_;
    const SDescriptionStyle& style_;
    CPlaceholders values_;
    CTemplateDeck deck_;
    // The count of hits told so far, shown in <n>.
    int n_ = 0;
    // Which of the four hit kinds have appeared, indexed by HitKind - 1.
    std::array<bool, 4> seen_{};
    // Set once from the game line at construction, not from the log.
    bool cycleGame_ = false;
    bool cycleTold_ = false;
};

void AppendRunsSentence(const CPlayer& batter) {
    const SplitBattingLine& g = batter.GameBattingLine;
    for (const SRunsRow& row : kRunsRows) {
        // The first matching row wins; for example 2 runs and 0 RBI takes the first row, "... he
        // scored 2 runs.".
        if (row.Runs != (g.Runs > 0) || row.RunsBattedIn != (g.RunsBattedIn > 0)) continue;
        const CPlaceholders values{
            {"first", [&batter] { return GetPlayerFirstName(batter); }},
            {"runs", [&g] { return g.Runs == 1 ? std::string("one run") : JoinText(IntToString(g.Runs), " runs"); }},
            {"rbi", [&g] { return g.RunsBattedIn == 1 ? std::string("one") : IntToString(g.RunsBattedIn); }},
        };
        AppendStoryText(FillTemplate(CoinFlip() ? row.Heads : row.Tails, values));
        return;
    }
}

void AppendSeasonSentence(const CPlayer& batter) {
    // Postseason games get no season sentence.
    if (g_League.InPostseason) return;
    const BattingLine& s = batter.SeasonBatting;
    int choice = RandomInt(3);
    // For example, an average of .320 against last year's .290 picks row 3 + RandomInt(2), which
    // is row 4 or 5.
    if (s.Average > batter.LastYearBatting.Average && s.Average > 0.3) choice = kGoodSeasonFirst - 1 + RandomInt(2);
    const CPlaceholders values{
        {"average", [&s] { return FormatDecimal(s.Average, 3); }},
        {"season homers", [&s] { return IntToString(s.HomeRuns); }},
        {"season rbi", [&s] { return IntToString(s.RunsBattedIn); }},
        {"season hits", [&s] { return IntToString(s.Hits); }},
        {"season at-bats", [&s] { return IntToString(s.AtBats); }},
        {"game hits", [&batter] { return IntToString(batter.GameBattingLine.Hits); }},
    };
    AppendStoryText(FillTemplate(TableRow(kSeasonSentences, choice), values));
}

} // namespace

// The walk runs first, then the singles summary, which is skipped after a told cycle because those
// singles were already told one by one. Then come the runs and season sentences. A false return
// from the walk or the singles stops everything after it.
void AppendHitDescriptions(const CPlayer& batter, const SAtBatLog& log) {
    CHitWalk walk(batter, log, kAllHits);
    if (!walk.Walk()) return;
    if (!walk.CycleTold() && !walk.AppendSingles()) return;
    AppendRunsSentence(batter);
    AppendSeasonSentence(batter);
}

// Tells the home runs only, then the batting-line summary, which leaves out home runs.
void AppendHomeRunDescriptions(const CPlayer& batter, const SAtBatLog& log) {
    CHitWalk walk(batter, log, kHomeRunsOnly);
    if (!walk.Walk()) return;
    AppendBattingSummary(batter);
}

const SAtBatLog& AtBatLogOf(const CGame& game, const CPlayer& player) {
    // A player with no log gets this shared empty log, and nothing is inserted into the game's
    // map.
    static const SAtBatLog kNoHits{};
    const auto it = game.AtBatLogs.find(player.PlayerId);
    return it == game.AtBatLogs.end() ? kNoHits : it->second;
}
