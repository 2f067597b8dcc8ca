/*
 * Blanks control bytes, byte 127 and the 0xA7 link mark, keeping every other byte of a name.
 */
#include "records/NameText.h"

bool IsNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte != 127 && byte != 0xA7;  // 0xA7: the link mark
}

std::string NameText(std::string text) {
    for (char& c : text)
        if (!IsNameCharacter(c)) c = ' ';
    return text;
}
