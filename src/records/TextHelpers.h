#pragma once
// Text and number helpers shared by every subsystem. Text is Windows-1252
// bytes held in std::string.
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>

std::string IntToString(int value);
// "." before the thousands and the millions: 2147483647 -> "2147.483.647".
std::string FormatThousands(int value);
// n decimals, halves away from zero, a minus sign before a negative value
// that does not round to zero ("-0.56", "-.250"); below 1 there is no
// leading "0" except with two decimals (".300", "0.50").
std::string FormatDecimal(double value, int decimals);
// One whole line without its line end ("\n" or "\r\n"), the last line too
// when the file ends without one; "," alone reads as empty. No file, or end
// of file, gives the empty text. A line longer than kMaxTextLine keeps its
// first kMaxTextLine bytes and the rest of it is skipped.
inline constexpr std::size_t kMaxTextLine = 64 * 1024;
std::string ReadTextLine(std::FILE* file);
// A typed number as the prompts read it: leading blanks, an optional sign and
// digits; anything else reads as 0. Saturates instead of overflowing.
int ReadTypedNumber(const std::string& text);
// The same with an optional decimal point and its digits ("0.345", ".976").
double ReadTypedDecimal(const std::string& text);
// What a number prompt lets be typed: the digits of the largest value its
// field may hold (a sign besides for a field that may be negative), so an
// answer is never read past what the field holds without a word.
constexpr std::size_t TypedNumberLength(long long largest) {
    std::size_t digits = 1;
    for (; largest >= 10; largest /= 10) ++digits;
    return digits;
}
template <class Field>
constexpr std::size_t TypedNumberLengthOf() {
    return TypedNumberLength(static_cast<long long>(std::numeric_limits<Field>::max())) +
           (std::is_signed_v<Field> ? 1 : 0);
}
// A typed decimal ("0.310", "3.50", "1.0234"): a sign, digits and a point.
inline constexpr std::size_t kTypedDecimalLength = 8;
// A typed date of month, day and year ("12,31,1965").
inline constexpr std::size_t kTypedDateLength = 10;
// The years of a contract (a player's, a coach's): two digits.
inline constexpr std::size_t kTypedContractYearsLength = 2;
// Field n (from 0) of a comma-separated line, without enclosing quotes.
std::string GetCsvField(const std::string& line, int n);
// Characters first to last, 1-based and inclusive.
std::string ExtractCharacters(const std::string& text, int first, int last);
// Copies at most n bytes into a fixed field, zero-filling behind the text.
void CopyToFixedBuffer(const std::string& text, void* field, int n);
// Upper case of Windows-1252 text (accented letters included).
std::string ToUpperText(std::string text);
// Reads a fixed field: at most n bytes, stopping at the first zero.
std::string ReadFixedBuffer(const void* field, int n);

template <std::size_t N>
void CopyToFixedBuffer(const std::string& text, char (&field)[N]) {
    CopyToFixedBuffer(text, field, static_cast<int>(N));
}
template <std::size_t N>
std::string ReadFixedBuffer(const char (&field)[N]) {
    return ReadFixedBuffer(field, static_cast<int>(N));
}

std::string GetCurrentFolder();
bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);
