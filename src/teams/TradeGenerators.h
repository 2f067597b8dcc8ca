#pragma once
// The computer teams' trade proposals: five searches over the league's teams,
// each filing at most one affordable proposal per call, and the tests and
// pickers they share. Positions are roster positions: 2..10 the field
// positions and the DH, POS_SP, POS_MR, POS_CL.
#include "teams/LeagueTeamSet.h"

class CPlayer;
class CTeam;
class CTradeProposal;
class CTradeSearchLists;

// The generators; each answers whether it filed a proposal.
bool ProposeSurplusSwapTrade(CLeagueTeamSet& set);
bool ProposeFillEmptyPositionTrade(CLeagueTeamSet& set);
bool ProposeStarSwapTrade(CLeagueTeamSet& set);
bool ProposeSellOffTrade(CLeagueTeamSet& set);
bool ProposePitcherTrade(CLeagueTeamSet& set);

// The off-season rounds at the end of the free-agent period (nothing unless
// computer trades are enabled).
void RunOffseasonTrades();

// The generators of an in-season trade round; tests put their own in.
struct STradeRoundGenerators {
    bool (*SellOff)(CLeagueTeamSet&) = ProposeSellOffTrade;
    bool (*StarSwap)(CLeagueTeamSet&) = ProposeStarSwapTrade;
    bool (*Pitcher)(CLeagueTeamSet&) = ProposePitcherTrade;
    bool (*SurplusSwap)(CLeagueTeamSet&) = ProposeSurplusSwapTrade;
};

// The rounds of an in-season trade day. Each round runs the sell-off search;
// then on a deadline day every other generator, and the rounds go on; on
// another day the draws pick at most one generator (star swap on a coin flip,
// else the pitcher trade on a 1 in 3, else the surplus swap on a coin flip),
// and once one ran the rounds end, whether it filed or not.
void RunTradeRounds(CLeagueTeamSet& set, int rounds, bool deadline, const STradeRoundGenerators& generators = {});

// The helpers the generators share. Each reads the team's list as one
// fresh search would; the forms with a search's lists (teams/TradeSearchLists.h)
// reuse what that search read before.
bool IsTeamWeakAt(int position, CTeam& team);
bool IsTeamWeakAt(int position, CTeam& team, CTradeSearchLists& lists);
bool IsTeamClearlyWeakAt(int position, CTeam& team);
bool IsTeamClearlyWeakAt(int position, CTeam& team, CTradeSearchLists& lists);
int CountPlayersAt(int position, CTeam& team);
int CountPlayersAt(int position, CTeam& team, CTradeSearchLists& lists);
CPlayer* PickSparePlayerAt(int position, CTeam& team);
CPlayer* PickSparePlayerAt(int position, CTeam& team, CTradeSearchLists& lists);
bool AreComparablePlayers(const CPlayer* a, const CPlayer* b);
bool TeamWantsPlayer(const CPlayer* player, CTeam& team);
bool TeamWantsPlayer(const CPlayer* player, CTeam& team, CTradeSearchLists& lists);
bool HasStayedWithOneTeam(const CPlayer& player);
bool CanAffordToResign(const CPlayer& player, int salary, const CTeam& team);
bool IsTradeAffordable(const CTeam& proposing, const CTeam& receiving, const CTradeProposal& proposal);
bool IsPositionInProposal(int position, const CTradeProposal& proposal);
int PickFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
int PickFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal, CTradeSearchLists& lists);
int PickProspectFiller(int position, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
int PickProspectFiller(int position, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal,
                       CTradeSearchLists& lists);
