#pragma once
// Where the game engine hands work to subsystems that come later: the box
// score, the career milestones, the minor-league games, the postseason
// series, the multi-day simulation flag, the injury news, the injury story
// and the ratings collapse after a season-ending injury. Each call point is
// one function in GameCallPoints.cpp that does today what the program does
// without that subsystem; wiring a subsystem means replacing one body there.
#include <string>

class CGame;
class CPlayer;
class CTeam;

// CGame::WriteBoxScore (saved: the box score file of the game's key; else
// the exhibition box score).
void CallWriteBoxScore(CGame& game, bool saved);
// CGame::CheckCareerMilestones after a finished league game.
void CallCheckCareerMilestones(CGame& game);
// One CMinorLeagueGame of the farm level (1 AAA, 2 AA, 3 A) between the two
// organisations, played and deleted.
void CallPlayMinorLeagueGame(int homeTeam, int awayTeam, int level);
// CLeague::RecordPostseasonWin for an out-of-town postseason game.
void CallRecordPostseasonWin(int winnerTeam);
// g_MultiDaySimulation: players are saved at the end of the run, not after each game.
bool CallIsMultiDaySimulation();
// CTeam::AppendInjuryNews and CLeague::AppendInjuryNews: one dated item.
void CallAppendTeamInjuryNews(CTeam& team, const std::string& item);
void CallAppendLeagueInjuryNews(const std::string& item);
// WriteSeasonEndingInjuryStory (play type, player, team, game).
void CallWriteLongInjuryStory(int playType, CPlayer& player, CTeam& team, CGame& game);
// CollapsePlayerRatings (player, team).
void CallCollapsePlayerRatings(CPlayer& player, CTeam& team);
