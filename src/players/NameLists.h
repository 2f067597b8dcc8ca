#pragma once
// The weighted last-name and first-name lists of the program folder
// ("names.dat", "fnames.dat"). A generation batch loads both, draws names and
// empties both; between batches the lists are empty.
//
// File format, one entry a line: the name, one blank, the weight ("Smith 310").
// The name is everything before the first blank, cut to 15 characters, its
// first character kept and the rest lowered; the weight is read as an integer
// after the first blank. A line that is exactly "#" ends the list.
#include <cstdint>
#include <string>

#include "records/ItemArray.h"

inline constexpr int kNameEntryWidth = 15;

class CNameEntry : public CObject {
public:
    char Name[kNameEntryWidth] = {};  // no terminator when 15 characters long
    std::int32_t Weight = 0;
};

using CNameEntryArray = TItemArray<CNameEntry>;

extern CNameEntryArray g_Surnames;
extern CNameEntryArray g_FirstNames;
extern std::int32_t g_SurnameWeightTotal;
extern std::int32_t g_FirstNameWeightTotal;

// Append the entries of the program folder's file to the list (without
// emptying it first) and set the list's total to this file's weights. A
// missing file adds nothing and leaves the total 0.
void LoadSurnames();
void LoadFirstNames();
// Reads one list file; used by both loaders and by the build tools.
void LoadNameList(const std::string& path, CNameEntryArray& list, std::int32_t& total);
// Deletes the entries of both lists.
void EmptyNameLists();

// A name drawn with a chance proportional to its weight; empty when the list
// is empty.
std::string PickSurname();
std::string PickFirstName();
std::string PickWeightedName(const CNameEntryArray& list, std::int32_t total);

// One line of a list file as an entry (the parsing rule above).
void ParseNameLine(const std::string& line, CNameEntry& entry);

// Loads both lists for the life of the object and empties them at its end.
class NameListBatch {
public:
    NameListBatch();
    ~NameListBatch();
    NameListBatch(const NameListBatch&) = delete;
    NameListBatch& operator=(const NameListBatch&) = delete;
};
