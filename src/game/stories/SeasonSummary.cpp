/*
 * Appends a paragraph of season statistics for one player to the current story. After recomputing
 * league leader ranks, it returns early for a pitcher with under 3 games or a batter with under 20
 * at bats. A batter then gets one drawn batting sentence and at most one leader-rank sentence. A
 * pitcher gets a drawn pitching sentence, a shutout sentence when he has shutouts, and at most one
 * rank sentence. Counted statistics become phrases through CountPhrase and Counted, and all
 * sentences share one placeholder set.
 */
#include "game/stories/SeasonSummary.h"

#include <array>
#include <string_view>

#include "game/LeaderRanks.h"
#include "game/stories/StoryTemplate.h"
#include "news/StoryPhrases.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Each row names only the keys set in the batting branch of WriteSeasonSummary, plus the name
// keys.
constexpr std::string_view kBattingSentences[] = {
    "<first name> is hitting <AVG> this year, with <hits phrase> in <AB> at bats. He has driven in <RBI> runs, "
    "slugging <SLG>.",
    "<last name> has hit <homer phrase> this year while batting <AVG>. He adds <doubles phrase>, along with <R> runs "
    "scored.",
    "His season numbers are: <AVG> AVG, <hits phrase>, <doubles phrase>, <triples phrase> and <homer phrase>, along "
    "with <RBI> RBI and <R> runs scored.",
    "While compiling an on base percentage of <OBP>, <first name> hit <AVG> and slugged <SLG>. He has collected "
    "<RBI> runs batted in this year.",
    "His season features a batting average of <AVG> (<hits phrase> in <AB> AB), <doubles phrase>, <triples phrase> "
    "and <homer phrase>. <last name> collected <RBI> RBI and <R> runs as well.",
    "<last name> has hit for a <AVG> average this season. He has <XBH> extra base hits along with <TB> total bases, "
    "resulting in a <SLG> slugging percentage.",
    "<last name> has walked <BB> times this year and posts a <OBP> OBP. While batting <AVG>, <H> for <AB>, he has "
    "driven in <RBI> runs.",
    "<first name> has gone <H> for <AB> (<AVG>) this season, hitting <homer phrase> and driving in <RBI> runs. He "
    "has scored <R> runs on his own.",
    "He has hit <homer phrase> while batting <AVG> this season. His <hits phrase> and <BB> walks add up to a <OBP> "
    "on-base percentage.",
    "This year <last name> drove in <RBI> and scored <R> runs while batting <AVG> with <homer phrase>.",
};

constexpr std::string_view kPitchingSentences[] = {
    "<first name> has a record of <W>-<L> this season, with an ERA of <ERA>. In <IP> Innings he was able to strike "
    "out <K> batters.",
    "In <GS> starts this year <first name> struck out <K> batters in <IP> innings of work. His ERA is <ERA>, his "
    "record <W>-<L>.",
    "This season <last name> compiled an ERA of <ERA>, going <W>-<L> in <GS> starts. He fanned <K> while giving up "
    "<HA> hits in <IP> innings.",
    "Opposing players hit <OAVG> against <first name> this season. While posting an ERA of <ERA> he went <W>-<L> in "
    "<GS> starts, fanning <K> and walking <BB> hitters.",
    "His ERA of <ERA> helped him to a <W>-<L> record this year. He struck out <K> and walked <BB> in <IP> innings.",
};

// Drawn only when Shutouts is above 0, so <shutouts phrase> never reads '0 shutouts', though
// <complete games phrase> can still read '0 complete games'.
constexpr std::string_view kShutoutSentences[] = {
    "<first name> has pitched <shutouts phrase> and <complete games phrase>.",
    "He has <complete games phrase> and <shutouts phrase>.",
};

// Leader categories of CPlayer::LeaderRanks.
enum ERank { RANK_AVERAGE = 1, RANK_HOME_RUNS = 3, RANK_RUNS_BATTED_IN = 4, RANK_ERA = 5, RANK_WINS = 6 };

// The first case whose ranks are all held gives the sentence; the triple
// crown also needs them all first and the regular season over.
struct SRankCase {
    std::array<int, 3> Ranks;  // the ranks it needs (0: none)
    // Needs rank 1 in every listed category, and holds only while g_League.InPostseason is set.
    bool TripleCrown;
    std::string_view Text;
};
// Checked in order: the triple crown, all three ranks, average with RBI, home runs with RBI, then
// average alone. E.g. ranks of 2 in average, 0 in home runs and 5 in RBI skip the first two rows
// and give the batting-and-RBI row. A batter ranked only in home runs, or only in RBI, gets no
// rank sentence.
constexpr SRankCase kBattingRanks[] = {
    {{RANK_AVERAGE, RANK_HOME_RUNS, RANK_RUNS_BATTED_IN}, true, "HE HAS WON THE TRIPLE CROWN!!!"},
    {{RANK_AVERAGE, RANK_HOME_RUNS, RANK_RUNS_BATTED_IN},
     false,
     "He's <rank 1> in the <league> in batting, <rank 3> in homeruns and <rank 4> in RBI!"},
    {{RANK_AVERAGE, RANK_RUNS_BATTED_IN, 0}, false, "He's <rank 1> in the <league> in batting and <rank 4> in RBI!"},
    {{RANK_HOME_RUNS, RANK_RUNS_BATTED_IN, 0}, false, "He's <rank 4> in the <league> in RBIs and <rank 3> in homeruns!"},
    {{RANK_AVERAGE, 0, 0}, false, "He's <rank 1> in the <league> in batting!"},
};
// An ERA rank without a wins rank gives no sentence.
constexpr SRankCase kPitchingRanks[] = {
    {{RANK_ERA, RANK_WINS, 0}, false, "He's <rank 5> in the <league> in ERA and <rank 6> in wins!"},
    {{RANK_WINS, 0, 0}, false, "He's <rank 6> in the <league> in wins!"},
};

struct SRankPlaceholder {
    std::string_view Name;
    int Category;
};
// Each rank key carries its category number, so <rank 4> reads LeaderRanks[4], the RBI rank.
constexpr SRankPlaceholder kRankPlaceholders[] = {{"rank 1", RANK_AVERAGE},
                                                  {"rank 3", RANK_HOME_RUNS},
                                                  {"rank 4", RANK_RUNS_BATTED_IN},
                                                  {"rank 5", RANK_ERA},
                                                  {"rank 6", RANK_WINS}};

// Below either floor the summary writes nothing at all.
constexpr int kFewestPitcherGames = 3;
constexpr int kFewestAtBats = 20;

// "no", "one" and the plural ending of a counted word.
struct SCountWords {
    std::string_view None, One, Many;
};
// Indexed by CountPhrase's kind minus 1: 1 for hits, 2 for doubles, 3 for triples.
constexpr SCountWords kCountWords[] = {
    {"no hits", "one hit", " hits"},
    {"no doubles", "one double", " doubles"},
    {"no triples", "one triple", " triples"},
};
// One word is drawn on each CountPhrase call with a kind outside 1 to 3.
constexpr std::string_view kHomerWords[] = {" homerun", " longball", " tater", " bomb"};

// Writes the sentence of the first case that holds and stops, so at most one rank sentence
// appears, and none when no case holds.
template <std::size_t N>
void AppendRankSentence(const SRankCase (&cases)[N], const CPlayer& player, const CPlaceholders& values) {
    for (const SRankCase& c : cases) {
        bool holds = true;
        for (int k : c.Ranks)
            if (k != 0 && (player.LeaderRanks[k] == 0 || (c.TripleCrown && player.LeaderRanks[k] != 1))) holds = false;
        if (c.TripleCrown && !g_League.InPostseason) holds = false;
        if (!holds) continue;
        AppendStoryText(FillTemplate(c.Text, values));
        return;
    }
}

// E.g. 187 innings and 2 thirds read '187.2'; with 0 thirds just '187'.
std::string Innings(int whole, int thirds) {
    return thirds > 0 ? JoinText(IntToString(whole), ".", IntToString(thirds)) : IntToString(whole);
}

// Only exactly 1 uses the singular phrase; 0 becomes '0' plus the plural, unlike the 'no' of
// CountPhrase.
std::string Counted(int n, const char* one, const char* many) {
    return n == 1 ? std::string(one) : JoinText(IntToString(n), many);
}

} // namespace

// Kinds 1 to 3 use kCountWords; any other kind gives a home-run phrase with a drawn word, e.g. 0
// gives 'no' plus the word plus 's', 1 gives 'one' plus the word, 12 gives '12' plus the word plus
// 's'.
std::string CountPhrase(int kind, int count) {
    if (kind >= 1 && kind <= 3) {
        const SCountWords& w = kCountWords[kind - 1];
        if (count == 0) return std::string(w.None);
        if (count == 1) return std::string(w.One);
        return JoinText(IntToString(count), w.Many);
    }
    const std::string_view word = kHomerWords[RandomInt(static_cast<int>(std::size(kHomerWords))) - 1];
    if (count == 0) return JoinText("no", word, "s");
    if (count == 1) return JoinText("one", word);
    return JoinText(IntToString(count), word, "s");
}

void WriteSeasonSummary(CPlayer& player, int teamNumber) {
    // Ranks are refreshed on every call, before the playing-time check, so the rank sentences read
    // current ranks.
    ComputeLeaderRanks();
    const bool pitcher = player.IsPitcher != 0;
    if (pitcher ? player.SeasonPitching.Games < kFewestPitcherGames : player.SeasonBatting.AtBats < kFewestAtBats)
        return;

    // These lambdas hold the player by reference and run when a template is filled; <league> loads
    // the team each time it is read.
    CPlaceholders values{
        {"first name", [&player] { return GetPlayerFirstName(player); }},
        {"last name", [&player] { return GetPlayerLastName(player); }},
        {"league", [teamNumber] { return GetTeamLeagueName(teamNumber); }},
    };
    // The category is captured by value, so each key keeps its own index once the loop moves on.
    for (const SRankPlaceholder& r : kRankPlaceholders)
        values.Set(r.Name, [&player, k = r.Category] { return OrdinalNumber(player.LeaderRanks[k]); });

    // The batting branch returns after its rank sentence, so pitching keys are never set for a
    // batter.
    if (!pitcher) {
        const BattingLine& b = player.SeasonBatting;
        values.SetText("hits phrase", CountPhrase(1, b.Hits));
        values.SetText("doubles phrase", CountPhrase(2, b.Doubles));
        values.SetText("triples phrase", CountPhrase(3, b.Triples));
        values.SetText("homer phrase", CountPhrase(4, b.HomeRuns));
        // Three decimal places for the batting rates; ERA below uses two.
        values.SetText("AVG", FormatDecimal(b.Average, 3));
        values.SetText("SLG", FormatDecimal(b.SluggingPct, 3));
        values.SetText("OBP", FormatDecimal(b.OnBasePct, 3));
        values.SetText("AB", IntToString(b.AtBats));
        values.SetText("H", IntToString(b.Hits));
        values.SetText("RBI", IntToString(b.RunsBattedIn));
        values.SetText("R", IntToString(b.Runs));
        values.SetText("BB", IntToString(b.Walks));
        values.SetText("XBH", IntToString(b.ExtraBaseHits));
        values.SetText("TB", IntToString(b.TotalBases));
        AppendStoryText(DrawRow(kBattingSentences, values));
        AppendRankSentence(kBattingRanks, player, values);
        return;
    }

    const PitchingLine& p = player.SeasonPitching;
    values.SetText("ERA", FormatDecimal(p.Era, 2));
    values.SetText("W", IntToString(p.Wins));
    values.SetText("L", IntToString(p.Losses));
    values.SetText("IP", Innings(p.Innings, p.Thirds));
    values.SetText("K", IntToString(p.Strikeouts));
    values.SetText("BB", IntToString(p.Walks));
    values.SetText("GS", IntToString(p.GamesStarted));
    values.SetText("HA", IntToString(p.Hits));
    values.SetText("OAVG", FormatDecimal(p.OpponentAverage, 3));
    values.SetText("shutouts phrase", Counted(p.Shutouts, "one shutout", " shutouts"));
    values.SetText("complete games phrase", Counted(p.CompleteGames, "one complete game", " complete games"));
    AppendStoryText(DrawRow(kPitchingSentences, values));
    // The shutout sentence only follows when there is at least one shutout, keeping the pitching
    // sentence first.
    if (p.Shutouts > 0) AppendStoryText(DrawRow(kShutoutSentences, values));
    AppendRankSentence(kPitchingRanks, player, values);
}
