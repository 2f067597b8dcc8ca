// The batter's first time up in the game: after his name come his season
// against this opponent (or at home or on the road), yesterday's game, his
// streaks, his pinch-hitting record and his place among the league leaders.
#include "game/commentary/FirstTimeUp.h"

#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Leader categories of CPlayer::LeaderRanks quoted here.
constexpr int kRankAverage = 1;
// Each index names a slot of LeaderRanks. AddLeaderLines treats a rank of 0 there as not listed in
// that category.
constexpr int kRankDoubles = 2;
constexpr int kRankHomeRuns = 3;
constexpr int kRankRbi = 4;
// The triple-crown line needs a season of some length behind the ranks.
constexpr int kTripleCrownAtBats = 70;

// Averages are printed with three decimal places through FormatDecimal.
std::string Average(double value) { return FormatDecimal(value, 3); }
std::string Ordinal(int n) { return IntToString(n) + GetOrdinalSuffix(n); }
std::string HomersAndRbi(int homeRuns, int rbi) { return IntToString(homeRuns) + " HR and " + IntToString(rbi) + " RBI"; }

void AddVersusOpponent(CGame& game, CPlayer& batter) {
    const CTeam& opponent = *game.FieldingTeam();
    // SumBattingVsTeam fills batter.SplitBatting with his season against the fielding team, which
    // is why batter is non-const here. AddYesterday later overwrites the same field.
    SumBattingVsTeam(batter, opponent.TeamNumber);
    const SplitBattingLine& s = batter.SplitBatting;
    // Four or fewer at-bats against the opponent give no line at all.
    if (s.AtBats <= 4) return;
    const std::string team = ReadFixedBuffer(opponent.Name);
    const std::string average = Average(s.Average);
    const std::string hits = IntToString(s.Hits) + " for " + IntToString(s.AtBats);
    if (CoinFlip()) {
        AddCommentaryLine(game, "Against " + team + " he has batted " + average + " this season,");
        AddCommentaryLine(game, hits + ", with " + HomersAndRbi(s.HomeRuns, s.RunsBattedIn) + ".");
    } else {
        AddCommentaryLine(game, "His numbers against " + team + " this year:");
        AddCommentaryLine(game, average + " AVG (" + hits + "), with " + HomersAndRbi(s.HomeRuns, s.RunsBattedIn) + ".");
    }
    // A poor record needs an average under .220 and either fewer than 2 homers or an average under
    // .180. So .200 with 1 HR qualifies, .200 with 3 HR does not, and .170 with 3 HR does.
    if (s.Average < .220 && (s.HomeRuns < 2 || s.Average < .180)) {
        switch (RandomInt(3)) {
        case 1: AddCommentaryLine(game, "BAD numbers, folks!"); break;
        case 2: AddCommentaryLine(game, "Looks like he was NOT very succesful!"); break;
        default: AddCommentaryLine(game, team + " pitchers have given him lots of trouble!"); break;
        }
    }
    // A strong record needs over .370 with at least one homer, or over .430 without one. This
    // range cannot overlap the poor one, so at most one remark follows.
    if (s.Average > .370 && (s.HomeRuns > 0 || s.Average > .430)) {
        switch (RandomInt(3)) {
        case 1: AddCommentaryLine(game, "He seems to love " + team + " pitchers!"); break;
        case 2: AddCommentaryLine(game, "Boy, those are great numbers!"); break;
        default: AddCommentaryLine(game, "That's very good hitting, folks!"); break;
        }
    }
}

void AddHomeOrRoad(CGame& game, const CPlayer& batter) {
    // BattingSide decides whether the home or the away split is read, and three or more at-bats
    // are needed for any line.
    const bool home = game.BattingSide == SIDE_HOME;
    const SplitBattingLine& s = home ? batter.HomeBatting : batter.AwayBatting;
    if (s.AtBats <= 2) return;
    const std::string average = Average(s.Average);
    if (CoinFlip()) {
        AddCommentaryLine(game, (home ? "His numbers at home this season: " : "His numbers on the road this season: ") + average + ",");
        AddCommentaryLine(game, "with " + HomersAndRbi(s.HomeRuns, s.RunsBattedIn) + ".");
    } else {
        AddCommentaryLine(game, "He's batting " + average + ", with " + HomersAndRbi(s.HomeRuns, s.RunsBattedIn) +
                                    (home ? " at home." : " on the road."));
    }
}

void AddYesterday(CGame& game, CPlayer& batter) {
    // SumYesterdayBatting leaves yesterday's line in SplitBatting. Zero at-bats there gives
    // nothing.
    SumYesterdayBatting(batter);
    const SplitBattingLine& s = batter.SplitBatting;
    if (s.AtBats == 0) return;
    // Each appended piece ends in a comma or, for strikeouts, a period.
    std::string text = CoinFlip() ? "In yesterdays game he was " : "Yesterday he was ";
    AppendText(text, IntToString(s.Hits), " for ", IntToString(s.AtBats), ",");
    if (s.HomeRuns > 0) AppendText(text, " ", IntToString(s.HomeRuns), " HR,");
    if (s.RunsBattedIn > 0) AppendText(text, " ", IntToString(s.RunsBattedIn), " RBI,");
    if (s.Hits == 0 && s.Strikeouts > 0) AppendText(text, " ", IntToString(s.Strikeouts), " K.");
    // The final character becomes a period. For example, 2 for 4 with 1 HR builds "Yesterday he
    // was 2 for 4, 1 HR," and ends "1 HR."; strikeouts are quoted only on a hitless day, as in "0
    // for 3, 2 K."
    text.back() = '.';
    AddCommentaryLine(game, text);
}

// A streak of more than `tell` games gets its line; more than `exclaim` an
// exclamation as well.
void AddStreak(CGame& game, int games, int tell, int exclaim, const std::string& first, const std::string& second) {
    // Both limits are exclusive. With tell 6 and exclaim 20, a 7-game hitting streak gets its
    // line, and only 21 or more games add the exclamation.
    if (games <= tell) return;
    AddCommentaryLine(game, CoinFlip() ? first : second);
    if (games > exclaim) AddExclamation(game);
}

void AddStreaks(CGame& game, const CPlayer& batter) {
    const std::string first = FirstName(&batter);
    const std::string hitting = IntToString(batter.CurrentHittingStreak);
    AddStreak(game, batter.CurrentHittingStreak, 6, 20, first + " has a " + hitting + "-game hitting streak going!",
              first + " is on a " + hitting + "-game hitting streak!");
    const std::string rbi = IntToString(batter.CurrentRbiStreak);
    AddStreak(game, batter.CurrentRbiStreak, 4, 9, first + " has a " + rbi + "-game RBI streak going!",
              first + " has RBIs in " + rbi + " consecutive games!");
    const std::string homers = IntToString(batter.CurrentHomeRunStreak);
    AddStreak(game, batter.CurrentHomeRunStreak, 2, 4, first + " has homered in " + homers + " consecutive games!!",
              first + " is on a " + homers + "-game homerun streak!");
}

void AddPinchHitting(CGame& game, const CPlayer& batter) {
    const SplitBattingLine& s = batter.PinchHittingBatting;
    // Only a batter whose current position is pinch hitter, with three or more pinch-hit at-bats,
    // gets this line.
    if (batter.GamePosition != POS_PINCH_HITTER || s.AtBats <= 2) return;
    AddCommentaryLine(game, CoinFlip() ? "As a pinch hitter he's " + IntToString(s.Hits) + " for " + IntToString(s.AtBats) +
                                             ", with " + HomersAndRbi(s.HomeRuns, s.RunsBattedIn) + "."
                                       : "He's batting " + Average(s.Average) + ", with " +
                                             HomersAndRbi(s.HomeRuns, s.RunsBattedIn) + " as a pinch hitter.");
}

std::string BattingLeaderText(const CGame& game, int rank, const std::string& league) {
    // A first place in the postseason is worded as a title already won.
    if (rank == 1 && game.IsPostseasonGame) return "He is the " + league + " batting champion with ";
    if (rank == 1) return "He leads the " + league + " in batting with ";
    return "He is " + Ordinal(rank) + " in the " + league + " in batting with ";
}

void AddLeaderLines(CGame& game, const CPlayer& batter) {
    const BattingLine& season = batter.SeasonBatting;
    const int ranks[] = {batter.LeaderRanks[kRankAverage], batter.LeaderRanks[kRankDoubles],
                         batter.LeaderRanks[kRankHomeRuns], batter.LeaderRanks[kRankRbi]};
    // remaining counts the ranked categories, so the code can tell which line is the last one and
    // close it with an exclamation mark.
    int remaining = 0;
    for (int r : ranks) remaining += r != 0 ? 1 : 0;
    if (remaining == 0) return;
    const CSubLeague* sub = g_League.GetSubLeague(game.BattingTeam()->SubLeague);
    // A missing sub-league leaves the league name empty in every leader line.
    const std::string league = sub ? ReadFixedBuffer(sub->Name) : std::string();
    const std::string average = Average(season.Average);

    // The season's at-bats: ranks of a few games are no triple crown.
    if (ranks[0] == 1 && ranks[2] == 1 && ranks[3] == 1 && season.AtBats > kTripleCrownAtBats) {
        // The triple crown needs first place in average, homers and RBI; the doubles rank plays no
        // part. The other leader lines are then skipped.
        AddCommentaryLine(game, game.IsPostseasonGame ? "He has won the triple crown,"
                                                      : "He leads the " + league + " in all triple crown categories,");
        AddCommentaryLine(game, "with " + average + ", " + IntToString(season.HomeRuns) + " homers and " +
                                    IntToString(season.RunsBattedIn) + " RBI!! Wow, he`s hot!");
        return;
    }
    // A batting rank that is the only ranked category gets one line ending in "!". The loop below
    // always closes the batting line with a comma, since batting can never be its last line.
    if (ranks[0] != 0 && remaining == 1) {
        AddCommentaryLine(game, BattingLeaderText(game, ranks[0], league) + average + "!");
        return;
    }

    struct Category {
        const char* Words;
        int Value;
    };
    // Entry 0 is a placeholder so that categories lines up with ranks; batting is worded by
    // BattingLeaderText instead.
    const Category categories[] = {{"", 0},
                                   {" in doubles with ", season.Doubles},
                                   {" in homeruns with ", season.HomeRuns},
                                   {" in RBI with ", season.RunsBattedIn}};
    bool given = false;
    for (int k = 0; k < 4; ++k) {
        const int rank = ranks[k];
        if (rank == 0) continue;
        // remaining drops before the closing mark is chosen, so the last ranked category ends with
        // "!" and each earlier one with ",".
        --remaining;
        const char* close = remaining == 0 ? "!" : ",";
        if (k == 0) {
            AddCommentaryLine(game, BattingLeaderText(game, rank, league) + average + ",");
        } else {
            const std::string tail = categories[k].Words + IntToString(categories[k].Value);
            // After the first line, each further category reads as an addition. Batting 3rd and
            // homers 1st give the batting line ending in a comma, then "he`s" with the ordinal of
            // 1 and " in homeruns with 12, too!".
            if (given) AddCommentaryLine(game, "he`s " + Ordinal(rank) + tail + ", too" + close);
            else if (rank == 1) AddCommentaryLine(game, "He leads the " + league + tail + close);
            else AddCommentaryLine(game, "He is " + Ordinal(rank) + " in the " + league + tail + close);
        }
        // given turns true after any printed line, including the batting line.
        given = true;
    }
}

} // namespace

// Lines for the batter's first time up; a null batter gives nothing.
void AddFirstTimeUpLines(CGame& game) {
    CPlayer* batter = game.Batter;
    if (!batter) return;
    // Half the time the opponent record is tried; otherwise the home or road record is tried, but
    // only outside the postseason. So a postseason batter gets neither on that branch.
    if (CoinFlip()) AddVersusOpponent(game, *batter);
    else if (!game.IsPostseasonGame) AddHomeOrRoad(game, *batter);
    // Runs after AddVersusOpponent because both read batter.SplitBatting, and SumYesterdayBatting
    // refills it.
    AddYesterday(game, *batter);
    AddStreaks(game, *batter);
    AddPinchHitting(game, *batter);
    AddLeaderLines(game, *batter);
}
