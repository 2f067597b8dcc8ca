#pragma once
// Passwords are stored as 20 bytes: ten shifted characters and the ten random
// offsets that undo the shift. This keeps them out of plain sight in the
// league files; it is not encryption.
#include <string>

constexpr int kPasswordFieldSize = 20;
constexpr int kPasswordMaxLength = 10;

// Stores at most the first 10 characters.
void ScramblePassword(const std::string& password, unsigned char* field);
std::string UnscramblePassword(const unsigned char* field);
