/*
 * Keeps a computer-run team's coaches and scouts filled and renewed from a shared pool of
 * available coaches. RunComputerStaffChanges loads the pool once, lets every team take a turn in a
 * shuffled order, and empties the pool afterwards. Each team's ManageStaff sorts the pool, fills
 * empty roles with the first matching available coach, then replaces some coaches in their final
 * contract year when the pool offers one of enough value. HireStaff and FireStaff move a coach
 * between a team's StaffIds and the pool by flipping his Available flag and saving both coach and
 * team, so later teams in the same run see each change.
 */
#include "teams/StaffManagement.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"

namespace {

std::string CoachName(const CCoach& c) { return ReadFixedBuffer(c.FirstName) + " " + ReadFixedBuffer(c.LastName); }

// The most valuable available coach of the pool for the role who passes the
// value test.
template <class ValueTest>
CCoach* FirstAvailable(int role, ValueTest passes) {
    const int job = OccupationForRole(role);
    for (int i = 0; i < g_CoachPool.GetSize(); ++i) {
        // The pool's sorted order decides which coach is returned first.
        CCoach* c = g_CoachPool.GetAt(i);
        if (c && c->Available && !c->Deleted && c->Job == job && passes(*c)) return c;
    }
    return nullptr;
}

void Hire(CTeam& team, int role, CCoach& coach) {
    coach.Salary = GetCoachDemandSalary(coach);
    // A new contract runs at least two years, whatever the coach demands.
    coach.ContractYears = std::max(GetCoachDemandYears(coach), 2);
    team.HireStaff(role, coach);
}

// The replacement checks, in the order they are made.
struct Replacement {
    int role;
    const char* fired;  // "Fired scout ", ...
    bool strictlyBetter;
};
// Checks run in this order, so earlier roles get first pick of the pool; scouts and minor-league
// managers must be strictly more valuable, while hitting and pitching coaches may be replaced by
// one of equal value.
constexpr Replacement kReplacements[] = {
    {STAFF_SCOUTING_DIRECTOR, "Fired scout ", true}, {STAFF_AAA_MANAGER, "Fired minors coach ", true},
    {STAFF_AA_MANAGER, "Fired minors coach ", true}, {STAFF_A_MANAGER, "Fired minors coach ", true},
    {STAFF_HITTING_COACH, "Fired hitting coach ", false}, {STAFF_PITCHING_COACH, "Fired pitching coach ", false},
};

} // namespace

int OccupationForRole(int role) {
    if (role >= STAFF_HITTING_COACH && role <= STAFF_AAA_MANAGER) return role;
    // The AA and A managers share one occupation, so both are hired from the same group of
    // coaches.
    if (role == STAFF_AA_MANAGER || role == STAFF_A_MANAGER) return COACH_JOB_MINORS_MANAGER;
    return 0;
}

void CTeam::FireStaff(int role) {
    CCoach* coach = FindStaff(role);
    if (!coach) return;
    // The fired coach goes back to the pool, so a team later in the run may hire him.
    coach->Available = 1;
    coach->ContractYears = 0;
    coach->Salary = 0;
    coach->Save(coach->CoachId);
    StaffIds[role - 1] = 0;
    Save(TeamNumber);
}

void CTeam::HireStaff(int role, CCoach& coach) {
    // An occupied role refuses the hire, so a replacement must fire the old coach first, as
    // ManageStaff does.
    if (role < 1 || role > kStaffRoleCount || StaffIds[role - 1] > 0) return;
    StaffIds[role - 1] = coach.CoachId;
    // Clearing Available keeps FirstAvailable from offering this coach to any other team in the
    // run.
    coach.Available = 0;
    coach.Save(coach.CoachId);
    Save(TeamNumber);
}

void CTeam::ManageStaff() {
    if (!g_League.CoachSystemOn || g_CoachPool.GetSize() == 0 || IsHumanControlled) return;
    const std::int32_t direction = g_SortDescending;
    // The sort direction is a shared setting, restored straight after so other sorts keep theirs.
    g_SortDescending = 1;
    ShellSortArray<CCoach>(g_CoachPool, CompareCoachesByValue);
    g_SortDescending = direction;
    LoadStaff();

    // The staff as loaded, for the replacement checks.
    CCoach* loaded[kStaffRoleCount + 1] = {};
    // The staff is captured before any hiring, so coaches signed in this run are never replaced in
    // the same run.
    for (int role = 1; role <= kStaffRoleCount; ++role) loaded[role] = FindStaff(role);

    const std::string abbreviation = ReadFixedBuffer(Abbreviation);
    bool vacant[kStaffRoleCount + 1] = {};
    for (int role = 1; role <= kStaffRoleCount; ++role) {
        if (loaded[role]) continue;
        vacant[role] = true;
        CCoach* coach = FirstAvailable(role, [](const CCoach&) { return true; });
        if (!coach) continue;
        Hire(*this, role, *coach);
        AppendTransaction("1     Signed coach/scout " + CoachName(*coach) + ".");
        g_League.AppendTransaction("1     " + abbreviation + ": Signed coach/scout " + CoachName(*coach) + ".");
    }

    for (const Replacement& r : kReplacements) {
        const CCoach* old = loaded[r.role];
        // Only a coach in the last year of his contract can be replaced.
        if (vacant[r.role] || !old || old->ContractYears != 1) continue;
        // A hitting coach is replaced only when RandomInt(5) gives 1 and the team average is below
        // .250; the pitching coach likewise needs a team ERA above 5.50.
        if (r.role == STAFF_HITTING_COACH && !(RandomInt(5) == 1 && TeamAverage < 0.250)) continue;
        if (r.role == STAFF_PITCHING_COACH && !(RandomInt(5) == 1 && TeamEra > 5.50)) continue;
        const int oldValue = old->CoachValue;
        CCoach* coach = FirstAvailable(r.role, [&](const CCoach& c) {
            return r.strictlyBetter ? c.CoachValue > oldValue : c.CoachValue >= oldValue;
        });
        if (!coach) continue;
        const std::string oldName = CoachName(*old);
        FireStaff(r.role);
        Hire(*this, r.role, *coach);
        const std::string change = r.fired + oldName + ", he is replaced by " + CoachName(*coach) + ".";
        AppendTransaction(std::string("1     ") + change);
        g_League.AppendTransaction("1     " + abbreviation + ": " + change);
    }
    Save(TeamNumber);
}

void RunComputerStaffChanges() {
    if (g_League.ReplayMode) return;
    g_CoachPool.DeleteAll();
    const int count = LoadCoachCount();
    for (int id = 1; id <= count; ++id) {
        auto coach = std::make_unique<CCoach>();
        coach->Load(id);
        // The pool takes ownership of each kept coach; the unique_ptr frees the others.
        if (coach->Available && !coach->Deleted) g_CoachPool.Add(coach.release());
    }
    // The teams take their turns in a random order.
    std::vector<int> order(static_cast<std::size_t>(g_League.ValidTeamCount()));
    // Team numbers run 1..ValidTeamCount; the loop below shuffles them by swapping each position i
    // with an index drawn from RandomInt(i + 1) - 1.
    std::iota(order.begin(), order.end(), 1);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(RandomInt(i + 1) - 1)]);
    for (const int n : order) {
        CTeam team;
        team.Load(n);
        team.ManageStaff();
    }
    g_CoachPool.DeleteAll();
}
