/*
 * Reads the display settings file one character at a time and hands each line, without its line
 * ending, to ApplyGraphicsIniLine, which lower-cases it and sets the full-screen and 3D flags.
 */
#include "display/GraphicsIni.h"

#include <algorithm>
#include <cctype>

#include "display/MainWindow.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

void ApplyGraphicsIniLine(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An empty line reads as a single blank: no key of ours.
    if (line.empty() || line.front() == '/') return;
    // Nothing is trimmed: "fullscreen mode, yes" is not "yes".
    const std::string key = line.substr(0, line.find(','));
    // Only a value of exactly "yes" after lower-casing sets a flag; any other value clears it.
    const bool yes = GetCsvField(line + ",", 1) == "yes";
    if (key == "fullscreen mode") g_FullScreen = yes;
    else if (key == "uses d3d") g_Use3D = yes;
}

void ReadGraphicsIni() {
    plat::TextFile file = plat::OpenTextFile(ProgramPath(fname::kGraphicsIni), "r");
    if (!file) return;
    std::string line;
    for (int c = std::fgetc(file.get());; c = std::fgetc(file.get())) {
        if (c == EOF || c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A last line with no newline is still applied, but an empty tail after the final
            // newline is not.
            if (c == EOF && line.empty()) break;
            ApplyGraphicsIniLine(line);
            line.clear();
            if (c == EOF) break;
        } else {
            line += static_cast<char>(c);
        }
    }
}
