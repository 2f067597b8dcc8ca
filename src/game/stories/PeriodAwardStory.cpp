/*
 * Writes one newspaper story for a weekly or monthly player award. The public function checks the
 * kind, the winners and the month, then draws a headline from the table matching the kind and the
 * number of sub-leagues. It then writes each winner's part through WriteWinner. WriteWinner builds
 * one CPlaceholders set per winner, adding the period's pitching or batting line, the month name
 * and the award ordinal. It then chains an intro row, a numbers row, optional streak or shutout
 * sentences and possibly a season summary. Every text row is filled from that winner's own values,
 * so the two winners' parts never share placeholders.
 */
#include "game/stories/PeriodAwardStory.h"

#include <array>
#include <string>
#include <string_view>

#include "game/stories/AwardStoryValues.h"
#include "game/stories/SeasonSummary.h"
#include "game/stories/StoryTemplate.h"
#include "news/StoryPhrases.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

using Rows = std::span<const std::string_view>;

// Headlines by kind (1..3) and number of sub-leagues (1, 2).
constexpr std::string_view kWeekHeadlines1[] = {
    "Player of the Week honors go to <team's 1> <last 1>",
    "<last 1> (<abbr 1>) wins P.O.W. award",
    "Red hot <last 1> wins Player of the Week award",
    "<team's 1> <last 1> wins Player of the Week award",
};
// The fourth and fifth rows name only one of the two winners, so a drawn headline can mention just
// the second sub-league's winner.
constexpr std::string_view kWeekHeadlines2[] = {
    "Player of the Week honors go to <last 1> and <last 2>",
    "<last 1> (<abbr 1>) and <last 2> (<abbr 2>) win P.O.W. award",
    "<last 1> and <last 2> win Player of the Week award",
    "<team's 1> <last 1> wins Player of the Week award",
    "<team's 2> <last 2> wins Player of the Week award",
};
constexpr std::string_view kBatterHeadlines1[] = {
    "Batter of the Month honors go to <team's 1> <last 1>",
    "<last 1> (<abbr 1>) wins Batter of the month award",
    "Red hot <last 1> wins Batter of the Month award",
    "<team's 1> <last 1> named Batter of the Month",
};
constexpr std::string_view kBatterHeadlines2[] = {
    "Batter of the Month award winners announced",
    "<last 1> (<abbr 1>) and <last 2> (<abbr 2>) win monthly award",
    "Red hot <last 1> and <last 2> win Batter of the Month award",
    "<team's 1> <last 1> earns Batter of the Month award",
    "<team's 2> <last 2> named Batter of the Month",
};
constexpr std::string_view kPitcherHeadlines1[] = {
    "Pitcher of the Month honors go to <team's 1> <last 1>",
    "<last 1> (<abbr 1>) wins Pitcher of the month award",
    "Red hot <last 1> wins Pitcher of the Month award",
    "<team's 1> <last 1> named Pitcher of the Month",
    "<last 1> pitched great, wins Pitcher of the Month award",
};
constexpr std::string_view kPitcherHeadlines2[] = {
    "Pitcher of the Month award winners announced",
    "<last 1> (<abbr 1>) and <last 2> (<abbr 2>) win monthly pitcher award",
    "<last 1> and <last 2> receive Pitcher of the Month award",
    "<team's 1> <last 1> earns Pitcher of the Month award",
    "<team's 2> <last 2> named Pitcher of the Month",
};

constexpr std::string_view kWeekPitcherIntros[] = {
    "The <league> Player of the Week award goes to <full>, one of <team's> best starting <position>s.",
    "It's the <nth> time that the <league> Player of the Week award goes to <team's> <position> <full>.",
    "<full> of <team> wins his <nth> Player of the Week award for dominating <league>'s hitters the entire week.",
    "The Player of the Week award in the <league> goes to <team's> <full> this time, as the <position> displayed "
    "the best pitching perfomance in his league.",
    "<team's> <position> <full> had some reason to celebrate<as well>, as the league named him the <league> Player "
    "of the Week.",
    "The <league>'s best player of the week was <team's> <full>, who wins the award for the <nth> time in his "
    "career.",
};
// Week pitcher numbers read <record>, <ERA>, <K> and <IP>, which AddPitchingValues sets from
// LastWeekPitching.
constexpr std::string_view kWeekPitcherNumbers[] = {
    "<first> went <record> with an ERA of <ERA>, while fanning <K> in <IP> innings of work.",
    "He was in a zone all week, compiling an ERA of <ERA> while going <record>.",
    "<last> was overpowering all week long, going <record> with an ERA of <ERA>. Along the way he struck out <K> "
    "in <IP> innings.",
};
constexpr std::string_view kWeekBatterIntros[] = {
    "The <league> Player of the Week award goes to <full>, <team's> starting <position>.",
    "It's the <nth> time that the <league> Player of the Week award goes to <team's> <position> <full>.",
    "<full> from <team> wins his <nth> Player of the Week award for putting up the best numbers this week in the "
    "<league>.",
    "The Player of the Week award in the <league> goes to <team's> <full> this time, as the <position> displayed "
    "the best offensive perfomance in his league.",
    "<team's> <position> <full> had some reason to celebrate<as well>, as the league named him the <league> Player "
    "of the Week.",
    "The <league>'s best player of the week was <team's> <full>, who wins the award for the <nth> time in his "
    "career.",
    "<full> wins his <nth> Player of the Week award. <league> pitchers couldn't figure out how to retire this guy "
    "all week long.",
};
// Row 6 names the home runs with <HR unit>: " HR and " for the week,
// " homeruns and " for the month.
constexpr std::string_view kBatterNumbers[] = {
    "<first> went <H> for <AB> (<AVG>), while hitting <HR> HR and collecting <RBI words>.",
    "In <at bats> he hit <AVG> with <HR> HR and <RBI words>.",
    "He hit <AVG> with <RBI words> and slugged <SLG> in <at bats>.",
    "He had an on base percentage of <OBP> and hit <AVG>, while driving in <RBI> runs.",
    "<last> helped his team with an average of <AVG> and <RBI words> in <at bats>.",
    "<first> was on fire, hitting <AVG> with <HR><HR unit><RBI words>.",
    "<first> pounded opposing pitchers, hitting <AVG> with <HR> and <RBI words> while slugging <SLG>.",
};
constexpr std::string_view kMonthBatterIntros[] = {
    "The <league> Batter of the Month award goes to <full>, <team's> starting <position>.",
    "It's the <nth> time that the <league> Batter of the Month award goes to <team's> <position> <full>.",
    "<full> of <team> wins his <nth> Batter of the Month award for putting up the best numbers in the <league>.",
    "The Batter of the Month award in the <league> goes to <team's> <full> this time, as the <position> displayed "
    "the best offensive perfomance in his league.",
    "<team's> <position> <full> had some reason to celebrate<as well>, as the league named him the <league> Batter "
    "of the Month.",
    "The <league>'s best player of the month was <team's> <full>, who wins the award for the <nth> time in his "
    "career.",
};
constexpr std::string_view kMonthPitcherIntros[] = {
    "Winner of this months <league> Pitcher of the Month award is <team's> <full>.",
    "It's the <nth> time that the <league> Pitcher of the Month award goes to <team's> <position> <full>.",
    "<team's> pitcher <full> is the <league> winner of the Pitcher of the Month award in <month>.",
    "<team's> <full> had a terrific <month>, and it earned him the <league> Pitcher of the month award.",
    "<full> pitched like a legend in <month>, and the <league> named him Pitcher of the Month for his "
    "extraordinary performance.",
    "<full> couldn't have pitched much better than he did in <month>, and the <league> thought so as well, naming "
    "the <hand> Pitcher of the Month.",
    "The best month of <month> in the <league> certainly had <team's> <hand> <full>, earning him the Pitcher of "
    "the Month award.",
};
// Some rows use <GS>, <HA> and <BB>, which AddPitchingValues sets for both periods even though
// only the month rows read them.
constexpr std::string_view kMonthPitcherNumbers[] = {
    "He went <record> in <month> and finished the month with an ERA of <ERA>. He struck out <K> in <IP> innings.",
    "He started <GS> games in <month>, going <record> and compiling an ERA of <ERA> in <IP> innings. <first> "
    "fanned <K> hitters.",
    "He struck out <K> hitters in his <GS> starts, putting together a record of <record> while pitching <IP> "
    "innings. His ERA in <month> was <ERA>.",
    "His record of <record> in <GS> was among the leagues best this month. In <IP> innings of work he allowed "
    "just <HA> hits while striking out <K>, compiling an ERA of just <ERA>.",
    "His ERA of just <ERA> helped him to a <record> record in <month>. He worked <IP> innings, striking out <K> "
    "hitters while walking <BB>.",
    "He had an ERA of just <ERA> in <IP> innings of work in which he struck out <K> hitters. His record in "
    "<month> is <record>.",
};
// Shutouts of the month, 1 to 3; the first text of a pair when the coin
// gives 1.
constexpr std::array<std::array<std::string_view, 2>, 3> kMonthShutouts = {{
    {"<first> also fired a shutout.", "<first> pitched a shutout as well."},
    {"<first> fired two shutouts!", "<first> got two complete game shutouts as well!"},
    {"<first> fired THREE shutouts!", "<first> pitched THREE complete game shutouts!"},
}};

// Any kind other than 1 or 2 falls through to the pitcher tables. The caller has already limited
// kind to 1..3. A sub-league count other than 2 uses the one-winner rows.
Rows Headlines(int kind, int subLeagues) {
    const bool two = subLeagues == 2;
    switch (kind) {
        case kPeriodStoryPlayerOfWeek: return two ? Rows(kWeekHeadlines2) : Rows(kWeekHeadlines1);
        case kPeriodStoryBatterOfMonth: return two ? Rows(kBatterHeadlines2) : Rows(kBatterHeadlines1);
        default: return two ? Rows(kPitcherHeadlines2) : Rows(kPitcherHeadlines1);
    }
}

// Thirds of an inning follow a dot. For example, 45 whole and 2 thirds gives "45.2", and 45 whole
// and 0 thirds gives "45".
std::string InningsText(int whole, int thirds) {
    return thirds == 0 ? IntToString(whole) : JoinText(IntToString(whole), ".", IntToString(thirds));
}

// 0 gives "no RBI", 1 gives "one RBI", and 7 gives "7 RBI".
std::string RbiWords(int rbi) {
    if (rbi == 0) return "no RBI";
    if (rbi == 1) return "one RBI";
    return JoinText(IntToString(rbi), " RBI");
}

// The month flag only changes <HR unit>. A week row 6 reads "... with 3 HR and 5 RBI", while the
// month reads "... with 3 homeruns and 5 RBI".
void AddBattingValues(CPlaceholders& v, const SplitBattingLine& l, bool month) {
    v.SetText("AVG", FormatDecimal(l.Average, 3));
    v.SetText("OBP", FormatDecimal(l.OnBasePct, 3));
    v.SetText("SLG", FormatDecimal(l.SluggingPct, 3));
    v.SetText("AB", IntToString(l.AtBats));
    v.SetText("H", IntToString(l.Hits));
    v.SetText("HR", IntToString(l.HomeRuns));
    v.SetText("RBI", IntToString(l.RunsBattedIn));
    v.SetText("at bats", JoinText(IntToString(l.AtBats), " at bats"));
    v.SetText("RBI words", RbiWords(l.RunsBattedIn));
    v.SetText("HR unit", month ? " homeruns and " : " HR and ");
}

void AddPitchingValues(CPlaceholders& v, const SplitPitchingLine& l) {
    v.SetText("ERA", FormatDecimal(l.Era, 2));
    v.SetText("record", JoinText(IntToString(l.Wins), "-", IntToString(l.Losses)));
    // Innings and Thirds are separate counts, joined by InningsText.
    v.SetText("IP", InningsText(l.Innings, l.Thirds));
    v.SetText("K", IntToString(l.Strikeouts));
    v.SetText("HA", IntToString(l.Hits));
    v.SetText("BB", IntToString(l.Walks));
    v.SetText("GS", IntToString(l.GamesStarted));
}

// DrawRow picks one row of rows and fills it, so each call appends one sentence drawn from its
// table.
void Append(Rows rows, const CPlaceholders& v) { AppendStoryText(DrawRow(rows, v)); }
void AppendFilled(std::string_view text, const CPlaceholders& v) { AppendStoryText(FillTemplate(text, v)); }

void WriteWeekPitcher(CPlayer& p, int team, const CPlaceholders& v) {
    const SplitPitchingLine& l = p.LastWeekPitching;
    Append(kWeekPitcherIntros, v);
    Append(kWeekPitcherNumbers, v);
    // Only the first matching case of this chain adds a sentence. Shutouts are checked before
    // complete games, so a week with 1 shutout and 2 complete games mentions only the shutout.
    // Counts above 2 in both fields add nothing.
    if (l.Shutouts == 2) AppendStoryText("He pitched two shutouts!");
    else if (l.Shutouts == 1) AppendStoryText("He hurled a shutout as well.");
    else if (l.CompleteGames == 2) AppendStoryText("He was able to complete both starts of the week.");
    else if (l.CompleteGames == 1) AppendStoryText("A complete game added to his brilliant performance.");
    // The summary is added on a coin result of 1, and only when the pitcher has thrown more than
    // 30 innings this season.
    if (CoinFlip() == 1 && p.SeasonPitching.Innings > 30) WriteSeasonSummary(p, team);
}

// The values are taken by reference because the streak counts are added to them after the intro
// and numbers rows, which do not read those counts.
void WriteWeekBatter(CPlayer& p, int team, CPlaceholders& v) {
    Append(kWeekBatterIntros, v);
    Append(kBatterNumbers, v);
    v.SetText("CHS", IntToString(p.CurrentHittingStreak));
    v.SetText("CHRS", IntToString(p.CurrentHomeRunStreak));
    // The else belongs to this whole condition. The RBI-streak sentence is therefore tried
    // whenever the coin gives 2 or the hitting streak is under 7 games. A second coin then chooses
    // between the two hitting-streak sentences.
    if (CoinFlip() == 1 && p.CurrentHittingStreak >= 7)
        AppendFilled(CoinFlip() == 1
                         ? "He got at least one hit each game this week and is on a <CHS> game hitting streak right now."
                         : "He hit in every game this week and extended his hitting streak to <CHS> games.",
                     v);
    else if (p.CurrentRbiStreak >= 6)
        AppendFilled("<first> managed to drive in at least one run in every game he played this week.", v);
    // Independent of the chain above, so a 3-game home-run streak is mentioned alongside any
    // hitting or RBI sentence.
    if (p.CurrentHomeRunStreak >= 3) AppendFilled("He now has homered in <CHRS> consecutive games as well!", v);
    if (CoinFlip() == 1 && p.SeasonBatting.AtBats > 30) WriteSeasonSummary(p, team);
}

// The monthly pitcher story adds a shutout sentence and a season summary, which the shared tables
// cannot hold.
void WriteMonthPitcher(CPlayer& p, int team, const CPlaceholders& v, int monthIndex) {
    const SplitPitchingLine& l = p.MonthPitching[monthIndex];
    Append(kMonthPitcherIntros, v);
    Append(kMonthPitcherNumbers, v);
    // From 1 to 3 shutouts choose a pair by count minus one, and the coin picks the first text on
    // 1. With 0 or more than 3 shutouts no sentence is added.
    if (l.Shutouts >= 1 && l.Shutouts <= 3) {
        const auto& pair = kMonthShutouts[static_cast<std::size_t>(l.Shutouts - 1)];
        AppendFilled(CoinFlip() == 1 ? pair[0] : pair[1], v);
    }
    // monthIndex 0 is April, so the first award month gets no season summary; any later month
    // always gets one.
    if (monthIndex > 0) WriteSeasonSummary(p, team);
}

// Awards slots by kind: 0 for pitcher of the month, 1 for batter of the month, 2 for a pitcher's
// weekly award and 3 for a batter's weekly award. The count is read as it stands, so <nth> is that
// count as an ordinal.
int AwardCount(const CPlayer& p, int kind) {
    switch (kind) {
        case kPeriodStoryPlayerOfWeek: return p.Awards[p.IsPitcher ? 2 : 3];
        case kPeriodStoryBatterOfMonth: return p.Awards[1];
        default: return p.Awards[0];
    }
}

void WriteWinner(int kind, CPlayer& p, int team, bool secondWinner, int monthIndex) {
    // monthIndex counts from April. Index 0 gives month 4 and index 5 gives month 9 for MonthName.
    const int month = monthIndex + 4;
    CPlaceholders v = AwardWinnerValues(p, team, secondWinner);
    v.SetText("month", MonthName(month));
    v.SetText("nth", OrdinalNumber(AwardCount(p, kind)));
    // The weekly award splits on IsPitcher, so a pitcher gets the week pitching line and tables
    // while every other player gets the batting ones.
    if (kind == kPeriodStoryPlayerOfWeek) {
        if (p.IsPitcher) {
            AddPitchingValues(v, p.LastWeekPitching);
            WriteWeekPitcher(p, team, v);
        } else {
            AddBattingValues(v, p.LastWeekBatting, false);
            WriteWeekBatter(p, team, v);
        }
    } else if (kind == kPeriodStoryBatterOfMonth) {
        AddBattingValues(v, p.MonthBatting[monthIndex], true);
        Append(kMonthBatterIntros, v);
        Append(kBatterNumbers, v);
        // Like the monthly pitcher story, a batter story for any month after April ends with the
        // season summary.
        if (monthIndex > 0) WriteSeasonSummary(p, team);
    } else {
        AddPitchingValues(v, p.MonthPitching[monthIndex]);
        WriteMonthPitcher(p, team, v, monthIndex);
    }
}

}  // namespace

void WritePeriodAwardStory(int kind, CPlayer* player1, CPlayer* player2, int team1, int team2) {
    // Outside 1..3 the kind matches no table, so nothing is written.
    if (kind < kPeriodStoryPlayerOfWeek || kind > kPeriodStoryPitcherOfMonth) return;
    // Any sub-league count other than 2 is treated as 1. In that case player2 and team2 are not
    // read by any code below.
    const int subLeagues = g_League.ValidSubLeagueCount() == 2 ? 2 : 1;
    if (!player1 || (subLeagues == 2 && !player2)) return;
    int monthIndex = 0;
    if (kind != kPeriodStoryPlayerOfWeek) {
        // The month just ended; only April .. September have award lines.
        const int ended = g_League.Month - 1;
        if (ended < 4 || ended > 9) return;
        monthIndex = ended - 4;
    }
    CStoryEntry entry = NewStoryEntry();
    // The headline values are built separately from the per-winner values, so <last 2> and <abbr
    // 2> exist only when a second winner is passed.
    const CPlaceholders heads = AwardHeadlineValues(*player1, subLeagues == 2 ? player2 : nullptr, team1, team2);
    entry.WriteHeadline(DrawRow(Headlines(kind, subLeagues), heads));
    // The sub-league 1 winner is written first and marked with secondWinner false; the second
    // winner follows in the same story entry.
    WriteWinner(kind, *player1, team1, false, monthIndex);
    if (subLeagues == 2) WriteWinner(kind, *player2, team2, true, monthIndex);
    // FinishStory runs only after both winners are written, so the headline and every paragraph
    // end up in one entry.
    FinishStory(entry);
}
