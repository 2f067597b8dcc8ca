// The 300th, 400th ... career win: kind 3 of the milestone story.
#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/MilestoneCareer.h"
#include "game/stories/MilestoneStoryParts.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

constexpr std::string_view kHeadlines[] = {
    "<full name> celebrates <Nth> win",
    "<full name> earns <Nth> career win",
    "<team's> <full name> wins #<N>",
    "<full name> has done it, earns <Nth> win",
};
constexpr std::string_view kLeads[] = {
    "<team's> <hand> <full name> gained immortality by recording his <Nth> win in the big leagues.",
    "<team's> players had every reason to congratulate <full name>, who reached a milestone today, winning his <Nth> "
    "game!",
    "<team's> <hand> <full name> had already some highlights in his career, and today he added a historic one as he "
    "picked up his <Nth> career win.",
};
constexpr std::string_view kGameSentences[] = {
    "<last name> went <innings> innings. He allowed <earned runs> while striking out <strikeouts> and walking "
    "<walks>.",
    "<last name> allowed <earned runs> while striking out <strikeouts> and walking <walks> in <innings> innings of "
    "work.",
    "He struck out <strikeouts> and walked <walks>. Over <innings> innings he allowed <earned runs> and <hits>.",
    "<last name> went <innings> innings. He allowed <earned runs> , giving up <hits> while striking out "
    "<strikeouts> and walking <walks>.",
    "<full name> threw <pitches> pitches in <innings> innings, <strikes> for strikes. He allowed <earned runs> "
    "while striking out <strikeouts> and walking <walks>.",
};
constexpr std::string_view kCareerSentences[] = {
    "His career features a <career ERA> ERA, along with <career strikeouts> K's in <career innings> innings.",
    "He has enmassed <career strikeouts> K's in <career innings> career innings so far, and posts a <career ERA> "
    "lifetime ERA.",
};

} // namespace

// <full name>, <Nth>, <N> and <team's> are named by the tables but not set here, so they must
// already be in values. The lambdas hold p and g by reference, so values must not call them after
// story.Player is gone. Each lambda runs only if a drawn row names its placeholder: <pitches> and
// <strikes> appear only in the last game sentence, and <hits> appears only in the third and
// fourth.
void WriteWinMilestone(CGameStory& entry, const SMilestoneStory& story, CPlaceholders& values) {
    const CPlayer& p = story.Player;
    const SplitPitchingLine& g = p.GamePitchingLine;
    values.Set("hand", [&p] { return HandednessWord(p); });
    // Thirds are printed after a dot, so 6 innings and 2 thirds reads "6.2". Whole innings read
    // "6", with no ".0".
    values.Set("innings", [&g] {
        return g.Thirds > 0 ? JoinText(IntToString(g.Innings), ".", IntToString(g.Thirds)) : IntToString(g.Innings);
    });
    // Any count below 2 takes the singular: 0 gives "0 hit", 1 gives "1 hit" and 3 gives "3 hits".
    values.Set("hits", [&g] { return JoinText(IntToString(g.Hits), g.Hits < 2 ? " hit" : " hits"); });
    // Only exactly one is spelled out. Zero reads "0 earned runs" and 4 reads "4 earned runs".
    values.Set("earned runs", [&g] {
        return g.EarnedRuns == 1 ? std::string("one earned run") : JoinText(IntToString(g.EarnedRuns), " earned runs");
    });
    values.Set("strikeouts", [&g] { return IntToString(g.Strikeouts); });
    values.Set("walks", [&g] { return IntToString(g.Walks); });
    values.Set("pitches", [&p] { return IntToString(p.PitchesThrown); });
    values.Set("strikes", [&p] { return IntToString(p.StrikesThrown); });
    // The career ERA is printed with two decimals. The career strikeouts and career innings are
    // printed as whole numbers.
    values.Set("career ERA", [&p] { return FormatDecimal(GetCareerEarnedRunAverage(p), 2); });
    values.Set("career strikeouts", [&p] { return IntToString(GetCareerPitcherStrikeouts(p)); });
    values.Set("career innings", [&p] { return IntToString(GetCareerInningsPitched(p)); });

    // The headline goes to the entry rather than the story text. The dateline and the four drawn
    // rows are then appended in a fixed order: lead, game line, career line.
    entry.Headline(DrawRow(kHeadlines, values));
    AppendStoryText(Dateline(story.Game));
    AppendStoryText(DrawRow(kLeads, values));
    AppendStoryText(DrawRow(kGameSentences, values));
    AppendStoryText(DrawRow(kCareerSentences, values));
    // CoinFlip decides only which comes first. Both the quote and the career summary are always
    // written.
    if (CoinFlip()) {
        AppendMilestoneWinQuote(p);
        AppendCareerSummaryForWins(p);
    } else {
        AppendCareerSummaryForWins(p);
        AppendMilestoneWinQuote(p);
    }
    AppendHallOfFameLine("The VELK Hall of Fame is already waiting for this great player.",
                         "It's no secret that he will once be in the VELK Hall of Fame! The number he has put up are "
                         "well worth it.");
}
