#pragma once
// Text and number helpers shared by every subsystem. Text is Windows-1252
// bytes held in std::string.
#include <cstdio>
#include <string>

std::string IntToString(int value);
// A typed answer read as a decimal integer: blanks, a sign and the digits up
// to the first other character; text without leading digits reads as 0 and
// a number too large saturates.
int ReadDecimalInteger(const std::string& text);
// The same for a decimal fraction ("0.310", "3.5"); 0 for no number.
double ReadDecimalFraction(const std::string& text);
// "." before the thousands and the millions: 2147483647 -> "2147.483.647".
std::string FormatThousands(int value);
// Magnitude with n decimals, halves up; below 1 there is no leading "0"
// except with two decimals (".300", "0.50").
std::string FormatDecimal(double value, int decimals);
// One line of at most 199 bytes without its last character; "," alone reads
// as empty. No file, or end of file, gives the empty text.
std::string ReadTextLine(std::FILE* file);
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
