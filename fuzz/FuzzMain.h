#pragma once
// The skeleton most file fuzz targets share: the input becomes one file of
// the temporary program folder (or the league folder in it), a reader under
// test reads it, and a check says what must hold for any bytes.
//
//   VELK_FUZZ_FILE_TARGET("-max_len=4000", [](const std::uint8_t* data, std::size_t size) { ... });
#include <cstddef>
#include <cstdint>

#include "LeagueFuzzFolder.h"

#define VELK_FUZZ_FILE_TARGET(maxLenArg, body)                                            \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                        \
        fuzzleague::AddDefaultArgs(argc, argv, maxLenArg);                                \
        return 0;                                                                         \
    }                                                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {   \
        fuzzleague::UseLeagueFolder();                                                    \
        (body)(data, size);                                                               \
        return 0;                                                                         \
    }
