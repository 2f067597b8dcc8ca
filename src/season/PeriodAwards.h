#pragma once
// The awards of the week and of the month in each sub-league: the Player of
// the Week (every Monday of the regular season, from the last-week lines)
// and the Pitcher and Batter of the Month (on the first of May to October,
// for April to September). The winners go to the league news, their teams'
// news and the newspaper, and are counted on the players.
#include <optional>

class CLeague;
class CPlayer;

// Player of the Week score from the last-week lines; none when the player
// is no candidate (at most 15 at-bats and at most one start).
std::optional<double> PlayerOfWeekScore(const CPlayer& player);
// Month scores from month line m (0 April .. 5 September); none for no
// candidate (a pitcher, or at most 64 plate appearances; a non-pitcher, or
// at most two starts).
std::optional<double> BatterOfMonthScore(const CPlayer& player, int m);
std::optional<double> PitcherOfMonthScore(const CPlayer& player, int m);

// Names and writes the winners of every sub-league.
void AwardPlayerOfWeek(CLeague& league);
// Reads the league's month, already the new one; nothing in any month but
// May..October.
void AwardPlayersOfMonth(CLeague& league);

// The news items of sub-league s (0 or 1). Nothing is written without a
// winner and his team number; the month awards need both winners, their
// teams and non-zero scores.
void WritePlayerOfWeekNews(CLeague& league, CPlayer* player, int team, int s);
void WritePlayerOfMonthNews(CLeague& league, CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam,
                            int s, int m);
