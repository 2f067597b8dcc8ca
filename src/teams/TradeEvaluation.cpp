/*
 * Judges a trade offered to a team the way its front office would. Evaluate loads both teams and
 * compares the receiving team's strength before and after the trade. It then runs rules on single
 * players, which can refuse the trade and record a reason per slot, followed by the hole and
 * salary checks. TradeVerdictLine and TradeReasonLines turn the resulting CTradeEvaluation into
 * text. WorkList is shared scratch: each helper fills it, uses it and empties it, so these calls
 * must not interleave on one team.
 */
#include "teams/TradeEvaluation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"
#include "teams/ComputerContracts.h"
#include "teams/TradeSearchLists.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kSeasonOver = 254;   // injury days from which a player is out for the season
constexpr int kHealthyBelow = 30;  // injury days below which a player counts as healthy
// Added to last year's revenues and the cash in SpendingLimit.
constexpr std::int64_t kTradeMoneyAllowance = 2000000;

struct VerdictBand {
    int lossAbove;
    int verdict;
};
// The first band whose floor the loss passes gives the verdict.
constexpr VerdictBand kLossBands[] = {
    {200, TRADE_VERDICT_JOKE},  {120, TRADE_VERDICT_BAD},  {70, TRADE_VERDICT_BETTER_OFFER},
    {20, TRADE_VERDICT_CLOSE}, {0, TRADE_VERDICT_VERY_CLOSE},
};

struct VerdictLines {
    const char* first;
    const char* second;  // null: one phrasing only
};
// Indexed by verdict number, with an empty first entry. TradeVerdictLine picks between the two
// phrasings of an entry by coin flip.
constexpr VerdictLines kVerdictLines[] = {
    {"", nullptr},
    {"This trade would hurt our team!", nullptr},
    {"We cannot afford the contracts of the offered players!", nullptr},
    {"Give us little more and we have a deal.", "You're getting pretty close."},
    {"No, make a better offer.", "We will not accept this one."},
    {"That is a really bad offer!", "No way we would accept that offer!"},
    {"This is a joke, isn't it?", "Are you kidding?!"},
    {"This is VERY close, but still not acceptable.", "You're getting VERY close."},
};

struct ReasonGroup {
    int reason;
    int side;
};
// The order in which TradeReasonLines lists reasons, each paired with the side whose slots carry
// it.
constexpr ReasonGroup kReasonOrder[] = {
    {TRADE_REASON_NOT_NEEDED, TRADE_SIDE_OFFERED}, {TRADE_REASON_WONT_TRADE, TRADE_SIDE_REQUESTED},
    {TRADE_REASON_EATS_MONEY, TRADE_SIDE_OFFERED}, {TRADE_REASON_NEEDED, TRADE_SIDE_REQUESTED},
    {TRADE_REASON_TOO_OLD, TRADE_SIDE_OFFERED},
};

std::string ReasonLine(int reason, const std::string& name) {
    switch (reason) {
    case TRADE_REASON_NOT_NEEDED: return "We don't need " + name + ".";
    case TRADE_REASON_WONT_TRADE: return "We won't trade " + name + ".";
    case TRADE_REASON_EATS_MONEY: return "We will not accept " + name + ", he just eats $$!";
    case TRADE_REASON_NEEDED: return "We cannot trade " + name + ".";
    case TRADE_REASON_TOO_OLD: return name + " is much older than the player you want.";
    default: return {};
    }
}

bool OutForSeason(const CPlayer& p) { return p.InjuryDays >= kSeasonOver; }

// The strength of a list already sorted by value, largest first.
int StrengthOfSorted(const CPlayerArray& list) {
    // Only the first five starters, four relievers and one closer count, and each fielding
    // position counts its first player, the most valuable since the list is sorted. A player
    // counts as both pitcher and fielder when his role and position both qualify.
    int starters = 0, starterCount = 0, relievers = 0, relieverCount = 0, closer = 0;
    bool haveCloser = false;
    std::array<bool, POS_RIGHT_FIELD + 1> filled{};
    int fielders = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CPlayer* p = list[i];
        if (p->PitcherRole == 1 && starterCount < 5) {
            starters += p->Value;
            ++starterCount;
        } else if (p->PitcherRole == 2 && relieverCount < 4) {
            relievers += p->Value;
            ++relieverCount;
        } else if (p->PitcherRole == 3 && !haveCloser) {
            closer = p->Value;
            haveCloser = true;
        }
        if (p->Position >= POS_CATCHER && p->Position <= POS_RIGHT_FIELD && !filled[p->Position]) {
            filled[p->Position] = true;
            fielders += p->Value;
        }
    }
    // A rotation short of five counts for nothing.
    if (starterCount < 5) starters = 0;
    return starters + relievers + closer + fielders;
}

// Sorts WorkList, scores it and empties it again, so callers fill it just before.
int StrengthOf(CTeam& team) {
    SortLargestFirst(team.WorkList, ComparePlayersByValue);
    const int strength = StrengthOfSorted(team.WorkList);
    team.WorkList.SetSize(0);
    return strength;
}

// The receiving team's list after the trade: its own players who stay and
// are not out for the season, and every offered player.
void FillWorkListAfterTrade(CTeam& team, const CTradeProposal& proposal) {
    team.WorkList.SetSize(0);
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        // Requested players leave and players out for the season are dropped; offered players are
        // added whatever their injury.
        if (p && !OutForSeason(*p) && proposal.IsFreeOf(p->PlayerId, TRADE_SIDE_REQUESTED)) team.WorkList.Add(p);
    }
    for (std::int32_t id : proposal.Offered)
        if (CPlayer* p = LeaguePlayer(id)) team.WorkList.Add(p);
}

// Summed in 64 bits, so large revenues and cash cannot overflow int.
std::int64_t SpendingLimit(const CTeam& team) {
    return static_cast<std::int64_t>(team.MerchandisingRevenueLastYear) + team.AttendanceRevenueLastYear +
           team.BroadcastingRevenueLastYear + team.Cash + kTradeMoneyAllowance;
}

// Keeps the slot so a reason can be written back to the right place in Reasons.
struct SidePlayer {
    CPlayer* player;
    int slot;
};

// The side's players, most valuable first.
std::vector<SidePlayer> SortedSide(const std::int32_t (&ids)[kTradeSlots]) {
    std::vector<SidePlayer> side;
    for (int slot = 0; slot < kTradeSlots; ++slot)
        if (CPlayer* p = ids[slot] > 0 ? LeaguePlayer(ids[slot]) : nullptr) side.push_back({p, slot});
    // stable_sort keeps players of equal value in slot order.
    std::stable_sort(side.begin(), side.end(),
                     [](const SidePlayer& a, const SidePlayer& b) { return a.player->Value > b.player->Value; });
    return side;
}

int SumValues(const std::vector<SidePlayer>& side) {
    int sum = 0;
    for (const SidePlayer& s : side) sum += s.player->Value;
    return sum;
}

} // namespace

// A loss of 150 passes 120 first and gives TRADE_VERDICT_BAD, and 15 gives
// TRADE_VERDICT_VERY_CLOSE. A loss of 0 or a gain passes no band and gives TRADE_VERDICT_HURTS.
int VerdictForStrengthLoss(int loss) {
    for (const VerdictBand& band : kLossBands)
        if (loss > band.lossAbove) return band.verdict;
    return TRADE_VERDICT_HURTS;
}

// Verdicts up to TRADE_VERDICT_GOOD and numbers past the table give no text.
std::string TradeVerdictLine(int verdict) {
    if (verdict <= TRADE_VERDICT_GOOD || verdict >= static_cast<int>(std::size(kVerdictLines))) return {};
    const VerdictLines& lines = kVerdictLines[verdict];
    if (!lines.second) return lines.first;
    return CoinFlip() ? lines.first : lines.second;
}

std::vector<std::string> TradeReasonLines(const CTradeEvaluation& evaluation, const CTradeProposal& proposal) {
    std::vector<std::string> lines;
    for (const ReasonGroup& group : kReasonOrder) {
        const bool offered = group.side == TRADE_SIDE_OFFERED;
        for (int slot = 0; slot < kTradeSlots; ++slot) {
            // Reasons holds the offered slots first, then the requested slots from kTradeSlots
            // onward.
            if (evaluation.Reasons[(offered ? 0 : kTradeSlots) + slot] != group.reason) continue;
            const CPlayer* p = LeaguePlayer(offered ? proposal.Offered[slot] : proposal.Requested[slot]);
            if (p) lines.push_back(ReasonLine(group.reason, ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName)));
        }
    }
    return lines;
}

// Scores every player in Players except those out for the season.
int ComputeTeamStrength(CTeam& team) {
    team.WorkList.SetSize(0);
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (CPlayer* p = team.Players[i]; p && !OutForSeason(*p)) team.WorkList.Add(p);
    return StrengthOf(team);
}

int ComputeTeamStrengthAfterTrade(CTeam& team, const CTradeProposal& proposal) {
    FillWorkListAfterTrade(team, proposal);
    return StrengthOf(team);
}

// A top prospect is an offered player under 24 with potential above 310.
bool OffersTopProspect(const CTradeProposal& proposal) {
    return std::any_of(std::begin(proposal.Offered), std::end(proposal.Offered), [](std::int32_t id) {
        const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr;
        return p && p->Age < 24 && p->PotentialValue > 310;
    });
}

// Sums the major-contract salaries the team would carry after the trade: its organisation's
// players who are not requested plus every offered player. The total must not exceed
// SpendingLimit.
bool CanAffordTradeSalaries(const CTeam& team, const CTradeProposal& proposal) {
    std::int64_t sum = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        const CPlayer* p = id ? LeaguePlayer(id) : nullptr;
        if (p && p->HasMajorContract() && proposal.IsFreeOf(id, TRADE_SIDE_REQUESTED)) sum += p->Salary();
    }
    for (std::int32_t id : proposal.Offered)
        if (const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr; p && p->HasMajorContract()) sum += p->Salary();
    return sum <= SpendingLimit(team);
}

bool TradeLeavesHole(int rosterPosition, CTeam& team, const CTradeProposal& proposal) {
    // BuildRoster rebuilds Players before the post-trade list is taken from it.
    team.BuildRoster();
    FillWorkListAfterTrade(team, proposal);
    int starters = 0, relievers = 0;
    std::array<int, POS_DESIGNATED_HITTER + 1> atPosition{};
    for (int i = 0; i < team.WorkList.GetSize(); ++i) {
        const CPlayer* p = team.WorkList[i];
        if (p->PitcherRole == 1) ++starters;
        if (p->PitcherRole == 2) ++relievers;
        if (p->Position >= POS_CATCHER && p->Position <= POS_DESIGNATED_HITTER) ++atPosition[p->Position];
    }
    team.WorkList.SetSize(0);
    // After the trade the team needs five role-1 starters, five role-2 relievers, two catchers and
    // one player at each other fielding position.
    if (rosterPosition == POS_SP) return starters < 5;
    if (rosterPosition == POS_MR) return relievers < 5;
    if (rosterPosition == POS_CATCHER) return atPosition[POS_CATCHER] < 2;
    if (rosterPosition >= POS_FIRST_BASE && rosterPosition <= POS_RIGHT_FIELD) return atPosition[rosterPosition] == 0;
    return false;  // closers and the designated hitter never leave a hole
}

CPlayer* FindBestHealthyPlayerAt(int rosterPosition, CTeam& team, CTradeSearchLists& lists) {
    // The lambda returns the index of the first player at the position with fewer than 30 injury
    // days, or -1; that index then picks the player from lists.SortedByValue(team).
    const int best = lists.SortedAnswer(team, CTradeSearchLists::kBestHealthy, rosterPosition,
                                        [rosterPosition](std::span<const STradeListedPlayer> sorted) {
                                            for (std::size_t i = 0; i < sorted.size(); ++i)
                                                if (const STradeListedPlayer& p = sorted[i]; p.Player &&
                                                    p.RosterPosition == rosterPosition && p.InjuryDays < kHealthyBelow)
                                                    return static_cast<int>(i);
                                            return -1;
                                        });
    return best < 0 ? nullptr : lists.SortedByValue(team)[static_cast<std::size_t>(best)].Player;
}

// Builds fresh search lists on every call.
CPlayer* FindBestHealthyPlayerAt(int rosterPosition, CTeam& team) {
    CTradeSearchLists lists;
    return FindBestHealthyPlayerAt(rosterPosition, team, lists);
}

bool IsPlayerInTradeProposal(int playerId, const CTradeProposal& proposal) {
    return !proposal.IsFreeOf(playerId, TRADE_SIDE_OFFERED) || !proposal.IsFreeOf(playerId, TRADE_SIDE_REQUESTED);
}

CTradeEvaluation CTradeProposal::Evaluate() const {
    CTradeEvaluation result{};
    auto proposer = std::make_unique<CTeam>();
    auto receiver = std::make_unique<CTeam>();
    // A team number of 0 or less leaves that team unloaded.
    if (ProposingTeam > 0) proposer->Load(ProposingTeam);
    if (ReceivingTeam > 0) receiver->Load(ReceivingTeam);
    proposer->BuildRoster();
    CTeam& r = *receiver;
    r.BuildRoster();
    bool accept = false;
    int verdict = TRADE_VERDICT_HURTS;

    // Both strengths use the stored values, before the scouting view below is applied to the
    // offered players.
    const int before = ComputeTeamStrength(r);
    const int after = ComputeTeamStrengthAfterTrade(r, *this);
    if (after > before) accept = true;
    verdict = VerdictForStrengthLoss(before - after);

    // A top prospect is worth a little more strength than he shows.
    const int sizeGap = CountOffered() - CountRequested();
    // Example: with before 1000, after 990 and one more player offered than requested, 990 × 1.002
    // × 1.01 rounds to 1002, which is above 1000. A top prospect therefore turns this trade to
    // accepted.
    if (RoundToInt(after * 1.002 * (1 + 0.01 * sizeGap)) > before && OffersTopProspect(*this)) accept = true;

    // The rules on single players see the offered players as the receiving
    // team's scout does.
    for (std::int32_t id : Offered)
        if (CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr) ApplyScoutingView(*p, r.FindStaff(STAFF_SCOUTING_DIRECTOR));
    const std::vector<SidePlayer> offered = SortedSide(Offered);
    const std::vector<SidePlayer> requested = SortedSide(Requested);
    // A refusal marks the slot's reason unless the index is negative, clears accept and sets the
    // verdict to TRADE_VERDICT_HURTS.
    auto refuse = [&](int slotIndex, int reason) {
        if (slotIndex >= 0) result.Reasons[slotIndex] = reason;
        accept = false;
        verdict = TRADE_VERDICT_HURTS;
    };

    if (!offered.empty() && !requested.empty()) {
        const CPlayer& o1 = *offered.front().player;
        const CPlayer& r1 = *requested.front().player;
        // When the top offered player outranks the top requested one by more than 200, the trade
        // is accepted outright and the single-player rules are skipped; the hole and salary checks
        // below still apply.
        if (o1.Value - r1.Value > 200) {
            accept = true;
            verdict = TRADE_VERDICT_GOOD;
        } else {
            const int position = GetRosterPosition(o1);
            const CPlayer* best = FindBestHealthyPlayerAt(position, r);
            // The top offered player is not needed when he is worth over 330, the team already has
            // a starter at his position, and its best healthy player there is not part of the
            // trade.
            if (best && o1.Value > 330 && HasStarterAtPosition(position, r) &&
                !IsPlayerInTradeProposal(best->PlayerId, *this)) {
                for (int slot = 0; slot < kTradeSlots; ++slot)
                    if (Offered[slot] == o1.PlayerId) refuse(slot, TRADE_REASON_NOT_NEEDED);
            }
            // Requested prospects (under 24, potential over 330) are kept unless the top offered
            // player is worth 410 or more.
            for (const SidePlayer& q : requested)
                if (q.player->PotentialValue > 330 && q.player->Age < 24 && o1.Value < 410)
                    refuse(kTradeSlots + q.slot, TRADE_REASON_WONT_TRADE);
            for (const SidePlayer& o : offered) {
                const CPlayer& p = *o.player;
                // For example, an offered player aged 36, valued 300 and paid 4,000,000 is
                // refused; at age 38 any salary above 1,000,000 is enough for refusal.
                if ((p.Value < 340 && p.Age > 34 && p.Salary() > 3000000) || (p.Age > 37 && p.Salary() > 1000000))
                    refuse(o.slot, TRADE_REASON_EATS_MONEY);
            }
            // When the top offered player is more than six years older than the top requested one,
            // the offered side needs a total value surplus of at least 80.
            if (o1.Age - r1.Age > 6 && SumValues(offered) - SumValues(requested) < 80)
                refuse(offered.front().slot, TRADE_REASON_TOO_OLD);
        }
    }
    // Runs for every requested player even after an outright acceptance, so a trade that leaves a
    // hole is still refused.
    for (int slot = 0; slot < kTradeSlots; ++slot) {
        const CPlayer* p = Requested[slot] > 0 ? LeaguePlayer(Requested[slot]) : nullptr;
        if (p && TradeLeavesHole(GetRosterPosition(*p), r, *this)) refuse(kTradeSlots + slot, TRADE_REASON_NEEDED);
    }
    // With finances on, unaffordable salaries override the earlier answer without marking a slot;
    // a human-managed team still accepts below.
    if (g_League.FinancesOn && !CanAffordTradeSalaries(r, *this)) {
        accept = false;
        verdict = TRADE_VERDICT_CANNOT_AFFORD;
    }
    // A human-managed team's answer is its manager's; the comments still show.
    if (r.IsHumanControlled) accept = true;

    // An accepted trade always reports TRADE_VERDICT_GOOD; the computed verdict shows only on a
    // refusal.
    result.Accepted = accept ? 1 : 0;
    result.Verdict = accept ? TRADE_VERDICT_GOOD : verdict;
    return result;
}
