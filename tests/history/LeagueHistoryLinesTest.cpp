// The lines of the feat lists, and the league history file.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "history/LeagueHistoryLogs.h"
#include "support/NewsLeagueFixture.h"

namespace {

// A named call to one line composer, paired with the exact line it must return.
struct LineCase {
    const char* Name;
    std::function<std::string()> Compose;
    const char* Line;
};
// Lets gtest show a failing case by its name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

class FeatLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(FeatLines, Read) { EXPECT_EQ(GetParam().Compose(), GetParam().Line); }

INSTANTIATE_TEST_SUITE_P(
    Lists, FeatLines,
    ::testing::Values(
        LineCase{"NoHitter", [] { return NoHitterLine("6/12/2001", "Joe Smith", "AVT", 9, 2, false); },
                 "1 6/12/2001, Joe Smith (AVT), 9 K, 2 BB"},
        LineCase{"PerfectGame", [] { return NoHitterLine("6/12/2001", "Joe Smith", "AVT", 11, 0, true); },
                 "1 6/12/2001, Joe Smith (AVT), 11 K, 0 BB (PERFECT GAME!)"},
        LineCase{"ThreeHomers", [] { return ThreeHomerLine("5/3/2002", 3, "Al Jones", "MED", 7); },
                 "1 5/3/2002, 3 HR, Al Jones (MED), 7 RBI"},
        LineCase{"SixHits", [] { return SixHitLine("9/30/2002", 6, 7, "Al Jones", "MED", 1, 4); },
                 "1 9/30/2002, 6 H in 7 AB, Al Jones (MED), 1 HR, 4 RBI"},
        LineCase{"FifteenStrikeouts",
                 [] { return FifteenStrikeoutLine("4/9/2003", 16, "Bo Lee", "CAP", 9, 0, 3, 1, 2); },
                 "1 4/9/2003, 16 Ks, Bo Lee (CAP), 9.0 IP, 3 HA, 1 ER, 2 BB"},
        LineCase{"FiftyHomers", [] { return FiftyHomerLine(2001, "Al Jones", "Mediancity Miners", 52, 131, .3124); },
                 "1 2001, Al Jones (Mediancity Miners), 52 Homeruns, 131 RBI, .312 AVG"},
        LineCase{"TwentyWins", [] { return TwentyWinLine(2001, "Bo Lee", "Capital Kings", 21, 7, 2.456); },
                 "1 2001, Bo Lee (Capital Kings), 21 Wins, 7 Losses, 2.46 ERA"},
        LineCase{"TwentyWinsLowEra", [] { return TwentyWinLine(2001, "Bo Lee", "Capital Kings", 20, 3, 0.9); },
                 "1 2001, Bo Lee (Capital Kings), 20 Wins, 3 Losses, 0.90 ERA"}),
    [](const auto& info) { return std::string(info.param.Name); });

class LeagueHistoryFile : public NewsLeagueFixture {};

// Each AppendHistory call adds its text and a newline to lhistory.txt, so an empty line becomes a
// bare newline. lnews.txt stays empty.
TEST_F(LeagueHistoryFile, LinesAreAppendedAsGivenAndAnEmptyLineIsANewline) {
    g_League.AppendHistory("~");
    g_League.AppendHistory("6 2001 RECAP:");
    g_League.AppendHistory("");
    EXPECT_EQ(NewsFile("lhistory.txt"), "~\n6 2001 RECAP:\n\n");
    EXPECT_EQ(NewsFile("lnews.txt"), "");  // no day block: the history is not dated
}

} // namespace
