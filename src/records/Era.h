#pragma once
// An era: how the game was played in a period of baseball history. Five eras
// live in "Eras.dat" of the program folder, shared by every league; the
// league plays the one of its EraNumber.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// Scales run -2 to 2 ("Normal" is 0).
struct CEraRecord {
    std::int32_t Reserved0;
    char EraName[50];
    std::uint8_t Reserved54[2];
    std::int32_t PitcherEndurance;  // -2 "Weak" .. 2 "Very Good"
    std::int32_t HitAndRun;         // -2 "Seldom" .. 2 "Very Often"
    std::int32_t Bunting;
    std::int32_t UseRelievers;
    std::int32_t TypicalRotation;   // 3 to 5 starters; its low byte becomes a team's RotationSize
    std::int32_t PinchHitting;
};

static_assert(sizeof(CEraRecord) == 80);
static_assert(std::is_standard_layout_v<CEraRecord> && std::is_trivially_copyable_v<CEraRecord>);
static_assert(offsetof(CEraRecord, EraName) == 4);
static_assert(offsetof(CEraRecord, PitcherEndurance) == 56);
static_assert(offsetof(CEraRecord, HitAndRun) == 60);
static_assert(offsetof(CEraRecord, Bunting) == 64);
static_assert(offsetof(CEraRecord, UseRelievers) == 68);
static_assert(offsetof(CEraRecord, TypicalRotation) == 72);
static_assert(offsetof(CEraRecord, PinchHitting) == 76);

constexpr int kEraCount = 5;
constexpr int kEraScaleMin = -2;
constexpr int kEraScaleMax = 2;
constexpr int kRotationMin = 3;
constexpr int kRotationMax = 5;

class CEra : public CObject, public CEraRecord {
public:
    CEra() : CEraRecord{} {}

    // Era n is the record at n x 80 of "Eras.dat" in the program folder.
    void Save(int n) const;
    // A missing file or record leaves the era as it was.
    void Load(int n);

    CEraRecord& Record() { return *this; }
    const CEraRecord& Record() const { return *this; }
};

// The era editor's steps: a scale wraps from 2 to -2, a rotation from 5 to 3.
int StepEraScale(int value);
int StepTypicalRotation(int value);
