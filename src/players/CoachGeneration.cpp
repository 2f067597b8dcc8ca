/*
 * Makes coach records with random names, ages, experience, job-based skills and motivation, and
 * writes each one to the coach file. MakeCoach is the single path: it takes a record id (a retired
 * coach's or a new one at the end), fills the coach, runs GenerateCoachSkills and saves. A staff
 * member also gets a contract and a salary from his job skills, while a free coach is only marked
 * available. The public entry points differ in the job they pass, whether a contract is given, and
 * whether the name lists and a notice surround the call.
 */
#include "players/CoachGeneration.h"

#include <algorithm>

#include "players/NameLists.h"
#include "players/PlayerGeneration.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {
int RI(int n) { return RandomInt(n); }

constexpr int kMaxSkill = 10;
// Rounds of free coaches made for a new league, each round making one free coach per staff role.
constexpr int kFreeCoachRounds = 4;
constexpr int kBaseSalary = 100000;

// The record a new coach takes: the first retired coach's, else a new one
// at the end (the count grows at once).
int TakeCoachRecord() {
    const int count = LoadCoachCount();
    CCoach probe;
    for (int id = 1; id <= count; ++id) {
        // The probe is cleared before every load, so the Deleted test sees only what this record's
        // load sets.
        probe = CCoach{};
        probe.Load(id);
        if (probe.Deleted) return id;
    }
    // The larger count is saved at once, before MakeCoach saves the coach into the new record.
    SaveCoachCount(count + 1);
    return count + 1;
}

// A main skill by experience (the table every job uses), capped at 10.
int MainSkill(int experience) {
    // Each band takes a base plus a draw and sometimes a bonus draw; e.g. experience 17 gives 4 +
    // RI(3) and, on a coin flip, RI(4) more, which the cap then holds to 10 at most.
    int v = 0;
    if (experience < 5) {
        v = 2 + RI(3);
        if (RI(6) == 1) v += RI(4);
    } else if (experience < 10) {
        v = 2 + RI(4);
        if (RI(6) == 1) v += RI(3);
    } else if (experience < 15) {
        v = 2 + RI(5);
        if (RI(4) == 1) v += RI(3);
    } else if (experience < 20) {
        v = 4 + RI(3);
        if (CoinFlip()) v += RI(4);
    } else {
        v = 6 + RI(3);
        if (RI(7) == 1) v += RI(3);
    }
    return std::min(v, kMaxSkill);
}

// A minors manager's pitching development: lower for the inexperienced.
int DevelopmentPitchingSkill(int experience) {
    // From 10 years on this follows the common table; below that the bases start at 1 instead of
    // 2.
    if (experience >= 10) return MainSkill(experience);
    int v = 0;
    if (experience < 5) {
        v = 1 + RI(3);
        if (RI(6) == 1) v += RI(4);
    } else {
        v = 1 + RI(5);
        if (RI(6) == 1) v += RI(3);
    }
    return std::min(v, kMaxSkill);
}

int MinorSkill() {
    // A skill outside the coach's job: one small draw and, when RI(3) is 1, a second one added.
    int v = RI(2);
    if (RI(3) == 1) v += RI(2);
    return v;
}

// Pay grows with the job's skill: e.g. a hitting coach with skill 7 gets 100000 + 40000 × 7 =
// 380000. Scouts and minors managers are paid on the sum of their two job skills at half the rate
// per point.
int StaffSalary(const CCoach& c) {
    switch (c.Job) {
    case COACH_JOB_HITTING: return kBaseSalary + 40000 * c.HittingCoachSkill;
    case COACH_JOB_PITCHING: return kBaseSalary + 40000 * c.PitchingCoachSkill;
    case COACH_JOB_SCOUT: return kBaseSalary + 20000 * (c.ScoutHittersSkill + c.ScoutPitchersSkill);
    default: return kBaseSalary + 20000 * (c.DevelopHittersSkill + c.DevelopPitchersSkill);
    }
}

int MakeCoach(int job, bool staff, const CoachNotice& announce) {
    CCoach coach;
    coach.CoachId = TakeCoachRecord();
    CopyToFixedBuffer(PickSurname(), coach.LastName, kNameEntryWidth);
    CopyToFixedBuffer(PickFirstName(), coach.FirstName, kNameEntryWidth);
    coach.BirthMonth = RI(12);
    // One draw sets both age and birth year, so they agree: d = 5 gives age 45 and a birth year 45
    // years before the league year.
    const int d = RI(20);
    coach.BirthYear = g_League.Year - d - 40;
    // The day is drawn after the month because the month's length bounds it.
    coach.BirthDay = RI(DaysInMonth(coach.BirthMonth));
    coach.Age = 40 + d;
    // Experience is d + 5 less a draw, but never below 1; e.g. d = 2 and a draw of 9 give -2,
    // which is raised to 1.
    coach.Experience = std::max(1, d + 5 - RI(10));
    coach.Job = job;
    // Skills must be set before StaffSalary, which reads them.
    GenerateCoachSkills(coach);
    if (staff) {
        coach.ContractYears = RI(3);
        coach.Salary = StaffSalary(coach);
    } else {
        coach.Available = 1;
    }
    // q of 1 gives motivation 2, 2 or 3 give 3, 4 or 5 give 4, and every other value gives 1.
    const int q = RI(10);
    coach.Motivation = q == 1 ? 2 : q <= 3 ? 3 : q <= 5 ? 4 : 1;
    coach.Save(coach.CoachId);
    if (!staff && announce)
        announce("Generated " + ReadFixedBuffer(coach.FirstName) + " " + ReadFixedBuffer(coach.LastName), "");
    return coach.CoachId;
}
} // namespace

// Roles 1 to 3 map to single jobs; role 4 and every other value, including the manager roles, map
// to minors manager.
int JobOfStaffRole(int role) {
    switch (role) {
    case 1: return COACH_JOB_HITTING;
    case 2: return COACH_JOB_PITCHING;
    case 3: return COACH_JOB_SCOUT;
    default: return COACH_JOB_MINORS_MANAGER;
    }
}

void GenerateCoachSkills(CCoach& c) {
    const int e = c.Experience;
    switch (c.Job) {
    case COACH_JOB_HITTING:
        c.HittingCoachSkill = MainSkill(e);
        c.PitchingCoachSkill = MinorSkill();
        c.ScoutHittersSkill = MinorSkill();
        c.ScoutPitchersSkill = MinorSkill();
        c.DevelopHittersSkill = MinorSkill();
        c.DevelopPitchersSkill = MinorSkill();
        break;
    case COACH_JOB_PITCHING:
        c.PitchingCoachSkill = MainSkill(e);
        c.HittingCoachSkill = MinorSkill();
        c.ScoutHittersSkill = MinorSkill();
        c.ScoutPitchersSkill = MinorSkill();
        c.DevelopHittersSkill = MinorSkill();
        c.DevelopPitchersSkill = MinorSkill();
        break;
    case COACH_JOB_SCOUT:
        c.ScoutHittersSkill = MainSkill(e);
        c.ScoutPitchersSkill = MainSkill(e);
        c.PitchingCoachSkill = MinorSkill();
        c.HittingCoachSkill = MinorSkill();
        c.DevelopHittersSkill = MinorSkill();
        c.DevelopPitchersSkill = MinorSkill();
        break;
    case COACH_JOB_MINORS_MANAGER:
        c.DevelopHittersSkill = MainSkill(e);
        c.DevelopPitchersSkill = DevelopmentPitchingSkill(e);
        c.PitchingCoachSkill = MinorSkill();
        c.HittingCoachSkill = MinorSkill();
        c.ScoutHittersSkill = MinorSkill();
        c.ScoutPitchersSkill = MinorSkill();
        break;
    // An unknown job leaves every skill as it was and skips the value computation.
    default: return;
    }
    ComputeCoachValue(c);
}

int GenerateStaffMember(int job) { return MakeCoach(job, true, {}); }

int GenerateFreeCoach(int job, const CoachNotice& announce) { return MakeCoach(job, false, announce); }

void GenerateAllCoaches(const std::function<void(int percent, const char* text)>& progress) {
    // Held for the whole run, because every generator call below picks names from the lists.
    NameListBatch names;
    const int teams = g_League.ValidTeamCount();
    for (int t = 1; t <= teams; ++t) {
        // This is the share of teams done, e.g. team 3 of 30 gives 10. With no valid teams the
        // loop never runs, so the division is never reached.
        if (progress) progress(100 * t / teams, "GENERATING COACHES");
        CTeam team;
        team.Load(t);
        team.StaffRecord() = CTeamStaffRecord{};
        // The id each member really got: on a file that already holds
        // coaches the records are reused or appended, not numbered from 1.
        for (int role = 1; role <= kStaffRoleCount; ++role) team.StaffIds[role - 1] = GenerateStaffMember(JobOfStaffRole(role));
        team.Save(t);
    }
    // Free coaches come after every team is staffed, so staff members take the reused records
    // first.
    for (int round = 0; round < kFreeCoachRounds; ++round)
        for (int role = 1; role <= kStaffRoleCount; ++role) GenerateFreeCoach(JobOfStaffRole(role));
}

int GenerateReplacementCoach(int job) {
    NameListBatch names;
    return GenerateFreeCoach(job);
}

int GenerateCoachOnRequest(int job, const std::function<void(const char* text)>& showWaitBox,
                           const CoachNotice& announce) {
    // The wait box goes up before the name lists are loaded and the coach is made.
    if (showWaitBox) showWaitBox("Please wait...");
    NameListBatch names;
    return GenerateFreeCoach(job, announce);
}
