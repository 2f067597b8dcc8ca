// The call points of GameCallPoints.h. Until its subsystem arrives each
// does nothing (or answers as a program without it would): no farm games,
// no series count, single-game saving, no story, no ratings collapse.
#include "game/GameCallPoints.h"

#include "game/Game.h"
#include "records/League.h"
#include "records/Team.h"

void CallWriteBoxScore(CGame& game, bool saved) { game.WriteBoxScore(saved); }
void CallCheckCareerMilestones(CGame& game) { game.CheckCareerMilestones(); }
void CallPlayMinorLeagueGame(int /*homeTeam*/, int /*awayTeam*/, int /*level*/) {}
void CallRecordPostseasonWin(int /*winnerTeam*/) {}
bool CallIsMultiDaySimulation() { return false; }
void CallAppendTeamInjuryNews(CTeam& team, const std::string& item) { team.AppendInjuryNews(item); }
void CallAppendLeagueInjuryNews(const std::string& item) { g_League.AppendInjuryNews(item); }
void CallWriteLongInjuryStory(int /*playType*/, CPlayer& /*player*/, CTeam& /*team*/, CGame& /*game*/) {}
void CallCollapsePlayerRatings(CPlayer& /*player*/, CTeam& /*team*/) {}
