#pragma once
// The computer teams' trade proposals: five searches over the league's teams,
// each filing at most one affordable proposal per call, and the tests and
// pickers they share. Positions are roster positions: 2..10 the field
// positions and the DH, POS_SP, POS_MR, POS_CL.
#include "teams/LeagueTeamSet.h"

class CPlayer;
class CTeam;
class CTradeProposal;

// The generators; each answers whether it filed a proposal.
bool ProposeSurplusSwapTrade(CLeagueTeamSet& set);
bool ProposeFillEmptyPositionTrade(CLeagueTeamSet& set);
bool ProposeStarSwapTrade(CLeagueTeamSet& set);
bool ProposeSellOffTrade(CLeagueTeamSet& set);
bool ProposePitcherTrade(CLeagueTeamSet& set);

// The off-season rounds at the end of the free-agent period (nothing unless
// computer trades are enabled).
void RunOffseasonTrades();

bool IsTeamWeakAt(int position, CTeam& team);
bool IsTeamClearlyWeakAt(int position, CTeam& team);
int CountPlayersAt(int position, const CTeam& team);
CPlayer* PickSparePlayerAt(int position, CTeam& team);
bool AreComparablePlayers(const CPlayer* a, const CPlayer* b);
bool TeamWantsPlayer(const CPlayer* player, CTeam& team);
bool HasStayedWithOneTeam(const CPlayer& player);
bool CanAffordToResign(const CPlayer& player, int salary, const CTeam& team);
bool IsTradeAffordable(const CTeam& proposing, const CTeam& receiving, const CTradeProposal& proposal);
bool IsPositionInProposal(int position, const CTradeProposal& proposal);
int PickFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
int PickProspectFiller(int position, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
