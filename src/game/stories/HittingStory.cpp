/*
 * Writes the news story for a batter's big hitting game or his cycle. It first checks that the
 * game has a winner and the player a side, then binds placeholder names to lambdas over the
 * player, both teams and his game batting line. From there it picks a headline and a lead from the
 * tables below and appends the hit-by-hit descriptions. It closes with either a score sentence or,
 * for a cycle, the league's cycle count and the previous cycle. The lead's row number matters
 * beyond the lead itself: a high batting rate forces it into the pure-hitter rows, and it decides
 * whether the closing score sentence is written.
 */
#include "game/stories/HittingStory.h"

#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/HitDescriptions.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/PlayerStats.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Drawn at random for the big-game story; rows use either <hits word> or <hits>, both filled from
// the same game batting line, one through HitsWord and one as plain digits.
constexpr std::string_view kBigGameHeadlines[] = {
    "<full name> collects <hits word> hits against <opponent>",
    "<team's> <full name> ropes <hits word> hits",
    "<team's> <full name> has great day with <hits word> hits",
    "<full name> punishes <opponent> with <hits word> hits",
    "<full name> nabs <hits word> hits against <opponent>",
    "<team's> <full name> laces <hits word> hits",
    "<team's> <full name> slams <hits word> hits",
    "<team's> <full name> mashes <hits word> hits",
    "<full name> clubs <hits word> hits in a game",
    "<full name> drills <hits> hits",
    "<hits>-hit performance by <team's> <full name>",
    "<team's> <full name> pounds <hits word> hits",
    "<full name> uncorks <hits word> hits against <opponent>",
    "<full name> socks <hits word> hits for <team>",
    "<full name> on fire, laces <hits word> hits",
};

// Shared paragraph: it is the seventh row of kBigGameLeads and the third row of kCycleLeads, so
// either story can draw it.
constexpr std::string_view kToreUp =
    "<team's> <position> <full name> once again displayed his tremendous ability to make contact with that little "
    "white ball. He tore up <opponent's> pitching staff with a <hits> hit performance on <weekday>.";

// TableRow counts rows from 1, as the 1-or-2 draw for kPreviousCycle shows; rows 1 to 6 state the
// final score, while rows 7 to 10 praise him as a pure hitter and carry no score.
constexpr std::string_view kBigGameLeads[] = {
    "<full name> led <team> to a <W>-<L> win over <opponent> by squeezing <hits word> hits out of his bat.",
    "<full name> saw the ball really well, leading <team> to a <W>-<L> win over <opponent>. His <hits word> hits "
    "thrilled his teammates and coaches, and <first name> seemed happy as well after the game.",
    "'You know, in batting practice I didn't really feel that comfortable about my stroke today, but baseball is "
    "more than hitting. Then, when you're not trying to force a hit, you slug them in droves,' says <full name> "
    "after his <hits> hit game, which <team> won <W>-<L> against <opponent>.",
    "'Wow, <hits word> hits in one game is something special, isn't it?' said <team's> <position> <full name> "
    "after the <W>-<L> win over <opponent>.",
    "<full name> punished <opponent's> pitching today, collecting <hits word> hits in <at-bats> AB. That definitely "
    "helped <team>, they won the game <W> to <L>.",
    "<team's> <position> <full name> accomplished a difficult feat in a <W>-<L> win over <opponent>, drilling "
    "<hits word> hits to improve his career batting average to <average>!",
    kToreUp,
    "<full name> hits 'em where they ain't. <opponent> certainly agrees as <team's> <position> unloaded <hits word> "
    "hits, adding to his reputation of being one of the best pure hitters in the game.",
    "<full name> is among the best pure hitters in the game, but his <hits> hit performance seemed to surprise even "
    "himself.",
    "On <weekday>, <team's> <position> <full name> displayed his sensational ability to handle the bat against "
    "<opponent>, punishing their pitchers with <hits word> hits.",
};
constexpr int kPureHitterFirstLead = 7;  // leads 7 to 10 for a hitter rated above .340
// Compared with the player's season batting average and strictly above it, so a batter at exactly
// .340 keeps the fully random lead.
constexpr double kPureHitterRating = 0.34;
// Leads numbered 6 and higher get a closing sentence from kScoreClosings, except in the
// postseason; lower rows end with the hit descriptions.
constexpr int kClosingFromLead = 6;

constexpr std::string_view kCycleHeadlines[] = {
    "<full name> hits for the cycle against <opponent>",
    "<full name> ropes <hits word> hits, completes cycle",
    "<team's> <full name> hits for the cycle",
    "<full name> punishes <opponent> with <hits word> hits, cycle",
    "<full name> stars with cycle against <opponent>",
    "<team's> <full name> gets the cycle",
    "<full name> uncorks cycle hits against <opponent>",
    "<full name> on fire, hits for cycle",
};
constexpr int kWinOnlyCycleLead = 1;  // speaks of his team's win; lead 2 after a loss
// Five rows; row 1 assumes his team won, so a loss moves that draw to row 2.
constexpr std::string_view kCycleLeads[] = {
    "<full name> led <team> to a <W>-<L> win over <opponent> by squeezing <hits word> hits out of his bat. That's "
    "not the best part, though. He hit for the cycle as well!",
    "<team's> <position> <full name> accomplished a difficult feat in a game against <opponent>, hitting for the "
    "cycle to improve his career batting average to <average>!",
    kToreUp,
    "<full name> hits 'em where they ain't. <opponent> certainly agrees as <team's> <position> unloaded <hits word> "
    "hits and hitting for the cycle.",
    "<full name> is a pretty good hitter, but his <hits> hit performance seemed to surprise even himself "
    "considering that the hits added up to the cycle, one of the most difficult things to accomplish in baseball.",
};
// Filled after the hit descriptions, with <count> and <suffix> taken from the special-events cycle
// total, which reads 0 when there is no record.
constexpr std::string_view kCycleCounts[] = {
    "He becomes the <count><suffix> player in league history collect at least a single, double, triple and a "
    "homerun in a single game.",
    "He's now the <count><suffix> player in league history to hit for the cycle!",
    "<count> players in league history have so far hit for the cycle, including <first name>.",
};
// Written only when the special events name a previous cycle player whose id lies within the
// player pool.
constexpr std::string_view kPreviousCycle[] = {
    "<last player> was the last player to hit for the cycle, doing it <last month>/<last day>/<last year>.",
    "On <last month>/<last day>/<last year>, <last player> was the last player to hit for the cycle.",
};

// Four to nine hits in words; digits beyond.
std::string HitsWord(int hits) {
    // The index is hits minus four: 6 hits gives kWords[2], "six", while 3 or 10 hits fall outside
    // the table and come back as the digits "3" and "10".
    static constexpr std::string_view kWords[] = {"four", "five", "six", "seven", "eight", "nine"};
    if (hits >= 4 && hits < 4 + static_cast<int>(std::size(kWords))) return std::string(kWords[hits - 4]);
    return IntToString(hits);
}

} // namespace

// Builds one story credited to the player's id and team number, with the headline first, the
// dateline next, then the lead and the hit descriptions, and the closing sentences last.
void WriteHittingStory(int kind, CGame& game, CPlayer& player) {
    const int winning = WinningSideOf(game);
    const int side = SideOfPlayer(game, player);
    // No story is written when the game has no winning side, when the player is on neither side,
    // or when kind is neither story kind.
    if (winning < 0 || side < 0 || (kind != HITTING_STORY_BIG_GAME && kind != HITTING_STORY_CYCLE)) return;
    CTeam& team = *game.TeamOfSide(side);
    CTeam& opponent = *game.TeamOfSide(1 - side);
    const SplitBattingLine& g = player.GameBattingLine;

    // Each value is a lambda that reads player, teams or batting line by reference when a template
    // is filled, so <average> gives the career average at that moment; the references outlive
    // values because both end with this call.
    CPlaceholders values{
        {"full name", [&player] { return GetPlayerFullName(player); }},
        {"first name", [&player] { return GetPlayerFirstName(player); }},
        {"team", [&team] { return GetTeamName(team); }},
        {"team's", [&team] { return GetTeamNamePossessive(team); }},
        {"opponent", [&opponent] { return GetTeamName(opponent); }},
        {"opponent's", [&opponent] { return GetTeamNamePossessive(opponent); }},
        {"position", [&player] { return GamePositionWord(player); }},
        {"hits", [&g] { return IntToString(g.Hits); }},
        {"hits word", [&g] { return HitsWord(g.Hits); }},
        {"at-bats", [&g] { return IntToString(g.AtBats); }},
        {"average", [&player] { return FormatDecimal(GetCareerBattingAverage(player), 3); }},
        {"weekday", [] { return GetWeekdayName(g_League.Weekday); }},
    };
    // Adds the score-related values, taken from the game, the winning side and that team's season
    // wins.
    SetScoreClosingPlaceholders(values, game, winning, game.TeamOfSide(winning)->Wins);

    CGameStory story(player.PlayerId, team.TeamNumber);
    if (kind == HITTING_STORY_BIG_GAME) {
        story.Headline(DrawRow(kBigGameHeadlines, values));
        AppendStoryText(Dateline(game));
        int lead = RandomInt(static_cast<int>(std::size(kBigGameLeads)));
        // A season average above .340 replaces the random lead with 6 plus RandomInt(4), which
        // lands on rows 7 to 10; for example, a draw of 3 gives row 9.
        if (player.BattingRates.Average > kPureHitterRating) lead = kPureHitterFirstLead - 1 + RandomInt(4);
        AppendStoryText(FillTemplate(TableRow(kBigGameLeads, lead), values));
        // The player's own log for this game; the descriptions come after the lead and before any
        // closing.
        AppendHitDescriptions(player, AtBatLogOf(game, player));
        if (!g_League.InPostseason && lead >= kClosingFromLead) AppendStoryText(DrawRow(kScoreClosings, values));
        story.Finish();
        return;
    }

    story.Headline(DrawRow(kCycleHeadlines, values));
    AppendStoryText(Dateline(game));
    int lead = RandomInt(static_cast<int>(std::size(kCycleLeads)));
    // Example: a draw of 1 when the player's side is not the winning side becomes row 2, which
    // says nothing of the result.
    if (lead == kWinOnlyCycleLead && side != winning) lead = kWinOnlyCycleLead + 1;
    AppendStoryText(FillTemplate(TableRow(kCycleLeads, lead), values));
    AppendHitDescriptions(player, AtBatLogOf(game, player));
    // g_SpecialEvents may hold nothing; then the count reads 0 and the previous-cycle sentence is
    // skipped.
    const CSpecialEvents* events = g_SpecialEvents.get();
    const int count = events ? events->Cycles : 0;
    values.SetText("count", IntToString(count));
    values.SetText("suffix", GetOrdinalSuffix(count));
    AppendStoryText(DrawRow(kCycleCounts, values));
    // Player ids start at 1, so id 1 is g_Players entry 0; ids outside 1 to GetSize are refused
    // before GetAt is called.
    if (events && events->LastCyclePlayerId >= 1 && events->LastCyclePlayerId <= g_Players.GetSize()) {
        const CPlayer* last = g_Players.GetAt(events->LastCyclePlayerId - 1);
        // The name is looked up when the template is filled, and a null entry leaves it empty.
        values.Set("last player", [last] { return last ? GetPlayerFullName(*last) : std::string(); });
        values.SetText("last month", IntToString(events->LastCycleMonth));
        values.SetText("last day", IntToString(events->LastCycleDay));
        values.SetText("last year", IntToString(events->LastCycleYear));
        // A coin flip picks one of the two wordings, which are rows 1 and 2.
        AppendStoryText(FillTemplate(TableRow(kPreviousCycle, CoinFlip() ? 1 : 2), values));
    }
    story.Finish();
}
