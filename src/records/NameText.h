#pragma once
// Names (of players, teams, leagues, coaches, record holders) never hold a
// control character or the report pages' link mark "§" (Windows-1252 0xA7):
// a name with one would break a line or a link of every page that shows it.
// The writers show what a file from elsewhere brings there as blanks
// (NameText, ReadNameField); the editors refuse a typed character for which
// IsNameCharacter is false.
#include <cstddef>
#include <string>

#include "records/TextHelpers.h"

bool IsNameCharacter(char c);
std::string NameText(std::string text);

// A name field as the writers show it.
template <std::size_t N>
std::string ReadNameField(const char (&field)[N]) {
    return NameText(ReadFixedBuffer(field, static_cast<int>(N)));
}
