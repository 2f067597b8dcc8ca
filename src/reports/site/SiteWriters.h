#pragma once
// The page writers of the league web site. Each rewrites the report file
// (reports/ReportFile.h) as the text of one page and returns false, leaving
// the file as it was, when the file cannot be written; the site export then
// converts the file into the page.
#include <vector>

class CPlayer;
class CTeam;

// "<id>.htm": the player's profile, contract, defensive ratings and his
// pitching or offensive ratings, season statistics and career. Changes
// nothing.
bool WritePlayerPage(const CPlayer& player);

// "league.htm": the league's name and date, the standings of every division
// linked to the team pages, the playoff series while the postseason runs,
// and the links to the league pages the export options include.
bool WriteLeagueIndexPage();

// "lead<s>.htm": the season's top ten of sub-league s (from 0) in nine
// batting and eight pitching categories, among every player of its teams'
// organisations; the two rate lists take only the players who qualify by
// their team's games played.
bool WriteLeagueLeadersPage(int subLeague);
// The team's games played this season, and the at-bats a batter of the team
// needs for the batting average list (3.1 a game, rounded).
int GetTeamGamesPlayed(const CTeam& team);
int GetQualifyingAtBats(const CTeam& team);

// "team<N>.htm": the roster with the season's key statistics, the four
// lineups, the pitching staff and, with reportLinks, the links to the
// team's report and news pages the export options include. On return the
// team's player list holds the active roster (the organisation without
// reportLinks).
bool WriteTeamPage(CTeam& team, bool reportLinks);

// "box.htm": the played games of the last days (HtmlBoxScoreDays, most
// recent first) with links to each game's box score and game log. Gives the
// ids of the games listed, whose "box/box<id>.txt" and "box/log<id>.txt" the
// export converts.
bool WriteBoxScoresPage(std::vector<int>& gameIds);
// "news.htm": every stored story, newest first.
bool WriteBreakingNewsPage();
// "next10.htm": the unplayed games of the next ten days.
bool WriteUpcomingSchedulePage();
