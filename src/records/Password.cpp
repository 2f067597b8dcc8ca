/*
 * Each of up to ten characters is shifted by an offset from RandomInt(20), which is stored at
 * position 10 + i. Even positions are shifted down and odd positions up.
 */
#include "records/Password.h"

#include <cstring>

#include "records/Random.h"

void ScramblePassword(const std::string& password, unsigned char* field) {
    std::memset(field, 0, kPasswordFieldSize);
    const std::size_t length = password.size() < kPasswordMaxLength ? password.size() : kPasswordMaxLength;
    for (std::size_t i = 0; i < length; ++i) {
        const int offset = RandomInt(20);
        const int c = static_cast<unsigned char>(password[i]);
        field[10 + i] = static_cast<unsigned char>(offset);
        field[i] = static_cast<unsigned char>(i % 2 == 0 ? c - offset : c + offset);
    }
}

std::string UnscramblePassword(const unsigned char* field) {
    std::string password;
    for (int i = 0; i < kPasswordMaxLength; ++i) {
        // Bytes wrap modulo 256 in both directions, so a shift below zero decodes back. Decoding
        // stops at the first zero byte, which the memset leaves after a short password.
        const int c = i % 2 == 0 ? field[i] + field[10 + i] : field[i] - field[10 + i];
        const char decoded = static_cast<char>(static_cast<unsigned char>(c));
        if (decoded == '\0') break;
        password += decoded;
    }
    return password;
}
