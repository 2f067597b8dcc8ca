// The era a historic league plays in, by its year: each boundary with the
// year before it, the year itself and the year after.
#include <gtest/gtest.h>

#include "import/HistoricTeams.h"

namespace {

TEST(HistoricEra, EachBoundaryYearFallsInItsEra) {
    struct Case {
        int Year;
        int Era;
    };
    const Case cases[] = {
        {1900, 1},                           // the first year of an import
        {1920, 1}, {1921, 2}, {1922, 2},     // era 2 from 1921
        {1944, 2}, {1945, 2}, {1946, 3},     // to 1945
        {1959, 3}, {1960, 3}, {1961, 4},     // era 3 to 1960
        {1978, 4}, {1979, 4}, {1980, 5},     // era 4 to 1979
        {1981, 5}, {2000, 5},                // era 5 from 1980 on
    };
    for (const Case& c : cases) EXPECT_EQ(HistoricEra(c.Year), c.Era) << c.Year;
}

} // namespace
