#pragma once
// Shared by the league-file fuzz targets: one temporary league folder made
// at the first input, and the file writes that place an input where the
// reader looks for it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "records/LeaguePaths.h"

namespace fuzzleague {

inline constexpr const char* kLeagueFolder = "fuzz.lg";

inline std::string& TempProgramDir() {
    static std::string dir;
    return dir;
}

// The temporary folder goes when the run ends.
inline void RemoveTempProgramDir() {
    std::error_code ignored;
    if (!TempProgramDir().empty()) std::filesystem::remove_all(TempProgramDir(), ignored);
}

// Creates the folder once (removed at exit) and points the program at it;
// every input puts g_LeagueFolder back, as a reader under test may change it.
inline void UseLeagueFolder() {
    static const std::string programDir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-fuzz-league-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        TempProgramDir() = pattern;
        std::atexit(RemoveTempProgramDir);
        // Refused writes are expected here; their reports would only flood the log.
        plat::SetFileErrorReporter([](const plat::FileError&) {});
        return pattern;
    }();
    g_ProgramDir = programDir;
    g_LeagueFolder = kLeagueFolder;
    if (!plat::FolderExists(LeagueFolderPath()) && !plat::CreateFolder(LeagueFolderPath())) std::abort();
}

// Writes the file whole: `zeros` zero bytes, then the given bytes.
inline void WriteFile(const std::string& path, std::size_t zeros, const std::uint8_t* data, std::size_t size) {
    std::string bytes(zeros, '\0');
    bytes.append(reinterpret_cast<const char*>(data), size);
    plat::RecordFile file = plat::RecordFile::OpenTruncated(path);
    if (!file.IsOpen() || (!bytes.empty() && !file.Write(bytes.data(), bytes.size()))) std::abort();
}

inline void RemoveFile(const std::string& path) { plat::RemoveFile(path); }

// Adds a default -max_len (and -len_control=0) unless the command line sets
// them, so inputs reach whole records from the start of a run.
inline void AddDefaultArgs(int* argc, char*** argv, const char* maxLenArg) {
    static std::vector<char*> args;
    static std::string maxLen;
    static char lenControl[] = "-len_control=0";
    maxLen = maxLenArg;
    bool hasMaxLen = false;
    bool hasLenControl = false;
    for (int i = 0; i < *argc; ++i) {
        args.push_back((*argv)[i]);
        hasMaxLen = hasMaxLen || std::strncmp((*argv)[i], "-max_len=", 9) == 0;
        hasLenControl = hasLenControl || std::strncmp((*argv)[i], "-len_control=", 13) == 0;
    }
    if (!hasMaxLen) args.push_back(maxLen.data());
    if (!hasLenControl) args.push_back(lenControl);
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
}

} // namespace fuzzleague
