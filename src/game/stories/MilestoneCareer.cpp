/*
 * Appends the closing parts of milestone stories to the story being written: a randomly drawn
 * player quote and a look back at his career. Each summary builds a CPlaceholders map of lambdas
 * that produce names and career figures on demand, fills one template row with it, and hands the
 * text to AppendStoryText. The batter summaries share BatterCareer's map, whose best-season values
 * come from BestSeason. The home-run summary adds a power-seasons sentence built from the season
 * counters, and the win summary reads the pitching history. Nothing is kept between calls;
 * everything is read from the given player.
 */
#include "game/stories/MilestoneCareer.h"

#include <array>
#include <string_view>

#include "game/stories/StoryTemplate.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// The batter's quote and, where it differs, the pitcher's.
struct SQuote {
    std::string_view Batter;
    std::string_view Pitcher;  // empty: the batter's
};
// Ten entries, so RandomInt(10) reaches each of them. Only the third and the ninth carry a
// pitcher's version.
constexpr SQuote kQuotes[] = {
    {"'You dream about that as a kid, but when you reach such a milestone it's hard to believe. Fantastic.'", ""},
    {"'It's hard to believe that I did it. I want to thank my family, my friends and my teammates!'", ""},
    {"'I still remember my first hit. But the one today is something special. I'll definitely keep that ball!'",
     "'I still remember my first win. But the one today is something special. I'll definitely keep it in my heart!'"},
    {"'This day is special, I'll probably remember it my whole life. Thank god I'm blessed with the talent to play "
     "this game.'",
     ""},
    {"'Baseball is a great game, and adding something to it's history is smething I've always wanted. What a great "
     "day!'",
     ""},
    {"'I'm out of words. I'll probably realize it tomorrow, but for now I'm done.'", ""},
    {"'My firends always told me that I will do it one day. I never believed it. Good that I was wrong!'", ""},
    {"'I guess I'll celebrate a bit today. But the most important thing is winning, and my whole career I gave "
     "everything I could to help my team.'",
     ""},
    {"'Good things happen when you put the bat on the ball.'",
     "'Good things happen when you throw strikes. I'm happy I could do it for most of my career.'"},
    {"'Wow. That is all I can say now. I'm thrilled.'", ""},
};

// Every placeholder in these rows is supplied by BatterCareer, so a new row may use only that
// map's keys.
constexpr std::string_view kHitsCareer[] = {
    "In <experience> years of big league action so far, <first name> has compiled a batting average of <career "
    "average>, along with <career homers> homeruns and <career RBI> RBI.",
    "His best year so far was <best year> where he hit <best average> with <best homers> homeruns and <best RBI> RBI.",
    "Along with his <career hits> hits, <first name> collected <career homers> homeruns and <career RBI> RBI in "
    "<experience> seasons.",
};
constexpr std::string_view kHomeRunsCareer[] = {
    "In <experience> years of big league action so far, <first name> has compiled a batting average of <career "
    "average>, along with <career hits> hits and <career RBI> RBI.",
    "Perhaps his best year so far was <best year> where he hit <best average> with <best homers> homeruns and <best "
    "RBI> RBI.",
    "Along with his <career homers> homeruns, <first name> collected <career hits> hits and <career RBI> RBI in "
    "<experience> seasons.",
};
constexpr std::string_view kPowerSeasons[] = {
    "<first name> has managed to hit 30+ homeruns in a season <thirty> times, and he topped 40 homeruns <forty>.",
    "<first name> hit 30+ homeruns in a season <thirty> times, hitting 40 bombs <forty>.",
};
constexpr std::string_view kWinsCareer[] = {
    "He has won 20 games <twenty> times in his career, setting a career high with <high> wins in <high year>.",
    "He set a career high with <high> wins in <high year>. <last name> won 20 or more games a season <twenty> times.",
};

constexpr int kBestSeasonAtBats = 450;  // a best season has more at-bats

void AppendQuote(bool pitcher) {
    // RandomInt(n) is treated here as 1 to n, hence the minus one when indexing the ten entries.
    const SQuote& q = kQuotes[RandomInt(static_cast<int>(std::size(kQuotes))) - 1];
    // A pitcher gets his own line only where the entry has one. For the eight entries with an
    // empty Pitcher text, he says the batter's words.
    AppendStoryText(pitcher && !q.Pitcher.empty() ? q.Pitcher : q.Batter);
}

// The history season with the highest on-base plus slugging among those of
// more than 450 at-bats, the earlier on a tie; the first season without one.
const BattingHistorySlot& BestSeason(const CPlayer& p) {
    const BattingHistorySlot* best = nullptr;
    for (const BattingHistorySlot& s : p.BattingHistory) {
        // Seasons of 450 at-bats or fewer never count. A 500 AB season at .350/.500 (sum .850) can
        // win, while a 400 AB season with a sum of 1.000 is skipped.
        if (s.AtBats <= kBestSeasonAtBats) continue;
        // The strict greater-than keeps the earlier of two equal sums: a later .400/.450 season
        // also totals .850 and does not replace it.
        if (!best || s.OnBasePct + s.SluggingPct > best->OnBasePct + best->SluggingPct) best = &s;
    }
    // When no season passed the at-bat bar, the first history slot is returned.
    return best ? *best : p.BattingHistory[0];
}

// Each best-season lambda calls BestSeason again, so the scan runs once per best-season key used.
// The lambdas hold p by reference, so the map must be filled while the player is alive.
CPlaceholders BatterCareer(const CPlayer& p) {
    return CPlaceholders{
        {"experience", [&p] { return IntToString(p.YearsOfService); }},
        {"first name", [&p] { return GetPlayerFirstName(p); }},
        {"career average", [&p] { return FormatDecimal(GetCareerBattingAverage(p), 3); }},
        {"career hits", [&p] { return IntToString(GetCareerHits(p)); }},
        {"career homers", [&p] { return IntToString(GetCareerHomeRuns(p)); }},
        {"career RBI", [&p] { return IntToString(GetCareerRunsBattedIn(p)); }},
        {"best year", [&p] { return IntToString(BestSeason(p).Year); }},
        {"best average", [&p] { return FormatDecimal(BestSeason(p).Average, 3); }},
        {"best homers", [&p] { return IntToString(BestSeason(p).HomeRuns); }},
        {"best RBI", [&p] { return IntToString(BestSeason(p).RunsBattedIn); }},
    };
}

} // namespace

void AppendMilestoneHitQuote(const CPlayer&) { AppendQuote(false); }
void AppendMilestoneWinQuote(const CPlayer&) { AppendQuote(true); }

void AppendCareerSummaryForHits(const CPlayer& player) { AppendStoryText(DrawRow(kHitsCareer, BatterCareer(player))); }

void AppendCareerSummaryForHomeRuns(const CPlayer& player) {
    AppendStoryText(DrawRow(kHomeRunsCareer, BatterCareer(player)));
    // Comes after the career row, so the paragraph reads career line first, then power seasons.
    AppendPowerSeasonsSentence(player);
}

int CountSeasonsWithHomeRuns(const CPlayer& player, int n) {
    // The current season counts too. With 42 homers now and history seasons of 35, 28 and 41, n =
    // 30 gives 1 + 2 = 3.
    int seasons = player.SeasonBatting.HomeRuns >= n ? 1 : 0;
    for (const BattingHistorySlot& s : player.BattingHistory) seasons += s.HomeRuns >= n ? 1 : 0;
    return seasons;
}

int CountSeasonsWithWins(const CPlayer& player, int n) {
    int seasons = player.SeasonPitching.Wins >= n ? 1 : 0;
    for (const PitchingHistorySlot& s : player.PitchingHistory) seasons += s.Wins >= n ? 1 : 0;
    return seasons;
}

void AppendPowerSeasonsSentence(const CPlayer& player) {
    const int row = RandomInt(static_cast<int>(std::size(kPowerSeasons)));
    // Counted once and captured by value. With 42 now and 41 before, forty is 2 and reads '2
    // times'; a count of 1 reads 'once'.
    const int forty = CountSeasonsWithHomeRuns(player, 40);
    const CPlaceholders values{
        {"first name", [&player] { return GetPlayerFirstName(player); }},
        {"forty", [forty] { return forty == 1 ? std::string("once") : JoinText(IntToString(forty), " times"); }},
        {"thirty", [&player] { return IntToString(CountSeasonsWithHomeRuns(player, 30)); }},
    };
    AppendStoryText(FillTemplate(TableRow(kPowerSeasons, row), values));
}

void AppendCareerSummaryForWins(const CPlayer& player) {
    // Starts at the first history slot, and a later slot replaces it only with strictly more wins,
    // so the earliest of tied highs is named. The current season is not considered here, although
    // the twenty count includes it.
    const PitchingHistorySlot* high = &player.PitchingHistory[0];
    for (const PitchingHistorySlot& s : player.PitchingHistory)
        if (s.Wins > high->Wins) high = &s;
    const CPlaceholders values{
        {"twenty", [&player] { return IntToString(CountSeasonsWithWins(player, 20)); }},
        {"high", [high] { return IntToString(high->Wins); }},
        {"high year", [high] { return IntToString(high->Year); }},
        {"last name", [&player] { return GetPlayerLastName(player); }},
    };
    // CoinFlip picks row 1 or row 2 of the two templates.
    AppendStoryText(FillTemplate(TableRow(kWinsCareer, CoinFlip() ? 1 : 2), values));
}
