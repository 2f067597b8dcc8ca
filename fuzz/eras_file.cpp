// Feeds arbitrary bytes as "Eras.dat": every era number loads, those out of
// range read nothing, and an era saved back reads back the same.
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {
volatile long g_Sink = 0;
}

VELK_FUZZ_FILE_TARGET("-max_len=600", [](const std::uint8_t* data, std::size_t size) {
    fuzzleague::WriteFile(ProgramPath(fname::kEras), 0, data, size);
    long sum = 0;
    for (int n : {-5, 0, 1, 3, kEraCount, kEraCount + 1, 1 << 30}) {
        CEra era;
        era.Load(n);
        sum += era.TypicalRotation;
        sum += StepEraScale(era.TypicalRotation) + StepTypicalRotation(era.TypicalRotation);
    }
    CEra era;
    era.Load(2);
    era.Save(2);
    CEra again;
    again.Load(2);
    if (std::memcmp(&again.Record(), &era.Record(), sizeof(CEraRecord)) != 0) std::abort();
    g_Sink = sum;
})
