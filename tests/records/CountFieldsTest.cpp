#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "records/CountFields.h"

namespace {

// Counts read from a damaged file sit at any value: adding to them stops at
// the field's limits instead of wrapping (an 8-bit 255 + 1 is not 0) or
// overflowing (a 32-bit total near its maximum).
TEST(CountFields, SumsStopAtTheFieldsLimits) {
    std::uint8_t games = 255;
    BumpCount(games);
    EXPECT_EQ(games, 255);
    std::uint16_t thirds = 1;
    AddToCount(thirds, -3);
    EXPECT_EQ(thirds, 0);
    std::int16_t streak = std::numeric_limits<std::int16_t>::min();
    AddToCount(streak, -1);
    EXPECT_EQ(streak, std::numeric_limits<std::int16_t>::min());
    std::int32_t attendance = std::numeric_limits<std::int32_t>::max() - 10;
    AddToCount(attendance, 45000);
    EXPECT_EQ(attendance, std::numeric_limits<std::int32_t>::max());
    std::int32_t cash = 100;
    AddToCount(cash, -250);
    EXPECT_EQ(cash, -150);
}

} // namespace
