#include "game/boxscore/BoxScoreText.h"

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
    return n < 1 ? std::string() : std::to_string(n) + "th inning";
}

// The section sign is byte 167 of the program's Windows-1252 text.
std::string PlayerLink(int playerId) {
    // Built by appending: a literal + std::string chain trips GCC 12's
    // -Wrestrict at -O3.
    std::string link = "\xA7";
    link.append(std::to_string(playerId)).append(".htm");
    return PadRight(link, 10) + "$";
}
