#pragma once
// The standings of the main screen: the games-behind pass that orders a
// group of teams and stores their games behind, magic numbers and division
// positions, the number formats of the tables, and one layout pass per view
// that both draws the panel and tells which team is under the mouse.
#include <string>
#include <vector>

#include "records/ItemArray.h"
#include "season/Standings.h"

// Views of the standings panel; the standard view shows the playoff
// bracket while the postseason runs.
constexpr int STANDINGS_STANDARD = 0;
constexpr int STANDINGS_EXPANDED_FIRST = 1;   // sub-league 1 with the split records
constexpr int STANDINGS_EXPANDED_SECOND = 2;  // sub-league 2
constexpr int STANDINGS_WILDCARD = 3;

// The teams of the group being laid out; the standings code owns them and
// empties the list before and after every group.
extern CTeamList g_StandingsTeams;

// Sorts g_StandingsTeams into standings order and sets each team's games
// behind, measured from the leader; with save also the magic numbers and
// division positions, and every team this changed is written back (the
// standings screens do so within one step of the team files). The main screen
// counts the second team's games behind rounded half up; the end of day
// counts only its whole games (season/Standings.h).
void ComputeGamesBehind(bool save);


// A team's box on the panel: a row or a bracket box; right and bottom are
// exclusive.
struct StandingsHitBox {
    int left, top, right, bottom;
    int team;
};

// One layout pass of the view: loads the teams of every group (the
// standard and expanded views also store their games behind), draws the
// panel onto the back buffer when draw is set, and returns every team box
// in drawing order.
std::vector<StandingsHitBox> LayoutStandings(int view, bool draw);
// The team whose box holds the point (the last such box), or 0.
int FindStandingsTeam(const std::vector<StandingsHitBox>& boxes, int x, int y);
