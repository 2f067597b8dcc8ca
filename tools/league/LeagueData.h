/*
 * Turns the league's comma-separated text sources into plain structs. ReadLines loads a file and
 * drops empty lines, a trailing carriage return and, on request, lines starting with "#".
 * SplitFields cuts each line at commas, and ToInt and ToColour convert the fields. Each Read
 * function demands an exact field count per line and returns one struct per line, in file order.
 * Any unreadable file, wrong field count or bad number throws std::runtime_error naming the
 * offending line. The file also holds fixed picture-name rules, the game screen's field placement
 * and the shipped league's constants.
 */
#pragma once
// The authored text sources of the standard league (data/teams.txt,
// data/parks.txt, data/eras.txt, data/cities.txt), read by the league and
// picture tools. Lines starting with "#" and empty lines are comments; fields
// are comma-separated.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace leaguedata {

// Field order matches the 11 columns ReadTeams reads. ReadTeams overwrites every field, so the
// defaults only show on values built elsewhere.
struct TeamSource {
    std::string city, nickname, abbreviation, affiliateAAA, affiliateAA, affiliateA;
    int market = 5, fanLoyalty = 4, attendance = 0;
    unsigned primaryColour = 0, secondaryColour = 0;  // 0xRRGGBB
};

struct ParkSource {
    std::string name;
    int type = 0, surface = 0, capacity = 0;
    // Each array takes seven consecutive columns of parks.txt: fences from columns 4-10, walls
    // from 11-17.
    int fences[7] = {}, walls[7] = {};
    int avgRight = 100, doubles = 100, triples = 100, hrRight = 100, avgLeft = 100, hrLeft = 100;
};

struct EraSource {
    std::string name;
    int endurance = 0, hitAndRun = 0, bunting = 0, relievers = 0, rotation = 5, pinchHitting = 0;
};

// A file that cannot be opened throws. The "\r" strip lets files with CRLF endings parse like LF
// files, and a line holding only "\r" becomes empty and is skipped. With skipComments false, "#"
// lines are kept and only empty lines are dropped.
inline std::vector<std::string> ReadLines(const std::string& path, bool skipComments) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || (skipComments && line[0] == '#')) continue;
        lines.push_back(line);
    }
    return lines;
}

// Uses std::getline with ',' as the delimiter. So "a,,b" gives three fields with an empty middle
// one, but "a,b," gives only two, because a trailing empty field is not produced. Spaces around
// fields are kept.
inline std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    return fields;
}

// Accepts the text only if strtol consumed all of it. "12" gives 12, while "", "12a" or "12 "
// throw. A leading sign or leading whitespace is still accepted by strtol.
inline int ToInt(const std::string& text, const std::string& where) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') throw std::runtime_error("not a number: '" + text + "' in " + where);
    return static_cast<int>(value);
}

// Requires exactly six characters parsed fully as hex. For example, "1A2B3C" gives 0x1A2B3C, and
// "FFF" throws on its length.
inline unsigned ToColour(const std::string& text, const std::string& where) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (text.size() != 6 || *end != '\0') throw std::runtime_error("not a colour: '" + text + "' in " + where);
    return static_cast<unsigned>(value);
}

inline std::vector<TeamSource> ReadTeams(const std::string& dataDir) {
    std::vector<TeamSource> teams;
    for (const std::string& line : ReadLines(dataDir + "/teams.txt", true)) {
        const auto f = SplitFields(line);
        // The count is checked before indexing, so f[0]..f[10] are always in range below.
        if (f.size() != 11) throw std::runtime_error("teams.txt: 11 fields expected: " + line);
        TeamSource t;
        t.city = f[0];
        t.nickname = f[1];
        t.abbreviation = f[2];
        t.affiliateAAA = f[3];
        t.affiliateAA = f[4];
        t.affiliateA = f[5];
        t.market = ToInt(f[6], line);
        t.fanLoyalty = ToInt(f[7], line);
        t.attendance = ToInt(f[8], line);
        t.primaryColour = ToColour(f[9], line);
        t.secondaryColour = ToColour(f[10], line);
        teams.push_back(t);
    }
    return teams;
}

inline std::vector<ParkSource> ReadParks(const std::string& dataDir) {
    std::vector<ParkSource> parks;
    for (const std::string& line : ReadLines(dataDir + "/parks.txt", true)) {
        const auto f = SplitFields(line);
        // 24 = name + type + surface + capacity + 7 fences + 7 walls + the six hit factors in
        // columns 18-23.
        if (f.size() != 24) throw std::runtime_error("parks.txt: 24 fields expected: " + line);
        ParkSource p;
        p.name = f[0];
        p.type = ToInt(f[1], line);
        p.surface = ToInt(f[2], line);
        p.capacity = ToInt(f[3], line);
        for (int i = 0; i < 7; ++i) p.fences[i] = ToInt(f[4 + i], line);
        for (int i = 0; i < 7; ++i) p.walls[i] = ToInt(f[11 + i], line);
        p.avgRight = ToInt(f[18], line);
        p.doubles = ToInt(f[19], line);
        p.triples = ToInt(f[20], line);
        p.hrRight = ToInt(f[21], line);
        p.avgLeft = ToInt(f[22], line);
        p.hrLeft = ToInt(f[23], line);
        parks.push_back(p);
    }
    return parks;
}

inline std::vector<EraSource> ReadEras(const std::string& dataDir) {
    std::vector<EraSource> eras;
    for (const std::string& line : ReadLines(dataDir + "/eras.txt", true)) {
        const auto f = SplitFields(line);
        // 7 = the name plus six integer settings.
        if (f.size() != 7) throw std::runtime_error("eras.txt: 7 fields expected: " + line);
        EraSource e;
        e.name = f[0];
        e.endurance = ToInt(f[1], line);
        e.hitAndRun = ToInt(f[2], line);
        e.bunting = ToInt(f[3], line);
        e.relievers = ToInt(f[4], line);
        e.rotation = ToInt(f[5], line);
        e.pinchHitting = ToInt(f[6], line);
        eras.push_back(e);
    }
    return eras;
}

// File name of park n's background picture in the program's "Graphics" folder.
inline std::string ParkPictureName(int n) { return (n < 10 ? "park0" : "park") + std::to_string(n) + ".bmp"; }
// The in-game field pictures: grass and artificial turf.
inline std::string FieldPictureName(int surface) { return surface == 1 ? "field2.bmp" : "field1.bmp"; }
// Unlike ParkPictureName, there is no zero padding: team 3 gives "logo3.bmp".
inline std::string LogoName(int team) { return "logo" + std::to_string(team) + ".bmp"; }

// Where the field picture is placed on the game screen and its size; the
// figures' boxes (points 1-15) are laid out on it.
struct FieldLayout {
    // The picture covers screen x 172..851 and y 100..659.
    int x = 172, y = 100, width = 680, height = 560;
};
inline constexpr FieldLayout kFieldLayout{};

inline constexpr const char* kShippedLeagueFolder = "car2001.lg";
inline constexpr int kLeagueYear = 2001;
inline constexpr unsigned kLeagueSeed = 2001;

} // namespace leaguedata
