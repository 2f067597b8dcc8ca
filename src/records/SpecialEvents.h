#pragma once
// League-wide counts and latest holders of two feats (three-homer games and
// cycles), quoted by the game stories. Kept in "special.dat" of the league.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// 49 int32 words; the words without a name are always 0.
struct CSpecialEventsRecord {
    std::int32_t Unused0;
    std::int32_t MultiHomerGames;
    std::int32_t Unused8;
    std::int32_t Cycles;
    std::int32_t Unused16[3];
    std::int32_t LastMultiHomerPlayerId;
    std::int32_t LastMultiHomerDay;
    std::int32_t LastMultiHomerMonth;
    std::int32_t Unused40[2];
    std::int32_t LastMultiHomerYear;
    std::int32_t Unused52[12];
    std::int32_t LastCyclePlayerId;
    std::int32_t LastCycleDay;
    std::int32_t LastCycleMonth;
    std::int32_t Unused112[2];
    std::int32_t LastCycleYear;
    std::int32_t Unused124[18];
};

static_assert(sizeof(CSpecialEventsRecord) == 196);
static_assert(std::is_standard_layout_v<CSpecialEventsRecord> &&
              std::is_trivially_copyable_v<CSpecialEventsRecord>);
static_assert(offsetof(CSpecialEventsRecord, MultiHomerGames) == 4);
static_assert(offsetof(CSpecialEventsRecord, Cycles) == 12);
static_assert(offsetof(CSpecialEventsRecord, LastMultiHomerPlayerId) == 28);
static_assert(offsetof(CSpecialEventsRecord, LastMultiHomerDay) == 32);
static_assert(offsetof(CSpecialEventsRecord, LastMultiHomerMonth) == 36);
static_assert(offsetof(CSpecialEventsRecord, LastMultiHomerYear) == 48);
static_assert(offsetof(CSpecialEventsRecord, LastCyclePlayerId) == 100);
static_assert(offsetof(CSpecialEventsRecord, LastCycleDay) == 104);
static_assert(offsetof(CSpecialEventsRecord, LastCycleMonth) == 108);
static_assert(offsetof(CSpecialEventsRecord, LastCycleYear) == 120);

class CSpecialEvents : public CObject, public CSpecialEventsRecord {
public:
    CSpecialEvents() : CSpecialEventsRecord{} {}

    // Saves the 196 bytes as "special.dat" of the open league, atomically.
    bool Save() const;
    // Reads the file's first 196 bytes (fewer when it is shorter); a missing
    // file leaves the object as it was.
    void Load();

    CSpecialEventsRecord& Record() { return *this; }
    const CSpecialEventsRecord& Record() const { return *this; }
};

// The one object of the open league; never null from start-up on. The
// season reset replaces it with a new zero object.
extern std::unique_ptr<CSpecialEvents> g_SpecialEvents;
