#pragma once
// "retired.dat" read with its count checked against the file: the count at
// its head must lie between 0 and the number of records the file holds.
#include <optional>
#include <string>

// The count; 0 when the file is missing; nothing when it is damaged.
std::optional<int> CheckedRetiredCount();

// What is wrong with the file, for a message naming it, or nothing.
std::optional<std::string> RetiredFileProblem();

// Empties g_RetiredPlayers and reads every retired player into it (element
// i is record i + 1). A damaged file loads nothing and answers false.
bool LoadCheckedRetiredPlayers();
