// The pitching leader lists read from the season line and the pitcher's own
// streak fields: "Overall", "Overall 2", "Overall 3" and "Streaks/Records".
#include "history/PitchingFieldingListTables.h"
#include "history/PitchingLeaderColumns.h"
#include "records/PlayerSortPredicates.h"

namespace {

using S = SeasonPitchingCells;
using PL = PitchingLine;
// Pointer to the CPlayer member that holds the season pitching line. The LeaderDecimal and
// LeaderCount columns take it as their first template argument, so each of them reads its field
// from that line. The streak columns further down use LeaderOwnCount instead and read CPlayer
// members directly.
constexpr auto kSeason = &CPlayer::SeasonPitching;

// A save percentage is kept as a fraction and shown as a percentage.
std::string SavePercent(const CPlayer& player) { return FormatDecimal(player.SeasonPitching.SavePct * 100.0, 1); }

// BB9, K9 and HR9 lead with 5, while their Overall 3 twins BB9x4, K9x4 and HR9x4 lead with 4. Both
// sets read the same PitchingLine fields, so the two pages show the same rates. Of these three,
// the Overall tables use only BB9 in list 10, K9 in list 12 and HR9 in list 15.
constexpr LeaderColumn BB9 = {5, LeaderDecimal<kSeason, &PL::WalksPer9, 1>};
constexpr LeaderColumn K9 = {5, LeaderDecimal<kSeason, &PL::StrikeoutsPer9, 1>};
constexpr LeaderColumn HR9 = {5, LeaderDecimal<kSeason, &PL::HomeRunsPer9, 1>};

// Each entry gives its list number, title, header, sort predicate, the point where the name part
// ends, and the cells that follow the name. Lists 0–9 use the shared header constants and end the
// name part at 28, as the split period lists do. Lists 13–15 end it at 30 and the opponents' rate
// lists 17–19 at 29, so a new entry takes the end that fits its header. List 16 uses the same
// batters-faced predicate as Overall 3 list 0, but with more cells and an end of 28.
const LeaderList kOverallLists[] = {
    {0, "Earned Run Average :", kPitchingEraHeader,
     ComparePlayersByEarnedRunAverage, 28, {S::ERA, S::G, S::W, S::L_, S::SV, S::IP, S::HA, S::ER, S::BB, S::K}},
    {1, "Games :", kPitchingGamesHeader, ComparePlayersByPitcherGames, 28,
     {S::G, S::GS, S::IP, S::ERA}},
    {2, "Games Started:", kPitchingStartsHeader, ComparePlayersByPitcherGamesStarted, 28,
     {S::GS, S::G, S::IP, S::ERA}},
    {3, "Wins :", kPitchingWinsHeader, ComparePlayersByWins, 28,
     {S::W, S::L_, S::SV, S::ERA, S::G, S::GS}},
    {4, "Losses :", kPitchingLossesHeader, ComparePlayersByLosses, 28,
     {S::L_, S::W, S::SV, S::ERA, S::G, S::GS}},
    {5, "Saves :", kPitchingSavesHeader, ComparePlayersBySaves, 28,
     {S::SV, S::W, S::L_, S::ERA, S::G, S::GS}},
    {6, " Innings Pitched:", kPitchingInningsHeader, ComparePlayersByInningsPitched, 28,
     {S::IP, S::G, S::GS}},
    {7, " Hits Against:", kPitchingHitsHeader, ComparePlayersByHitsAllowed, 28,
     {S::HA, S::IP, S::OAVG}},
    {8, " Runs :", kPitchingRunsHeader, ComparePlayersByRunsAllowed, 28,
     {S::R, S::ER, S::IP, S::ERA}},
    {9, " Earned Runs :", kPitchingEarnedRunsHeader, ComparePlayersByEarnedRuns, 28,
     {S::ER, S::R, S::IP, S::ERA}},
    {10, " Bases on Balls :", "6  Pos  Player               BB   K    IP  BB/9", ComparePlayersByWalksAllowed, 28,
     {S::BB, S::K, S::IP, BB9}},
    {11, " Hit Batsmen :", "6  Pos  Player               HP    IP", ComparePlayersByHitBatsmen, 28, {S::HP, S::IP}},
    {12, " Strikeouts :", "6  Pos  Player                K  BB    IP   K/9", ComparePlayersByPitcherStrikeouts, 28,
     {S::K, S::BB, S::IP, K9}},
    {13, " Doubles Allowed :", "6  Pos  Player                DA TA HR   BF   ERA", ComparePlayersByDoublesAllowed, 30,
     {S::D2, S::T2, S::HR, S::BF, S::ERA}},
    {14, " Triples Allowed :", "6  Pos  Player                TA DA HR   BF   ERA", ComparePlayersByTriplesAllowed, 30,
     {S::T2, S::D2, S::HR, S::BF, S::ERA}},
    {15, " Homeruns Allowed :", "6  Pos  Player                HR TA DA   BF   ERA  HR/9",
     ComparePlayersByHomeRunsAllowed, 30, {S::HR, S::T2, S::D2, S::BF, S::ERA, HR9}},
    {16, " Batters Faced :", "6  Pos  Player                BF   AB    IP", ComparePlayersByBattersFaced, 28,
     {S::BF, S::AB, S::IP}},
    {17, "Opponents AVG :", "6  Pos  Player                OAVG  OOBP  OSLG   BF  HA  BB   ERA",
     ComparePlayersByOpponentsAverage, 29, {S::OAVG, S::OOBP, S::OSLG, S::BF, S::HA, S::BB, S::ERA}},
    {18, "Opponents OBP :", "6  Pos  Player                OOBP  OAVG  OSLG   BF  HA  BB   ERA",
     ComparePlayersByOpponentsOnBasePct, 29, {S::OOBP, S::OAVG, S::OSLG, S::BF, S::HA, S::BB, S::ERA}},
    {19, "Opponents SLG :", "6  Pos  Player                OSLG  OOBP  OAVG   BF  HA  BB   ERA",
     ComparePlayersByOpponentsSluggingPct, 29, {S::OSLG, S::OOBP, S::OAVG, S::BF, S::HA, S::BB, S::ERA}},
};

// "Overall 2": starters' and relievers' work; every name part ends at 30.
constexpr LeaderColumn CGPct = {5, LeaderDecimal<kSeason, &PL::CompleteGamePct, 1>};
// In every Overall 2 list, the first cell is the figure its header names first. Lists 0–2 rotate
// CG, CGPct, SHO and GS so that the sorted figure leads, and lists 3–4 rotate QS and QSPct in the
// same way ahead of SHO, GS and ERA.
constexpr LeaderColumn QS = {2, LeaderCount<kSeason, &PL::QualityStarts>};
constexpr LeaderColumn QSPct = {5, LeaderDecimal<kSeason, &PL::QualityStartPct, 1>};
constexpr LeaderColumn HLD = {2, LeaderCount<kSeason, &PL::Holds>};
// RA appears in the holds list and in the two relief lists 9 and 10, where it trades first place
// with GF.
constexpr LeaderColumn RA = {3, LeaderCount<kSeason, &PL::ReliefAppearances>};
constexpr LeaderColumn SVO = {3, LeaderCount<kSeason, &PL::SaveOpportunities>};
// SVO2 reads the same SaveOpportunities field as SVO but leads with 2 instead of 3. Only the Save
// Opportunities list uses it, as its first cell; the holds, blown-saves and save % lists show SVO.
constexpr LeaderColumn SVO2 = {2, LeaderCount<kSeason, &PL::SaveOpportunities>};
constexpr LeaderColumn BSV = {3, LeaderCount<kSeason, &PL::BlownSaves>};
// SVPct goes through SavePercent rather than LeaderDecimal because the line keeps SavePct as a
// fraction that must be scaled first. For example, 0.875 becomes 87.5 and is then formatted to one
// place. It appears in lists 6, 7 and 8 and leads only list 8.
constexpr LeaderColumn SVPct = {5, SavePercent};
constexpr LeaderColumn GF = {3, LeaderCount<kSeason, &PL::GamesFinished>};
// The runner columns form two triplets: runners left (RL, RLS, RLSPct) and inherited runners (IR,
// IRS, IRSPct). Lists 11–13 and 14–16 each rotate one triplet so that the sorted figure comes
// first.
constexpr LeaderColumn RL = {3, LeaderCount<kSeason, &PL::RunnersLeft>};
constexpr LeaderColumn RLS = {3, LeaderCount<kSeason, &PL::RunnersLeftScored>};
constexpr LeaderColumn RLSPct = {5, LeaderDecimal<kSeason, &PL::RunnersLeftScoredPct, 1>};
constexpr LeaderColumn IR = {3, LeaderCount<kSeason, &PL::InheritedRunners>};
constexpr LeaderColumn IRS = {3, LeaderCount<kSeason, &PL::InheritedRunnersScored>};
constexpr LeaderColumn IRSPct = {5, LeaderDecimal<kSeason, &PL::InheritedRunnersScoredPct, 1>};

const LeaderList kOverall2Lists[] = {
    {0, "Complete Games:", "6  Pos  Player                CG   CG% SHO GS", ComparePlayersByCompleteGames, 30,
     {S::CG, CGPct, S::SHO, S::GS}},
    {1, "Complete Games % :", "6  Pos  Player                  CG% CG SHO GS", ComparePlayersByCompleteGamePct, 30,
     {CGPct, S::CG, S::SHO, S::GS}},
    {2, "Shutouts :", "6  Pos  Player                SHO   CG% CG GS", ComparePlayersByShutouts, 30,
     {S::SHO, CGPct, S::CG, S::GS}},
    {3, "Quality Starts:", "6  Pos  Player                QS   QS% SHO GS   ERA", ComparePlayersByQualityStarts, 30,
     {QS, QSPct, S::SHO, S::GS, S::ERA}},
    {4, "Quality Starts % :", "6  Pos  Player                  QS% QS SHO GS   ERA", ComparePlayersByQualityStartPct,
     30, {QSPct, QS, S::SHO, S::GS, S::ERA}},
    {5, "Holds :", "6  Pos  Player               HLD  RA SVO SV   ERA", ComparePlayersByHolds, 30,
     {HLD, RA, SVO, S::SV, S::ERA}},
    {6, "Save Opportunities :", "6  Pos  Player               SVO SV   SV%   ERA", ComparePlayersBySaveOpportunities,
     30, {SVO2, S::SV, SVPct, S::ERA}},
    {7, "Blown Saves :", "6  Pos  Player                BSV SVO SV   SV%   ERA", ComparePlayersByBlownSaves, 30,
     {BSV, SVO, S::SV, SVPct, S::ERA}},
    {8, "Save % :", "6  Pos  Player                  SV% BSV SVO SV   ERA", ComparePlayersBySavePct, 30,
     {SVPct, BSV, SVO, S::SV, S::ERA}},
    {9, "Games Finished :", "6  Pos  Player                  GF  RA   G", ComparePlayersByGamesFinished, 30,
     {GF, RA, S::G}},
    {10, "Relief Appearances :", "6  Pos  Player                  RA  GF   G", ComparePlayersByReliefAppearances, 30,
     {RA, GF, S::G}},
    {11, "Runners Left :", "6  Pos  Player                 RL RLS  RLS%", ComparePlayersByRunnersLeft, 30,
     {RL, RLS, RLSPct}},
    {12, "Runners Left that scored:", "6  Pos  Player                RLS  RL  RLS%", ComparePlayersByRunnersLeftScored,
     30, {RLS, RL, RLSPct}},
    {13, "Runners Left Scored % :", "6  Pos  Player                 RLS% RLS  RL",
     ComparePlayersByRunnersLeftScoredPct, 30, {RLSPct, RLS, RL}},
    {14, "Inherited Runners :", "6  Pos  Player                 IR IRS  IRS%", ComparePlayersByInheritedRunners, 30,
     {IR, IRS, IRSPct}},
    {15, "Inherited Runners that scored:", "6  Pos  Player                IRS  IR  IRS%",
     ComparePlayersByInheritedRunnersScored, 30, {IRS, IR, IRSPct}},
    {16, "Inherited Runners Scored % :", "6  Pos  Player                 IRS% IRS  IR",
     ComparePlayersByInheritedRunnersScoredPct, 30, {IRSPct, IRS, IR}},
};

// "Overall 3": the rest of the season line and the rates per nine innings.
constexpr LeaderColumn SF = {2, LeaderCount<kSeason, &PL::SacrificeFlies>};
// Every count column on this page leads with 2. SF, SH, WP and BK form one rotation for lists 2–5,
// and SB, CS and DP form another for lists 6–8.
constexpr LeaderColumn SH = {2, LeaderCount<kSeason, &PL::SacrificeHits>};
constexpr LeaderColumn WP = {2, LeaderCount<kSeason, &PL::WildPitches>};
constexpr LeaderColumn BK = {2, LeaderCount<kSeason, &PL::Balks>};
constexpr LeaderColumn SB = {2, LeaderCount<kSeason, &PL::StolenBases>};
constexpr LeaderColumn CS = {2, LeaderCount<kSeason, &PL::CaughtStealing>};
constexpr LeaderColumn DP = {2, LeaderCount<kSeason, &PL::DoublePlays>};
// The per-nine rates for lists 10–14 lead with 4, where BB9, K9 and HR9 above lead with 5; the x4
// suffix marks that difference only. Each of lists 10–15 shows all six rate columns, rotated so
// that the sorted rate comes first.
constexpr LeaderColumn R9 = {4, LeaderDecimal<kSeason, &PL::RunnersPer9, 1>};
constexpr LeaderColumn H9 = {4, LeaderDecimal<kSeason, &PL::HitsPer9, 1>};
constexpr LeaderColumn HR9x4 = {4, LeaderDecimal<kSeason, &PL::HomeRunsPer9, 1>};
constexpr LeaderColumn BB9x4 = {4, LeaderDecimal<kSeason, &PL::WalksPer9, 1>};
constexpr LeaderColumn K9x4 = {4, LeaderDecimal<kSeason, &PL::StrikeoutsPer9, 1>};
// CERA is the only rate here whose last template argument is 2 rather than 1, and the only one on
// this page that leads with 5. It closes lists 10–14 and leads list 15.
constexpr LeaderColumn CERA = {5, LeaderDecimal<kSeason, &PL::ComponentEra, 2>};
// RSG reads RunSupportPer9, although list 16 heads it RS/G. The raw RunSupport count and the
// season GS follow it in that list.
constexpr LeaderColumn RSG = {3, LeaderDecimal<kSeason, &PL::RunSupportPer9, 1>};
constexpr LeaderColumn RS = {3, LeaderCount<kSeason, &PL::RunSupport>};

// Array position and list number part ways after list 8: position 9 holds list 10, and every later
// entry sits one place below its number. Only lists 0 and 1 and list 16 take cells from the season
// cell set S; all the others use the constants defined above.
const LeaderList kOverall3Lists[] = {
    {0, "Batters Faced:", "6  Pos  Player                  BF   AB", ComparePlayersByBattersFaced, 30, {S::BF, S::AB}},
    {1, "At Bats :", "6  Pos  Player                  AB   BF", ComparePlayersByAtBatsAgainst, 30, {S::AB, S::BF}},
    {2, "Sacrifice Flies Allowed:", "6  Pos  Player                SF SH WP BK", ComparePlayersBySacrificeFliesAllowed,
     30, {SF, SH, WP, BK}},
    {3, "Sacrifice Hits Allowed:", "6  Pos  Player                SH SF WP BK", ComparePlayersBySacrificeHitsAllowed,
     30, {SH, SF, WP, BK}},
    {4, "Wild Pitches:", "6  Pos  Player                WP SH SF BK", ComparePlayersByWildPitches, 30,
     {WP, SH, SF, BK}},
    {5, "Balks:", "6  Pos  Player                BK WP SH SF", ComparePlayersByBalks, 30, {BK, WP, SH, SF}},
    {6, "Stolen Bases Allowed:", "6  Pos  Player                SB CS DP", ComparePlayersByStolenBasesAllowed, 30,
     {SB, CS, DP}},
    {7, "Caught Stealing:", "6  Pos  Player                CS SB DP", ComparePlayersByRunnersCaughtStealing, 30,
     {CS, SB, DP}},
    {8, "Double Plays Induced:", "6  Pos  Player                DP SB CS", ComparePlayersByDoublePlaysInduced, 30,
     {DP, SB, CS}},
    // No list 9.
    {10, "Runners per 9 Innings:", "6  Pos  Player                 R/9  H/9 HR/9 BB/9  K/9  CERA",
     ComparePlayersByRunnersPer9, 30, {R9, H9, HR9x4, BB9x4, K9x4, CERA}},
    {11, "Hits per 9 Innings:", "6  Pos  Player                 H/9  R/9 HR/9 BB/9  K/9  CERA",
     ComparePlayersByHitsPer9, 30, {H9, R9, HR9x4, BB9x4, K9x4, CERA}},
    {12, "HR Allowed per 9 Innings:", "6  Pos  Player                HR/9  R/9  H/9 BB/9  K/9  CERA",
     ComparePlayersByHomeRunsPer9, 30, {HR9x4, R9, H9, BB9x4, K9x4, CERA}},
    {13, "BB Allowed per 9 Innings:", "6  Pos  Player                BB/9  R/9  H/9 HR/9  K/9  CERA",
     ComparePlayersByWalksPer9, 30, {BB9x4, R9, H9, HR9x4, K9x4, CERA}},
    {14, "Strikeouts per 9 Innings:", "6  Pos  Player                 K/9  R/9  H/9 HR/9 BB/9  CERA",
     ComparePlayersByStrikeoutsPer9, 30, {K9x4, R9, H9, HR9x4, BB9x4, CERA}},
    {15, "Components ERA:", "6  Pos  Player                 CERA  R/9  H/9 HR/9 BB/9  K/9",
     ComparePlayersByComponentEra, 30, {CERA, R9, H9, HR9x4, BB9x4, K9x4}},
    {16, "Run Support / Game :", "6  Pos  Player               RS/G  RS GS", ComparePlayersByRunSupportPerGame, 30,
     {RSG, RS, S::GS}},
};

// "Streaks/Records": season and career streaks of decisions, the saves run
// and the single-game highs.
constexpr LeaderColumn LWS = {3, LeaderOwnCount<&CPlayer::LongestWinningStreak>};
// The streak and single-game columns call LeaderOwnCount on CPlayer members rather than on the
// season line, so they pass no kSeason. The four season decision streaks lead with 3, and every
// column from the home/away streaks onward leads with 4.
constexpr LeaderColumn CWS = {3, LeaderOwnCount<&CPlayer::CurrentWinningStreak>};
constexpr LeaderColumn LLS = {3, LeaderOwnCount<&CPlayer::LongestLosingStreak>};
constexpr LeaderColumn CLS = {3, LeaderOwnCount<&CPlayer::CurrentLosingStreak>};
// The eight home/away streaks split into a winning group (lists 4–7) and a losing group (lists
// 8–11). Each list shows one group of four, rotated so that the sorted streak leads and its
// longest or current twin comes next.
constexpr LeaderColumn LHWS = {4, LeaderOwnCount<&CPlayer::LongestHomeWinningStreak>};
constexpr LeaderColumn CHWS = {4, LeaderOwnCount<&CPlayer::CurrentHomeWinningStreak>};
constexpr LeaderColumn LAWS = {4, LeaderOwnCount<&CPlayer::LongestAwayWinningStreak>};
constexpr LeaderColumn CAWS = {4, LeaderOwnCount<&CPlayer::CurrentAwayWinningStreak>};
constexpr LeaderColumn LHLS = {4, LeaderOwnCount<&CPlayer::LongestHomeLosingStreak>};
constexpr LeaderColumn CHLS = {4, LeaderOwnCount<&CPlayer::CurrentHomeLosingStreak>};
constexpr LeaderColumn LALS = {4, LeaderOwnCount<&CPlayer::LongestAwayLosingStreak>};
constexpr LeaderColumn CALS = {4, LeaderOwnCount<&CPlayer::CurrentAwayLosingStreak>};
constexpr LeaderColumn CSVO = {4, LeaderOwnCount<&CPlayer::ConsecutiveSavesConverted>};
// KG, BBG and HAG are single-game highs, headed K/G, BB/G and HA/G. They lead lists 13–15 and
// follow the career streaks in lists 16 and 17.
constexpr LeaderColumn KG = {4, LeaderOwnCount<&CPlayer::MostStrikeoutsInGame>};
constexpr LeaderColumn BBG = {4, LeaderOwnCount<&CPlayer::MostWalksAllowedInGame>};
constexpr LeaderColumn HAG = {4, LeaderOwnCount<&CPlayer::MostHitsAllowedInGame>};
// In lists 13–17, the headings LWS and LLS label these career columns. They are not the season LWS
// and LLS columns, which carry the same heading text in lists 0–3.
constexpr LeaderColumn CareerLWS = {4, LeaderOwnCount<&CPlayer::LongestCareerWinningStreak>};
constexpr LeaderColumn CareerLLS = {4, LeaderOwnCount<&CPlayer::LongestCareerLosingStreak>};

// List 12 is the only streak list that mixes in cells from the season line, SV and ERA, after
// CSVO. Every list here ends the name part at 30 and leads with the streak or high its header
// names first.
const LeaderList kStreakLists[] = {
    {0, "Longest Winning Streak:", "6  Pos  Player                LWS CWS LLS CLS",
     ComparePlayersByLongestWinningStreak, 30, {LWS, CWS, LLS, CLS}},
    {1, "Current Winning Streak:", "6  Pos  Player                CWS LWS LLS CLS",
     ComparePlayersByCurrentWinningStreak, 30, {CWS, LWS, LLS, CLS}},
    {2, "Longest Losing Streak:", "6  Pos  Player                LLS CLS LWS CWS", ComparePlayersByLongestLosingStreak,
     30, {LLS, CLS, LWS, CWS}},
    {3, "Current Losing Streak:", "6  Pos  Player                CLS LLS LWS CWS", ComparePlayersByCurrentLosingStreak,
     30, {CLS, LLS, LWS, CWS}},
    {4, "Longest Home Winning Streak:", "6  Pos  Player                LHWS CHWS LAWS CAWS",
     ComparePlayersByLongestHomeWinningStreak, 30, {LHWS, CHWS, LAWS, CAWS}},
    {5, "Current Home Winning Streak:", "6  Pos  Player                CHWS LHWS LAWS CAWS",
     ComparePlayersByCurrentHomeWinningStreak, 30, {CHWS, LHWS, LAWS, CAWS}},
    {6, "Longest Away Winning Streak:", "6  Pos  Player                LAWS CAWS LHWS CHWS",
     ComparePlayersByLongestAwayWinningStreak, 30, {LAWS, CAWS, LHWS, CHWS}},
    {7, "Current Away Winning Streak:", "6  Pos  Player                CAWS LAWS LHWS CHWS",
     ComparePlayersByCurrentAwayWinningStreak, 30, {CAWS, LAWS, LHWS, CHWS}},
    {8, "Longest Home Losing Streak:", "6  Pos  Player                LHLS CHLS LALS CALS",
     ComparePlayersByLongestHomeLosingStreak, 30, {LHLS, CHLS, LALS, CALS}},
    {9, "Current Home Losing Streak:", "6  Pos  Player                CHLS LHLS LALS CALS",
     ComparePlayersByCurrentHomeLosingStreak, 30, {CHLS, LHLS, LALS, CALS}},
    {10, "Longest Away Losing Streak:", "6  Pos  Player                LALS CALS LHLS CHLS",
     ComparePlayersByLongestAwayLosingStreak, 30, {LALS, CALS, LHLS, CHLS}},
    {11, "Current Away Losing Streak:", "6  Pos  Player                CALS LALS LHLS CHLS",
     ComparePlayersByCurrentAwayLosingStreak, 30, {CALS, LALS, LHLS, CHLS}},
    {12, "Consecutive SVO converted:", "6  Pos  Player                CSVO SV  ERA",
     ComparePlayersByConsecutiveSavesConverted, 30, {CSVO, S::SV, S::ERA}},
    {13, "Most K's in a Game:", "6  Pos  Player                 K/G BB/G HA/G  LWS  LLS",
     ComparePlayersByMostStrikeoutsInGame, 30, {KG, BBG, HAG, CareerLWS, CareerLLS}},
    {14, "Most BB's in a Game:", "6  Pos  Player                BB/G  K/G HA/G  LWS  LLS",
     ComparePlayersByMostWalksAllowedInGame, 30, {BBG, KG, HAG, CareerLWS, CareerLLS}},
    {15, "Most Hits Allowed in a Game:", "6  Pos  Player                HA/G  K/G BB/G  LWS  LLS",
     ComparePlayersByMostHitsAllowedInGame, 30, {HAG, KG, BBG, CareerLWS, CareerLLS}},
    {16, "Longest Winning Streak of Career:", "6  Pos  Player                 LWS  LLS BB/G  K/G HA/G",
     ComparePlayersByLongestCareerWinningStreak, 30, {CareerLWS, CareerLLS, BBG, KG, HAG}},
    {17, "Longest Losing Streak of Career:", "6  Pos  Player                 LLS  LWS BB/G  K/G HA/G",
     ComparePlayersByLongestCareerLosingStreak, 30, {CareerLLS, CareerLWS, BBG, KG, HAG}},
};

} // namespace

// Each accessor returns a read-only span over a namespace-scope array. The span therefore stays
// valid for the whole run, and its length follows the array when entries are added or removed.
std::span<const LeaderList> PitchingOverallLeaderLists() { return kOverallLists; }
std::span<const LeaderList> PitchingOverall2LeaderLists() { return kOverall2Lists; }
std::span<const LeaderList> PitchingOverall3LeaderLists() { return kOverall3Lists; }
std::span<const LeaderList> PitcherStreakLeaderLists() { return kStreakLists; }
