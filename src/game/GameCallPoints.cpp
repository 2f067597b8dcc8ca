// The call points of GameCallPoints.h. Until its subsystem arrives each
// does nothing (or answers as a program without it would): no box score,
// no milestones, no farm games, no series count, single-game saving, no
// injury news, no story, no ratings collapse.
#include "game/GameCallPoints.h"

void CallWriteBoxScore(CGame& /*game*/, bool /*saved*/) {}
void CallCheckCareerMilestones(CGame& /*game*/) {}
void CallPlayMinorLeagueGame(int /*homeTeam*/, int /*awayTeam*/, int /*level*/) {}
void CallRecordPostseasonWin(int /*winnerTeam*/) {}
bool CallIsMultiDaySimulation() { return false; }
void CallAppendTeamInjuryNews(CTeam& /*team*/, const std::string& /*item*/) {}
void CallAppendLeagueInjuryNews(const std::string& /*item*/) {}
void CallWriteLongInjuryStory(int /*playType*/, CPlayer& /*player*/, CTeam& /*team*/, CGame& /*game*/) {}
void CallCollapsePlayerRatings(CPlayer& /*player*/, CTeam& /*team*/) {}
