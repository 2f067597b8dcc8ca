// The opening of a pitching story without hits allowed: a no-hitter or a
// perfect game. Where the two feats' texts differ in one fragment, the
// template names it <X> and the row gives both fragments.
#include "game/Game.h"
#include "game/stories/GameStory.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/PitchingStoryParts.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// One story row whose template holds at most one <X>. Either fragment may itself contain
// placeholders, which FeatText fills together with the rest.
struct SFeatText {
    std::string_view Text;
    std::string_view NoHitter;  // <X> of a no-hitter
    std::string_view Perfect;   // <X> of a perfect game
};

// Every headline template is "<X>" alone, so the whole headline comes from the fragment: a perfect
// game with row 0 reads "<name> throws PERFECT GAME against <opponents>".
constexpr SFeatText kHeadlines[] = {
    {"<X>", "<name> NO-HITS <opponents>", "<name> throws PERFECT GAME against <opponents>"},
    {"<X>", "<name> dominates <opponents>, throws NO-HITTER", "<name> dominates <opponents>, fires PERFECT GAME"},
    {"<X>", "<name> fires NO-NO against <opponents>", "<name> fires PERFECT GAME against <opponents>"},
    {"<X>", "<opponents> has no chance in a NO-HITTER by <name>",
     "<opponents> has no chance in a PERFECT GAME by <name>"},
    {"<X>", "It's NO-NO time for <name> against <opponents>", "It's El Perfecto time for <name> against <opponents>"},
};

constexpr SFeatText kFirstStart[] = {
    {"<name> made some history on <weekday><X><team's> <hand> baffled <opponents> all day witch his great stuff. "
     "What a way to begin a career!",
     " by pitching a no-hitter in his first big-league start. ",
     " by pitching a perfect game in his first big-league start. "},
};
constexpr SFeatText kVeteran[] = {
    {"Age doesn't matter. At least <team's> <hand> <name> shares this opinion. The <age><X><opponents>, showing the "
     "great stuff that made him famous for years.",
     " year old pitched a no-hitter against ", " year old pitched a perfect game against "},
};
constexpr SFeatText kSurprise[] = {
    {"<name> had a historical performance against <opponents> on <weekday><X><nth> shutout of the season.",
     ", pitching a no-hitter for his ", ", pitching a perfect game for his "},
};
constexpr SFeatText kYoung[] = {
    {"It was an unbelievable day for <team's> <hand> <name>. The <age><X><opponents> on <weekday>, showing that he "
     "may have a great career in front of him.",
     "-year old pitched a no-hitter against ", "-year old pitched a perfect game against "},
};
// The second row has no <X> and empty fragments, so the no-hitter and the perfect game get the
// same text.
constexpr SFeatText kAce[] = {
    {"<name> had some fun again. REAL fun. <opponents> hitters did not. <team's> <hand><X><nth> shutout of the "
     "season. He now has <career> career shutouts in <starts> games started.",
     " fired a no-hitter in his ", " pitched a perfect game for his "},
    {"<team's> <hand> <name> is a really great pitcher. And he once again showed his stuff while making history, "
     "blanking <opponents> on no hits. ",
     "", ""},
    {"<team's> <hand> <name><X><opponents>. Their hitters found out the hard way that he is among the leagues top "
     "pitchers, never having a chance against his overpowering stuff.",
     " made some history today, firing a no-hitter against ",
     " made some history today, firing a perfect game against "},
};
constexpr SFeatText kGood[] = {
    {"<opponents'> bats were sleeping. And <team's> <name><X><starts nth> game started this season.",
     " gave them no chance at all to wake up. He was untouchable in firing a no-hitter in his ",
     " gave them no chance at all to wake up. He was untouchable in firing a perfect game in his "},
    {"<name> had his best stuff going, and <opponents> hitters were chanceless. <team's> <hand><X><nth> shutout of "
     "the season.",
     " fired a NO-NO, his ", " fired a PERFECT GAME, his "},
    {"Great things can happen when you throw strikes. And <name><X><opponents>.",
     " did so today, in a no-hit shutout against ", " did so today, in a perfect game against "},
    {"With his best stuff going, <team's> <name> overmatched the opposing hitters all day long. <opponents><X><hand>.",
     " had no chance, getting NO hits against the ", " had no chance, getting no baserunners at all against the "},
};

using TRule = TLeadRule<SFeatText>;
// Rule tests from PitchingStory.cpp paired with row sets and handed to ChooseLead.
// lead_test::Always returns true for any facts, so the final kGood set can match every pitcher.
constexpr TRule kLeads[] = {
    {lead_test::FirstStart, kFirstStart}, {lead_test::Veteran, kVeteran}, {lead_test::EraAtMost4, kSurprise},
    {lead_test::Young, kYoung},           {lead_test::Ace, kAce},         {lead_test::Always, kGood},
};

// Used only for a no-hitter. It names the batter whose walk or hit-by-pitch was the losing side's
// first time on base.
constexpr std::string_view kSpoiled =
    "<runner> spoiled the bid for a perfect game when he <how> with <away> in the <inning> inning.";
constexpr std::string_view kCrowd =
    "The crowd of <attendance> gave him a standing ovation when teammates carried him off the field on their "
    "shoulders.";

// The feat's fragment goes into the template first, so that every
// placeholder of the whole text is filled once, in its order.
std::string FeatText(const SFeatText& row, bool perfectGame, const CPlaceholders& values) {
    // The template is copied because the string_view rows are read-only and replace needs a
    // mutable string.
    std::string text(row.Text);
    const std::size_t x = text.find("<X>");
    // Only the first <X> is replaced, and its 3 characters are swapped for the fragment. When
    // there is no <X>, as in kAce row 2, the text is left unchanged.
    if (x != std::string::npos) text.replace(x, 3, perfectGame ? row.Perfect : row.NoHitter);
    return FillTemplate(text, values);
}

} // namespace

// Fills the opening of a hitless win: a headline, a blank line, the dateline and a lead, then one
// closing sentence. For a perfect game that sentence is the crowd line. For a no-hitter it is the
// sentence on the first runner, written only when the code below allows it. The headline and the
// lead go through FeatText, so the perfectGame flag picks the fragment in both.
void WriteNoHitOpening(CGameStory& entry, const SPitchingStory& story, const SPitcherFacts& facts, bool perfectGame) {
    CPlaceholders values = PitchingPlaceholders(story, facts);
    // RandomInt's result is used as a draw from 1 to the row count, so a draw of 1..5 picks
    // kHeadlines[0..4].
    const SFeatText& headline = kHeadlines[RandomInt(static_cast<int>(std::size(kHeadlines))) - 1];
    entry.Headline(FeatText(headline, perfectGame, values));
    entry.BlankLine();
    AppendStoryText(Dateline(story.Game));
    AppendStoryText(FeatText(ChooseLead(std::span<const TRule>(kLeads), facts), perfectGame, values));

    // A perfect game has no first runner to describe, so the crowd line ends the opening.
    if (perfectGame) {
        AppendStoryText(FillTemplate(kCrowd, values));
        return;
    }
    // FirstReached is indexed by side; the losing side's entry describes the first batter of the
    // no-hit team to reach base.
    const SFirstReached& first = story.Game.FirstReached[story.LosingSide];
    // Way 5 is a walk and 6 a hit-by-pitch. Any other way, or a first runner before the fifth
    // inning, ends the opening with no extra sentence.
    if (first.Way < 5 || first.Way > 6 || first.Inning < 5) return;
    // PlayerId is 1-based into g_Players. An id of 0 or one past the pool size is rejected before
    // GetAt(id - 1).
    if (first.PlayerId < 1 || first.PlayerId > g_Players.GetSize()) return;
    const CPlayer& runner = *g_Players.GetAt(first.PlayerId - 1);
    values.Set("runner", [&runner] { return GetPlayerFullName(runner); });
    values.SetText("how", first.Way == 5 ? "walked" : "was hit by a pitch");
    // With 0 outs the text is "no outs"; otherwise 2 outs gives "2 away".
    values.SetText("away", first.Outs <= 0 ? std::string("no outs") : JoinText(IntToString(first.Outs), " away"));
    values.SetText("inning", OrdinalNumber(first.Inning));
    AppendStoryText(FillTemplate(kSpoiled, values));
}
