#pragma once
// A fixture that points the program folder at a fresh temporary folder with
// an empty league folder "test.lg" in it, and puts the paths back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "records/LeaguePaths.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

class TempLeagueFixture : public TempLeagueTest {
protected:
    std::string LeagueFile(const std::string& name) const { return LeaguePath(name); }
    std::string ProgramFile(const std::string& name) const { return ProgramPath(name); }
};

// Bytes that differ from position to position and from seed to seed, so a
// byte written to the wrong place shows.
inline std::string PatternBytes(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

template <typename Record>
void FillWithPattern(Record& record, std::uint32_t seed) {
    const std::string bytes = PatternBytes(sizeof(Record), seed);
    std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(Record));
}

template <typename Record>
std::string BytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof(Record));
}
