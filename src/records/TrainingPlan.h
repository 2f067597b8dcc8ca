#pragma once
// One player's spring-training plan: the points he puts into each area and
// an optional position or role to learn. "Spring.dat" of the league folder
// holds the plan of player id n as record n.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

struct CTrainingPlanRecord {
    std::int32_t PlanPlayerId;
    std::int32_t LearnNew;             // batters a position, pitchers a role; 0 "NONE"
    std::int32_t PureStuff;            // pitchers
    std::int32_t Control;              // pitchers
    std::int32_t Velocity;             // pitchers
    std::int32_t ContactHitting;       // batters
    std::int32_t Power;                // batters
    std::int32_t StrikeZoneJudgement;  // batters
    std::int32_t Defense;              // batters
    std::int32_t Stamina;              // pitchers
};

static_assert(sizeof(CTrainingPlanRecord) == 40);
static_assert(std::is_standard_layout_v<CTrainingPlanRecord> &&
              std::is_trivially_copyable_v<CTrainingPlanRecord>);
static_assert(offsetof(CTrainingPlanRecord, LearnNew) == 4);
static_assert(offsetof(CTrainingPlanRecord, PureStuff) == 8);
static_assert(offsetof(CTrainingPlanRecord, Control) == 12);
static_assert(offsetof(CTrainingPlanRecord, Velocity) == 16);
static_assert(offsetof(CTrainingPlanRecord, ContactHitting) == 20);
static_assert(offsetof(CTrainingPlanRecord, Power) == 24);
static_assert(offsetof(CTrainingPlanRecord, StrikeZoneJudgement) == 28);
static_assert(offsetof(CTrainingPlanRecord, Defense) == 32);
static_assert(offsetof(CTrainingPlanRecord, Stamina) == 36);

class CTrainingPlan : public CObject, public CTrainingPlanRecord {
public:
    CTrainingPlan() : CTrainingPlanRecord{} {}

    void Save(int playerId) const;
    // A missing file or record leaves the plan as it was.
    void Load(int playerId);

    CTrainingPlanRecord& Record() { return *this; }
    const CTrainingPlanRecord& Record() const { return *this; }
};

using CTrainingPlanArray = TItemArray<CTrainingPlan>;
