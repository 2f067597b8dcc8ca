#pragma once
// The files of the built program folder that the engine reads besides a
// league: the eras, the injury table, the name lists and the cities. A
// benchmark copies them into its own program folder, so that it plays as the
// program does (generated players get names, injuries their types).
#include <filesystem>

#include "records/FileNames.h"

inline void CopyProgramFiles(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path program(VELK_GAME_DIR);
    fs::create_directories(to);
    for (const char* name : {fname::kEras, fname::kInjuryTable, fname::kLastNames, fname::kFirstNames, fname::kCities})
        fs::copy_file(program / name, to / name, fs::copy_options::overwrite_existing);
}
