// The pitching leader lists of the split and period lines: against right-
// and left-handed batters ("vs LHB/RHB"), and by week, month, home and road
// ("Weekly/Monthly ", "Home/Road"). Each section copies its line into the
// scratch split line, which the columns and predicates read, and its name
// leads the list's title.
#include "history/PitchingFieldingListTables.h"
#include "history/PitchingLeaderColumns.h"
#include "records/PlayerSortPredicates.h"
#include "records/Team.h"

namespace {

using X = SplitPitchingCells;

// The handed lists end the name part at 30 and show only batting figures against the pitcher, with
// no decisions or innings. The walk and strikeout lists use X::AB3, while lists 0–2 use X::AB.
// Every cell comes from SplitPitchingCells, which reads the scratch split line, so these lists are
// only meaningful after a section's fill function has copied a line in.
const LeaderList kHandedLists[] = {
    {0, "Batting AVG Against:", "6  Pos  Player                  AVG   AB   H 2B 3B HR RBI  BB   K",
     ComparePlayersBySplitOpponentsAverage, 30, {X::OAVG, X::AB, X::HA, X::D2, X::T2, X::HR, X::RBI, X::BB, X::K}},
    {1, "AB :", "6  Pos  Player                  AB   AVG   H 2B 3B HR RBI  BB   K",
     ComparePlayersBySplitAtBatsAgainst, 30, {X::AB, X::OAVG, X::HA, X::D2, X::T2, X::HR, X::RBI, X::BB, X::K}},
    {2, "Hits Against:", "6  Pos  Player                  H   AVG   AB 2B 3B HR RBI  BB   K",
     ComparePlayersBySplitHitsAllowed, 30, {X::HA, X::OAVG, X::AB, X::D2, X::T2, X::HR, X::RBI, X::BB, X::K}},
    {3, "2B Against:", "6  Pos  Player                2B 3B HR   H   AVG", ComparePlayersBySplitDoublesAllowed, 30,
     {X::D2, X::T2, X::HR, X::HA, X::OAVG}},
    {4, "3B Against:", "6  Pos  Player                3B 2B HR   H   AVG", ComparePlayersBySplitTriplesAllowed, 30,
     {X::T2, X::D2, X::HR, X::HA, X::OAVG}},
    {5, "HR Against:", "6  Pos  Player                HR 3B 2B   H   AVG", ComparePlayersBySplitHomeRunsAllowed, 30,
     {X::HR, X::T2, X::D2, X::HA, X::OAVG}},
    {6, "RBI Against:", "6  Pos  Player                RBI 2B 3B HR   H   AVG",
     ComparePlayersBySplitRunsBattedInAgainst, 30, {X::RBI, X::D2, X::T2, X::HR, X::HA, X::OAVG}},
    {7, "Bases on Balls:", "6  Pos  Player                 BB   K  AB", ComparePlayersBySplitWalksAllowed, 30,
     {X::BB, X::K, X::AB3}},
    {8, "Strikeouts :", "6  Pos  Player                  K  BB  AB", ComparePlayersBySplitPitcherStrikeouts, 30,
     {X::K, X::BB, X::AB3}},
    {9, "On Base % :", "6  Pos  Player                  OBP   SLG   AVG", ComparePlayersBySplitOpponentsOnBasePct,
     30, {X::OOBP, X::OSLG, X::OAVG}},
    {10, "Slugging % :", "6  Pos  Player                  SLG   OBP   AVG",
     ComparePlayersBySplitOpponentsSluggingPct, 30, {X::OSLG, X::OOBP, X::OAVG}},
};

// The period and home/road lists: the name part ends at 28.
const LeaderList kPeriodLists[] = {
    {0, "Earned Run Average :", kPitchingEraHeader,
     ComparePlayersBySplitEarnedRunAverage, 28,
     {X::ERA, X::G, X::W, X::L_, X::SV, X::IP, X::HA, X::ER, X::BB, X::K}},
    {1, "Games :", kPitchingGamesHeader, ComparePlayersBySplitPitcherGames, 28,
     {X::G, X::GS, X::IP, X::ERA}},
    {2, "Games Started:", kPitchingStartsHeader, ComparePlayersBySplitPitcherGamesStarted,
     28, {X::GS, X::G, X::IP, X::ERA}},
    {3, "Wins :", kPitchingWinsHeader, ComparePlayersBySplitWins, 28,
     {X::W, X::L_, X::SV, X::ERA, X::G, X::GS}},
    {4, "Losses :", kPitchingLossesHeader, ComparePlayersBySplitLosses, 28,
     {X::L_, X::W, X::SV, X::ERA, X::G, X::GS}},
    {5, "Saves :", kPitchingSavesHeader, ComparePlayersBySplitSaves, 28,
     {X::SV, X::W, X::L_, X::ERA, X::G, X::GS}},
    {6, " Innings Pitched:", kPitchingInningsHeader, ComparePlayersBySplitInningsPitched, 28,
     {X::IP, X::G, X::GS}},
    {7, " Hits Against:", kPitchingHitsHeader, ComparePlayersBySplitHitsAllowed, 28,
     {X::HA, X::IP, X::OAVG}},
    {8, " Runs :", kPitchingRunsHeader, ComparePlayersBySplitRunsAllowed, 28,
     {X::R, X::ER, X::IP, X::ERA}},
    {9, " Earned Runs :", kPitchingEarnedRunsHeader, ComparePlayersBySplitEarnedRuns, 28,
     {X::ER, X::R, X::IP, X::ERA}},
    {10, " Bases on Balls :", "6  Pos  Player               BB   K    IP", ComparePlayersBySplitWalksAllowed, 28,
     {X::BB, X::K, X::IP}},
    {11, " Strikeouts :", "6  Pos  Player                K  BB    IP", ComparePlayersBySplitPitcherStrikeouts, 28,
     {X::K, X::BB, X::IP}},
    {12, " Complete Games :", "6  Pos  Player              CG SHO GS", ComparePlayersBySplitCompleteGames, 28,
     {X::CG, X::SHO, X::GS}},
    {13, " Shutouts :", "6  Pos  Player              SHO CG GS", ComparePlayersBySplitShutouts, 28,
     {X::SHO, X::CG, X::GS}},
};

// The games base of the home and the road list: the team's decided games
// of that kind.
int HomeGames(const CTeam& team) { return team.HomeWins + team.HomeLosses; }
// For example, a team with 40 road wins and 41 road losses gives a games base of 81; HomeGames
// sums HomeWins and HomeLosses the same way.
int RoadGames(const CTeam& team) { return team.AwayWins + team.AwayLosses; }

// Each section pairs the text placed in the list title with the function that copies one pitching
// line into the scratch split line. The handed sections name no games base, unlike the home/road
// ones. The third member is true in every section of this file.
const LeaderSection kHandedSections[] = {
    {" against RHB ", LeaderFillPitching<&CPlayer::PitchingVsRight>, true},
    {" against LHB ", LeaderFillPitching<&CPlayer::PitchingVsLeft>, true},
};
// The month fills take an index instead of a member pointer, in title order: 0 is March/April and
// 5 is September/October. March and April share one slot, as do September and October.
const LeaderSection kPeriodSections[] = {
    {" This Week ", LeaderFillPitching<&CPlayer::ThisWeekPitching>, true},
    {" Last Week ", LeaderFillPitching<&CPlayer::LastWeekPitching>, true},
    {" March/April ", LeaderFillMonthPitching<0>, true},
    {" May ", LeaderFillMonthPitching<1>, true},
    {" June ", LeaderFillMonthPitching<2>, true},
    {" July ", LeaderFillMonthPitching<3>, true},
    {" August ", LeaderFillMonthPitching<4>, true},
    {" September/October ", LeaderFillMonthPitching<5>, true},
};
// Only these two sections name a games base, and each one reads the team's home or away decisions
// to match the line its fill copies.
const LeaderSection kHomeRoadSections[] = {
    {" at Home ", LeaderFillPitching<&CPlayer::HomePitching>, true, HomeGames},
    {" on the Road ", LeaderFillPitching<&CPlayer::AwayPitching>, true, RoadGames},
};

} // namespace

// Lists and sections are returned separately, so one list table serves several sections; the
// handed lists serve both the RHB and LHB sections.
std::span<const LeaderList> PitchingHandedLeaderLists() { return kHandedLists; }
// There is no separate home/road list table, so the period lists serve both the period sections
// and the home/road sections.
std::span<const LeaderList> PitchingPeriodLeaderLists() { return kPeriodLists; }
std::span<const LeaderSection> PitchingHandedSections() { return kHandedSections; }
std::span<const LeaderSection> PitchingPeriodSections() { return kPeriodSections; }
std::span<const LeaderSection> PitchingHomeRoadSections() { return kHomeRoadSections; }
