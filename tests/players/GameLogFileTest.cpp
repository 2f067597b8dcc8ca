/*
 * Checks the text of a player's game-by-game batting and pitching logs, and the file that
 * WriteBattingGameLog leaves in the league folder. The text functions take the year and a function
 * that turns an opponent's team number into its abbreviation, so the first tests need no files.
 * The file test instead saves a team and lets the writer find the abbreviation itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "players/GameLogFile.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempLeagueFolder.h"

namespace {

// Stands in for the team lookup: teams 3 and 4 give the abbreviations seen in the expected
// opponent column, and any other number gives an empty one.
std::string Abbreviation(int team) { return team == 3 ? "NY" : team == 4 ? "BOS" : ""; }

CPlayer NamedPlayer() {
    CPlayer p;
    CopyToFixedBuffer("Tom", p.FirstName);
    CopyToFixedBuffer("Glade", p.LastName);
    return p;
}

TEST(GameLogText, BattingLines) {
    CPlayer p = NamedPlayer();
    p.BattingGameLogCount = 2;
    p.BattingGameLog[0] = BattingGameLogEntry{3, 4, 1, 2, 0, 0, 1, 1, 3, 0, 0, 7, 4, 0};
    p.BattingGameLog[1] = BattingGameLogEntry{5, 5, 2, 3, 12, 2, 0, 0, 4, 1, 0, 12, 9, 1};
    EXPECT_EQ(BattingGameLogText(p, 2001, Abbreviation),
              "6  Game-by-Game batting of Tom Glade :\n"
              "\n"
              "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG\n"
              "3  04/07/2001 NY   3  4  1  2  0  1  1  0  \n"
              "3  09/12/2001 BOS  5  5  2  3  12  0  0  2   *\n"
              "\n"
              "  * = Player of the Game\n"
              "\n");
}

TEST(GameLogText, PitchingLines) {
    CPlayer p = NamedPlayer();
    p.PitchingGameLogCount = 3;
    p.PitchingGameLog[0] = PitchingGameLogEntry{6, 2, 5, 2, 2, 1, 7, DECISION_WIN, 7, 4, 3, 1, 1};
    p.PitchingGameLog[1] = PitchingGameLogEntry{7, 0, 10, 4, 3, 3, 12, DECISION_LOSS, 12, 9, 4, 0, 1};
    p.PitchingGameLog[2] = PitchingGameLogEntry{1, 0, 0, 0, 0, 0, 2, DECISION_SAVE, 13, 9, 4, 0, 0};
    EXPECT_EQ(PitchingGameLogText(p, 2001, Abbreviation),
              "6  Game-by-Game pitching of Tom Glade :\n"
              "\n"
              "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG\n"
              "3  04/07/2001 NY   YES  6.2  5  2  2  1  7   WIN  *\n"
              "3  09/12/2001 BOS  YES    7 10  4  3  3 12  LOSS  \n"
              "3  09/13/2001 BOS   NO    1  0  0  0  0  2  SAVE  \n"
              "\n"
              "  * = Player of the Game\n"
              "\n");
}

// The six newlines outside the entries are the title, a blank, the column header, the closing
// blank, the footnote and the final blank. A count of 5000 still prints only
// kBattingGameLogCapacity entries, and a negative count prints none.
TEST(GameLogText, CountsBeyondTheStoredEntriesAreClamped) {
    CPlayer p = NamedPlayer();
    p.BattingGameLogCount = 5000;
    p.PitchingGameLogCount = -4;
    const std::string batting = BattingGameLogText(p, 2001, Abbreviation);
    EXPECT_EQ(std::count(batting.begin(), batting.end(), '\n'), 6 + kBattingGameLogCapacity);
    const std::string pitching = PitchingGameLogText(p, 2001, Abbreviation);
    EXPECT_EQ(std::count(pitching.begin(), pitching.end(), '\n'), 6);
}

class GameLogFileTest : public TempLeagueTest {
protected:
    GameLogFileTest() : TempLeagueTest("test.lg", {}) {}
};

// Team 4 is saved with abbreviation BOS so that the writer, which is given no lookup function,
// reads the opponent from the saved teams file. The league year is set for the date column and put
// back to 0 at the end because g_League is shared with later tests.
TEST_F(GameLogFileTest, WritesTheOpponentsFromTheTeamsFile) {
    CTeam team;
    team.TeamNumber = 4;
    std::memcpy(team.Abbreviation, "BOS", 3);
    ASSERT_TRUE(team.Save(4));
    g_League.Year = 2002;
    CPlayer p = NamedPlayer();
    p.BattingGameLogCount = 1;
    p.BattingGameLog[0] = BattingGameLogEntry{1, 4, 0, 1, 0, 0, 0, 0, 4, 0, 0, 2, 5, 0};
    ASSERT_TRUE(WriteBattingGameLog(p));
    std::ifstream in(LeaguePath(fname::kPlayerGameLog));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("3  05/02/2002 BOS  1  4  0  1"), std::string::npos) << text;
    g_League.Year = 0;
}

} // namespace
