#include "players/NameLists.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Random.h"
#include "records/TextHelpers.h"

CNameEntryArray g_Surnames;
CNameEntryArray g_FirstNames;
std::int32_t g_SurnameWeightTotal = 0;
std::int32_t g_FirstNameWeightTotal = 0;

namespace {
// Weights are summed wide and kept within int32 so that no file can make the
// total overflow.
constexpr std::int64_t kWeightLimit = 1000000000;

// One whole line without its line end (a Windows line end included); false
// at the end of the file.
bool ReadWholeLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// Decimal integer as atoi reads it: blanks, a sign, digits up to the first
// other character; saturated rather than overflowing.
std::int64_t ReadWeight(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), kWeightLimit);
    return negative ? -value : value;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

void ParseNameLine(const std::string& line, CNameEntry& entry) {
    std::fill(std::begin(entry.Name), std::end(entry.Name), '\0');
    entry.Weight = 0;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return;
    std::string name = line.substr(0, std::min<std::size_t>(blank, kNameEntryWidth));
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = LowerAscii(name[i]);
    CopyToFixedBuffer(name, entry.Name);
    entry.Weight = static_cast<std::int32_t>(ReadWeight(line.substr(blank + 1)));
}

void LoadNameList(const std::string& path, CNameEntryArray& list, std::int32_t& total) {
    total = 0;
    if (!plat::FileExists(path)) return;
    plat::TextFile file = plat::OpenTextFile(path, "rt");
    if (!file) return;
    std::int64_t sum = 0;
    std::string line;
    while (ReadWholeLine(file.get(), line) && line != "#") {
        auto* entry = new CNameEntry;
        ParseNameLine(line, *entry);
        list.Add(entry);
        sum = std::clamp<std::int64_t>(sum + entry->Weight, -kWeightLimit,
                                       std::numeric_limits<std::int32_t>::max());
    }
    total = static_cast<std::int32_t>(sum);
}

void LoadSurnames() { LoadNameList(ProgramPath(fname::kLastNames), g_Surnames, g_SurnameWeightTotal); }
void LoadFirstNames() { LoadNameList(ProgramPath(fname::kFirstNames), g_FirstNames, g_FirstNameWeightTotal); }

void EmptyNameLists() {
    g_Surnames.DeleteAll();
    g_FirstNames.DeleteAll();
}

std::string PickWeightedName(const CNameEntryArray& list, std::int32_t total) {
    const int r = RandomInt(total);
    // A list without weight has nothing to draw; without this a draw of 0
    // would pick an entry of weight 0.
    if (total < 1) return "";
    std::int64_t running = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CNameEntry* entry = list.GetAt(i);
        running += entry->Weight;
        if (running >= r) return ReadFixedBuffer(entry->Name);
    }
    return "";
}

std::string PickSurname() { return PickWeightedName(g_Surnames, g_SurnameWeightTotal); }
std::string PickFirstName() { return PickWeightedName(g_FirstNames, g_FirstNameWeightTotal); }

NameListBatch::NameListBatch() {
    LoadSurnames();
    LoadFirstNames();
}

NameListBatch::~NameListBatch() { EmptyNameLists(); }
