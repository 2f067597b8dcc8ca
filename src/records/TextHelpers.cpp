/*
 * Converts numbers to display text and reads text from files, prompts, comma-separated lines and
 * zero-padded fixed record fields. The formatters place separators and decimal places by hand,
 * digit by digit. The typed-input readers accept only a narrow grammar and clamp rather than fail.
 * Folder and file checks pass through to the platform layer.
 */
#include "records/TextHelpers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Files.h"
#include "records/Random.h"

std::string IntToString(int value) { return std::to_string(value); }

std::string FormatThousands(int value) {
    const std::string t = IntToString(value);
    // s skips a leading minus so only digits are counted: -1234567 has seven digits and prints as
    // -1.234.567.
    const std::size_t s = (!t.empty() && t[0] == '-') ? 1 : 0;
    const std::size_t digits = t.size() - s;
    // A point before the last three digits, and one before the millions; at
    // most two, so the billions stay together ("2147.483.647").
    std::string out = t.substr(0, s);
    for (std::size_t i = 0; i < digits; ++i) {
        const std::size_t fromEnd = digits - i;
        // The i > 0 test keeps a point off the front: 123456 has fromEnd 6 at i = 0 and prints as
        // 123.456.
        if (i > 0 && (fromEnd == 3 || fromEnd == 6)) out += '.';
        out += t[s + i];
    }
    return out;
}

std::string FormatDecimal(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) magnitude = 0.0;
    if (magnitude > 1e9) magnitude = 1e9;  // keeps the scaled value within a long long
    // Round half up on the scaled value; a small nudge keeps 2.125 -> 2.13
    // despite its binary representation.
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::floor(magnitude * scale + 0.5 + 1e-9);
    long long units = static_cast<long long>(scaled);
    const long long unitScale = static_cast<long long>(scale);
    // Whole and fraction split the rounded units: 2.125 with 2 decimals gives 213 units, whole 2,
    // fraction 13, shown as "2.13".
    const long long whole = unitScale ? units / unitScale : units;
    const long long fraction = unitScale ? units % unitScale : 0;

    // A value that rounds to zero shows no sign.
    std::string out = value < 0 && units > 0 ? "-" : "";
    // Below 1 the whole part is dropped unless there are no decimals (0.4 gives "0") or exactly
    // two: 0.3 gives ".300" with 3 decimals and "0.30" with 2.
    if (whole > 0 || decimals == 0 || decimals == 2) out += std::to_string(whole);
    if (decimals > 0) {
        const std::string digits = std::to_string(fraction);
        out += '.';
        const std::size_t width = static_cast<std::size_t>(decimals);
        // Fraction digits are padded with leading zeros to the full width: 0.05 with 3 decimals
        // has fraction 50 and shows as ".050".
        if (digits.size() < width) out.append(width - digits.size(), '0');
        out += digits;
    }
    return out;
}

std::string ReadTextLine(std::FILE* file) {
    if (!file) return std::string();
    std::string text;
    // Bytes past kMaxTextLine are still read and dropped, so the next call starts at the following
    // line.
    for (int c = std::getc(file); c != EOF && c != '\n'; c = std::getc(file))
        if (text.size() < kMaxTextLine) text += static_cast<char>(c);
    // Files written on other systems may end lines in CR LF.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text == ",") return std::string();
    return text;
}

std::string ExtractCharacters(const std::string& text, int first, int last) {
    std::string out;
    if (first < 1) first = 1;
    for (int i = first; i <= last && i <= static_cast<int>(text.size()); ++i)
        out += text[static_cast<std::size_t>(i - 1)];
    return out;
}

std::string GetCsvField(const std::string& line, int n) {
    std::string rest = line;
    // Each pass drops the text up to and including the next comma; with fewer than n commas the
    // loop stops early and works on the tail.
    for (int i = 0; i < n; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos) break;
        rest.erase(0, comma + 1);
    }
    const std::size_t comma = rest.find(',');
    // Only a field followed by a comma is returned: GetCsvField("a,b", 1) and GetCsvField("a,b",
    // 5) both give empty text.
    if (comma == std::string::npos) return std::string();
    std::string field = ExtractCharacters(rest, 1, static_cast<int>(comma));
    // Quotes are stripped only from fields of two or more bytes, each end on its own, so a lone
    // quote is kept.
    if (field.size() > 1) {
        if (field.back() == '"') field.pop_back();
        if (!field.empty() && field.front() == '"') field.erase(0, 1);
    }
    return field;
}

void CopyToFixedBuffer(const std::string& text, void* field, int n) {
    if (!field || n <= 0) return;
    const std::size_t size = static_cast<std::size_t>(n);
    // A text of n bytes or more fills the whole field with no zero after it; ReadFixedBuffer reads
    // such a field back by stopping at n.
    const std::size_t count = text.size() < size ? text.size() : size;
    std::memcpy(field, text.data(), count);
    std::memset(static_cast<char*>(field) + count, 0, size - count);
}

std::string ReadFixedBuffer(const void* field, int n) {
    if (!field || n <= 0) return std::string();
    const char* bytes = static_cast<const char*>(field);
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(n) && bytes[length] != '\0') ++length;
    return std::string(bytes, length);
}

std::string GetCurrentFolder() { return plat::CurrentFolder(); }
bool FolderExists(const std::string& path) { return plat::FolderExists(path); }
bool FileExists(const std::string& path) { return plat::FileExists(path); }

std::string ToUpperText(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 0x10);  // š œ ž
        else if (u == 0xFF) c = static_cast<char>(0x9F);                                  // ÿ
    }
    return text;
}

int ReadTypedNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The running value is capped at INT_MAX as digits accumulate, so a long input saturates;
        // a negative one ends at -INT_MAX, not INT_MIN.
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

double ReadTypedDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Only a sign, digits and one decimal point are read: no exponents,
    // hexadecimal forms, infinities or NaN.
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    // At most 40 characters are gathered; a second point or any other character ends the number,
    // so "1.2.3" reads as 1.2.
    for (; i < text.size() && number.size() < 40; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') number += c;
        else if (c == '.' && !point) { number += c; point = true; }
        else break;
    }
    if (number.find_first_of("0123456789") == std::string::npos) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}
