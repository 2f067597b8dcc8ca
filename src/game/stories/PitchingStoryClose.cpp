// What follows the opening of every kind-0 pitching story: one quote of the
// pitcher, his strikeouts and walks, the batting star and a closing
// sentence on the score or the winning team's record.
#include "game/Game.h"
#include "game/stories/BattingLine.h"
#include "game/stories/GameStoryFacts.h"
#include "game/stories/PitchingStoryParts.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/ItemArray.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Ten no-hit quotes, indexed by RandomInt(10) - 1 in NoHitterQuote, so the count here and that
// draw must change together.
constexpr std::string_view kNoHitterQuotes[] = {
    "'Today I just felt great. I had a good feeling while warming up, and I knew something special was about to "
    "happen.'",
    "'Well, the ball went where I wanted it. I was able to hit the corners with all of my pitches. I'm so happy "
    "that it was enough to pitch such a great game.'",
    "'My catcher called a very good game. I have to give credit to him. He was the main reason I accomplished this "
    "feat.'",
    "'I was able to keep\xB4"
    "em off balance. That certainly helped. What a day!'",
    "'Wow, what a nice day. I guess I had a good breakfast today. That's a dream coming true for me!'",
    "'I felt early that I was on top of my game. Fortunately I was able to keep that feeling the entire game.'",
    "'I hit the corners with all of my pitches. That helped a lot!'",
    "'Giving my team a chance to win is the most important thing for me. I was able to do it today, and it's "
    "especially nice to do it in such fashion.'",
    "'I really like to play baseball, and I love the way I was able to play it today. I still cannot believe I did "
    "it.'",
    "'They took some ugly cuts at my breaking stuff, so I kept throwing it. Fortunately they were not able to "
    "adjust in time.'",
};

// Twenty general quotes, indexed by RandomInt(20) - 1 in PitchingQuote; adding or removing an
// entry means changing that draw too.
constexpr std::string_view kPitchingQuotes[] = {
    "'Today I just felt fine. I had a good feeling while warming up.'",
    "'Well, the ball went where I wanted it. I was able to hit the corners with all of my pitches.'",
    "'My catcher called a very good game. I have to give credit to him.'",
    "'I was able to keep\xB4"
    "em off balance. That certainly helped.'",
    "'Wow, what a nice day. I guess I had a good breakfast today.'",
    "'I felt early that I was on top of my game. Fortunately I was able to keep that feeling the entire game.'",
    "'I hit the corners with all of my pitches. That helped a lot!'",
    "'Giving my team a chance to win is the most important thing for me. I was able to do it today.'",
    "'I really like to play baseball, and I love the way I was able to play it today.'",
    "'They took some ugly cuts at my breaking stuff, so I kept throwing it. Fortunately they were not able to "
    "adjust in time.'",
    "'I had my stuff going. Everything I tried worked. What a day!'",
    "'I didn't feel that I had good stuff while warming up. But it got better the more I threw the ball. I guess I "
    "was lucky.'",
    "'Things like that happen. You take the mound and everything works. My velocity was pretty good today and I "
    "guess it showed.'",
    "'Pitching a great game is always a good thing. And it doesn't get much better than today.'",
    "'I was hitting my spots. Now I'll start concentrating on my next start, and hopefully it will work again.'",
    "'I had a good grip on the ball today and I was able to put it where I wanted. That kept them out of balance.'",
    "'I'll have to give a lot of credit to my catcher. He put all the right fingers down today.'",
    "'Hey, that's my job! Everytime I take the mound I give the best I can. And my best stuff was too much for them "
    "today.'",
    "'That was one of the best games of my career. I had my stuff working very well today.'",
    "'Winning is the most important thing. And I gave my team all the support it needed!'",
};

// A strikeout sentence by the strikeouts, the draw f (0: any) and the walks.
struct SStrikeoutRow {
    // Inclusive strikeout bounds; kAny serves as an open upper end.
    int MinStrikeouts, MaxStrikeouts;
    // Zero matches every draw f; the rows for 10 or more strikeouts use it, so only the lower
    // counts depend on f.
    int Draw;
    // Inclusive walk bounds, used only to split draw 3 into no walks, 1 to 5 walks and 6 or more.
    int MinWalks, MaxWalks;
    std::string_view Text;
};
// A bound no real count reaches, standing for no upper limit.
constexpr int kAny = 1 << 20;
// Scanned top to bottom, and the first fitting row wins. For 0 to 9 strikeouts each f from 1 to 3
// has a row, and f = 3 covers every walk count, so any non-negative pair finds one; e.g. 7
// strikeouts, 2 walks and f = 3 fail the first six rows and pick the 'issued <BB> BB' row.
constexpr SStrikeoutRow kStrikeoutRows[] = {
    {16, kAny, 0, 0, kAny,
     "<last> <record> was really unbelievable, striking out <K> and walking <BB>, throwing <strikes> of <pitches> "
     "pitches for strikes."},
    {13, 15, 0, 0, kAny,
     "<last> <record> struck out an astounding <K> and walked <BB>, throwing <strikes> of <pitches> pitches for "
     "strikes."},
    {10, 12, 0, 0, kAny, "<last> <record> was overpowering, fanning <K> while walking <BB>, throwing <pitches> pitches."},
    {0, 9, 1, 0, kAny, "<last> <record> fanned <K> and walked <BB>, throwing <pitches> pitches."},
    {0, 9, 2, 0, kAny,
     "<last> <record> struck out <K> and walked <BB>, throwing <strikes> of <pitches> pitches for strikes."},
    {0, 9, 3, 0, 0, "<last> <record> showed excellent control, walking nobody and fanning <K>."},
    {0, 9, 3, 1, 5,
     "<last> <record> struck out <K> and issued <BB> BB, throwing <strikes> of <pitches> pitches for strikes."},
    {0, 9, 3, 6, kAny, "<last> <record> did not have perfect control, walking <BB>. He struck out <K>."},
};

// Returns an empty view when no row fits, e.g. under 10 strikeouts with a draw outside 1 to 3.
std::string_view StrikeoutTemplate(int strikeouts, int walks, int draw) {
    for (const SStrikeoutRow& row : kStrikeoutRows)
        if (strikeouts >= row.MinStrikeouts && strikeouts <= row.MaxStrikeouts && (row.Draw == 0 || row.Draw == draw) &&
            walks >= row.MinWalks && walks <= row.MaxWalks)
            return row.Text;
    return {};
}

// Filled only after the star placeholders are set; each row also names <last>, the pitcher.
constexpr std::string_view kStarSentences[] = {
    "<star> provided <team> with the offense <last> needed as he <line>",
    "<star> helped <last> at the plate, he <line>",
    "<team's> <position> <star> <line> That was enough to support the brilliant performance of <last>.",
    "The hitting star for <team> was <position> <star>, he <line>",
};

// Zero reads as 'none', so a game without walks says 'walked none' rather than 'walked 0'.
std::string NoneOrCount(int n) { return n == 0 ? std::string("none") : IntToString(n); }

// The non-pitcher with the best player-of-the-game score, as a descending
// shell sort of the list puts him first; a copy is sorted, so the team's
// list keeps its order.
const CPlayer* BattingStar(const CTeam& team) {
    // A local copy of the team's non-null players, so the sort reorders only this list.
    CPlayerArray list;
    for (const CPlayer* p : PlayersIn(team.Players))
        if (p) list.Add(const_cast<CPlayer*>(p));
    // The shared sort-direction flag is set to 1 here and left that way after the sort.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(list, ComparePlayersBySelectionScore);
    const CPlayer* star = nullptr;
    // Stays null when the team has no non-pitcher, and then no star sentence is written.
    for (const CPlayer* p : PlayersIn(list))
        if (p && !p->IsPitcher) {
            star = p;
            break;
        }
    list.SetSize(0);
    return star;
}

} // namespace

// Both draws subtract one from RandomInt, as ChooseLead does, to turn the draw into an index.
std::string NoHitterQuote() { return std::string(kNoHitterQuotes[RandomInt(10) - 1]); }
std::string PitchingQuote() { return std::string(kPitchingQuotes[RandomInt(20) - 1]); }

void WritePitchingStoryClose(const SPitchingStory& story) {
    const CPlayer& p = story.Pitcher;
    const SplitPitchingLine& line = p.GamePitchingLine;
    // A pitcher who allowed any hit (the one- and two-hit shutouts) gets a general quote; only a
    // hitless game draws from the no-hit table.
    auto quote = [&p] { return p.GamePitchingLine.Hits > 0 ? PitchingQuote() : NoHitterQuote(); };

    // Exactly one quote is written: before the strikeout sentence when the flip gives 1, after it
    // otherwise.
    const bool earlyQuote = CoinFlip() == 1;
    if (earlyQuote) AppendStoryText(quote());
    // The 1-to-3 draw that chooses among the rows for 0 to 9 strikeouts.
    const int f = RandomInt(3);

    // The values are lambdas capturing by reference and read only when a template is filled, so
    // story, p and line must outlive every FillTemplate and DrawRow call below.
    CPlaceholders values{
        {"last", [&p] { return GetPlayerLastName(p); }},
        {"record", [&p] { return WonLostRecordText(p); }},
        {"K", [&line] { return NoneOrCount(line.Strikeouts); }},
        {"BB", [&line] { return NoneOrCount(line.Walks); }},
        {"strikes", [&p] { return IntToString(p.StrikesThrown); }},
        {"pitches", [&p] { return IntToString(p.PitchesThrown); }},
        {"team", [&story] { return GetTeamName(story.Winner); }},
        {"team's", [&story] { return GetTeamNamePossessive(story.Winner); }},
    };
    // The winner's record does not count this game yet.
    SetScoreClosingPlaceholders(values, story.Game, story.WinningSide, story.Winner.Wins + 1);
    AppendStoryText(FillTemplate(StrikeoutTemplate(line.Strikeouts, line.Walks, f), values));
    if (!earlyQuote) AppendStoryText(quote());

    // The star keys are added to the same set, so the closing sentence below can also use them
    // when a star exists.
    if (const CPlayer* star = BattingStar(story.Winner)) {
        values.Set("star", [star] { return GetPlayerFullName(*star); });
        values.Set("position", [star] { return PositionWord(star->GamePosition); });
        values.Set("line", [star] { return DescribeBattingLine(*star); });
        AppendStoryText(DrawRow(kStarSentences, values));
    }

    // In the postseason, drawing the record closing ends the story with no closing sentence
    // instead of drawing again.
    const int closing = RandomInt(static_cast<int>(std::size(kScoreClosings)));
    if (closing == kRecordClosing && g_League.InPostseason) return;
    AppendStoryText(FillTemplate(TableRow(kScoreClosings, closing), values));
}
