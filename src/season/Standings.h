#pragma once
// The division standings kept in the team records (games behind, place and
// the leaders' magic numbers) and the league batting norms kept in the
// league record.
#include <string>

#include "records/ItemArray.h"

class CLeague;
struct CSubLeague;

// Magic number of a team that does not lead its division.
constexpr int kNoMagicNumber = 1000;

// Empties the list and loads the teams of one division's slots in slot
// order, each numbered by its slot (empty slots and numbers outside the
// league's range skipped; an unreadable team stays blank).
void LoadDivisionTeams(CTeamList& teams, const CSubLeague& sub, int division);
// The same, ordered by the games behind kept in the records (the better
// percentage first among equals). Leaves g_SortDescending at 0.
void LoadDivisionInStandingsOrder(CTeamList& teams, const CSubLeague& sub, int division);

// Sorts the loaded teams of a group by games behind the leader (best
// percentage first, then the leader moved to 0) and stores them. Leaves
// g_SortDescending at 0.
void SortDivisionByGamesBehind(CTeamList& teams);

// Sorts the loaded teams of one division into standings order and sets their
// games behind; with finalise also the magic numbers and places, and saves
// every team. Leaves g_SortDescending at 0.
void ComputeDivisionStandings(CTeamList& teams, bool finalise);

// Recomputes and saves the standings of every division of every league.
void UpdateAllStandings();

// The league batting norms from every player's last-year batting line; with
// no at-bats the stored norms stay. The caller saves "league.dat".
void ComputeBattingTotals(CLeague& league);

// The standings columns as the screens show them.
// "-" for the leader, else one decimal without a trailing ".0" ("2", ".5").
std::string FormatGamesBehind(double gamesBehind);
// "W3", "L2", or " " without a streak.
std::string FormatStreak(int streak);
// "-" for none (1000), "*" once clinched (0 or less), else the number.
std::string FormatMagicNumber(int magic);
// Wins "-" losses of the last ten results (2 win, 1 loss, 0 no game).
std::string FormatLastTen(const unsigned char (&lastTen)[10]);
