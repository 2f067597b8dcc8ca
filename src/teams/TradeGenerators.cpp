/*
 * Generates computer trade proposals between the teams of a league team set and runs them in
 * rounds. Each generator draws random computer teams and partners and narrows candidates with
 * weakness, surplus and want tests built on slot figures and player counts. It pads uneven deals
 * with cheap fillers or young prospects taken from the bottom of a list, then files the first
 * proposal both sides can afford. All team questions in one search go through one
 * CTradeSearchLists, which keeps sorted lists and answers; PartnerAnswers adds a per-partner cache
 * that must be forgotten before fillers or a filing change the lists. RunTradeRounds and
 * RunOffseasonTrades decide which generators run and how often.
 */
#include "teams/TradeGenerators.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/ComputerContracts.h"
#include "teams/Contracts.h"
#include "teams/LeaguePasses.h"
#include "teams/RosterLevels.h"
#include "teams/TradeEvaluation.h"
#include "teams/TradeProposal.h"
#include "teams/TradeSearchLists.h"
#include "teams/ValueOrder.h"

namespace {

// Injury days at which a player counts as out for the season. Counts, and slot figures that leave
// such players out, skip them, and IsTradeAffordable rejects any player above 253, the same line.
constexpr int kOutForSeason = 254;
// PickSparePlayerAt counts a player as healthy only below this many injury days.
constexpr int kHealthyBelow = 30;
// Each team may end a trade up to this much above its spending limit.
constexpr std::int64_t kTradeMoneyAllowance = 2000000;

// Null counts as not free, so callers can pass a missing pick straight in.
bool IsFree(const CPlayer* p) { return p && IsPlayerFreeOfTradeProposals(p->PlayerId); }
bool IsReliever(int position) { return position == POS_MR || position == POS_CL; }

// The index subtracts one, so it takes the draw to run from 1 to the team count. The same team may
// come back, including the proposer, which callers skip.
CTeam& RandomTeam(CLeagueTeamSet& set) { return *set.Teams[RandomInt(set.Teams.GetSize()) - 1]; }

// A computer-managed partner is taken only by a 1-in-k draw; a human-managed
// one always.
bool PartnerChance(const CTeam& partner, int k) { return partner.IsHumanControlled || RandomInt(k) == 2; }

// The slot figure weakness compares with the league average; -1 for a slot
// without any player. Five middle relievers give 20 less.
int SlotFigure(int position, CTeam& team, bool includeOutForSeason, CTradeSearchLists& lists) {
    // The two kinds keep separate cached answers, because the same team and position give
    // different figures with and without out-for-season players.
    const auto kind = includeOutForSeason ? CTradeSearchLists::kSlotFigureWithOutForSeason : CTradeSearchLists::kSlotFigure;
    // Walks the list in its sorted order. Starters and middle relievers sum the first five with
    // the matching pitcher role; a closer or field position takes the first match's value.
    // Example: starters worth 340, 330, 320, 310 and 300 give 1600 / 5 = 320.
    return lists.SortedAnswer(team, kind, position, [&](std::span<const STradeListedPlayer> sorted) {
        int sum = 0, found = 0;
        for (const STradeListedPlayer& p : sorted) {
            if (!p.Player || (!includeOutForSeason && p.InjuryDays >= kOutForSeason)) continue;
            if (position == POS_SP && p.PitcherRole == 1 && found < 5) sum += p.Value, ++found;
            else if (position == POS_MR && p.PitcherRole == 2 && found < 5) sum += p.Value, ++found;
            else if (position == POS_CL && p.PitcherRole == 3) return static_cast<int>(p.Value);
            else if (position <= POS_DESIGNATED_HITTER && p.Position == position) return static_cast<int>(p.Value);
        }
        // Fewer than five starters give no figure at all.
        if (position == POS_SP) return found < 5 ? -1 : RoundToInt(sum / 5.0);
        // Middle relievers always divide by five, so a short bullpen scores low: three at 300 give
        // 900 / 5 = 180, while five at 300 give (1500 − 20) / 5 = 296.
        if (position == POS_MR) {
            if (found == 0) return -1;
            if (found == 5) sum -= 20;
            return RoundToInt(sum / 5.0);
        }
        // Reached for a closer or field position with no match, and for any other position.
        return -1;
    });
}

// Positions outside the averages table compare against 0, so there only a slot with no figure (-1)
// counts as weak.
int LeagueAverage(int position) {
    return position >= 0 && position < static_cast<int>(std::size(g_League.RoleValueAverages))
               ? g_League.RoleValueAverages[position]
               : 0;
}

// A surplus at a field position: more than two catchers or more than one
// player elsewhere; pitchers by the generator's own limit.
bool HasSurplusAt(int position, CTeam& team, CTradeSearchLists& lists, int starterLimit = 5) {
    // Example: three catchers, one of them out for the season, count as 2, which is no surplus.
    const int count = CountPlayersAt(position, team, lists);
    if (position == POS_CATCHER) return count > 2;
    if (position == POS_SP) return count > starterLimit;
    return count > 1;
}

// The first cast makes the whole sum 64-bit: last season's merchandising, attendance and
// broadcasting revenue plus current cash.
std::int64_t SpendingLimit(const CTeam& team) {
    return static_cast<std::int64_t>(team.MerchandisingRevenueLastYear) + team.AttendanceRevenueLastYear +
           team.BroadcastingRevenueLastYear + team.Cash;
}

// Major-league salaries of the team's organisation that it keeps, plus the
// players it gets.
std::int64_t PayrollAfterTrade(const CTeam& team, const std::int32_t (&leaving)[kTradeSlots],
                               const std::int32_t (&arriving)[kTradeSlots]) {
    std::int64_t sum = 0;
    // Linear search over the leaving ids. Empty slots hold zero, which never matches because zero
    // ids are skipped before this check runs.
    auto isLeaving = [&](int id) { return std::find(std::begin(leaving), std::end(leaving), id) != std::end(leaving); };
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        const CPlayer* p = id ? LeaguePlayer(id) : nullptr;
        // Only major-league contracts count; minor-league salaries in the organisation are left
        // out.
        if (p && p->HasMajorContract() && !isLeaving(id)) sum += p->Salary();
    }
    // Arriving ids at or below zero are empty slots.
    for (std::int32_t id : arriving)
        if (const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr; p && p->HasMajorContract()) sum += p->Salary();
    return sum;
}

// Reloads the team's records after a filing and rebuilds its roster, keeping the team number it
// had in the set.
void ReloadIntoSet(CTeam& team) {
    const int n = team.TeamNumber;
    team.Load(n);
    team.TeamNumber = static_cast<std::uint8_t>(n);
    team.BuildRoster();
}

// Files the proposal when both sides can afford it, and brings the two
// teams of the set up to date.
bool FileIfAffordable(std::unique_ptr<CTradeProposal> proposal, CTeam& proposer, CTeam& partner) {
    // A refused proposal is destroyed when the pointer leaves scope; nothing is filed and neither
    // team is reloaded.
    if (!IsTradeAffordable(proposer, partner, *proposal)) return false;
    // Each generator returns right after a filing, so the next generator reads both reloaded
    // teams.
    SubmitTradeProposal(std::move(proposal), partner, proposer);
    ReloadIntoSet(proposer);
    ReloadIntoSet(partner);
    return true;
}

// Only slot 0 of each side is set here; generators add fillers in later slots.
std::unique_ptr<CTradeProposal> NewProposal(const CTeam& proposer, const CTeam& partner, const CPlayer& offered,
                                            const CPlayer& requested) {
    auto proposal = std::make_unique<CTradeProposal>();
    proposal->ProposingTeam = proposer.TeamNumber;
    proposal->ReceivingTeam = partner.TeamNumber;
    proposal->Offered[0] = offered.PlayerId;
    proposal->Requested[0] = requested.PlayerId;
    return proposal;
}

// The giving team's list from its least valuable player up, for the fillers.
template <typename Accept>
int FirstFromTheBottom(CTeam& giving, CTradeSearchLists& lists, Accept accept) {
    // The sort reorders the giving team's list in place, which is why PartnerAnswers must be
    // forgotten before fillers are picked. The result is the least valuable player that passes, or
    // 0 when none does.
    lists.SortSmallestFirst(giving);
    for (int i = 0; i < giving.Players.GetSize(); ++i)
        if (const CPlayer* p = giving.Players[i]; p && accept(*p)) return p->PlayerId;
    return 0;
}

bool IsComputerTeam(const CTeam& team) { return !team.IsHumanControlled; }

// One question about partner teams, asked again of every partner the draws
// bring back: each team's answer is kept until Forget. It holds while only
// the value sorts touch the teams' lists: the answer reads the players' values,
// positions and health, which nothing here changes, and the skipped question's
// own sort would find its list still sorted and leave it as it is. The
// question must draw no random numbers. A proposal's fillers reorder and
// rebuild lists, and filing one reloads teams: Forget before them.
template <typename Question>
class PartnerAnswers {
public:
    explicit PartnerAnswers(Question question) : question_(question) {}

    // Lookup is linear by team address. Only a team's first answer is computed; later calls repeat
    // it even if the team has changed, hence Forget.
    bool operator()(CTeam& team) {
        for (const Answer& a : answers_)
            if (a.team == &team) return a.yes;
        const bool yes = question_(team);
        if (answers_.empty()) answers_.reserve(kTeamsReserved);
        answers_.push_back({&team, yes});
        return yes;
    }
    void Forget() { answers_.clear(); }

private:
    struct Answer {
        const CTeam* team;
        bool yes;
    };
    static constexpr std::size_t kTeamsReserved = 32;
    Question question_;
    std::vector<Answer> answers_;
};


} // namespace

// Out-for-season players are left out, and no figure counts as weak. Example: with a league
// average of 300, a figure of 290 is weak.
bool IsTeamWeakAt(int position, CTeam& team, CTradeSearchLists& lists) {
    const int figure = SlotFigure(position, team, false, lists);
    return figure < 0 || figure < LeagueAverage(position);
}

// Out-for-season players count here, and the figure must trail by more than 25. Against an average
// of 300, 280 is not clearly weak (305 ≥ 300) but 270 is (295 < 300).
bool IsTeamClearlyWeakAt(int position, CTeam& team, CTradeSearchLists& lists) {
    const int figure = SlotFigure(position, team, true, lists);
    return figure < 0 || figure + 25 < LeagueAverage(position);
}

// Counts by roster position and caches the answer per team and position.
int CountPlayersAt(int position, CTeam& team, CTradeSearchLists& lists) {
    return lists.ListedAnswer(team, CTradeSearchLists::kCountAvailable, position,
                              [position](std::span<const STradeListedPlayer> listed) {
                                  int count = 0;
                                  for (const STradeListedPlayer& p : listed)
                                      if (p.Player && p.InjuryDays < kOutForSeason && p.RosterPosition == position)
                                          ++count;
                                  return count;
                              });
}

// Catchers are wanted three deep and other field positions two. SP and MR start at three; after a
// first coin flip, a second may set 2 and a third sets 4, so the third wins if both come up. These
// flips mean any question about SP or MR draws random numbers.
CPlayer* PickSparePlayerAt(int position, CTeam& team, CTradeSearchLists& lists) {
    const bool rotationOrBullpen = position == POS_SP || position == POS_MR;
    int wanted = position == POS_CATCHER ? 3 : 2;
    if (rotationOrBullpen) {
        wanted = 3;
        if (CoinFlip()) {
            if (CoinFlip()) wanted = 2;
            if (CoinFlip()) wanted = 4;
        }
    }
    int healthy = 0;
    CPlayer* last = nullptr;
    // The walk stops once the wanted number of healthy players at the position has been seen.
    // `last` is the final player at the position reached, healthy or not. Example: catchers
    // healthy, injured, healthy, healthy yield the fourth.
    for (const STradeListedPlayer& p : lists.SortedByValue(team)) {
        if (healthy >= wanted) break;
        if (!p.Player || p.RosterPosition != position) continue;
        last = p.Player;
        if (p.InjuryDays < kHealthyBelow) ++healthy;
    }
    // Pitchers need exactly the wanted count of healthy arms. Field positions return the last
    // player seen if any was healthy, so one healthy catcher followed by an injured one returns
    // the injured one.
    if (rotationOrBullpen) return healthy == wanted ? last : nullptr;
    return healthy > 0 ? last : nullptr;
}

// Null on either side is never comparable. Players may be at most 7 years apart, no more than 2
// apart if either is over 34, and no more than 1 apart if either is under 25.
bool AreComparablePlayers(const CPlayer* a, const CPlayer* b) {
    if (!a || !b) return false;
    const int ageGap = std::abs(a->Age - b->Age);
    if (ageGap > 7) return false;
    if (ageGap > 2 && (a->Age > 34 || b->Age > 34)) return false;
    if (ageGap > 1 && (a->Age < 25 || b->Age < 25)) return false;
    // Roster positions after POS_SP have their value divided by 0.8: a 240 reliever counts as 300,
    // within 25 of a 310 starter.
    auto scaled = [](const CPlayer* p) { return GetRosterPosition(*p) > POS_SP ? p->Value / 0.8 : double(p->Value); };
    return std::abs(scaled(a) - scaled(b)) <= 25;
}

bool TeamWantsPlayer(const CPlayer* player, CTeam& team, CTradeSearchLists& lists) {
    if (!player) return false;
    const int position = GetRosterPosition(*player);
    // A team without the DH rule never wants a designated hitter.
    if (position == POS_DESIGNATED_HITTER && !team.UsesDh) return false;
    // Rotation and bullpen arms are wanted when they match or beat the spare the team would give
    // up. With no spare, they are not wanted. This path draws coin flips.
    if (position == POS_SP || position == POS_MR) {
        const CPlayer* spare = PickSparePlayerAt(position, team, lists);
        return spare && player->Value >= spare->Value;
    }
    const CPlayer* best = FindBestHealthyPlayerAt(position, team, lists);
    // A closer is wanted when the team has no healthy closer or one worth no more.
    if (position == POS_CL) return !best || best->Value <= player->Value;
    if (!best) return true;
    // A best player above 380 blocks any want. Otherwise only a weak team wants a player more than
    // 15 better: a best of 350 needs above 365.
    if (best->Value > 380) return false;
    return IsTeamWeakAt(position, team, lists) && player->Value > best->Value + 15;
}

bool HasStayedWithOneTeam(const CPlayer& player) {
    // A negative slot means no free history slot, which counts as one team.
    const int season = player.IsPitcher ? player.FirstFreePitchingHistorySlot() : player.FirstFreeBattingHistorySlot();
    if (season < 0) return true;
    std::string teams = ReadFixedBuffer(player.IsPitcher ? player.PitchingHistory[season].Teams
                                                         : player.BattingHistory[season].Teams);
    // A leading blank separates nothing: only a second team adds one.
    teams.erase(0, teams.find_first_not_of(' ') == std::string::npos ? teams.size() : teams.find_first_not_of(' '));
    // A single team name has no blank left after trimming: "  ABC" passes and "ABC DEF" fails.
    return teams.find(' ') == std::string::npos;
}

bool CanAffordToResign(const CPlayer& player, int salary, const CTeam& team) {
    // A player who wants to test the market can never be re-signed here.
    if (PlayerWantsToTestMarket(player)) return false;
    std::int64_t sum = salary;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        // The player's current salary is replaced by the new one, so he is not counted twice. No
        // trade allowance applies.
        const CPlayer* p = id && id != player.PlayerId ? LeaguePlayer(id) : nullptr;
        if (p && p->HasMajorContract()) sum += p->Salary();
    }
    return sum <= SpendingLimit(team);
}

bool IsTradeAffordable(const CTeam& proposing, const CTeam& receiving, const CTradeProposal& proposal) {
    // A player with more than 253 injury days on either side blocks the trade, even with finances
    // off.
    for (const auto* side : {&proposal.Offered, &proposal.Requested})
        for (std::int32_t id : *side)
            if (const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr; p && p->InjuryDays > 253) return false;
    if (!g_League.FinancesOn) return true;
    // The proposer keeps all but its offered players and gains the requested ones, and the
    // receiver the reverse. Each must stay within its limit plus the allowance.
    return PayrollAfterTrade(proposing, proposal.Offered, proposal.Requested) <=
               SpendingLimit(proposing) + kTradeMoneyAllowance &&
           PayrollAfterTrade(receiving, proposal.Requested, proposal.Offered) <=
               SpendingLimit(receiving) + kTradeMoneyAllowance;
}

bool IsPositionInProposal(int position, const CTradeProposal& proposal) {
    // Middle relievers never count, so several may appear in one proposal.
    if (position == POS_MR) return false;
    for (const auto* side : {&proposal.Offered, &proposal.Requested})
        for (std::int32_t id : *side)
            if (const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr; p && GetRosterPosition(*p) == position)
                return true;
    return false;
}

// Takes the cheapest player aged 30 or less with potential below 300 and value below 280; for
// relievers the bounds are 180 and 168. The player's position must be new to the proposal, and the
// receiver must lack full depth there. Once a filler is stored in the proposal, a second call
// skips that player and that position.
int PickFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal, CTradeSearchLists& lists) {
    return FirstFromTheBottom(giving, lists, [&](const CPlayer& p) {
        const int position = GetRosterPosition(p);
        const double f = IsReliever(position) ? 0.6 : 1.0;
        return !IsPositionInProposal(position, proposal) && p.Age <= 30 && !IsPlayerInTradeProposal(p.PlayerId, proposal) &&
               p.PotentialValue < RoundToInt(300 * f) && p.Value < RoundToInt(280 * f) &&
               IsPlayerFreeOfTradeProposals(p.PlayerId) && !TeamNeedsPlayerAt(position, giving, p.PlayerId) &&
               !lists.HasFullDepthAt(receiving, position);
    });
}

// Position 0 means any position. The player must be 24 or younger, with value below 290 and
// potential above 320; for relievers, value at most 202 and potential above 224.
int PickProspectFiller(int position, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal,
                       CTradeSearchLists& lists) {
    return FirstFromTheBottom(giving, lists, [&](const CPlayer& p) {
        const int at = GetRosterPosition(p);
        const double f = IsReliever(at) ? 0.7 : 1.0;
        return (position == 0 || at == position) && p.Age <= 24 && !IsPlayerInTradeProposal(p.PlayerId, proposal) &&
               p.Value < 290 * f && p.PotentialValue > RoundToInt(320 * f) &&
               IsPlayerFreeOfTradeProposals(p.PlayerId) && !TeamNeedsPlayerAt(at, giving, p.PlayerId) &&
               !lists.HasFullDepthAt(receiving, at);
    });
}

// Each of these forms builds its own search lists, so nothing is cached between calls.
bool IsTeamWeakAt(int position, CTeam& team) {
    CTradeSearchLists lists;
    return IsTeamWeakAt(position, team, lists);
}

bool IsTeamClearlyWeakAt(int position, CTeam& team) {
    CTradeSearchLists lists;
    return IsTeamClearlyWeakAt(position, team, lists);
}

int CountPlayersAt(int position, CTeam& team) {
    CTradeSearchLists lists;
    return CountPlayersAt(position, team, lists);
}

CPlayer* PickSparePlayerAt(int position, CTeam& team) {
    CTradeSearchLists lists;
    return PickSparePlayerAt(position, team, lists);
}

bool TeamWantsPlayer(const CPlayer* player, CTeam& team) {
    CTradeSearchLists lists;
    return TeamWantsPlayer(player, team, lists);
}

int PickFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal) {
    CTradeSearchLists lists;
    return PickFillerPlayer(giving, receiving, proposal, lists);
}

int PickProspectFiller(int position, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal) {
    CTradeSearchLists lists;
    return PickProspectFiller(position, giving, receiving, proposal, lists);
}

bool ProposeSurplusSwapTrade(CLeagueTeamSet& set) {
    if (set.Teams.GetSize() < 2) return false;
    CTradeSearchLists lists;  // what this search read of the lists and of "Trade.dat"
    for (int attempt = 0; attempt < 30; ++attempt) {
        CTeam& p = RandomTeam(set);
        if (!IsComputerTeam(p)) continue;
        for (int j = POS_CATCHER; j <= POS_RIGHT_FIELD; ++j) {
            if (!HasSurplusAt(j, p, lists)) continue;
            CPlayer* q = PickSparePlayerAt(j, p, lists);
            // The offered spare must be worth over 300, older than 24 and free.
            if (!q || q->Value <= 300 || q->Age <= 24 || !IsFree(q)) continue;
            // q plays a field position (j), so the question draws nothing.
            PartnerAnswers wantsQ([q, &lists](CTeam& s) { return TeamWantsPlayer(q, s, lists); });
            for (int t = 0; t < 50; ++t) {
                CTeam& s = RandomTeam(set);
                // Each partner must want q; its answer is cached across the 50 draws.
                if (&s == &p || !wantsQ(s)) continue;
                for (int l = POS_CATCHER; l <= POS_RIGHT_FIELD; ++l) {
                    if (l == j || !HasSurplusAt(l, s, lists)) continue;
                    CPlayer* sp = PickSparePlayerAt(l, s, lists);
                    // The draw comes before the checks on the spare, so a 1-in-3 number is drawn
                    // for each computer partner position, even when no spare exists.
                    if (!PartnerChance(s, 3)) continue;
                    if (!sp || !TeamWantsPlayer(sp, p, lists) || !AreComparablePlayers(q, sp) || !IsFree(sp)) continue;
                    wantsQ.Forget();
                    auto proposal = NewProposal(p, s, *q, *sp);
                    // The cheaper side adds one filler when it is more than 5 behind: q at 310
                    // against sp at 320 makes the proposer add one (315 < 320).
                    if (q->Value + 5 < sp->Value) proposal->Offered[1] = PickFillerPlayer(p, s, *proposal, lists);
                    if (sp->Value + 5 < q->Value) proposal->Requested[1] = PickFillerPlayer(s, p, *proposal, lists);
                    // A refused filing moves on to the next position rather than ending the
                    // search.
                    if (FileIfAffordable(std::move(proposal), p, s)) return true;
                }
            }
        }
    }
    return false;
}

// Walks the teams in order rather than by draw. A computer team with no available player at a
// field position offers a spare from a position where it has more than one, in exchange for a
// partner's spare.
bool ProposeFillEmptyPositionTrade(CLeagueTeamSet& set) {
    if (set.Teams.GetSize() < 2) return false;
    CTradeSearchLists lists;  // what this search read of the lists and of "Trade.dat"
    for (int i = 0; i < set.Teams.GetSize(); ++i) {
        CTeam& p = *set.Teams[i];
        if (!IsComputerTeam(p)) continue;
        for (int j = POS_CATCHER; j <= POS_RIGHT_FIELD; ++j) {
            if (CountPlayersAt(j, p, lists) != 0) continue;
            for (int t = 0; t < 50; ++t) {
                CTeam& s = RandomTeam(set);
                if (&s == &p) continue;
                CPlayer* r = PickSparePlayerAt(j, s, lists);
                // The requested spare must be older than 24, with potential under 280, and free.
                if (!r || r->Age <= 24 || r->PotentialValue >= 280 || !IsFree(r)) continue;
                // Offered positions start at first base, so a catcher is never offered here.
                for (int l = POS_FIRST_BASE; l <= POS_RIGHT_FIELD; ++l) {
                    if (l == j || CountPlayersAt(l, p, lists) <= 1) continue;
                    CPlayer* sp = PickSparePlayerAt(l, p, lists);
                    if (!PartnerChance(s, 3)) continue;
                    if (!sp || sp->Age <= 24 || !IsFree(sp)) continue;
                    if (FileIfAffordable(NewProposal(p, s, *sp, *r), p, s)) return true;
                }
            }
        }
    }
    return false;
}

bool ProposeStarSwapTrade(CLeagueTeamSet& set) {
    if (set.Teams.GetSize() < 2) return false;
    CTradeSearchLists lists;  // what this search read of the lists and of "Trade.dat"
    // Half of the calls stop here, before any search.
    if (RandomInt(2) != 1) return false;
    for (int attempt = 0; attempt < 41; ++attempt) {
        CTeam& p = RandomTeam(set);
        if (!IsComputerTeam(p)) continue;
        for (int j = POS_CATCHER; j <= POS_SP; ++j) {
            if (!HasSurplusAt(j, p, lists)) continue;
            CPlayer* q = FindBestHealthyPlayerAt(j, p, lists);
            // A star is worth 400 or more, shows one team in the history slot read, has fewer than
            // four years left and is free.
            if (!q || q->Value < 400 || !HasStayedWithOneTeam(*q) || q->YearsLeft() >= 4 || !IsFree(q)) continue;
            const CPlayer* replacement = PickSparePlayerAt(j, p, lists);
            const bool replaced = replacement && replacement->Value > 280 && replacement->PotentialValue > 300;
            // Without a replacement worth over 280 with potential over 300, only starting pitching
            // goes on, and only when the team is not weak there.
            if (!replaced && (j != POS_SP || IsTeamWeakAt(POS_SP, p, lists))) continue;
            // IsTeamClearlyWeakAt draws no random numbers, so its answers can be cached.
            PartnerAnswers clearlyWeakAtJ([j, &lists](CTeam& s) { return IsTeamClearlyWeakAt(j, s, lists); });
            for (int t = 0; t < 80; ++t) {
                CTeam& s = RandomTeam(set);
                if (&s == &p || !clearlyWeakAtJ(s)) continue;
                for (int l = POS_CATCHER; l <= POS_SP; ++l) {
                    if (l == j || !IsTeamClearlyWeakAt(l, p, lists) || !HasSurplusAt(l, s, lists)) continue;
                    CPlayer* p2 = FindBestHealthyPlayerAt(l, s, lists);
                    const CPlayer* p3 = PickSparePlayerAt(l, s, lists);
                    // Computer partners are taken on a 1-in-20 draw.
                    if (!PartnerChance(s, 20)) continue;
                    if (!p2 || p2->Value < 400 || p2->YearsLeft() >= 4 || !HasStayedWithOneTeam(*p2) ||
                        !TeamWantsPlayer(p2, p, lists) || !AreComparablePlayers(q, p2) || !IsFree(p2))
                        continue;
                    // p3, what the partner keeps at l, must be worth over 260 with potential over
                    // 280.
                    if (!p3 || p3->Value <= 260 || p3->PotentialValue <= 280) continue;
                    clearlyWeakAtJ.Forget();
                    auto proposal = NewProposal(p, s, *q, *p2);
                    // A second filler per side is picked only if a first was found, and it skips
                    // the first filler and its position.
                    if ((proposal->Offered[1] = PickFillerPlayer(p, s, *proposal, lists)) != 0)
                        proposal->Offered[2] = PickFillerPlayer(p, s, *proposal, lists);
                    if ((proposal->Requested[1] = PickFillerPlayer(s, p, *proposal, lists)) != 0)
                        proposal->Requested[2] = PickFillerPlayer(s, p, *proposal, lists);
                    if (FileIfAffordable(std::move(proposal), p, s)) return true;
                }
            }
        }
    }
    return false;
}

bool ProposeSellOffTrade(CLeagueTeamSet& set) {
    if (set.Teams.GetSize() < 2) return false;
    CTradeSearchLists lists;  // what this search read of the lists and of "Trade.dat"
    // Sell-offs only happen from month 7.
    if (g_League.Month < 7) return false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        CTeam& p = RandomTeam(set);
        if (!IsComputerTeam(p) || p.Market >= 7) continue;
        for (int j = POS_CATCHER; j <= POS_SP; ++j) {
            // A starter limit of 1 makes any second available starter a surplus.
            if (!HasSurplusAt(j, p, lists, 1)) continue;
            CPlayer* r = FindBestHealthyPlayerAt(j, p, lists);
            // r must be worth over 360, with four or more years of service, in the final contract
            // year with no extension salary set, showing one team, and free.
            if (!r || r->Value <= 360 || !HasStayedWithOneTeam(*r) || !IsFree(r) || r->YearsOfService < 4 ||
                r->YearsLeft() != 1 || r->ExtensionSalary() != 0)
                continue;
            // The team keeps him if it could re-sign him at his demand, or if it wins 45% or more.
            if (CanAffordToResign(*r, ComputeSalaryDemand(*r, true).Salary, p)) continue;
            if (p.WinningPercentage >= 0.450) continue;
            for (int t = 0; t < 50; ++t) {
                CTeam& s = RandomTeam(set);
                // The buyer must be at .500 or better and want r.
                if (&s == &p || s.WinningPercentage < 0.500 || !TeamWantsPlayer(r, s, lists)) continue;
                for (int l = POS_CATCHER; l <= POS_RIGHT_FIELD; ++l) {
                    if (l == j || !HasSurplusAt(l, s, lists)) continue;
                    CPlayer* g = PickSparePlayerAt(l, s, lists);
                    if (!g) continue;
                    const int at = GetRosterPosition(*g);
                    // Skips when the proposer already has a healthy player above 400 at g's
                    // position.
                    if (const CPlayer* best = FindBestHealthyPlayerAt(at, p, lists); best && best->Value > 400) continue;
                    // g must be worth over 300 and younger than 30, and the proposer must lack
                    // full depth at g's position.
                    if (g->Value <= 300 || g->Age >= 30 || lists.HasFullDepthAt(p, at) || !IsFree(g)) continue;
                    auto proposal = NewProposal(p, s, *r, *g);
                    // Looks first for a prospect at r's Position field, then at any position.
                    int prospect = PickProspectFiller(r->Position, s, p, *proposal, lists);
                    if (prospect == 0) prospect = PickProspectFiller(0, s, p, *proposal, lists);
                    if (prospect == 0) continue;  // a sell-off always brings a prospect back
                    proposal->Requested[1] = prospect;
                    // A player worth over 430 brings a second prospect; this one may come back 0.
                    if (r->Value > 430) proposal->Requested[2] = PickProspectFiller(0, s, p, *proposal, lists);
                    if (FileIfAffordable(std::move(proposal), p, s)) return true;
                }
            }
        }
    }
    return false;
}

bool ProposePitcherTrade(CLeagueTeamSet& set) {
    if (set.Teams.GetSize() < 2) return false;
    CTradeSearchLists lists;  // what this search read of the lists and of "Trade.dat"
    for (int attempt = 0; attempt < 8; ++attempt) {
        CTeam& p = RandomTeam(set);
        if (!IsComputerTeam(p)) continue;
        for (int j : {POS_SP, POS_MR, POS_CL}) {
            if (!IsTeamWeakAt(j, p, lists)) continue;
            // The partner must have more than 6 starters, more than 5 middle relievers or more
            // than 1 closer.
            const int surplusAbove = j == POS_SP ? 6 : j == POS_MR ? 5 : 1;
            // IsTeamWeakAt draws no random numbers, so its answers can be cached.
            PartnerAnswers weakAtJ([j, &lists](CTeam& s) { return IsTeamWeakAt(j, s, lists); });
            for (int t = 0; t < 50; ++t) {
                CTeam& s = RandomTeam(set);
                if (&s == &p || weakAtJ(s) || CountPlayersAt(j, s, lists) <= surplusAbove) continue;
                CPlayer* r = PickSparePlayerAt(j, s, lists);
                // A null r is rejected here, because TeamWantsPlayer returns false for null.
                if (!TeamWantsPlayer(r, p, lists)) continue;
                for (int l = POS_CATCHER; l <= POS_RIGHT_FIELD; ++l) {
                    if (!HasSurplusAt(l, p, lists)) continue;
                    if (!r || !HasStayedWithOneTeam(*r)) continue;
                    CPlayer* sp = PickSparePlayerAt(l, p, lists);
                    if (!PartnerChance(s, 3)) continue;
                    // Comparability is waived when the wanted pitcher is a middle reliever.
                    if (!sp || !TeamWantsPlayer(sp, s, lists) || (j != POS_MR && !AreComparablePlayers(sp, r)) ||
                        sp->Age <= 24 || !IsFree(sp) || !IsFree(r))
                        continue;
                    weakAtJ.Forget();
                    auto proposal = NewProposal(p, s, *sp, *r);
                    // Clearing slot 0 keeps r's position out of IsPositionInProposal while the
                    // proposer's fillers are picked.
                    proposal->Requested[0] = 0;  // the pitcher joins after the offered fillers
                    if (j == POS_SP) proposal->Offered[1] = PickProspectFiller(0, p, s, *proposal, lists);
                    else if (j == POS_MR) proposal->Offered[1] = PickFillerPlayer(p, s, *proposal, lists);
                    else if ((proposal->Offered[1] = PickProspectFiller(POS_CL, p, s, *proposal, lists)) == 0)
                        proposal->Offered[1] = PickProspectFiller(0, p, s, *proposal, lists);
                    // Adds a proposer filler unless the 1-in-3 draw gives 1.
                    if (RandomInt(3) != 1) proposal->Offered[2] = PickFillerPlayer(p, s, *proposal, lists);
                    // r is restored before the partner's fillers are picked, so they skip r and
                    // his position.
                    proposal->Requested[0] = r->PlayerId;
                    // A middle reliever with EraRating 7 or more puts a prospect in the proposer's
                    // slot 2, replacing any filler there, and the partner then adds no slot-1
                    // filler.
                    if (j == POS_MR && r->EraRating >= 7) proposal->Offered[2] = PickProspectFiller(0, p, s, *proposal, lists);
                    else proposal->Requested[1] = PickFillerPlayer(s, p, *proposal, lists);
                    // Adds a partner filler in slot 2 unless the 1-in-2 draw gives 1.
                    if (RandomInt(2) != 1) proposal->Requested[2] = PickFillerPlayer(s, p, *proposal, lists);
                    if (FileIfAffordable(std::move(proposal), p, s)) return true;
                }
            }
        }
    }
    return false;
}

void RunTradeRounds(CLeagueTeamSet& set, int rounds, bool deadline, const STradeRoundGenerators& generators) {
    for (int r = 0; r < rounds; ++r) {
        // A sell-off is tried first in every round.
        generators.SellOff(set);
        // At the deadline, every round also runs the other three generators.
        if (deadline) {
            generators.StarSwap(set);
            generators.Pitcher(set);
            generators.SurplusSwap(set);
            continue;
        }
        // Otherwise one generator is chosen: star swap on a coin flip, else pitcher on a 1-in-3
        // draw, else surplus swap on a coin flip. Once one runs, the whole call ends, so later
        // rounds happen only while none is chosen.
        bool (*picked)(CLeagueTeamSet&) = nullptr;
        if (CoinFlip()) picked = generators.StarSwap;
        else if (RandomInt(3) == 1) picked = generators.Pitcher;
        else if (CoinFlip()) picked = generators.SurplusSwap;
        if (picked) {
            picked(set);
            return;
        }
    }
}

void RunOffseasonTrades() {
    if (!g_League.ComputerTradesOn()) return;
    // Frequencies 1 to 5 pick their own entry, and any other value uses entry 0, which is 20.
    // Example: frequency 4 runs 35 rounds.
    static constexpr int kRoundsByFrequency[] = {20, 15, 20, 25, 35, 70};
    const int f = g_League.TradeFrequency;
    const int rounds = f >= 1 && f <= 5 ? kRoundsByFrequency[f] : kRoundsByFrequency[0];
    // The averages are computed before any search, because weakness compares slot figures with
    // them.
    ComputeRoleValueAverages(g_League);
    CLeagueTeamSet set;
    if (set.Teams.GetSize() < 2) return;
    // Each round tells the trade view, if there is one, then tries a star swap, a pitcher trade
    // and a surplus swap in that order on the same set. No sell-off is tried here.
    for (int round = 0; round < rounds; ++round) {
        if (CTradeView* view = GetTradeView()) view->OffseasonTradesRunning();
        ProposeStarSwapTrade(set);
        ProposePitcherTrade(set);
        ProposeSurplusSwapTrade(set);
    }
}
