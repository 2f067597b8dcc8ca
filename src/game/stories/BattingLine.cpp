/*
 * Turns a batter's game batting line into story prose. LineClause draws a frame with hits and
 * at-bats, then appends clauses for home runs, doubles, runs and RBI, each chosen by its count.
 * DescribeBattingLine returns that text closed with a period. AppendBattingSummary writes it to
 * the story buffer with a subject, then on coin flips adds a season or career sentence and, for a
 * great career, a Hall of Fame line. Each clause picks one of three wordings at random.
 */
#include "game/stories/BattingLine.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "game/stories/StoryTemplate.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

using TForms = std::array<std::string_view, 3>;

// Some frames end in a comma; CloseWithStop turns that comma into the final period when no clause
// follows.
constexpr std::string_view kFrames[] = {
    "went <hits> for <at-bats>,",
    "got <hits> <noun> in <at-bats> AB,",
    "collected <hits> <noun> in <at-bats> trips to the plate,",
    "stroked <hits> <noun> in <at-bats> AB,",
    "finished <hits> for <at-bats>,",
    "finished with <hits> <noun> in <at-bats> AB,",
};

// Row i serves a count of i, so five or more home runs add no clause, because this table is not
// open-ended.
constexpr TForms kHomeRunForms[] = {
    {" hitting a homerun,", " homering once,", " blasting a homerun,"},
    {" going deep twice,", " homering twice,", " hitting two dingers,"},
    {" hitting THREE homeruns,", " homering three times,", " going deep three times,"},
    {" hitting FOUR homeruns,", " homering FOUR times,", " connecting for 4 homeruns,"},
};
constexpr TForms kDoubleForms[] = {
    {" hitting a double,", " doubling once,", " stroking a double,"},
    {" hitting 2 doubles,", " doubling twice,", " stroking two 2B's,"},
    {" hitting THREE doubles,", " doubling three times,", " hitting three two-baggers,"},
    {" hitting FOUR doubles,", " doubling FOUR times,", " connecting for 4 doubles,"},
    {" hitting FIVE doubles,", " doubling FIVE times,", " connecting for 5 doubles,"},
};
// The first row is for two runs, so a single run scored adds no clause.
constexpr TForms kRunForms[] = {
    {" scoring 2 runs", " scoring twice", " scoring two runs"},
    {" scoring three times", " scoring three runs", " with three runs scored"},
    {" scoring FOUR times", " scoring FOUR runs", " with FOUR runs scored"},
    {" scoring FIVE times", " scoring FIVE runs", " with FIVE runs scored"},
};
// One row serves every RBI count of two or more, with <n> filled by the count; for example 6 RBI
// can read "with 6 RBI".
constexpr TForms kRunsBattedInForms[] = {
    {" and driving in <n> runs", " and collecting <n> RBI", " with <n> RBI"},
};

// A clause by a count of the game: a row per count from First, the last row
// serving every higher count when OpenEnded; no clause outside the rows.
struct SClauseTable {
    int First;
    bool OpenEnded;
    std::span<const TForms> Rows;
};
constexpr SClauseTable kHomeRunClause{1, false, kHomeRunForms};
constexpr SClauseTable kDoubleClause{1, false, kDoubleForms};
constexpr SClauseTable kRunClause{2, false, kRunForms};
constexpr SClauseTable kRunsBattedInClause{2, true, kRunsBattedInForms};

std::string Clause(const SClauseTable& table, int count) {
    // last is the highest count with its own row; for kRunForms it is 2 + 4 - 1 = 5.
    const int last = table.First + static_cast<int>(table.Rows.size()) - 1;
    // A count below First, or above last in a closed table, gives an empty string, so the caller
    // appends nothing.
    if (count < table.First || (count > last && !table.OpenEnded)) return {};
    // An open-ended table clamps to its last row; an RBI count of 7 gives min(7, 2) - 2 = row 0.
    const TForms& forms = table.Rows[static_cast<std::size_t>(std::min(count, last) - table.First)];
    CPlaceholders values{{"n", [count] { return IntToString(count); }}};
    // RandomInt(3) minus one picks one of the three wordings of the row.
    return FillTemplate(forms[static_cast<std::size_t>(RandomInt(3) - 1)], values);
}

// Home-run and double clauses end in a comma, so a line ending on one gets the comma replaced by
// the closing period instead of a stray ",.".
void CloseWithStop(std::string& text) {
    if (!text.empty() && text.back() == ',')
        text.back() = '.';
    else
        text += '.';
}

// Frame and clauses in the order of their draws.
std::string LineClause(const CPlayer& batter, bool withHomeRuns) {
    const SplitBattingLine& g = batter.GameBattingLine;
    // The placeholders are lambdas over g, so they read the line when the frame is filled; "noun"
    // is "hit" for zero or one hit.
    CPlaceholders values{
        {"hits", [&] { return IntToString(g.Hits); }},
        {"at-bats", [&] { return IntToString(g.AtBats); }},
        {"noun", [&] { return std::string(g.Hits <= 1 ? "hit" : "hits"); }},
    };
    std::string text = DrawRow(kFrames, values);
    // The summary passes false here because the home-run story tells the home runs itself before
    // calling AppendBattingSummary.
    if (withHomeRuns) text += Clause(kHomeRunClause, g.HomeRuns);
    text += Clause(kDoubleClause, g.Doubles);
    text += Clause(kRunClause, g.Runs);
    text += Clause(kRunsBattedInClause, g.RunsBattedIn);
    return text;
}

constexpr std::string_view kSeasonOrCareer[] = {
    "So far this season he is batting <average> with <season homers> homers and <season rbi> RBI.",
    "His homerun total this year is <season homers>, along with <season rbi> RBI.",
    "In <career at-bats> career at bats, he has hit <career homers> homeruns and collected <career rbi> RBI.",
};

bool HasGreatCareer(const CPlayer& p) {
    return GetCareerHits(p) > 2500 || GetCareerHomeRuns(p) > 500 || GetCareerRunsBattedIn(p) > 1000;
}

} // namespace

std::string DescribeBattingLine(const CPlayer& batter) {
    std::string text = LineClause(batter, true);
    CloseWithStop(text);
    return text;
}

void AppendBattingSummary(const CPlayer& batter) {
    // Postseason games get no summary at all, not even the line sentence.
    if (g_League.InPostseason) return;
    const std::string clause = LineClause(batter, false);
    // A coin flip chooses between "Overall he" and the batter's first name as the subject.
    std::string sentence = CoinFlip() ? JoinText("Overall he ", clause) : JoinText(GetPlayerFirstName(batter), " ", clause);
    CloseWithStop(sentence);
    AppendStoryText(sentence);
    // On a losing second flip the summary stops after the line sentence.
    if (!CoinFlip()) return;
    const BattingLine& s = batter.SeasonBatting;
    const CPlaceholders values{
        {"average", [&] { return FormatDecimal(s.Average, 3); }},
        {"season homers", [&] { return IntToString(s.HomeRuns); }},
        {"season rbi", [&] { return IntToString(s.RunsBattedIn); }},
        {"career at-bats", [&] { return IntToString(GetCareerAtBats(batter)); }},
        {"career homers", [&] { return IntToString(GetCareerHomeRuns(batter)); }},
        {"career rbi", [&] { return IntToString(GetCareerRunsBattedIn(batter)); }},
    };
    // The third row uses career values and the other two use season values; all six placeholders
    // are offered to whichever row is drawn.
    AppendStoryText(DrawRow(kSeasonOrCareer, values));
    // A great career means more than 2500 hits, 500 home runs or 1000 RBI. The Hall of Fame line
    // appears only after a season or career sentence was written.
    if (!HasGreatCareer(batter)) return;
    AppendStoryText(CoinFlip() ? "It's pretty obvious that he will enter the VELK Hall of Fame some day!"
                               : "The induction into the VELK Hall of Fame is almost a sure thing for him now!");
}
