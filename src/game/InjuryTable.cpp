// "injury.txt": one injury type per line after the header, nine
// comma-terminated columns (name, loss when played hurt, fewest and most
// days out, five cause keys).
#include "game/InjuryTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

CInjuryTable g_InjuryTypes;

namespace {

// A decimal column; anything that is not a number reads as 0, and a number
// too large for an int is held at the int's limit.
int ReadNumber(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

std::string CInjuryType::GetName() const { return ReadFixedBuffer(Name); }

bool CInjuryType::FollowsCause(int causeKey) const {
    for (int key : CauseKeys)
        if (key == causeKey) return true;
    return false;
}

void LoadInjuryTable() { LoadInjuryTableFrom(ProgramPath(fname::kInjuryTable)); }

void LoadInjuryTableFrom(const std::string& path) {
    g_InjuryTypes.DeleteAll();
    plat::TextFile file = plat::OpenTextFile(path, "r");
    if (!file) return;
    ReadTextLine(file.get());  // header
    for (std::string line = ReadTextLine(file.get()); !line.empty(); line = ReadTextLine(file.get())) {
        auto* type = new CInjuryType;
        CopyToFixedBuffer(GetCsvField(line, 0), type->Name);
        type->PlayingHurtLoss = ReadNumber(GetCsvField(line, 1));
        type->MinDays = ReadNumber(GetCsvField(line, 2));
        type->MaxDays = ReadNumber(GetCsvField(line, 3));
        for (int i = 0; i < kInjuryCauseSlots; ++i) type->CauseKeys[i] = ReadNumber(GetCsvField(line, 4 + i));
        type->Number = g_InjuryTypes.GetSize() + 1;
        g_InjuryTypes.Add(type);
    }
}

const CInjuryType* FindInjuryType(int number) { return g_InjuryTypes.GetAt(number - 1); }
