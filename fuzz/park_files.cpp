// Feeds arbitrary bytes as "Park.dat" (its first part) and "Parkconfig.dat"
// (the rest): the count and every park it names load, and the park record
// numbers a team could hold read nothing outside the files.
#include <cstdlib>

#include "FuzzMain.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"

namespace {
volatile long g_Sink = 0;
}

VELK_FUZZ_FILE_TARGET("-max_len=3000", [](const std::uint8_t* data, std::size_t size) {
    const std::size_t split = size == 0 ? 0 : data[0] * size / 256;
    fuzzleague::WriteFile(LeaguePath(fname::kParks), 0, data, split);
    fuzzleague::WriteFile(LeaguePath(fname::kParkConfig), 0, data + split, size - split);
    const int count = LoadParkCount();
    long sum = count;
    for (int n : {-1, 0, 1, 2, 3, count, count + 1, 255, 256, 70000}) {
        CPark park;
        park.Load(n);
        park.ComputeSummaryFactors();
        sum += long{park.AvgFactor} + park.HrFactor + park.Capacity;
        for (int i = 0; i < kParkPointCount; ++i) sum += long{park.PointX[i]} + park.PointY[i];
    }
    g_Sink = sum;
})
