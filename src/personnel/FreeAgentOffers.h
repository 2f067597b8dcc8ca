#pragma once
// How a computer-managed team shops in the free-agent period: which need
// slot it goes after, which free agents of that slot it can use and afford,
// and what it offers them. An offer counts only when the player's verdict
// accepts it; it then becomes his best offer. The team's Players must hold
// its organisation (CTeam::BuildRoster) before a choice; the free agents
// are g_FreeAgentPool in its order.
#include <cstdint>
#include <vector>

class CPlayer;
class CTeam;

// The free agent's need slot: his position, or 11/12/13 by pitcher role.
int FreeAgentSlot(const CPlayer& player);
// Players of the slot in the team's Players (slot 2..10 by position,
// 11..13 by pitcher role).
int CountTeamSlot(const CTeam& team, int slot);

// The market caps of a team's market level (below 1 counts as 1, above 8
// as 8): the highest demand it looks at when choosing a slot and when
// choosing candidates, each scaled for the bullpen and the closer, and the
// highest salary a computer team pays (none, INT32_MAX, from level 8).
std::int32_t AffordableDemandCap(int marketLevel, int slot);
std::int32_t CandidateDemandCap(int marketLevel, int slot);
std::int32_t ComputerSalaryLimit(int marketLevel);

int ChooseFirstPassNeed(CTeam& team);
int ChooseLateRoundNeed(CTeam& team, bool strict);
bool IsSlotCrowded(const CTeam& team, int slot);
bool HasAffordableFreeAgent(int slot, const CTeam& team);
bool IsFreeAgentUseful(const CPlayer& player, const CTeam& team);
// Whether last season's income, play-off money and half the cash cover the
// salary on top of the major contracts, the team's standing offers and, with
// the coach system on, its staff as loaded in the team object.
bool CanTeamAffordFreeAgent(std::int64_t salary, const CTeam& team);
std::vector<CPlayer*> BuildOfferCandidates(int slot, const CTeam& team);
void MakeFreeAgentOffer(int slot, CTeam& team);
