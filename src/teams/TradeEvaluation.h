#pragma once
// How a receiving team judges a proposal put together on the trade screen:
// its strength (the best five starters, four middle relievers, the closer
// and the best player at each field position) before and after the trade,
// corrected by rules on single players and on money.
#include <cstdint>
#include <string>
#include <vector>

#include "teams/TradeProposal.h"

class CPlayer;
class CTeam;
class CTradeSearchLists;

enum TradeVerdict : int {
    TRADE_VERDICT_GOOD = 0,
    TRADE_VERDICT_HURTS = 1,
    TRADE_VERDICT_CANNOT_AFFORD = 2,
    TRADE_VERDICT_CLOSE = 3,
    TRADE_VERDICT_BETTER_OFFER = 4,
    TRADE_VERDICT_BAD = 5,
    TRADE_VERDICT_JOKE = 6,
    TRADE_VERDICT_VERY_CLOSE = 7,
};

enum TradeReason : int {
    TRADE_REASON_NONE = 0,
    TRADE_REASON_NOT_NEEDED = 1,  // offered side
    TRADE_REASON_WONT_TRADE = 2,  // requested side
    TRADE_REASON_EATS_MONEY = 3,  // offered side
    TRADE_REASON_NEEDED = 4,      // requested side
    TRADE_REASON_TOO_OLD = 5,     // offered side
};

struct CTradeEvaluation {
    std::int32_t Reasons[2 * kTradeSlots];  // offered slots 0..4, then requested slots 0..4
    std::int32_t Verdict;
    std::uint8_t Accepted;
};

// The verdict a strength loss alone gives (a loss of 0 or a gain: "hurts").
int VerdictForStrengthLoss(int loss);
// The receiving team's comment on the verdict: one of its two phrasings by a
// coin flip where it has two; empty for an accepted offer.
std::string TradeVerdictLine(int verdict);
// The reason lines in the order they are shown: offered "not needed",
// requested "won't trade", offered "eats money", requested "needed", offered
// "too old", each group in slot order.
std::vector<std::string> TradeReasonLines(const CTradeEvaluation& evaluation, const CTradeProposal& proposal);

int ComputeTeamStrength(CTeam& team);
// The strength of the receiving team's list after the trade.
int ComputeTeamStrengthAfterTrade(CTeam& team, const CTradeProposal& proposal);
// An offered player younger than 24 with a potential value above 310.
bool OffersTopProspect(const CTradeProposal& proposal);
// The receiving team's salaries after the trade within last season's
// revenues, its cash and 2,000,000.
bool CanAffordTradeSalaries(const CTeam& team, const CTradeProposal& proposal);
// Whether giving up a player at the position would leave the receiving team
// without enough players there (rebuilds the team's list).
bool TradeLeavesHole(int rosterPosition, CTeam& team, const CTradeProposal& proposal);
// The most valuable player of the team's list at the roster position with
// fewer than 30 injury days, or null (sorts the list, largest first).
CPlayer* FindBestHealthyPlayerAt(int rosterPosition, CTeam& team);
// The same through a search's lists (teams/TradeSearchLists.h).
CPlayer* FindBestHealthyPlayerAt(int rosterPosition, CTeam& team, CTradeSearchLists& lists);
bool IsPlayerInTradeProposal(int playerId, const CTradeProposal& proposal);
