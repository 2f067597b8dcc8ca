#pragma once
// Coaches and scouts. Every one is a record of "coaches.dat" numbered from
// 1; record 0 holds the count in its first four bytes. Coach objects are
// short-lived: loaded, changed, saved.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

constexpr int kCoachRecordSize = 124;
// Record 0 holds the count; coaches are records 1 to this.
constexpr int kMaxCoachRecords = 32767;

// Job codes ("Preferred Job").
constexpr int COACH_JOB_HITTING = 1;
constexpr int COACH_JOB_PITCHING = 2;
constexpr int COACH_JOB_SCOUT = 3;
constexpr int COACH_JOB_MINORS_MANAGER = 4;

struct CCoachRecord {
    char LastName[15];                  // no terminator when full
    char FirstName[17];                 // at most 15 characters
    std::int32_t BirthDay;
    std::int32_t BirthYear;
    std::int32_t BirthMonth;
    std::int32_t HittingCoachSkill;     // 1 to 10
    std::int32_t PitchingCoachSkill;
    std::int32_t Reserved52;
    std::int32_t ScoutHittersSkill;
    std::int32_t Reserved60;
    std::int32_t ScoutPitchersSkill;
    std::int32_t DevelopPitchersSkill;
    std::int32_t DevelopHittersSkill;
    std::int32_t OfferedRole;           // staff role 1..6 of the best open offer
    std::int32_t CoachValue;            // set by ComputeCoachValue
    std::int32_t Reserved84;
    std::int32_t CoachId;               // the record number; what a team's StaffIds hold
    std::int32_t Experience;
    std::int32_t Job;                   // COACH_JOB_*
    std::int32_t Age;
    std::int32_t ContractYears;
    std::int32_t Salary;
    std::int32_t OfferingTeam;          // team of the best open offer, 0 = none
    std::int32_t Motivation;            // 1 work, 2 money, 3 winning, 4 challenge
    std::uint8_t Deleted;               // record free for the next generated coach
    std::uint8_t Available;             // in the coach market
    std::uint8_t Reserved122[2];
};

static_assert(sizeof(CCoachRecord) == kCoachRecordSize);
static_assert(std::is_standard_layout_v<CCoachRecord> && std::is_trivially_copyable_v<CCoachRecord>);
static_assert(offsetof(CCoachRecord, FirstName) == 15);
static_assert(offsetof(CCoachRecord, BirthDay) == 32);
static_assert(offsetof(CCoachRecord, BirthYear) == 36);
static_assert(offsetof(CCoachRecord, BirthMonth) == 40);
static_assert(offsetof(CCoachRecord, HittingCoachSkill) == 44);
static_assert(offsetof(CCoachRecord, PitchingCoachSkill) == 48);
static_assert(offsetof(CCoachRecord, ScoutHittersSkill) == 56);
static_assert(offsetof(CCoachRecord, ScoutPitchersSkill) == 64);
static_assert(offsetof(CCoachRecord, DevelopPitchersSkill) == 68);
static_assert(offsetof(CCoachRecord, DevelopHittersSkill) == 72);
static_assert(offsetof(CCoachRecord, OfferedRole) == 76);
static_assert(offsetof(CCoachRecord, CoachValue) == 80);
static_assert(offsetof(CCoachRecord, CoachId) == 88);
static_assert(offsetof(CCoachRecord, Experience) == 92);
static_assert(offsetof(CCoachRecord, Job) == 96);
static_assert(offsetof(CCoachRecord, Age) == 100);
static_assert(offsetof(CCoachRecord, ContractYears) == 104);
static_assert(offsetof(CCoachRecord, Salary) == 108);
static_assert(offsetof(CCoachRecord, OfferingTeam) == 112);
static_assert(offsetof(CCoachRecord, Motivation) == 116);
static_assert(offsetof(CCoachRecord, Deleted) == 120);
static_assert(offsetof(CCoachRecord, Available) == 121);

class CCoach : public CObject, public CCoachRecord {
public:
    CCoach() : CCoachRecord{} {}

    // Writes the body as record n (n from 1).
    void Save(int n) const;
    // Reads record n; a missing file, or a record beyond its end, leaves the
    // body as it was.
    void Load(int n);

    CCoachRecord& Record() { return *this; }
    const CCoachRecord& Record() const { return *this; }
};

// The number of coach records: the count stored in the file, but never more
// than the whole records the file holds and never below 0; 0 when missing.
int LoadCoachCount();
// Writes the count at offset 0, creating the file when missing.
void SaveCoachCount(int count);
// Sets CoachValue from Job and the skills (2 to 20); other jobs leave it.
void ComputeCoachValue(CCoach& coach);
