/*
 * Tests conversion between Windows-1252 bytes and UTF-8 in both directions, with the edges of the
 * 0x80 to 0x9F table range checked one byte at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Encoding.h"

TEST(Encoding, Cp1252BytesBecomeTheirCharacters) {
    // The literal is split so the x is not read as part of the preceding hex escape, and the
    // explicit length 3 keeps all three bytes.
    EXPECT_EQ(plat::Cp1252ToUtf8(std::string("\xA7" "x\xB0", 3)), "\u00A7x\u00B0");
    EXPECT_EQ(plat::Cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(plat::Utf8ToCp1252("\u00A7\u00B0\u20AC"), std::string("\xA7\xB0\x80", 3));
    // A character with no Windows-1252 byte becomes a question mark.
    EXPECT_EQ(plat::Utf8ToCp1252("\u4E2D"), "?");
}

struct ByteCase {
    unsigned char Byte;
    const char* Utf8;
};

class Cp1252HighBytes : public ::testing::TestWithParam<ByteCase> {};

// Only bytes 0x80 to 0x9F read the table of Windows-1252's own characters;
// the bytes on either side of it are their Latin-1 code points.
TEST_P(Cp1252HighBytes, OnlyTheTableRangeReadsTheTable) {
    const ByteCase& c = GetParam();
    EXPECT_EQ(plat::Cp1252ToUtf8(std::string(1, static_cast<char>(c.Byte))), c.Utf8) << int{c.Byte};
}

INSTANTIATE_TEST_SUITE_P(Edges, Cp1252HighBytes,
                         ::testing::Values(ByteCase{0x7F, "\x7F"}, ByteCase{0x80, "\u20AC"},
                                           ByteCase{0x81, "\uFFFD"}, ByteCase{0x9F, "\u0178"},
                                           ByteCase{0xA0, "\u00A0"}, ByteCase{0xFF, "\u00FF"}),
                         [](const auto& info) {
                             // Builds the test name from the byte's two hex digits: 0x9F gives 9
                             // and 15, so the name is "Byte9F".
                             static constexpr char kHex[] = "0123456789ABCDEF";
                             const unsigned byte = info.param.Byte;
                             return std::string("Byte") + kHex[byte >> 4] + kHex[byte & 15];
                         });
