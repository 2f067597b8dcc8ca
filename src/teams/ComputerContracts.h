#pragma once
// The tests behind a computer-managed team's contract work: where it needs a
// player, where it has a starter, depth or a prospect ready, and the salary
// its market allows. The contract passes themselves are CTeam members
// (OfferContractExtensions, SignFreeAgentsForNeeds, SignAvailableFreeAgents,
// ReleaseSurplusPlayers); the trade logic uses these tests too.
#include <array>
#include <optional>
#include <vector>

class CPlayer;
class CTeam;

// Too few players of value at the roster position signed beyond this season
// among team.Players (the excluded id not counted).
bool TeamNeedsPlayerAt(int rosterPosition, const CTeam& team, int excludedPlayerId);
// A player of value above 380 at the field position on the active roster;
// rebuilds team.Players as the active roster. False for pitchers' positions.
bool HasStarterAtPosition(int rosterPosition, CTeam& team);
// The salary is within what the team's market may pay.
bool IsSalaryWithinMarketCap(const CTeam& team, int salary);
// The roster position the organisation most lacks players at (starters,
// then catchers and the field positions, then relievers, then a closer);
// 0 for none. Leaves team.Players empty.
int FindMostNeededPosition(CTeam& team);
// The organisation already holds plenty of players at the roster position.
// Leaves team.Players empty.
bool HasDepthAtPosition(CTeam& team, int rosterPosition);
// HasDepthAtPosition asked again and again of one organisation nothing
// changes in between (a draft pick's tries): the organisation is counted,
// and its roster built, at the first question that needs it, and only then.
class COrganisationDepth {
public:
    explicit COrganisationDepth(CTeam& team) : team_(team) {}
    bool At(int rosterPosition);

private:
    CTeam& team_;
    std::optional<std::array<int, 14>> counts_;  // by roster position 0..POS_CL
};

// The September 1 pass: every computer team of the league offers its
// extensions (with the financial system on); each team is saved, the players
// stay in g_Players for the league's save.
void OfferSeptemberExtensions();

// This season's share of a yearly salary signed after the team's games so far.
int ProratedSalary(int salary, const CTeam& team);
// Free agents who may be signed (not empty slots, careers not over), most
// valuable first.
std::vector<CPlayer*> FreeAgentPool();
