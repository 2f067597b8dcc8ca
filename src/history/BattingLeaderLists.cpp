// The batting leader lists: the season lists ("Overall", "Overall 2"), the
// split and period lists (one section per split), and the streak and
// single-game lists, which take every player.
#include "history/LeaderColumns.h"
#include "history/LeaderLists.h"
#include "records/League.h"
#include "records/PlayerSortPredicates.h"

namespace {

// The columns of a batting line (the season line or the scratch split
// line), by the label that heads them.
template <auto Line, typename L>
struct BattingCells {
    // Pairs the width with LeaderCount, instantiated for this player line and field. Because it is
    // constexpr, the columns below, and the tables built from them, are fixed when the program is
    // compiled.
    template <auto Field>
    static constexpr LeaderColumn Count(int width) {
        return {width, LeaderCount<Line, Field>};
    }
    // Same as Count, but binds LeaderDecimal with the number of decimals as a template argument.
    // AVG below asks for 3 decimals in a width of 5.
    template <auto Field, int Decimals>
    static constexpr LeaderColumn Rate(int width) {
        return {width, LeaderDecimal<Line, Field, Decimals>};
    }
    // Every column is built twice, once through S (the season line) and once through X (the split
    // line). A list must take all its columns from the same alias as the line its comparison
    // ranks.
    static constexpr LeaderColumn AVG = Rate<&L::Average, 3>(5);
    static constexpr LeaderColumn OBP = Rate<&L::OnBasePct, 3>(5);
    static constexpr LeaderColumn SLG = Rate<&L::SluggingPct, 3>(5);
    static constexpr LeaderColumn PA = Count<&L::PlateAppearances>(3);
    static constexpr LeaderColumn AB = Count<&L::AtBats>(3);
    static constexpr LeaderColumn H = Count<&L::Hits>(3);
    // The digit in D2/D3, T2/T3 and HR2/HR3 is the column's width, not a count. SF2 is width 2,
    // and plain SF is width 3.
    static constexpr LeaderColumn D2 = Count<&L::Doubles>(2);
    static constexpr LeaderColumn D3 = Count<&L::Doubles>(3);
    static constexpr LeaderColumn T2 = Count<&L::Triples>(2);
    static constexpr LeaderColumn T3 = Count<&L::Triples>(3);
    static constexpr LeaderColumn HR2 = Count<&L::HomeRuns>(2);
    static constexpr LeaderColumn HR3 = Count<&L::HomeRuns>(3);
    static constexpr LeaderColumn RBI = Count<&L::RunsBattedIn>(3);
    static constexpr LeaderColumn R = Count<&L::Runs>(3);
    static constexpr LeaderColumn BB = Count<&L::Walks>(3);
    static constexpr LeaderColumn K = Count<&L::Strikeouts>(3);
    static constexpr LeaderColumn TB = Count<&L::TotalBases>(3);
    static constexpr LeaderColumn HBP = Count<&L::HitByPitch>(3);
    static constexpr LeaderColumn SF2 = Count<&L::SacrificeFlies>(2);
    static constexpr LeaderColumn SF = Count<&L::SacrificeFlies>(3);
    static constexpr LeaderColumn SH = Count<&L::SacrificeHits>(3);
};

using S = BattingCells<&CPlayer::SeasonBatting, BattingLine>;
using X = BattingCells<&CPlayer::SplitBatting, SplitBattingLine>;

// Season-only columns.
constexpr LeaderColumn G = S::Count<&BattingLine::Games>(3);
// These columns exist only for the season line, so they are built through S alone. The split lists
// cannot use them.
constexpr LeaderColumn GS = S::Count<&BattingLine::GamesStarted>(3);
constexpr LeaderColumn IW = S::Count<&BattingLine::IntentionalWalks>(3);
constexpr LeaderColumn GDP = S::Count<&BattingLine::GroundedIntoDoublePlays>(3);
constexpr LeaderColumn SB = S::Count<&BattingLine::StolenBases>(3);
constexpr LeaderColumn CS = S::Count<&BattingLine::CaughtStealing>(3);
// SB% has two decimals in width 6. The batting rates above have three decimals in width 5.
constexpr LeaderColumn SBPct = S::Rate<&BattingLine::StolenBasePct, 2>(6);
constexpr LeaderColumn CI = S::Count<&BattingLine::CatcherInterference>(3);
constexpr LeaderColumn EBH = S::Count<&BattingLine::ExtraBaseHits>(3);
// Runs created and RC27 each come with 1 and 2 decimals. In the Runs Created and RC27 lists, the
// leading statistic has 1 decimal and the other has 2. The Total Average and Isolated Power lists
// take RC1 and RC27_2.
constexpr LeaderColumn RC1 = S::Rate<&BattingLine::RunsCreated, 1>(5);
constexpr LeaderColumn RC2 = S::Rate<&BattingLine::RunsCreated, 2>(5);
constexpr LeaderColumn RC27_1 = S::Rate<&BattingLine::RunsCreatedPer27, 1>(5);
constexpr LeaderColumn RC27_2 = S::Rate<&BattingLine::RunsCreatedPer27, 2>(5);
constexpr LeaderColumn TAVG = S::Rate<&BattingLine::TotalAverage, 3>(5);
// ISO keeps three decimals but gets width 4, one less than AVG, TAVG and OPS.
constexpr LeaderColumn ISO = S::Rate<&BattingLine::IsolatedPower, 3>(4);
constexpr LeaderColumn OPS = S::Rate<&BattingLine::Ops, 3>(5);

// Headers the season lists share with the split lists.
constexpr const char* kAverageHeader = "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K";
constexpr const char* kAtBatsHeader = "6  Pos  Player                AB   H 2B 3B HR RBI  BB   K   AVG";
constexpr const char* kHitsHeader = "6  Pos  Player                H  AB 2B 3B HR RBI  BB   K   AVG";
constexpr const char* kDoublesHeader = "6  Pos  Player               2B  AB   H 3B HR RBI  BB   K   AVG";
constexpr const char* kTriplesHeader = "6  Pos  Player               3B  AB   H 2B HR RBI  BB   K   AVG";
constexpr const char* kHomeRunsHeader = "6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG";
constexpr const char* kRbiHeader = "6  Pos  Player               RBI  AB   H 2B 3B HR  BB   K   AVG";
constexpr const char* kRunsHeader = "6  Pos  Player                 R  AB   H 2B 3B HR  BB   K   AVG";
constexpr const char* kWalksHeader = "6  Pos  Player                BB  AB  PA   K";
constexpr const char* kStrikeoutsHeader = "6  Pos  Player                 K  AB  PA  BB";
constexpr const char* kPlateAppearancesHeader = "6  Pos  Player                PA  AB   K  BB";
constexpr const char* kOnBaseHeader = "6  Pos  Player                 OBP   AVG   H  BB  HP  PA";
constexpr const char* kSacrificeFliesHeader = "6  Pos  Player                SF  PA  AB RBI";
constexpr const char* kSacrificeHitsHeader = "6  Pos  Player                SH SF  PA  AB";

// Each entry gives, in order: an index, the title, the header, the comparison players are ranked
// by, a number (28 for Batting Average and Hits, 29 for the rest), and the columns. In every list
// the first column is the statistic its comparison ranks. Indexes run from 0 to 19 with no gaps.
const LeaderList kOverallLists[] = {
    {0, "Batting Average :", kAverageHeader, ComparePlayersByBattingAverage, 28,
     {S::AVG, S::AB, S::H, S::D2, S::T2, S::HR2, S::RBI, S::BB, S::K}},
    {1, "At Bats :", kAtBatsHeader, ComparePlayersByAtBats, 29,
     {S::AB, S::H, S::D2, S::T2, S::HR2, S::RBI, S::BB, S::K, S::AVG}},
    {2, "Hits :", kHitsHeader, ComparePlayersByHits, 28,
     {S::H, S::AB, S::D2, S::T2, S::HR2, S::RBI, S::BB, S::K, S::AVG}},
    {3, "Doubles :", kDoublesHeader, ComparePlayersByDoubles, 29,
     {S::D2, S::AB, S::H, S::T2, S::HR2, S::RBI, S::BB, S::K, S::AVG}},
    {4, "Triples :", kTriplesHeader, ComparePlayersByTriples, 29,
     {S::T2, S::AB, S::H, S::D2, S::HR2, S::RBI, S::BB, S::K, S::AVG}},
    {5, "Homeruns :", kHomeRunsHeader, ComparePlayersByHomeRuns, 29,
     {S::HR2, S::AB, S::H, S::D2, S::T2, S::RBI, S::BB, S::K, S::AVG}},
    {6, "RBI :", kRbiHeader, ComparePlayersByRunsBattedIn, 29,
     {S::RBI, S::AB, S::H, S::D2, S::T2, S::HR2, S::BB, S::K, S::AVG}},
    {7, "Runs :", kRunsHeader, ComparePlayersByRuns, 29,
     {S::R, S::AB, S::H, S::D2, S::T2, S::HR2, S::BB, S::K, S::AVG}},
    {8, "Bases on Balls :", kWalksHeader, ComparePlayersByWalks, 29, {S::BB, S::AB, S::PA, S::K}},
    {9, "Strikeouts :", kStrikeoutsHeader, ComparePlayersByStrikeouts, 29, {S::K, S::AB, S::PA, S::BB}},
    {10, "Games :", "6  Pos  Player                 G  GS", ComparePlayersByGames, 29, {G, GS}},
    {11, "Plate Appearences :", kPlateAppearancesHeader, ComparePlayersByPlateAppearances, 29,
     {S::PA, S::AB, S::K, S::BB}},
    {12, "HBP :", "6  Pos  Player               HBP  PA  AB   K  BB", ComparePlayersByHitByPitch, 29,
     {S::HBP, S::PA, S::AB, S::K, S::BB}},
    {13, "Sacrifice Flies :", kSacrificeFliesHeader, ComparePlayersBySacrificeFlies, 29,
     {S::SF, S::PA, S::AB, S::RBI}},
    {14, "Sacrifice Hits :", kSacrificeHitsHeader, ComparePlayersBySacrificeHits, 29,
     {S::SH, S::SF2, S::PA, S::AB}},
    {15, "Intentional Walks :", "6  Pos  Player                IW  PA  AB   K  BB", ComparePlayersByIntentionalWalks,
     29, {IW, S::PA, S::AB, S::K, S::BB}},
    {16, "Grounded into Double Play :", "6  Pos  Player               GDP  PA  AB   K  BB",
     ComparePlayersByGroundedIntoDoublePlays, 29, {GDP, S::PA, S::AB, S::K, S::BB}},
    {17, "Stolen Bases :", "6  Pos  Player                SB  CS    SB%", ComparePlayersByStolenBases, 29,
     {SB, CS, SBPct}},
    {18, "Caught Stealing :", "6  Pos  Player                CS  SB    SB%", ComparePlayersByCaughtStealing, 29,
     {CS, SB, SBPct}},
    {19, "Stealing Percentage :", "6  Pos  Player                  SB%  SB  CS", ComparePlayersByStolenBasePct, 29,
     {SBPct, SB, CS}},
};

// Indexes restart at 0 for the second season category. Its extra-base, slugging and runs-created
// lists mix the season-only columns EBH, RC, RC27, TAVG, ISO and OPS with the shared S columns.
const LeaderList kOverall2Lists[] = {
    {0, "Games Started :", "6  Pos  Player                GS   G", ComparePlayersByGamesStarted, 29, {GS, G}},
    {1, "Catcher Interference :", "6  Pos  Player                CI", ComparePlayersByCatcherInterference, 29, {CI}},
    {2, "Extra Base Hits :", "6  Pos  Player               EBH  TB   AVG   OBP   SLG  PA  AB",
     ComparePlayersByExtraBaseHits, 29, {EBH, S::TB, S::AVG, S::OBP, S::SLG, S::PA, S::AB}},
    {3, "Total Bases :", "6  Pos  Player                TB EBH   AVG   OBP   SLG  PA  AB", ComparePlayersByTotalBases,
     29, {S::TB, EBH, S::AVG, S::OBP, S::SLG, S::PA, S::AB}},
    {4, "On Base Percentage :", kOnBaseHeader, ComparePlayersByOnBasePct, 29,
     {S::OBP, S::AVG, S::H, S::BB, S::HBP, S::PA}},
    {5, "Slugging Percentage :", "6  Pos  Player                 SLG  TB EBH   AVG   OBP  PA  AB",
     ComparePlayersBySluggingPct, 29, {S::SLG, S::TB, EBH, S::AVG, S::OBP, S::PA, S::AB}},
    {6, "Runs Created :", "6  Pos  Player                  RC  RC27  TAVG  ISO   OPS", ComparePlayersByRunsCreated, 29,
     {RC1, RC27_2, TAVG, ISO, OPS}},
    {7, "Runs Created / 27 Outs:", "6  Pos  Player                RC27    RC  TAVG  ISO   OPS",
     ComparePlayersByRunsCreatedPer27Outs, 29, {RC27_1, RC2, TAVG, ISO, OPS}},
    {8, "Total Average :", "6  Pos  Player                TAVG    RC  RC27  ISO   OPS", ComparePlayersByTotalAverage,
     29, {TAVG, RC1, RC27_2, ISO, OPS}},
    {9, "Isolated Power :", "6  Pos  Player                ISO    RC  RC27   AVG   SLG", ComparePlayersByIsolatedPower,
     29, {ISO, RC1, RC27_2, S::AVG, S::SLG}},
    {10, "On-Base plus Slugging Percentage :", "6  Pos  Player                 OPS   OBP   SLG  PA",
     ComparePlayersByOps, 29, {OPS, S::OBP, S::SLG, S::PA}},
};

// The split lists: the list's name, then the section's name and ":".
const LeaderList kSplitLists[] = {
    {0, "Batting Average ", kAverageHeader, ComparePlayersBySplitBattingAverage, 28,
     {X::AVG, X::AB, X::H, X::D2, X::T2, X::HR2, X::RBI, X::BB, X::K}},
    {1, "At Bats ", kAtBatsHeader, ComparePlayersBySplitAtBats, 29,
     {X::AB, X::H, X::D2, X::T2, X::HR2, X::RBI, X::BB, X::K, X::AVG}},
    {2, "Hits ", kHitsHeader, ComparePlayersBySplitHits, 28,
     {X::H, X::AB, X::D2, X::T2, X::HR2, X::RBI, X::BB, X::K, X::AVG}},
    {3, "Doubles ", kDoublesHeader, ComparePlayersBySplitDoubles, 29,
     {X::D2, X::AB, X::H, X::T2, X::HR2, X::RBI, X::BB, X::K, X::AVG}},
    {4, "Triples ", kTriplesHeader, ComparePlayersBySplitTriples, 29,
     {X::T2, X::AB, X::H, X::D2, X::HR2, X::RBI, X::BB, X::K, X::AVG}},
    {5, "Homeruns ", kHomeRunsHeader, ComparePlayersBySplitHomeRuns, 29,
     {X::HR2, X::AB, X::H, X::D2, X::T2, X::RBI, X::BB, X::K, X::AVG}},
    {6, "RBI ", kRbiHeader, ComparePlayersBySplitRunsBattedIn, 29,
     {X::RBI, X::AB, X::H, X::D2, X::T2, X::HR2, X::BB, X::K, X::AVG}},
    {7, "Runs ", kRunsHeader, ComparePlayersBySplitRuns, 29,
     {X::R, X::AB, X::H, X::D2, X::T2, X::HR2, X::BB, X::K, X::AVG}},
    {8, "Bases on Balls ", kWalksHeader, ComparePlayersBySplitWalks, 29, {X::BB, X::AB, X::PA, X::K}},
    {9, "Strikeouts ", kStrikeoutsHeader, ComparePlayersBySplitStrikeouts, 29, {X::K, X::AB, X::PA, X::BB}},
    {11, "Plate Appearences ", kPlateAppearancesHeader, ComparePlayersBySplitPlateAppearances, 29,
     {X::PA, X::AB, X::K, X::BB}},
    {12, "On Base Percentage ", kOnBaseHeader, ComparePlayersBySplitOnBasePct, 29,
     {X::OBP, X::AVG, X::H, X::BB, X::HBP, X::PA}},
    {13, "Slugging Percentage ", "6  Pos  Player                 SLG  TB   AVG   OBP  PA  AB",
     ComparePlayersBySplitSluggingPct, 29, {X::SLG, X::TB, X::AVG, X::OBP, X::PA, X::AB}},
    {14, "Sacrifice Flies ", kSacrificeFliesHeader, ComparePlayersBySplitSacrificeFlies, 29,
     {X::SF, X::PA, X::AB, X::RBI}},
    {15, "Sacrifice Hits ", kSacrificeHitsHeader, ComparePlayersBySplitSacrificeHits, 29,
     {X::SH, X::SF2, X::PA, X::AB}},
};

// Builds a column from a field held on the player himself rather than on a batting line, through
// LeaderOwnCount. The streak and single-game lists need this because those values have no season
// or split counterpart.
template <auto Field>
constexpr LeaderColumn Own(int width) {
    return {width, LeaderOwnCount<Field>};
}
// Streaks come in longest/current pairs, and each streak list shows its own statistic first and
// its partner second. The RBI streak columns are 5 wide, the home-run streak columns 4, and the
// hitting and run streak columns 3, to fit the labels in their headers, such as "LRBIS".
constexpr LeaderColumn LHS = Own<&CPlayer::LongestHittingStreak>(3);
constexpr LeaderColumn CHS = Own<&CPlayer::CurrentHittingStreak>(3);
constexpr LeaderColumn LRS = Own<&CPlayer::LongestRunStreak>(3);
constexpr LeaderColumn CRS = Own<&CPlayer::CurrentRunStreak>(3);
constexpr LeaderColumn LRBIS = Own<&CPlayer::LongestRbiStreak>(5);
constexpr LeaderColumn CRBIS = Own<&CPlayer::CurrentRbiStreak>(5);
constexpr LeaderColumn LHRS = Own<&CPlayer::LongestHomeRunStreak>(4);
constexpr LeaderColumn CHRS = Own<&CPlayer::CurrentHomeRunStreak>(4);

// All streak lists pass 28, except the two RBI streak lists, which pass 26. Lists 8 to 11 are
// single-game highs: each has one column, built inline with Own and 4 wide.
const LeaderList kStreakLists[] = {
    {0, "Longest Hitting Streak :", "6  Pos  Player              LHS CHS", ComparePlayersByLongestHittingStreak, 28,
     {LHS, CHS}},
    {1, "Current Hitting Streak :", "6  Pos  Player              CHS LHS", ComparePlayersByCurrentHittingStreak, 28,
     {CHS, LHS}},
    {2, "Longest Run Streak :", "6  Pos  Player              LRS CRS", ComparePlayersByLongestRunStreak, 28, {LRS, CRS}},
    {3, "Current Run Streak :", "6  Pos  Player              CRS LRS", ComparePlayersByCurrentRunStreak, 28, {CRS, LRS}},
    {4, "Longest RBI Streak :", "6  Pos  Player              LRBIS CRBIS", ComparePlayersByLongestRbiStreak, 26,
     {LRBIS, CRBIS}},
    {5, "Current RBI Streak :", "6  Pos  Player              CRBIS LRBIS", ComparePlayersByCurrentRbiStreak, 26,
     {CRBIS, LRBIS}},
    {6, "Longest HR Streak :", "6  Pos  Player              LHRS CHRS", ComparePlayersByLongestHomeRunStreak, 28,
     {LHRS, CHRS}},
    {7, "Current HR Streak :", "6  Pos  Player              CHRS LHRS", ComparePlayersByCurrentHomeRunStreak, 28,
     {CHRS, LHRS}},
    {8, "Most Hits in a Game :", "6  Pos  Player              Hits", ComparePlayersByMostHitsInGame, 28,
     {Own<&CPlayer::MostHitsInGame>(4)}},
    {9, "Most HR in a Game :", "6  Pos  Player                HR", ComparePlayersByMostHomeRunsInGame, 28,
     {Own<&CPlayer::MostHomeRunsInGame>(4)}},
    {10, "Most RBI in a Game :", "6  Pos  Player               RBI", ComparePlayersByMostRbiInGame, 28,
     {Own<&CPlayer::MostRbiInGame>(4)}},
    {11, "Most Runs in a Game :", "6  Pos  Player              Runs", ComparePlayersByMostRunsInGame, 28,
     {Own<&CPlayer::MostRunsInGame>(4)}},
};

// Each section pairs the text placed between a split list's title and its ":", giving "Batting
// Average vs. LHP", with LeaderFillBatting instantiated for the player's matching line.
const LeaderSection kHandedSections[] = {
    {"vs. LHP", LeaderFillBatting<&CPlayer::BattingVsLeft>},
    {"vs. RHP", LeaderFillBatting<&CPlayer::BattingVsRight>},
};
// The months are indexes 0 to 5, counted from April, and September and October share index 5. This
// is the only category that also passes LeaderPeriodSectionCount.
const LeaderSection kPeriodSections[] = {
    {"Current Week", LeaderFillBatting<&CPlayer::ThisWeekBatting>},
    {"Last Week", LeaderFillBatting<&CPlayer::LastWeekBatting>},
    {"in April", LeaderFillMonthBatting<0>},
    {"in May", LeaderFillMonthBatting<1>},
    {"in June", LeaderFillMonthBatting<2>},
    {"in July", LeaderFillMonthBatting<3>},
    {"in August", LeaderFillMonthBatting<4>},
    {"in September/October", LeaderFillMonthBatting<5>},
};
// The home and road sections read HomeBatting and AwayBatting.
const LeaderSection kHomeRoadSections[] = {
    {"at Home", LeaderFillBatting<&CPlayer::HomeBatting>},
    {"on the Road", LeaderFillBatting<&CPlayer::AwayBatting>},
};
// The section names are shown as written, abbreviations included.
const LeaderSection kSituationSections[] = {
    {"in Close/Late Situation", LeaderFillBatting<&CPlayer::CloseLateBatting>},
    {"with Runners in Sco/Pos", LeaderFillBatting<&CPlayer::ScoringPositionBatting>},
};
// A single section is still passed as an array, like the others, because the category takes a span
// of sections.
const LeaderSection kPinchHittingSections[] = {
    {"as Pinch Hitter", LeaderFillBatting<&CPlayer::PinchHittingBatting>},
};

// These are categories 0 to 7 of the batting group, in order: two season categories with no
// sections, five split categories that each repeat kSplitLists once per section, and the streak
// category. kSplitLists skips index 10, which Games takes in the season lists, and has no split
// HBP list. The trailing true is set only for the streak category.
const LeaderCategory kBattingCategories[] = {
    {kLeaderBatting, 0, kOverallLists, {}},
    {kLeaderBatting, 1, kOverall2Lists, {}},
    {kLeaderBatting, 2, kSplitLists, kHandedSections},
    {kLeaderBatting, 3, kSplitLists, kPeriodSections, LeaderPeriodSectionCount},
    {kLeaderBatting, 4, kSplitLists, kHomeRoadSections},
    {kLeaderBatting, 5, kSplitLists, kSituationSections},
    {kLeaderBatting, 6, kSplitLists, kPinchHittingSections},
    {kLeaderBatting, 7, kStreakLists, {}, nullptr, true},
};

} // namespace

// The span views a static array, so it stays valid for the whole life of the program.
std::span<const LeaderCategory> BattingLeaderCategories() { return kBattingCategories; }
