#pragma once
// The season awards of each sub-league: the pitcher and the batter of the
// year (from one list of qualified players sorted by score) and the rookie
// of the year, under the award names set in League Setup. The winners go to
// the league news, the league history, their teams' news and the newspaper.
class CLeague;
class CPlayer;

void AwardPlayersOfYear(CLeague& league);
void AwardRookieOfYear(CLeague& league);

// The year-award selection score of a player whose team has played
// teamGames, or a negative value when he does not qualify.
double PlayerOfYearScore(const CPlayer& player, int teamGames);
// The rookie selection score, or a negative value for no candidate.
double RookieOfYearScore(const CPlayer& player, int teamGames);

// The news items of the awards of sub-league s (0 or 1); nothing is written
// without both winners (or the rookie), their team numbers and scores.
void WritePlayerOfYearNews(CLeague& league, CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam,
                           int s);
void WriteRookieOfYearNews(CLeague& league, CPlayer* rookie, int team, int s);
