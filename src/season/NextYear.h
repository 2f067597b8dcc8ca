#pragma once
// The change of year: a finished season carried into the next one in one
// uninterrupted run (season records and recap, the season lists, aging,
// retirements, history, coaches, the draft order, finances, the new-year
// reset, development, revenue sharing, retired players, rookies, spring
// training plans). It asks and shows through the current season view.
//
// Every file it changes reaches the league folder in one league step
// (records/LeagueCommit.h): a crash leaves the league of last season or the
// new one, never a mix.
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;

// False when the step could not be committed (each failure reported, naming
// its file): the league folder is as it was, and the league in memory part
// way, for the caller to read again.
bool AdvanceToNextYear(CLeague& league);

// ---- The steps on one player or team, in the order the run takes them ----

// One year older, unless his birthday fell between the opening day and today
// (the daily upkeep counted it then).
void AgePlayerForNewYear(CPlayer& player, const CLeague& league);
// The retirement mark (CPlayer::IsRetired): the rules with their draws, then
// the exceptions that keep a good player. Raises the free-agent years first.
void DecideRetirement(CPlayer& player);
// This season's lines over last season's, the award counts and single-game
// bests into their season-start copies, and the season into the history
// (for a player who appeared in a game) under the year.
void CloseSeasonLines(CPlayer& player, int year);
// A retiring coach: the four age draws (above 55, 60, 65 and 70).
bool DrawCoachRetirement(int age);

// The team's money rolled into the new year: the season counters become
// last season's figures and go into the cash; the cash floor; the owner's
// money for a small organisation (with news). Returns what the team adds to
// the revenue-sharing pool. The caller saves.
std::int64_t RollOverTeamFinances(CTeam& team, CLeague& league);
// What each team of the sharing list receives from the pool.
std::int32_t RevenueShare(std::int64_t pool, int teams);

// The player's record kept in "retired.dat": a pitcher with more than 500
// career innings, a batter with more than 1000 career at-bats.
bool KeepsRetiredRecord(const CPlayer& player);
