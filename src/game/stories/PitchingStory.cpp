// The course of the pitching story and the opening of a shutout on one or
// two hits: headline, dateline, lead and the bid for a no-hitter that a
// late hit broke up.
#include "game/stories/PitchingStory.h"

#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/MultiHomerStory.h"
#include "game/stories/PitchingStoryParts.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Headlines use <hits> and <hits phrase>, so these rows are only suited to games with hits
// allowed; WritePitchingStory sends zero-hit games elsewhere.
constexpr std::string_view kHeadlines[] = {
    "<name> shuts out <opponents> on <hits phrase>",
    "<name> dominates <opponents>, gives up just <hits phrase>",
    "<name> fires <hits>-hitter against <opponents>",
    "<opponents> has no chance in a <hits>-hitter by <name>",
    "<name> pitches <hits>-hit shutout against <opponents>",
    "<name> quiets <opponents> bats with shutout",
    "<name> turns in great performance against <opponents>",
    "<name> pitches his <nth> shutout of the season",
    "<name> blanks <opponents> with a <hits>-hitter",
};

constexpr std::string_view kFirstStart[] = {
    "<name> made some history on <weekday> by pitching a shutout in his first big-league start. <team's> <hand> "
    "baffled <opponents> all day, allowing only <hits phrase>. What a way to begin a career!",
};
constexpr std::string_view kVeteranA[] = {
    "Age doesn't matter. At least <team's> <hand> <name> shares this opinion. The <age> year old pitched a "
    "<hits>-hit shutout against <opponents>, recording his <nth> shutout of the season.",
};
constexpr std::string_view kSurpriseA[] = {
    "<name> had an unexpectedly great performance against <opponents> on <weekday>, pitching a <hits>-hitter for "
    "his <nth> shutout of the season.",
};
constexpr std::string_view kFirstShutoutA[] = {
    "It was a great day for <team's> <hand> <name>. The <age>-year old recorded his first career shutout, a "
    "<hits>-hitter, against <opponents> on <weekday>.",
};
// Shared as the second row of both kGreatA and kGreatB, so either set can produce this text.
constexpr std::string_view kGreatSecond =
    "<team's> <hand> <name> is a great pitcher. And he once again showed his stuff, blanking <opponents> on just "
    "<hits phrase>. It's his <nth> shutout this season, and the <career nth> time he has done it in his career.";
constexpr std::string_view kGreatA[] = {
    "<name> had some fun again. <opponents> hitters did not. <team's> <hand> gave up just <hits phrase> in his "
    "<nth> shutout of the season. He now has <career> career shutouts in <starts> games started.",
    kGreatSecond,
    "Great days are rare. But not for <team's> <hand> <name>. <opponents> found out the hard way that he is among "
    "the leagues top pitchers, getting just <hits phrase>. It's his <nth> shutout this season, and the <career nth> "
    "time he has done it in his career.",
};
constexpr std::string_view kShutoutA[] = {
    "<opponents'> bats were sleeping. And <team's> <name> gave them no chance to wake up. He gave up just "
    "<hits phrase> in recording his <nth> shutout of the season.",
    "<name> had his best stuff going, and <opponents> hitters were chanceless. <team's> <hand> fired a "
    "<hits>-hitter, his <nth> shutout of the season.",
    "Good things can happen when you throw strikes. And <name> did so today, in a <hits>-hit shutout against "
    "<opponents>.",
    "<batting average text>",
    "With his best stuff going, <team's> <name> overmatched the opposing hitters all day long. <opponents> had no "
    "chance, collecting just <hits phrase> against the <hand>.",
};
// Young appears only in set B, and Veteran only in set A.
constexpr std::string_view kYoungB[] = {
    "<team's> <hand> <name> didn't look unexperienced at all. The <age> year old pitched a <hits>-hit shutout "
    "against <opponents>, recording his <nth> shutout of the season.",
};
constexpr std::string_view kSurpriseB[] = {
    "<name>, usually uneffective, had a great performance against <opponents> on <weekday>, pitching a "
    "<hits>-hitter for his <nth> shutout of the season.",
};
constexpr std::string_view kFirstShutoutB[] = {
    "<team's> <hand> <name> will never forget this day. The <age>-year old recorded his first career shutout, a "
    "<hits>-hitter, against <opponents> on <weekday>.",
};
constexpr std::string_view kGreatB[] = {
    "<name> took the mound and never left. And <opponents> hitters couldn't touch him at all. <team's> <hand> gave "
    "up just <hits phrase> in his <nth> shutout of the season. He now has <career> career shutouts in <starts> "
    "games started.",
    kGreatSecond,
    "<team's> <hand> <name> is clearly one of the best pitchers in the game. <opponents> found out the hard way, "
    "getting just <hits phrase>. <last> <nth> shutout this season was a masterpiece, as he was almost untouchable. "
    "He has now hurled <career> shutouts in his career.",
};
// The "<batting average text>" row of each set is replaced by one of the three team-average
// templates below, filled from the same values.
constexpr std::string_view kShutoutB[] = {
    "<opponents'> hitter were dominated by <team's> <name>. He gave up just <hits phrase> in recording his <nth> "
    "shutout of the season.",
    "<name> had his best stuff going, and <opponents> hitters had nothing to cheer about. <team's> <hand> pitched "
    "a <hits>-hitter, his <nth> shutout of the season.",
    "All you need to win is a dominating pitching performance. And <team's> <name> did so today, in a <hits>-hit "
    "shutout against <opponents>.",
    "<batting average text>",
    "<team's> <name> overmatched the opposing hitters all day long. <opponents> had no chance, collecting just "
    "<hits phrase> against the <hand>.",
};

// By the losing team's season batting average: below .250, above .300,
// from .250 to .300.
constexpr std::string_view kStruggling =
    "<opponents'> offense is struggling, and <team's> <name> didn't help them. The <hand> fired his <nth> shutout "
    "of the season, a <hits>-hitter.";
constexpr std::string_view kGoodOffense =
    "<opponents'> offense is good, but <team's> <name> was even better. The <hand> fired his <nth> shutout of the "
    "season, a <hits>-hitter.";
constexpr std::string_view kUncomfortable =
    "<opponents'> hitters looked uncomfortable, and <team's> <name> didn't help them. The <hand> fired his <nth> "
    "shutout of the season, a <hits>-hitter.";

using TRule = TLeadRule<std::string_view>;
// Set A differs from set B by testing Veteran and an ERA rating of at most 4. Set B tests Young
// and an ERA rating of at most 2. Every other test is shared, and both sets end with Always.
constexpr TRule kSetA[] = {
    {lead_test::FirstStart, kFirstStart}, {lead_test::Veteran, kVeteranA},     {lead_test::EraAtMost4, kSurpriseA},
    {lead_test::FirstShutout, kFirstShutoutA}, {lead_test::Ace, kGreatA}, {lead_test::Always, kShutoutA},
};
constexpr TRule kSetB[] = {
    {lead_test::FirstStart, kFirstStart}, {lead_test::Young, kYoungB},        {lead_test::EraAtMost2, kSurpriseB},
    {lead_test::FirstShutout, kFirstShutoutB}, {lead_test::Ace, kGreatB}, {lead_test::Always, kShutoutB},
};

constexpr std::string_view kBrokenBid[] = {
    "<runner> spoiled the bid for a no-hitter when he <hit> with <outs> in the <inning> inning.",
    "The bid for a no-hitter was broken up when <runner> <hit> with <outs> in the <inning> inning.",
    "With <outs> in the <inning> inning <runner> <hit> to break up the no-hitter.",
};
// Indexed by Way - 1 for Ways 1..4; the caller rejects every other Way before indexing.
constexpr std::string_view kHitWords[] = {"singled", "doubled", "tripled", "homered"};
// Indexed by the out count clamped to 0..2.
constexpr std::string_view kOutsWords[] = {"no outs", "one out", "two outs"};

// The player of a first-runner record, null for an id outside the league.
const CPlayer* FirstRunner(const SFirstReached& first) {
    // PlayerId is 1-based, so id n maps to g_Players.GetAt(n - 1); ids of 0 or above the pool size
    // give null.
    if (first.PlayerId < 1 || first.PlayerId > g_Players.GetSize()) return nullptr;
    return g_Players.GetAt(first.PlayerId - 1);
}

} // namespace

namespace lead_test {
bool FirstStart(const SPitcherFacts& f) { return f.CareerStarts == 1; }
bool Veteran(const SPitcherFacts& f) { return f.Age >= 37; }
bool Young(const SPitcherFacts& f) { return f.Age <= 22; }
bool EraAtMost4(const SPitcherFacts& f) { return f.EraRating <= 4; }
bool EraAtMost2(const SPitcherFacts& f) { return f.EraRating <= 2; }
bool FirstShutout(const SPitcherFacts& f) { return f.CareerShutouts == 1; }
// Needs both a rating of 8 or more and at least 2 season wins, so a high-rated pitcher in his
// first win fails this test.
bool Ace(const SPitcherFacts& f) { return f.EraRating >= 8 && f.SeasonWins >= 2; }
bool Always(const SPitcherFacts&) { return true; }
} // namespace lead_test

// For a postseason game the postseason split is added to the career and season counts. For
// example, 30 regular-season starts plus 2 postseason starts give SeasonStarts 32.
SPitcherFacts PitcherFactsOf(const CPlayer& p, bool postseason) {
    const SplitPitchingLine& post = p.PostseasonPitching;
    SPitcherFacts f;
    f.CareerStarts = GetCareerGamesStarted(p) + (postseason ? post.GamesStarted : 0);
    f.CareerShutouts = GetCareerShutouts(p) + (postseason ? post.Shutouts : 0);
    f.Age = p.Age;
    f.EraRating = p.EraRating;
    f.SeasonWins = p.SeasonPitching.Wins + (postseason ? post.Wins : 0);
    f.SeasonShutouts = p.SeasonPitching.Shutouts + (postseason ? post.Shutouts : 0);
    f.SeasonStarts = p.SeasonPitching.GamesStarted + (postseason ? post.GamesStarted : 0);
    return f;
}

std::string HitsAllowedPhrase(const CPlayer& pitcher) {
    const int hits = pitcher.GamePitchingLine.Hits;
    // Any count under 2 reads "one hit"; 3 hits gives "3 hits".
    return hits < 2 ? std::string("one hit") : JoinText(IntToString(hits), " hits");
}

// The player and story are captured by reference, so the returned values must not be filled after
// the story goes out of scope. The facts are captured by copy. Each value is computed only when
// its placeholder is filled.
CPlaceholders PitchingPlaceholders(const SPitchingStory& s, const SPitcherFacts& f) {
    const CPlayer& p = s.Pitcher;
    return CPlaceholders{
        {"name", [&p] { return GetPlayerFullName(p); }},
        {"last", [&p] { return GetPlayerLastName(p); }},
        {"hand", [&p] { return HandednessWord(p); }},
        {"team", [&s] { return GetTeamName(s.Winner); }},
        {"team's", [&s] { return GetTeamNamePossessive(s.Winner); }},
        {"opponents", [&s] { return GetTeamName(s.Loser); }},
        {"opponents'", [&s] { return GetTeamNamePossessive(s.Loser); }},
        {"hits", [&p] { return IntToString(p.GamePitchingLine.Hits); }},
        {"hits phrase", [&p] { return HitsAllowedPhrase(p); }},
        {"age", [f] { return IntToString(f.Age); }},
        {"weekday", [] { return TodayWeekdayName(); }},
        {"nth", [f] { return OrdinalNumber(f.SeasonShutouts); }},
        {"starts nth", [f] { return OrdinalNumber(f.SeasonStarts); }},
        {"career", [f] { return IntToString(f.CareerShutouts); }},
        {"career nth", [f] { return OrdinalNumber(f.CareerShutouts); }},
        {"starts", [f] { return IntToString(f.CareerStarts); }},
        {"attendance", [&s] { return IntToString(s.Game.Attendance); }},
    };
}

void WriteHitsOpening(CGameStory& entry, const SPitchingStory& story, const SPitcherFacts& facts) {
    CPlaceholders values = PitchingPlaceholders(story, facts);
    const double losersAverage = story.Loser.TeamAverage;
    // The lambda fills its chosen template from the same values object, by reference. That
    // template's <opponents'>, <name>, <nth> and <hits> placeholders therefore resolve against
    // values at the moment <batting average text> is filled.
    values.Set("batting average text", [losersAverage, &values] {
        // For example, a .240 team average picks kStruggling, .310 picks kGoodOffense, and exactly
        // .250 or .300 picks kUncomfortable.
        const std::string_view text = losersAverage < 0.25  ? kStruggling
                                      : losersAverage > 0.3 ? kGoodOffense
                                                            : kUncomfortable;
        return FillTemplate(text, values);
    });
    entry.Headline(DrawRow(kHeadlines, values));
    entry.BlankLine();
    AppendStoryText(Dateline(story.Game));
    // The draw chooses set A on 1 and set B otherwise, then ChooseLead works through that set's
    // rules against the facts.
    const std::span<const TRule> set = RandomInt(2) == 1 ? std::span<const TRule>(kSetA) : std::span<const TRule>(kSetB);
    AppendStoryText(FillTemplate(ChooseLead(set, facts), values));

    const SFirstReached& first = story.Game.FirstReached[story.LosingSide];
    const CPlayer* runner = FirstRunner(first);
    // The broken-bid sentence is written only when the losing side's first runner reached on a hit
    // (Ways 1..4) in the fifth inning or later. Otherwise the opening ends after the lead.
    if (!runner || first.Way < 1 || first.Way > 4 || first.Inning < 5) return;
    values.Set("runner", [runner] { return GetPlayerFullName(*runner); });
    values.SetText("hit", std::string(kHitWords[first.Way - 1]));
    // Outs are clamped to 0..2 before indexing, so a stored 3 reads "two outs" and a negative
    // count reads "no outs".
    values.SetText("outs", std::string(kOutsWords[std::clamp(first.Outs, 0, 2)]));
    values.SetText("inning", OrdinalNumber(first.Inning));
    AppendStoryText(DrawRow(kBrokenBid, values));
}

// Writes the multi-homer story or the pitching feat story for a finished game. Any other kind, or
// a game without a winning side or without both teams, writes nothing.
void WritePitchingStory(int kind, CGame& game, CPlayer* player) {
    const int winning = WinningSideOf(game);
    if (winning < 0 || !game.AwayTeam() || !game.HomeTeam()) return;
    const int losing = 1 - winning;
    // The multi-homer story needs the hitter, so a null player writes nothing.
    if (kind == PITCHING_STORY_MULTI_HOMER) {
        if (player) WriteMultiHomerStory(game, winning, *player);
        return;
    }
    if (kind != PITCHING_STORY_FEAT) return;

    CPlayer* pitcher = game.WinningPitcher;
    // When a player is passed for a feat story, he must be the game's winning pitcher; otherwise
    // nothing is written.
    if (!pitcher || (player && player != pitcher)) return;
    const SplitPitchingLine& line = pitcher->GamePitchingLine;
    // A hitless game counts as a no-hitter when someone reached base or could have: a walk, a hit
    // batsman, more than 27 batters faced, or an error by the winning side.
    const bool noHitter = line.Hits == 0 && (line.Walks > 0 || line.HitBatsmen > 0 || line.BattersFaced > 27 ||
                                             game.ErrorsOf(winning) > 0);
    // A perfect game has no hits, none of the no-hitter conditions above, and exactly 27 batters
    // faced.
    const bool perfect = line.Hits == 0 && !noHitter && line.BattersFaced == 27;
    // A hitless game with fewer than 27 batters faced and no runners fits neither feat, so no
    // story is written. Games with hits pass through to the hits opening.
    if (line.Hits == 0 && !noHitter && !perfect) return;

    const SPitchingStory story{game, winning, losing, *game.TeamOfSide(winning), *game.TeamOfSide(losing), *pitcher};
    const SPitcherFacts facts = PitcherFactsOf(*pitcher, game.IsPostseason());
    CGameStory entry(pitcher->PlayerId, story.Winner.TeamNumber);
    // Games with hits get the shutout opening from this file; hitless ones get the no-hit or
    // perfect-game opening.
    if (line.Hits > 0)
        WriteHitsOpening(entry, story, facts);
    else
        WriteNoHitOpening(entry, story, facts, perfect);
    // The close is shared by both openings and runs before the entry is finished, so all its text
    // lands in this entry.
    WritePitchingStoryClose(story);
    entry.Finish();
}
