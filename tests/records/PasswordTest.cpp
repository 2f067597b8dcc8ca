/*
 * Checks that ScramblePassword into a 20-byte field and UnscramblePassword round-trip a password.
 * The random draws come from the platform layer, which can seed or script them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Random.h"
#include "records/Password.h"

TEST(Password, RoundTripsAndScramblesDifferently) {
    plat::SeedRandom(99);
    unsigned char first[20], second[20];
    ScramblePassword("Dugout2026", first);
    ScramblePassword("Dugout2026", second);
    EXPECT_EQ(UnscramblePassword(first), "Dugout2026");
    EXPECT_EQ(UnscramblePassword(second), "Dugout2026");
    // Random offsets make two scrambles of the same text differ, and with this seed bytes 10 to 19
    // hold values from 1 to 20.
    EXPECT_NE(std::memcmp(first, second, 20), 0);
    for (int i = 10; i < 20; ++i) {
        EXPECT_GE(first[i], 1);
        EXPECT_LE(first[i], 20);
    }
}

TEST(Password, EmptyAndWrappingCharacters) {
    unsigned char field[20];
    std::memset(field, 0xAB, sizeof field);
    ScramblePassword("", field);
    for (unsigned char b : field) EXPECT_EQ(b, 0);
    EXPECT_EQ(UnscramblePassword(field), "");

    plat::ScriptRandomDraws({32767, 32767});  // offset 20 for both characters
    const std::string high = "\x05\xFE";
    ScramblePassword(high, field);
    // Offset 20 is taken from the first character and added to the second, each wrapping modulo
    // 256.
    EXPECT_EQ(field[0], static_cast<unsigned char>(0x05 - 20));
    EXPECT_EQ(field[1], static_cast<unsigned char>(0xFE + 20));
    EXPECT_EQ(UnscramblePassword(field), high);
}
