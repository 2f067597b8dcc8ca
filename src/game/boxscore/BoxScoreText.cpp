/*
 * Formats the pieces of box score tables: padding to a width, right alignment, inning ordinals and
 * the player link that opens a row.
 */
#include "game/boxscore/BoxScoreText.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

std::string PadRight(std::string text, std::size_t n) {
    if (text.size() < n) text.append(n - text.size(), ' ');
    return text;
}

std::string RightAlign(std::string text, std::size_t n) {
    if (text.size() < n) text.insert(0, n - text.size(), ' ');
    return text;
}

std::string GetInningOrdinal(int n) {
    switch (n) {
        case 1: return "1st inning";
        case 2: return "2nd inning";
        case 3: return "3rd inning";
        default: break;
    }
    // Any other positive n takes "th": 12 gives "12th inning", while 0 and negatives give an empty
    // string.
    return n < 1 ? std::string() : std::to_string(n) + "th inning";
}

// The section sign is byte 167 of the program's Windows-1252 text.
std::string PlayerLink(int playerId) {
    // For id 42, "§42.htm" is seven characters, so three blanks follow it before the "$".
    return PadRight(JoinText("\xA7", std::to_string(playerId), ".htm"), 10) + "$";
}
