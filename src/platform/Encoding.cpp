/*
 * Converts text between Windows-1252 bytes and UTF-8. Going to UTF-8, bytes 0x80-0x9F take their
 * code points from kHigh and every other byte is its own code point. Going back, the code decodes
 * sequences of one to three bytes, keeps code points below 0x80 and from 0xA0 to 0xFF as single
 * bytes, and searches kHigh for the rest.
 */
#include "platform/Encoding.h"

#include <cstdint>

namespace plat {

namespace {
// Code points of bytes 0x80-0x9F in Windows-1252 (0 = undefined there).
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes; every code point passed here is below 0x10000. For example, 0xE9
// becomes 0xC3 then 0xA9.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        std::uint32_t cp = c;
        // A byte that kHigh leaves undefined becomes U+FFFD.
        if (c >= 0x80 && c < 0xA0) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : 0xFFFD;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    // A four-byte lead, a stray continuation byte, or a sequence cut short by the end of the text
    // gives one "?" and skips the continuation bytes that follow it.
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        std::uint32_t cp;
        std::size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 6 && i + 1 < text.size()) { cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F); len = 2; }
        else if ((c >> 4) == 14 && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F); len = 3;
        } else { out += '?'; ++i; while (i < text.size() && (static_cast<unsigned char>(text[i]) >> 6) == 2) ++i; continue; }
        i += len;
        // These code points have the same byte value in both encodings. Code points 0x80-0x9F fall
        // to the search below, match no entry, and become "?".
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace plat
