#pragma once
// The coach and scout hiring period: five rounds, each of offers by the
// human managers (the offer popup), one pass of computer offers and the
// close of the round, which signs every coach with the offer he holds.
// An available coach keeps his standing offer of the round in his contract
// fields (OfferingTeam, OfferedRole, Salary, ContractYears).
#include <string>
#include <vector>

class CCoach;
class CTeam;
class CPeriodView;

inline constexpr int kCoachHiringRounds = 5;
inline constexpr const char* kCoachLogName = "coachlog.txt";  // in the news folder

// The offers of every computer-managed team for its vacant jobs; sets
// ComputerOffersMade. Every available coach is saved.
void MakeComputerCoachOffers();
// Signs every available coach holding an offer, clears the other offers,
// advances the round and ends the period after the fifth (with its notice),
// else starts the next round's line in the log.
void ResolveCoachSigningRound(CPeriodView& view);
// The rounds from the current one to the fifth, each with computer offers
// unless they were made already, then closed.
void FinishAllCoachRounds(CPeriodView& view);
// The signing in the coach log, the league's and the team's transactions.
void AppendCoachLog(CTeam& team, const CCoach& coach);
// "Hitting Coach Joe Smith, 1.200.000 per year, for 2 years." style text of
// a signing (job, name, terms).
std::string CoachSigningText(const CCoach& coach);

// The available coaches whose standing offer is this team's for this role.
// The ids in record order.
std::vector<int> CoachesOfferedJob(int teamNumber, int role);
// Drops a coach's standing offer and saves him.
void WithdrawCoachOffer(CCoach& coach);
