#include <gtest/gtest.h>

#include "platform/Encoding.h"

TEST(Encoding, Cp1252BytesBecomeTheirCharacters) {
    EXPECT_EQ(plat::Cp1252ToUtf8(std::string("\xA7" "x\xB0", 3)), "\u00A7x\u00B0");
    EXPECT_EQ(plat::Cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(plat::Utf8ToCp1252("\u00A7\u00B0\u20AC"), std::string("\xA7\xB0\x80", 3));
    EXPECT_EQ(plat::Utf8ToCp1252("\u4E2D"), "?");
}
