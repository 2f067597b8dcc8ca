#pragma once
// The free-agent period: five offer rounds after the end of a season. In
// each round the human managers make their offers (the contract offer
// popup records a player's best offer), then every computer-managed team
// makes its offers once (personnel/FreeAgentOffers.h), then the round is
// settled: every free agent holding a best offer signs with the team that
// made it. The signings go to "news/agentlog.txt"; "news/creport.txt" lists
// the standing offers. After round 5 the period is over and, with computer
// trades on, the off-season trade rounds run.
//
// Every operation works on a caller's work team, which it loads with other
// teams and leaves loaded with the team the caller stands for (ownTeam).
#include <string>
#include <vector>

#include <functional>

#include "records/GlobalPools.h"

class CPlayer;
class CTeam;

inline constexpr int kFreeAgencyRounds = 5;

// g_FreeAgentPool (records/GlobalPools.h): the free agents of the period, by
// value (highest first). Filled by the free-agent screen, rebuilt after
// every round, emptied when the screen closes.

// A free agent of the period: a free agent who is a player and has played.
bool IsFreeAgentPoolMember(const CPlayer& player);
void BuildFreeAgentPool();
void SortFreeAgentPool();
// The numbers of the teams not managed by a person.
std::vector<int> ListComputerTeams();
// The pool's shown ratings as the team's scouting director sees them.
void ScoutFreeAgentPool(CTeam& team);

// What the period tells a person; the interface tier installs one, a run
// without it (a test, the computer finishing) tells nobody.
class CFreeAgencyView {
public:
    virtual ~CFreeAgencyView() = default;
    virtual void Notice(const std::string& line1, const std::string& line2) = 0;
    virtual void Working(const std::string& text) = 0;
    // A phase flag changed: the main menu follows it.
    virtual void PhaseChanged() = 0;
};
CFreeAgencyView* GetFreeAgencyView();
void SetFreeAgencyView(CFreeAgencyView* view);

// One round of computer offers. False, with a notice, outside the period.
bool MakeComputerOffers(CTeam& work, int ownTeam);
// Settles the round. False, with a notice and nothing changed, before the
// computer offers of the round.
bool ResolveRound(CTeam& work, int ownTeam);
// "Finish All Rounds": from the current round to the last, the computer
// offers (unless made already) and the settling.
void FinishFreeAgency(CTeam& work, int ownTeam);
// A command of the period (the computer's offers, a round, the rest of the
// rounds) as one league step (records/LeagueCommit.h). False when it did
// nothing or its commit failed (told by the file layer): then the league is
// read back from its folder and the pool built again from it (the caller
// reloads its own team and scouts the pool again).
bool RunFreeAgencyStep(const std::function<bool()>& command);

// The signing line of the player's contract, appended to the signings log.
void AppendAgentLog(const CTeam& team, const CPlayer& player);
// "news/creport.txt": the pool's best offers by last name.
void WriteOffersReport();
