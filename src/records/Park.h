#pragma once
// A ballpark: its "Park.dat" record (name, pictures, dimensions, factors,
// capacity) followed by its "Parkconfig.dat" record (where the field picture
// and the figures are drawn). Parks are numbered from 1; record 0 of
// "Park.dat" holds the park count.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

constexpr int kParkRecordSize = 140;
constexpr int kParkConfigRecordSize = 80;
// Record 0 of "Park.dat" holds the count; parks are records 1 to this.
constexpr int kMaxParkRecords = 255;
// The most seats a game counts, whatever "Park.dat" holds (a crowd times a
// percentage, and a season of crowds, stay within an int).
constexpr int kMaxParkCapacity = 1'000'000;
constexpr int kParkPointCount = 20;

// Park types and surfaces.
constexpr int PARK_OPEN = 0;
constexpr int PARK_DOME = 1;
constexpr int PARK_RETRACTABLE_ROOF = 2;
constexpr int SURFACE_GRASS = 0;
constexpr int SURFACE_ASTRO_TURF = 1;

// A plain 220-byte record: bytes 0-139 are the park's "Park.dat" record,
// bytes 140-219 its "Parkconfig.dat" record. Factors are per cent, 100 =
// average. Config points: 1-9 fielders, 11-13 runners, 14/15 batter boxes,
// 16 field start, 17 field dimensions. A new park is all zero.
struct CPark {
    char Name[40] = {};
    char PictureFile[20] = {};
    char FieldPictureFile[20] = {};
    std::int16_t FenceDistance[7] = {};  // feet: left-field line .. right-field line
    std::int16_t WallHeight[7] = {};
    std::int16_t AvgFactor = {};         // summary of the two AVG splits
    std::int16_t HrFactor = {};          // summary of the two HR splits
    std::int16_t AvgFactorVsRight = {};
    std::int16_t DoublesFactor = {};
    std::int16_t TriplesFactor = {};
    std::int16_t HrFactorVsRight = {};
    std::int16_t AvgFactorVsLeft = {};
    std::int16_t HrFactorVsLeft = {};
    std::int16_t ParkType = {};
    std::uint8_t Reserved126[4] = {};
    std::int16_t Surface = {};
    std::uint8_t Reserved132[4] = {};
    std::int32_t Capacity = {};
    // "Parkconfig.dat" part.
    std::int16_t PointX[kParkPointCount] = {};
    std::int16_t PointY[kParkPointCount] = {};

    // Reads park n: the "Park.dat" part when that file exists, then the
    // "Parkconfig.dat" part when that one exists too. A record beyond the end
    // of a file leaves the bytes it does not reach as they were.
    void Load(int n);
    // Writes both parts at their positions, creating the files when missing.
    void Save(int n) const;
    // Sets AvgFactor and HrFactor from the split factors (weights 0.6666 and
    // 0.3333, rounded half up).
    void ComputeSummaryFactors();
};

static_assert(sizeof(CPark) == kParkRecordSize + kParkConfigRecordSize);
static_assert(std::is_standard_layout_v<CPark> && std::is_trivially_copyable_v<CPark>);
static_assert(offsetof(CPark, PictureFile) == 40);
static_assert(offsetof(CPark, FieldPictureFile) == 60);
static_assert(offsetof(CPark, FenceDistance) == 80);
static_assert(offsetof(CPark, WallHeight) == 94);
static_assert(offsetof(CPark, AvgFactor) == 108);
static_assert(offsetof(CPark, HrFactor) == 110);
static_assert(offsetof(CPark, AvgFactorVsRight) == 112);
static_assert(offsetof(CPark, DoublesFactor) == 114);
static_assert(offsetof(CPark, TriplesFactor) == 116);
static_assert(offsetof(CPark, HrFactorVsRight) == 118);
static_assert(offsetof(CPark, AvgFactorVsLeft) == 120);
static_assert(offsetof(CPark, HrFactorVsLeft) == 122);
static_assert(offsetof(CPark, ParkType) == 124);
static_assert(offsetof(CPark, Surface) == 130);
static_assert(offsetof(CPark, Capacity) == 136);
static_assert(offsetof(CPark, PointX) == kParkRecordSize);
static_assert(offsetof(CPark, PointY) == kParkRecordSize + 40);

// The count at offset 0 of "Park.dat"; 0 when the file is missing or shorter
// than 4 bytes.
int LoadParkCount();
void SaveParkCount(int count);
// The park's two records ("Park.dat" and "Parkconfig.dat") as one step of
// the league folder (platform/FileStep.h); false when it failed (reported).
bool SaveParkAsOneStep(const CPark& park, int n);
