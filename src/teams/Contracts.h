#pragma once
// The contract model of the league: what a player asks for (his demand and
// the higher asking price he may open with), how he judges an offer, whether
// he only gets a minor-league contract, and the same questions for coaches
// and scouts. Every answer is computed when asked. Personal answers follow
// from fixed sums of birth-date fields and age, so a person answers the same
// way until his age changes; randomness enters only in the length of cheap
// demands and the breaking-off of extension talks.
#include <cstdint>

#include "records/PlayerLines.h"

class CCoach;
class CPlayer;
class CTeam;

// Verdicts of EvaluateContractOffer (CONTRACT_TESTS_MARKET is the offer
// pages' own, at the opening of talks).
enum ContractVerdict : int {
    CONTRACT_ACCEPT = 0,
    CONTRACT_WANTS_WINNER = 1,
    CONTRACT_MORE_MONEY = 2,
    CONTRACT_MORE_YEARS = 3,
    CONTRACT_FEWER_YEARS = 4,
    CONTRACT_WONT_SIGN_AGAIN = 5,
    CONTRACT_TALKS_OVER = 6,
    CONTRACT_TOO_EARLY = 7,
    CONTRACT_NOT_FINAL_YEAR = 8,
    CONTRACT_WONT_LAST = 9,
    CONTRACT_TESTS_MARKET = 10,
};

// Judgements of an offer against a demand or an asking contract.
enum OfferJudgement : int {
    OFFER_FITS = 0,
    OFFER_MORE_MONEY = 1,
    OFFER_TOO_MANY_YEARS = 2,
    OFFER_WONT_LAST = 3,
    OFFER_MORE_YEARS = 4,
};

enum CoachOfferVerdict : int {
    COACH_OFFER_ACCEPT = 0,
    COACH_OFFER_MORE_MONEY = 1,
    COACH_OFFER_MORE_YEARS = 2,  // answered by the reply page; never returned here
    COACH_OFFER_TOO_MANY_YEARS = 3,
    COACH_OFFER_DISLIKES_TEAM = 4,
    COACH_OFFER_WANTS_WINNER = 5,
    COACH_OFFER_WANTS_SMALLER = 6,
};

inline constexpr std::int32_t kMinimumSalary = 100'000;
inline constexpr std::int32_t kMaximumDemand = 10'000'000;

// What the player wants for a new contract (isExtension 0) or an extension
// (1), by his value, role, experience and age and the league's free-agent
// round. Refreshes the player's values first.
CContractDemand ComputeSalaryDemand(CPlayer& player, int isExtension);
// The demand of ComputeSalaryDemand for a given value, without refreshing
// the player's values.
CContractDemand SalaryDemandForValue(const CPlayer& player, int value, int isExtension);
// The demand with the markup a player may ask when he opens talks.
CContractDemand ComputeAskingContract(CPlayer& player, int isExtension);
// 0 waits for an offer, 1 names his demand, 2 names his asking contract.
int GetPlayerOpeningStance(const CPlayer& player);
bool PlayerWantsWinningTeam(const CPlayer& player);
bool PlayerWantsToTestMarket(const CPlayer& player);
// Whether the team's abbreviation stands among the teams of the season in
// progress in his history (a whole abbreviation, not part of one).
bool PlayedForTeamThisSeason(const CPlayer& player, const CTeam& team);
int JudgeOfferAgainstDemand(CPlayer& player, const CContractDemand& offer, int isExtension);
int JudgeOfferAgainstAsking(CPlayer& player, const CContractDemand& offer, int isExtension);
// A free agent's comparison of a new offer with the best one he holds.
bool OfferBeatsBestOffer(CPlayer& player, const CContractDemand& offer);
// The player's verdict on the team's offer. Extension talks count their
// failed rounds in the player; the caller saves him.
int EvaluateContractOffer(CPlayer& player, const CTeam& team, const CContractDemand& offer, int isExtension);
// A player without a major-league at-bat or inning this season whose value
// is below the minor-league standard of his role.
bool QualifiesForMinorLeagueContract(const CPlayer& player);

int GetCoachDemandYears(const CCoach& coach);
int GetCoachDemandSalary(const CCoach& coach);
int EvaluateCoachOffer(const CCoach& coach, const CTeam& team, int salary, int years);

// Failed extension rounds of a player, kept in the player record (the
// unused fielding line of index 0). Release clears them.
std::uint16_t& NegotiationRounds(CPlayer& player);
std::uint16_t NegotiationRounds(const CPlayer& player);
