/*
 * Searches free agents from the global player pool and then the players of each team, loaded one
 * team at a time, either by name or by a page of criteria. Each search empties the result array
 * first and sets ScratchTeam on the players it looks at. The criteria tests are shared by both
 * parts of the rating search; the fielding test applies only to team players.
 */
#include "setup/PlayerSearch.h"

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"

namespace {

constexpr int kDesignatedHitter = 10;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The DH flag also admits a player whose primary position is DH, whatever roster code he gets. A
// code outside 0..13 passes only that way.
bool PassesPosition(const PlayerSearchCriteria& c, const CPlayer& p) {
    const int code = GetRosterPosition(p);
    if (code >= 0 && code < kSearchPositionFlags && c.Positions[code]) return true;
    return c.Positions[kDesignatedHitter] && p.Position == kDesignatedHitter;
}

bool PassesRatings(const PlayerSearchCriteria& c, const CPlayer& p) {
    return PassesPosition(c, p) && Within(p.Age, c.MinAge, c.MaxAge) && p.Speed >= c.MinSpeed &&
           p.StealingAbility >= c.MinStealing && p.CatcherArm >= c.MinCatcherArm &&
           Within(p.Contract.Salary, c.MinSalary, c.MaxSalary) && Within(p.BattingRatings[0], c.MinAvg, c.MaxAvg) &&
           Within(p.BattingRatings[3], c.MinHr, c.MaxHr) && Within(p.BattingRatings[5], c.MinBattingBb, c.MaxBattingBb) &&
           Within(p.EraRating, c.MinEra, c.MaxEra) && Within(p.PitchingRatings[0], c.MinHa, c.MaxHa) &&
           Within(p.PitchingRatings[5], c.MinPitchingBb, c.MaxPitchingBb) && Within(p.PitchingRatings[4], c.MinK, c.MaxK);
}

// Range at the primary position; a position without a fielding range (DH) has none.
int PrimaryRange(const CPlayer& p) { return p.Position >= 1 && p.Position <= 9 ? p.FieldingRange[p.Position] : 0; }

// Only pool entries marked free agent and not empty count as free agents.
bool IsListedFreeAgent(const CPlayer* p) { return p && p->IsFreeAgent && !p->IsEmptySlot; }

} // namespace

bool PlayerNameMatches(const CPlayer& player, const std::string& upperText) {
    const std::string name = ToUpperText(ReadFixedBuffer(player.FirstName) + " " + ReadFixedBuffer(player.LastName));
    return name.find(upperText) != std::string::npos;
}

void FindPlayersByName(const std::string& text, CPlayerArray& results) {
    results.SetSize(0);
    const std::string upper = ToUpperText(text);
    // An empty text would match every name, so nothing is returned.
    if (upper.empty()) return;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!IsListedFreeAgent(p) || !PlayerNameMatches(*p, upper)) continue;
        // Zero marks a free agent in the result list; team players get their team number below.
        p->ScratchTeam = 0;
        results.Add(p);
    }
    // Teams are read one by one from the league's valid numbers, 1 through ValidTeamCount.
    for (int t = 1; t <= g_League.ValidTeamCount(); ++t) {
        CTeam team;
        team.Load(t);
        team.BuildPlayerList();
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (!p || !PlayerNameMatches(*p, upper)) continue;
            p->ScratchTeam = t;
            results.Add(p);
        }
    }
}

void FindPlayersByRatings(const PlayerSearchCriteria& criteria, CPlayerArray& results) {
    results.SetSize(0);
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p) continue;
        // ScratchTeam is reset for every pool player, not only those that match.
        p->ScratchTeam = 0;
        if (IsListedFreeAgent(p) && PassesRatings(criteria, *p)) results.Add(p);
    }
    for (int t = 1; t <= g_League.ValidTeamCount(); ++t) {
        CTeam team;
        team.Load(t);
        team.BuildPlayerList();
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (!p) continue;
            p->ScratchTeam = t;
            // A DH has a range of 0, so he fails any minimum fielding above 0.
            if (PassesRatings(criteria, *p) && PrimaryRange(*p) >= criteria.MinFielding) results.Add(p);
        }
    }
}

// For example, 4 steps to 5, and 5 or anything higher wraps to 0.
int StepGradeCriterion(int value) { return value >= 5 ? 0 : value + 1; }
