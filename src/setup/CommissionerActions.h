#pragma once
// The commissioner's league-wide changes: every player, every team or every
// coach at once. Player changes stay in g_Players until "players.dat" is
// next written; team and coach changes are committed with the league as one
// step (records/LeagueCommit.h), the filled minor-league teams with their
// new players as well. Those that commit answer false when their step did
// not reach the folder (told by the file layer; the league is read again
// from its folder).
#include <functional>

class CLeague;

// The regular-player flag of every player: all of them in a CAREER league;
// in a REPLAY league those with real playing time last season (more than
// 300 plate appearances, a starter with 10 starts, a reliever or closer
// with more than 24 innings).
void MarkRegularPlayers(const CLeague& league);
// Every player available, durable, healthy, off the disabled list and with
// an empty pitch-count window.
void ResetInjuriesAndFatigue();
// The 25 past seasons of every player's batting and pitching history
// emptied; this season and last season stay.
void EraseCareerStats();
// Every team human-managed, or every team computer-managed.
bool SetAllTeamsHumanControlled(const CLeague& league, bool human);
// Toggles the designated hitter of sub-league s (0 or 1) and writes the new
// rule into each of its teams.
bool ToggleDesignatedHitter(CLeague& league, int subLeague);
// The era's typical rotation becomes every team's rotation size.
bool ApplyEraRotationToTeams(const CLeague& league);
// The next of the five eras (5 wraps to 1), loaded from "Eras.dat" (a
// missing file leaves the era's contents), and its rotation for every team.
bool ChangeEra(CLeague& league);
// Every scout's scouting skills 5; every coach record is written back.
bool SetAllScoutsToAverage();
// Fills the AAA, AA and A levels of every team with generated players, as
// one league step (`CommitAsOneStep`, records/LeagueCommit.h). False when its commit failed
// (reported): the league, in its folder and in memory, is as before.
bool FillAllMinorLeagueTeams(const CLeague& league, const std::function<void(const char* text)>& showWaitBox = {});
