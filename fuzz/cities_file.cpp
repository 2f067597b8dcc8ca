// Feeds arbitrary bytes as "cities.dat": the custom league's city names are
// read, none empty, and each gives an abbreviation.
#include <cstdlib>

#include "FuzzMain.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "shell/CustomLeague.h"

namespace {
volatile std::size_t g_Sink = 0;
}

VELK_FUZZ_FILE_TARGET("-max_len=4000", [](const std::uint8_t* data, std::size_t size) {
    fuzzleague::WriteFile(ProgramPath(fname::kCities), 0, data, size);
    std::size_t sum = 0;
    for (const std::string& city : ReadCityNames()) {
        if (city.empty()) std::abort();
        sum += CityAbbreviation(city).size();
    }
    g_Sink = sum;
})
