#pragma once
// The kinds of injury a player can suffer in a game, read once at start-up
// from "injury.txt" of the program folder. A player's injury type number N
// is element N - 1 of g_InjuryTypes.
#include <string>

#include "records/ItemArray.h"

constexpr int kInjuryNameWidth = 50;
constexpr int kInjuryCauseSlots = 5;

class CInjuryType : public CObject {
public:
    char Name[kInjuryNameWidth] = {};  // zero-filled; no terminator when all 50 are used
    int PlayingHurtLoss = 0;           // effectiveness loss in per cent when played through; 0: he is out
    int MinDays = 0;
    int MaxDays = 0;
    int CauseKeys[kInjuryCauseSlots] = {};  // injury play type + 1 (1..8); 0 none
    int Number = 0;                          // place in the file from 1

    // The name, read within its 50-byte field.
    std::string GetName() const;
    bool FollowsCause(int causeKey) const;
};
using CInjuryTypeArray = TItemArray<CInjuryType>;

// The table of the run: it owns its types and deletes them at exit.
class CInjuryTable : public CInjuryTypeArray {
public:
    CInjuryTable() = default;
    ~CInjuryTable() override { DeleteAll(); }
};
extern CInjuryTable g_InjuryTypes;

// Replaces the table with the records of "injury.txt" (none when the file
// is missing): the header line is skipped, reading stops at the first empty
// line or the end of the file.
void LoadInjuryTable();
// The same from any path (the tests and tools read other files).
void LoadInjuryTableFrom(const std::string& path);
// The type of a player's injury type number, null when out of range.
const CInjuryType* FindInjuryType(int number);
