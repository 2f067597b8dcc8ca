#pragma once
// "MAKE CONTRACT OFFER" to a coach or scout without a team: his profile, the
// team's money, the typed salary and length, his reply, and the offer made
// (in the hiring period it becomes his standing offer of the round; outside
// it he signs at once). The caller saves the coach afterwards.
#include <string>

class CCoach;
class CTeam;

// The coach's words on terms (0, 0 for his demand) and whether they mean
// acceptance; `coin` words answers 1 and 3 one way or the other.
std::string CoachReplyLine(const CCoach& coach, const CTeam& team, int salary, int years, bool offerMade,
                           bool coin, bool* accepted);

void RunCoachOfferScreen(CTeam& team, CCoach& coach);
