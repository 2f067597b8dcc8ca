/*
 * Handles the computer teams' contract moves: releasing surplus farm players, signing free agents
 * for needs or open spots, and offering players in their final year an extension. Most routines
 * fill the team's Players list with BuildPlayerList, BuildRoster or BuildActiveList, read it
 * through ListedPlayers and empty both lists with EmptyLists before returning. A release or
 * signing is written to both the team's and the league's transaction logs and is followed by
 * AutoManage, so the staff, depth chart and lineups are remade. Free agents are listed once per
 * pass from the global player pool, best value first.
 */
#include "teams/ComputerContracts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"
#include "teams/RosterLevels.h"

namespace {

// A release pass acts only while the listed organisation has more than this many players.
constexpr int kOrganisationTarget = 40;
constexpr int kMaxNeedRounds = 5;
// Roster positions run 0..POS_CL, so arrays indexed by roster position hold kLastRosterPosition +
// 1 entries.
constexpr int kLastRosterPosition = POS_CL;

std::string PlayerName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }
std::string TeamName(const CTeam& team) { return ReadFixedBuffer(team.Name); }
std::string PositionOf(const CPlayer& p) { return GetPositionAbbreviation(p.Position); }

// Both logs of a transaction: the team's and the league's, each closed by an
// empty line.
void WriteTransaction(CTeam& team, std::initializer_list<std::string> teamLines,
                      std::initializer_list<std::string> leagueLines) {
    for (const std::string& line : teamLines) team.AppendTransaction(line);
    team.AppendTransaction("");
    for (const std::string& line : leagueLines) g_League.AppendTransaction(line);
    g_League.AppendTransaction("");
}

std::vector<CPlayer*> ListedPlayers(const CTeam& team) {
    std::vector<CPlayer*> players;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (CPlayer* p = team.Players.GetAt(i)) players.push_back(p);
    return players;
}

void EmptyLists(CTeam& team) {
    team.Players.SetSize(0);
    team.WorkList.SetSize(0);
}

bool PlayedMajorLeagueGame(const CPlayer& p) { return p.SeasonBatting.Games > 0 || p.SeasonPitching.Games > 0; }

// The rest of the season's salary, paid to a released player.
int ReleaseCost(const CPlayer& p, const CTeam& team) {
    // With no schedule nothing is owed. Example: salary 1,000,000, 162 games, 81 played gives
    // 500,000; the max keeps a team past its schedule from getting a negative cost.
    const int games = g_League.GamesPerTeam;
    if (games <= 0) return 0;
    return std::max(0, RoundToInt(double(p.Salary()) * (games - team.GamesPlayed) / games));
}

void Release(CTeam& team, CPlayer& p) {
    // The sum is taken in long long and capped at the int32 maximum.
    team.PlayerExpenses = static_cast<std::int32_t>(
        std::min<long long>(2'147'483'647LL, static_cast<long long>(team.PlayerExpenses) + ReleaseCost(p, team)));
    const std::string position = PositionOf(p);
    team.ReleasePlayer(p.PlayerId, true);
    // Marked free again, so FreeAgentPool lists him.
    p.IsFreeAgent = 1;
    WriteTransaction(team, {"1     Released " + position + " " + PlayerName(p) + "."},
                     {"1   " + TeamName(team) + ": Released " + position + " " + PlayerName(p) + "."});
    team.AutoManage();
}

// The cheapest candidate of a release pass; none when the organisation is
// small enough.
template <class Test>
void ReleaseOne(CTeam& team, Test isCandidate) {
    // The candidates are copied out before EmptyLists, because Release ends in AutoManage, which
    // rebuilds the lists. At most one player goes per call.
    team.BuildPlayerList();
    if (team.Players.GetSize() <= kOrganisationTarget) return;
    std::vector<CPlayer*> candidates;
    for (CPlayer* p : ListedPlayers(team))
        if (isCandidate(*p)) candidates.push_back(p);
    EmptyLists(team);
    if (candidates.empty()) return;
    // Lowest value first; stable_sort keeps list order among equal values, so the earliest listed
    // of the cheapest is released.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->Value < b->Value; });
    Release(team, *candidates.front());
}

void SignContractLines(CTeam& team, const CPlayer& p, const CContractDemand& d) {
    const std::string who = PositionOf(p) + " " + PlayerName(p);
    if (!d.IsMajorContract) {
        const std::string signedTo = " has been signed to a minor league contract.";
        WriteTransaction(team, {"1     Free agent " + who + signedTo},
                         {"1   " + TeamName(team) + ": Free agent " + who + signedTo});
        return;
    }
    // A major contract gets a second log line with salary and years.
    const std::string money =
        "1     $" + FormatThousands(d.Salary) + " per year, for " + std::to_string(d.Years) + " year.";
    WriteTransaction(team, {"1     Free agent " + who + " has been signed to a contract of", money},
                     {"1   " + TeamName(team) + ": Free agent " + who + " has been signed to a contract of", money});
}

// Joins the free agent to the team on the contract; false when the
// organisation has no room.
bool Sign(CTeam& team, CPlayer& p, const CContractDemand& d) {
    // When AddPlayer fails the player stays a free agent and his contract is untouched.
    if (!team.AddPlayer(p.PlayerId)) return false;
    p.IsFreeAgent = 0;
    p.Contract = d;
    SignContractLines(team, p, d);
    return true;
}

// Relievers' values are discounted: a middle reliever at 700 counts 350, which clears the 325 bar
// in TeamNeedsPlayerAt.
double ValueShare(int rosterPosition) {
    return rosterPosition == POS_MR ? 0.5 : (rosterPosition == POS_CL ? 0.7 : 1.0);
}

double ProspectShare(int rosterPosition) {
    return rosterPosition == POS_MR ? 0.7 : (rosterPosition == POS_CL ? 0.75 : 1.0);
}

// Players counted per roster position 0..13 over the organisation.
using PositionCounts = std::array<int, kLastRosterPosition + 1>;

template <class Test>
PositionCounts CountOrganisation(CTeam& team, Test counts) {
    PositionCounts n{};
    // BuildRoster fills Players; positions outside 0..13 are not counted.
    team.BuildRoster();
    for (const CPlayer* p : ListedPlayers(team)) {
        const int position = GetRosterPosition(*p);
        if (position >= 0 && position <= kLastRosterPosition && counts(*p)) ++n[position];
    }
    EmptyLists(team);
    return n;
}

bool DepthReached(const PositionCounts& n, int rosterPosition) {
    // Depth thresholds: 19 starters or middle relievers, 4 closers, 9 catchers, 7 at each other
    // fielding position; any other position is never deep.
    switch (rosterPosition) {
        case POS_SP:
        case POS_MR: return n[rosterPosition] >= 19;
        case POS_CL: return n[rosterPosition] >= 4;
        case POS_CATCHER: return n[rosterPosition] >= 9;
        default:
            return rosterPosition >= POS_FIRST_BASE && rosterPosition <= POS_RIGHT_FIELD && n[rosterPosition] >= 7;
    }
}

} // namespace

// Reads Players as the caller left it. Counts players signed past this season (more than one year
// left, or an extension salary set) whose scaled value exceeds 325; the need lasts while starters
// or middle relievers number at most 5, catchers at most 2, any other position none. Two
// qualifying catchers still leave a need.
bool TeamNeedsPlayerAt(int rosterPosition, const CTeam& team, int excludedPlayerId) {
    const double share = ValueShare(rosterPosition);
    int signedOn = 0;
    for (const CPlayer* p : ListedPlayers(team)) {
        if (p->PlayerId == excludedPlayerId) continue;
        if (!(p->YearsLeft() > 1 || p->ExtensionSalary() != 0)) continue;
        if (GetRosterPosition(*p) != rosterPosition) continue;
        if (RoundToInt(p->Value * share) > 325) ++signedOn;
    }
    switch (rosterPosition) {
        case POS_SP:
        case POS_MR: return signedOn <= 5;
        case POS_CATCHER: return signedOn <= 2;
        default: return signedOn <= 0;
    }
}

bool HasStarterAtPosition(int rosterPosition, CTeam& team) {
    // Positions past the designated hitter have no starter. Players is left filled with the active
    // list for the caller to empty.
    if (rosterPosition > POS_DESIGNATED_HITTER) return false;
    team.BuildActiveList();
    for (const CPlayer* p : ListedPlayers(team))
        if (GetRosterPosition(*p) == rosterPosition && p->Value > 380) return true;
    return false;
}

// A prospect is 24 or younger with potential of at least 300 and value of at least 280, both
// scaled: for a closer (0.75) that is 225 and 210.
bool CTeam::HasReadyProspect(int rosterPosition, int excludedPlayerId) const {
    const double share = ProspectShare(rosterPosition);
    for (const CPlayer* p : ListedPlayers(*this)) {
        if (p->PlayerId == excludedPlayerId || GetRosterPosition(*p) != rosterPosition || p->Age > 24) continue;
        if (RoundToInt(p->PotentialValue) >= 300 * share && p->Value >= RoundToInt(280 * share)) return true;
    }
    return false;
}

bool IsSalaryWithinMarketCap(const CTeam& team, int salary) {
    // Caps by market: below 2 at 4,000,000, below 3 at 5,000,000, below 4 at 6,000,000, below 5 at
    // 7,500,000; market 5 or above has none. Market 3 with 6,500,000 fails.
    const int m = team.Market;
    return !((m < 5 && salary > 7'500'000) || (m < 4 && salary > 6'000'000) || (m < 3 && salary > 5'000'000) ||
             (m < 2 && salary > 4'000'000));
}

int FindMostNeededPosition(CTeam& team) {
    // Only players with fewer than 60 injury days count. Starters come first, then any fielding
    // position with fewer than two, then middle relievers, then a closer; 0 means no shortfall,
    // which SignFreeAgentsForNeeds treats as no need.
    const PositionCounts n = CountOrganisation(team, [](const CPlayer& p) { return p.InjuryDays < 60; });
    if (n[POS_SP] < 5) return POS_SP;
    for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position)
        if (n[position] < 2) return position;
    if (n[POS_MR] < 5) return POS_MR;
    if (n[POS_CL] == 0) return POS_CL;
    return 0;
}

// A fresh COrganisationDepth per call, so each call recounts the organisation.
bool HasDepthAtPosition(CTeam& team, int rosterPosition) { return COrganisationDepth(team).At(rosterPosition); }

bool COrganisationDepth::At(int rosterPosition) {
    static_assert(std::tuple_size_v<decltype(counts_)::value_type> == std::tuple_size_v<PositionCounts>);
    // The designated hitter never counts as deep; counts_ is filled on first use and reused by
    // later calls on the same object.
    if (rosterPosition == POS_DESIGNATED_HITTER) return false;
    if (!counts_) counts_ = CountOrganisation(team_, [](const CPlayer&) { return true; });
    return DepthReached(*counts_, rosterPosition);
}

int ProratedSalary(int salary, const CTeam& team) {
    const int games = g_League.GamesPerTeam;
    if (games <= 0) return salary;
    // Example: 1,200,000 with 54 of 162 games played gives 800,000.
    return RoundToInt(salary - double(salary) * team.GamesPlayed / games);
}

std::vector<CPlayer*> FreeAgentPool() {
    std::vector<CPlayer*> pool;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players.GetAt(i);
        // Excludes players not free, empty player holders and career-ending injuries; stable_sort
        // keeps pool order among equal values.
        if (p && p->IsFreeAgent && !p->HoldsNoPlayer() && p->InjuryDays != kInjuryCareerOver) pool.push_back(p);
    }
    std::stable_sort(pool.begin(), pool.end(), [](const CPlayer* a, const CPlayer* b) { return a->Value > b->Value; });
    return pool;
}

void OfferSeptemberExtensions() {
    if (!g_League.FinancesOn) return;
    // Each computer team is loaded by number, extended and saved back.
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) continue;
        team.OfferContractExtensions();
        team.Save(n);
    }
}

void CTeam::OfferContractExtensions() {
    if (IsHumanControlled) return;
    BuildRoster();
    std::vector<CPlayer*> players = ListedPlayers(*this);
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->Value + a->PotentialValue > b->Value + b->PotentialValue;
    });
    for (CPlayer* p : players) {
        // Only major contracts in their final year with no extension yet, and only players with
        // more than three years of service or a salary above 100,000.
        if (!p->HasMajorContract() || p->YearsLeft() != 1 || p->ExtensionSalary() != 0) continue;
        if (!(p->YearsOfService > 3 || p->Salary() > 100'000)) continue;
        const int position = GetRosterPosition(*p);
        const int id = p->PlayerId;
        const bool minorLeague = QualifiesForMinorLeagueContract(*p);
        // Age 36 or under, or being a pitcher, is enough alone, so only older position players
        // need one of the other reasons.
        const bool interested = (minorLeague && CoinFlip()) || TeamNeedsPlayerAt(position, *this, id) ||
                                p->Age <= 36 || p->IsPitcher || !HasReadyProspect(position, id);
        if (!interested) continue;
        const CContractDemand d = ComputeSalaryDemand(*p, 1);
        // Offers 2% over the demand, rounded to hundreds: a demand of 2,000,000 becomes 2,040,000.
        const int offered = d.Salary + RoundToHundred(d.Salary * 0.02);
        const int level = GetRosterLevel(id);
        const bool hasPlace = minorLeague || level == ROSTER_LEVEL_ACTIVE || level == ROSTER_LEVEL_DL ||
                              TeamNeedsPlayerAt(position, *this, id);
        if (!hasPlace) continue;
        if (RandomInt(3) == 1 || PlayerWantsToTestMarket(*p) || !CanAffordSalary(offered, true) ||
            !IsSalaryWithinMarketCap(*this, offered))
            continue;
        if (minorLeague) {
            // A minor league extension keeps no salary terms and goes only to the team's log.
            p->Extension = CContractDemand{};
            p->Extension.IsMinorLeagueDeal = 1;
            AppendTransaction("1    " + PlayerName(*p) + " has been signed to a minor league contract extention.");
            AppendTransaction("");
            continue;
        }
        p->Extension = d;
        p->Extension.Salary = offered;
        p->Extension.Team = 0;
        const std::string years = std::to_string(d.Years);
        WriteTransaction(*this,
                         {"1    " + PlayerName(*p) + " has been signed to a contract extention,",
                          "1     $" + FormatThousands(offered) + " per year, for " + years + " years."},
                         {"1    " + TeamName(*this) + " : " + PlayerName(*p) +
                              " has been signed to a contract extention,",
                          "1       $" + FormatThousands(offered) + " per year, for " + years + " years."});
    }
    EmptyLists(*this);
}

void CTeam::SignFreeAgentsForNeeds() {
    if (IsHumanControlled) return;
    // The pool is listed once; a player signed in one round is no longer free.
    const std::vector<CPlayer*> pool = FreeAgentPool();
    bool signedAnyone = false;
    // RandomInt is called again at each test of the condition, so the bound is redrawn every
    // round.
    for (int round = 1; round <= RandomInt(kMaxNeedRounds); ++round) {
        const int need = FindMostNeededPosition(*this);
        if (need == 0) continue;
        for (CPlayer* p : pool) {
            // IsFreeAgent is checked again because a player signed in an earlier round stays in
            // the pool. Each round tries one player at most and stops even when Sign fails.
            if (!p->IsFreeAgent || GetRosterPosition(*p) != need) continue;
            const CContractDemand d = ComputeSalaryDemand(*p, 0);
            if (!CanAffordSalary(ProratedSalary(d.Salary, *this), false)) continue;
            // Sign is called first so it runs even after an earlier signing.
            signedAnyone = Sign(*this, *p, d) || signedAnyone;
            break;
        }
    }
    EmptyLists(*this);
    if (signedAnyone) AutoManage();
}

void CTeam::SignAvailableFreeAgents() {
    if (IsHumanControlled) return;
    const std::vector<CPlayer*> pool = FreeAgentPool();
    // On a draw of 3 only relievers (pitchers with role above 1) are looked at, and only a starter
    // at their position counts as cover.
    const bool relieversOnly = RandomInt(3) == 3;
    // The organisation does not change during the walk, so each position's
    // depth and starter are asked once.
    std::array<std::optional<bool>, kLastRosterPosition + 1> depth{}, starter{};
    // Answers are cached per position; out-of-range positions are never covered.
    auto covered = [&](int position) {
        if (position < 0 || position > kLastRosterPosition) return false;
        if (!starter[position]) starter[position] = HasStarterAtPosition(position, *this);
        if (relieversOnly) return *starter[position];
        if (!depth[position]) depth[position] = HasDepthAtPosition(*this, position);
        return *depth[position] || *starter[position];
    };
    for (CPlayer* p : pool) {
        if (relieversOnly && !(p->IsPitcher && p->PitcherRole > 1)) continue;
        if (covered(GetRosterPosition(*p))) continue;
        CContractDemand d = ComputeSalaryDemand(*p, 0);
        // A minor league deal costs nothing this season and runs one year.
        if (QualifiesForMinorLeagueContract(*p)) {
            d.IsMajorContract = 0;
            d.Salary = 0;
            d.Years = 1;
        }
        if (!CanAffordSalary(ProratedSalary(d.Salary, *this), false) || !IsSalaryWithinMarketCap(*this, d.Salary))
            continue;
        // A failed Sign means no room, so the walk ends; at most one player is signed per call.
        if (!Sign(*this, *p, d)) break;
        p->SignedThisSeason = 1;
        EmptyLists(*this);
        AutoManage();
        return;
    }
    EmptyLists(*this);
}

void CTeam::ReleaseSurplusPlayers() {
    // Only after 50 games played, and a CoinFlip result can skip the whole pass.
    if (IsHumanControlled || GamesPlayed < 50 || CoinFlip()) return;
    std::array<std::optional<bool>, kLastRosterPosition + 1> depth{};
    auto deep = [&](int position) {
        if (position < 0 || position > kLastRosterPosition) return false;
        if (!depth[position]) depth[position] = HasDepthAtPosition(*this, position);
        return *depth[position];
    };
    // Veterans on the farm who have not played in the majors this season.
    ReleaseOne(*this, [&](const CPlayer& p) {
        // Farm veterans 30 or older at AAA through A with no major league game this season, on a
        // final-year or minor contract with no extension; a RandomInt(4) draw of 1 can stand in
        // for depth at their position.
        const int level = GetRosterLevel(p.PlayerId);
        return !p.SignedThisSeason && p.Age >= 30 && p.GameStatus < GAMESTATUS_INJURED &&
               level >= ROSTER_LEVEL_AAA && level <= ROSTER_LEVEL_A &&
               (RandomInt(4) == 1 || deep(GetRosterPosition(p))) && !PlayedMajorLeagueGame(p) &&
               (p.YearsLeft() == 1 || !p.HasMajorContract()) && p.ExtensionSalary() == 0;
    });
    // The second pass lists the organisation again, so it sees the first pass's release: A-level
    // players 28 or older on minor contracts.
    ReleaseOne(*this, [&](const CPlayer& p) {
        return !p.SignedThisSeason && p.Age >= 28 && p.GameStatus < GAMESTATUS_INJURED &&
               GetRosterLevel(p.PlayerId) == ROSTER_LEVEL_A && !PlayedMajorLeagueGame(p) && !p.HasMajorContract() &&
               p.ExtensionSalary() == 0;
    });
}
