#pragma once
// Text pieces of the box score tables.
#include <string>

// Blanks appended up to n characters; a longer text stays as it is.
std::string PadRight(std::string text, std::size_t n);
// Blanks put in front up to n characters.
std::string RightAlign(std::string text, std::size_t n);
// "1st inning", "2nd inning", "3rd inning", then "4th inning" and on; empty below 1.
std::string GetInningOrdinal(int n);
// The hidden link to a player's page that opens his row: "§" + id + ".htm"
// padded to 10, then "$".
std::string PlayerLink(int playerId);
