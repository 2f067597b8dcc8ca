/*
 * Writes the season-award story for the batter, pitcher or rookie award. WriteSeasonAwardStory
 * picks a headline set by kind and by whether the league has exactly two valid sub-leagues, fills
 * it from AwardHeadlineValues plus the award name, then runs WriteWinner for the first winner and,
 * with two sub-leagues, for the second. Each winner gets a drawn paragraph, the season summary
 * from WriteSeasonSummary and, for batter and pitcher awards, a sentence on repeat wins.
 * CountSeasonAwardYears works on its own, reading the player's history slots.
 */
#include "game/stories/SeasonAwardStory.h"

#include <span>
#include <string_view>

#include "game/stories/AwardStoryValues.h"
#include "game/stories/SeasonSummary.h"
#include "news/StoryPhrases.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

using Rows = std::span<const std::string_view>;

// Used only with two sub-leagues; keys ending in 1 name the first winner and those ending in 2 the
// second.
constexpr std::string_view kBatterHeadlines2[] = {
    "<award> winners announced",
    "<last 1> (<abbr 1>) and <last 2> (<abbr 2>) win <award>",
    "<last 1> and <last 2> earn <award> honors",
    "<last 1> and <last 2> win <award>",
};
// Single-winner batter set; only the keys ending in 1 are filled.
constexpr std::string_view kBatterHeadlines1[] = {
    "<award> goes to <team's 1> <last 1>",
    "<last 1> (<abbr 1>) wins <award>",
    "<team's 1> <last 1> named <award> winner",
};
// The pitcher and the rookie share one set.
constexpr std::string_view kOtherHeadlines2[] = {
    "<award> winners announced",
    "<last 1> (<abbr 1>) and <last 2> (<abbr 2>) win <award>",
    "<last 1> and <last 2> receive <award>",
    "<team's 1> <last 1> earns <award>",
    "<team's 2> <last 2> named <award>",
};
constexpr std::string_view kOtherHeadlines1[] = {
    "<award> goes to <team's 1> <last 1>",
    "<last 1> (<abbr 1>) wins <award>",
    "Red hot <last 1> wins <award>",
    "<team's 1> <last 1> named <award> winner",
    "<last 1> pitched great, wins <award>",
};

// Filled from AwardWinnerValues plus the award, age and year keys set in WriteWinner.
constexpr std::string_view kBatterParagraphs[] = {
    "The <league> <award> goes to <full> this year. He had an extraordinary season<as well>!",
    "The <award> in the <league> was handed to <team's> <position> <full>!",
    "It was a day to remember for <team's> <full>, who won the <league> <award> today. It put the finishing "
    "touches on what has been a tremendous season for the slugger.",
    "<team's> <position> <full> had a fabulous season<as well>, no doubt about it. The <league> shared this "
    "opinion and names the <age> year old the <award> winner!",
    "A season for the ages earned <team's> <position> <full> the <league> <award> this year.",
    "The <year> <league> <award> winner has been announced<as well>. It's <team's> <position> <full> who really "
    "had a great offensive year.",
    "<team's> <position> <full> will never forget this day<as well>. A great season convinced the voters that he "
    "is the worthy <league> <award> winner.",
};
constexpr std::string_view kPitcherParagraphs[] = {
    "<team's> <hand> <full> was untouchable all year long. His work paid off today as the <league> named him the "
    "<award> winner!",
    "<full> was named the <league> <award> winner today. <team's> <hand> put up fabulous numbers this year which "
    "earned him the highest award a pitcher can receive.",
    "The <league> <award> winner was announced today<as well>, with <team's> <hand> <full> taking home the "
    "desired trophy. He certainly earned it, he struck fear into hitters all year long.",
    "Awards may not be the most important thing for <full>, but <team's> <hand> smiled as he was named the "
    "<league> <award> winner.",
    "All the hard work finally paid off for <team's> <full><as well>. The <hand> was named the <award> winner in "
    "the <league> today.",
    "<full> will never forget this year. His dominating season convinced the <league> to name <team's> <hand> the "
    "<award> winner of <year>.",
    "The <year> <league> <award> winner is from <team> this year. <full> put together impressive numbers on the "
    "mound this season<as well>.",
};
constexpr std::string_view kRookieParagraphs[] = {
    "<team's> <position> <full> has worked hard to reach the big leagues. His work paid off today as the <league> "
    "named him the <award> winner!",
    "<full> was named the <league> <award> winner today. <team's> <position> put up pretty good numbers for a "
    "rookie this year. This <age> year old kid will probably have a long and successful career!",
    "The <league> <award> winner was announced today<as well>, with <team's> <position> <full> earning the trophy "
    "for putting up the best numbers among rookies in his league.",
    "Getting an award is a nice way to start a career. <team's> <full> smiled as he was named the <league> "
    "<award> winner.",
    "<team's> <full><as well> was almost in tears when he heard the news. The <age> year old <position> was named "
    "the <award> winner in the <league> today. What a way to begin a career!",
    "<full> will never forget his first full season. The <league> was convinced that <team's> <position>, <age> "
    "years old, should be the <award> winner of <year>.",
    "The <year> <league> <award> winner is from <team> this season. <full> put together impressive numbers for a "
    "rookie en route to win the first major award of his career. Let's hope more will follow for this <age> year "
    "old ballplayer.",
};

// Batter and pitcher stories both read this one slot; rookie stories never read it.
constexpr int kPlayerOfYearAward = 4;  // CPlayer::Awards: batter or pitcher of the year

// Any kind other than the batter falls to the sets shared by pitcher and rookie.
Rows Headlines(int kind, bool two) {
    if (kind == kSeasonStoryBatter) return two ? Rows(kBatterHeadlines2) : Rows(kBatterHeadlines1);
    return two ? Rows(kOtherHeadlines2) : Rows(kOtherHeadlines1);
}

// Kinds other than 1 and 2 get the rookie paragraphs; WriteSeasonAwardStory has already turned
// away kinds outside 1 to 3.
Rows Paragraphs(int kind) {
    if (kind == kSeasonStoryBatter) return kBatterParagraphs;
    if (kind == kSeasonStoryPitcher) return kPitcherParagraphs;
    return kRookieParagraphs;
}

std::string AwardName(int kind) {
    if (kind == kSeasonStoryBatter) return ReadFixedBuffer(g_League.BatterAwardName);
    if (kind == kSeasonStoryPitcher) return ReadFixedBuffer(g_League.PitcherAwardName);
    return ReadFixedBuffer(g_League.RookieAwardName);
}

// Order matters: the paragraph, then the statistics summary, then the repeat-win line, all
// appended to the current story text.
void WriteWinner(int kind, const std::string& award, CPlayer& p, int team, bool secondWinner) {
    CPlaceholders v = AwardWinnerValues(p, team, secondWinner);
    v.SetText("award", award);
    v.SetText("age", IntToString(p.Age));
    v.SetText("year", IntToString(g_League.Year));
    AppendStoryText(DrawRow(Paragraphs(kind), v));
    WriteSeasonSummary(p, team);
    const int count = p.Awards[kPlayerOfYearAward];
    // A count of 1 is this first win and adds nothing; e.g. a count of 3 with 9 years of service
    // gives the last name, 'wins the award for the', OrdinalNumber(3), 'time in his 9-year
    // career.'
    if (kind != kSeasonStoryRookie && count > 1)
        AppendStoryText(JoinText(GetPlayerLastName(p), " wins the award for the ", OrdinalNumber(count),
                                 " time in his ", IntToString(p.YearsOfService), "-year career."));
}

}  // namespace

void WriteSeasonAwardStory(int kind, CPlayer* player1, CPlayer* player2, int team1, int team2) {
    if (kind < kSeasonStoryBatter || kind > kSeasonStoryRookie) return;
    // Exactly two valid sub-leagues means two winners; any other count writes a single-winner
    // story.
    const bool two = g_League.ValidSubLeagueCount() == 2;
    // Both checks run before NewStoryEntry, so a missing winner creates no entry at all.
    if (!player1 || (two && !player2)) return;
    CStoryEntry entry = NewStoryEntry();
    const std::string award = AwardName(kind);
    // player2 is passed only with two sub-leagues, so with one it is not read.
    CPlaceholders heads = AwardHeadlineValues(*player1, two ? player2 : nullptr, team1, team2);
    heads.SetText("award", award);
    entry.WriteHeadline(DrawRow(Headlines(kind, two), heads));
    WriteWinner(kind, award, *player1, team1, false);
    if (two) WriteWinner(kind, award, *player2, team2, true);
    FinishStory(entry);
}

// Counts across all kHistorySlots entries, so the result runs from 0 to kHistorySlots; any nonzero
// mark counts.
int CountSeasonAwardYears(const CPlayer& player) {
    int count = 0;
    for (int i = 0; i < kHistorySlots; ++i)
        if (player.IsPitcher ? player.PitchingHistory[i].PitcherOfTheYear != 0
                             : player.BattingHistory[i].BatterOfTheYear != 0)
            ++count;
    return count;
}
