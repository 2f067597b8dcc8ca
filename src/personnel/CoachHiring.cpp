/*
 * Runs the computer side of each coach and scout hiring round and then closes the round.
 * MakeComputerCoachOffers visits the computer-managed teams in random order and, for each vacant
 * staff role, leaves an offer with the best coach who accepts it. ResolveCoachSigningRound then
 * hires every coach whose offer is still valid and clears the others. The round number and the
 * ComputerOffersMade and InCoachHiring flags of g_League carry the state between them.
 */
#include "personnel/CoachHiring.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "personnel/PeriodView.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Random.h"
#include "records/RecordIo.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "teams/Contracts.h"
#include "teams/StaffManagement.h"

CPeriodView& NullPeriodView() {
    static CPeriodView view;
    return view;
}

namespace {

std::string CoachLogPath() { return LeagueSubPath(fname::kNewsFolder, kCoachLogName); }

// A log that cannot be opened loses the line; the signing itself stands.
void AppendToCoachLog(const std::string& text) {
    plat::AppendToTextFile(CoachLogPath(), text);
}

std::string FullName(const CCoach& c) { return ReadFixedBuffer(c.FirstName) + " " + ReadFixedBuffer(c.LastName); }

// Teams are numbered from 1, so an OfferingTeam of 0, as a cleared offer leaves it, fails here.
bool IsTeamNumber(int n) { return n >= 1 && n <= g_League.ValidTeamCount(); }

// Rounds 1 and 2 are for the better coaches, and one who holds an offer
// listens to another only now and then.
bool IsCandidate(const CCoach& c, int job) {
    // A coach with Salary 0 holds no offer and qualifies. One already holding an offer qualifies
    // only when RandomInt draws 1, out of 3 in rounds 1 and 2 and out of 5 later. Rounds 1 and 2
    // also skip coaches of value below 10.
    if (c.Job != job) return false;
    if (g_League.CoachHiringRound < 3) {
        if (c.CoachValue < 10) return false;
        return c.Salary == 0 || RandomInt(3) == 1;
    }
    return c.Salary == 0 || RandomInt(5) == 1;
}

void OfferJob(CTeam& team, int role, CCoachArray& pool) {
    const int job = OccupationForRole(role);
    // The pool is sorted best value first, so the role goes to the best candidate who accepts; an
    // accepted offer replaces any earlier one in his fields.
    for (int i = 0; i < pool.GetSize(); ++i) {
        CCoach& c = *pool[i];
        if (!IsCandidate(c, job)) continue;
        const int demand = GetCoachDemandSalary(c);
        // The salary is the demand plus RandomInt(20) percent of it, rounded to hundreds. A team
        // with Market above 7 adds (90 + a draw) percent again for a coach of value above 13.
        // Demand 100000 with both draws 10 gives 110000, then 220000.
        int salary = demand + RoundToHundred(RandomInt(20) / 100.0 * demand);
        if (team.Market > 7 && c.CoachValue > 13) salary += RoundToHundred((90 + RandomInt(20)) / 100.0 * salary);
        int years = GetCoachDemandYears(c);
        if (CoinFlip() == 1 && c.CoachValue > 13) ++years;
        if (EvaluateCoachOffer(c, team, salary, years) != COACH_OFFER_ACCEPT) continue;
        c.OfferingTeam = team.TeamNumber;
        c.Salary = salary;
        c.ContractYears = years;
        c.OfferedRole = role;
        // The first acceptance ends the search; the changes stay in memory until the pool is
        // saved.
        return;
    }
}

} // namespace

std::string CoachSigningText(const CCoach& c) {
    const char* unit = c.ContractYears < 2 ? "year" : "years";
    return GetCoachJobName(c.Job) + " " + FullName(c) + ", " + FormatThousands(c.Salary) + " per year, for " +
           std::to_string(c.ContractYears) + " " + unit + ".";
}

void AppendCoachLog(CTeam& team, const CCoach& coach) {
    const std::string club = ReadFixedBuffer(team.Name);
    const std::string signing = CoachSigningText(coach);
    AppendToCoachLog("1     " + club + ": " + signing + "\n");
    g_League.AppendTransaction("1     Coach/Scout signed by " + club + ": " + signing);
    team.AppendTransaction("1     Coach/Scout signed: " + signing);
}

void MakeComputerCoachOffers() {
    // The flag is set first, so FinishAllCoachRounds does not make this round's offers a second
    // time.
    g_League.ComputerOffersMade = 1;
    CCoachArray pool;
    const int count = LoadCoachCount();
    CRecordReader coaches(LeaguePath(fname::kCoaches));  // one open for the whole file: nothing is written meanwhile
    for (int id = 1; id <= count; ++id) {
        auto coach = std::make_unique<CCoach>();
        coaches.Read(id, kMaxCoachRecords, &coach->Record(), kCoachRecordSize);
        coach->CoachId = id;  // saved back where he was read, whatever the record says
        // Only available, undeleted coaches enter the pool, which takes ownership and frees them
        // with DeleteAll at the end; the others are freed by their unique_ptr.
        if (coach->Available && !coach->Deleted) pool.Add(coach.release());
    }
    // The global sort direction is set to descending for this one sort and put back afterwards.
    const std::int32_t direction = g_SortDescending;
    g_SortDescending = 1;
    ShellSortArray<CCoach>(pool, CompareCoachesByValue);
    g_SortDescending = direction;

    std::vector<std::unique_ptr<CTeam>> clubs;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        if (!team->IsHumanControlled) clubs.push_back(std::move(team));
    }
    while (!clubs.empty()) {
        // RandomInt(n) - 1 picks an index from 0 to n - 1, and erasing the visited team sends each
        // team exactly once.
        const auto at = static_cast<std::size_t>(RandomInt(static_cast<int>(clubs.size())) - 1);
        CTeam& team = *clubs[at];
        // A staff id of 0 marks the role as vacant.
        for (int role = 1; role <= kStaffRoleCount; ++role)
            if (team.StaffIds[role - 1] == 0) OfferJob(team, role, pool);
        clubs.erase(clubs.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Every pool coach is saved at the record he was read from, whether he got an offer or not.
    for (int i = 0; i < pool.GetSize(); ++i) pool[i]->Save(pool[i]->CoachId);
    pool.DeleteAll();
}

void ResolveCoachSigningRound(CPeriodView& view) {
    const int count = LoadCoachCount();
    for (int id = 1; id <= count; ++id) {
        CCoach coach;
        coach.Load(id);
        if (!coach.Available || coach.Deleted) continue;
        const int teamNumber = coach.OfferingTeam;
        const int role = coach.OfferedRole;
        // Every available coach loses the offering team at the close, signed or not.
        coach.OfferingTeam = 0;
        CTeam team;
        if (IsTeamNumber(teamNumber)) team.Load(teamNumber);
        // An offer for a job filled meanwhile (or naming no team or role) is
        // no signing: the coach stays free and loses it.
        const bool canSign = IsTeamNumber(teamNumber) && role >= 1 && role <= kStaffRoleCount &&
                             team.StaffIds[role - 1] == 0 && coach.Salary > 0;
        if (!canSign) {
            // A void offer also loses its salary and years, so the coach starts the next round
            // with none.
            coach.Salary = coach.ContractYears = 0;
            coach.Save(id);
            continue;
        }
        coach.CoachId = id;
        team.HireStaff(role, coach);
        if (team.IsHumanControlled)
            view.Notice(GetCoachJobName(coach.Job) + " " + FullName(coach),
                        "signs with " + ReadFixedBuffer(team.Name) + ".");
        AppendCoachLog(team, coach);
        team.Save(teamNumber);
    }
    // Clearing the flag lets the next round's computer offers be made. After round 5 the round
    // becomes 6, which ends the period.
    g_League.ComputerOffersMade = 0;
    ++g_League.CoachHiringRound;
    if (g_League.CoachHiringRound > kCoachHiringRounds) {
        g_League.InCoachHiring = 0;
        view.Notice("The coaches hiring period is over!", g_League.InitialDraft
                                                               ? "Please continue with the initial draft."
                                                               : "Please continue with the free agent signings.");
    } else {
        AppendToCoachLog("\n6  Round " + std::to_string(g_League.CoachHiringRound) + " :\n");
    }
    g_League.Save();
}

void FinishAllCoachRounds(CPeriodView& view) {
    // Each pass advances the round by one, so the loop stops by round 6 at the latest; offers
    // already made in this round are not made again.
    while (g_League.InCoachHiring && g_League.CoachHiringRound <= kCoachHiringRounds) {
        if (!g_League.ComputerOffersMade) MakeComputerCoachOffers();
        ResolveCoachSigningRound(view);
    }
}

std::vector<int> CoachesOfferedJob(int teamNumber, int role) {
    std::vector<int> ids;
    const int count = LoadCoachCount();
    for (int id = 1; id <= count; ++id) {
        CCoach coach;
        coach.Load(id);
        if (coach.Available && !coach.Deleted && coach.OfferingTeam == teamNumber && coach.OfferedRole == role)
            ids.push_back(id);
    }
    return ids;
}

void WithdrawCoachOffer(CCoach& coach) {
    // The coach is saved at his CoachId, so that field must hold his record number.
    coach.OfferingTeam = coach.Salary = coach.ContractYears = 0;
    coach.Save(coach.CoachId);
}
