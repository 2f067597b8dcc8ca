// The leader list file: the scope title, the gathering by scope, the sort and
// the cut at "Show Top", and the layout of a row.
#include <sstream>

#include "history/LeaderColumns.h"
#include "history/LeaderFixture.h"
#include "records/PlayerSortPredicates.h"

namespace {

// A hitter with a full Batting Average row: AVG .345, 412 AB, 142 H, 31 2B,
// 4 3B, 22 HR, 87 RBI, 56 BB, 61 K.
void GiveExampleLine(CPlayer& p) {
    BattingLine& b = p.SeasonBatting;
    b.Average = 0.345;
    b.AtBats = 412;
    b.Hits = 142;
    b.Doubles = 31;
    b.Triples = 4;
    b.HomeRuns = 22;
    b.RunsBattedIn = 87;
    b.Walks = 56;
    b.Strikeouts = 61;
    // Its 480 plate appearances clear the 77.5 (3.1 × 25 team games) that Batting Average asks of
    // the fixture's teams, so the player is listed under the default selection.
    b.PlateAppearances = 480;
}

} // namespace

// The default selection is the combined scope and the Batting Average list. One section gives
// exactly four lines, with no "~" rule after it. In the row the first name shrinks to its initial,
// the abbreviation follows the last name, each figure lines up under its header label, and the row
// ends in a blank.
TEST_F(LeaderListTest, DefaultListStartsWithTitleBlankAndHeaderAndWritesTheExampleRow) {
    GiveExampleLine(NewPlayer(1, "Al", "Abcdef"));
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Batting Average :");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K");
    EXPECT_EQ(lines[3], "3  1.   A. Abcdef ABC        .345 412 142 31  4 22  87  56  61 ");
}

// A place of one to three digits keeps the initial at index 8 of the row. Place 1000 pushes it to
// index 9, and the gap before the first figure is one blank shorter, so the row keeps its length.
TEST_F(LeaderListTest, RowKeepsTheInitialAtPositionEightForEveryPlace) {
    CPlayer& p = NewPlayer(1, "Al", "Abcdef");
    // The row's team comes from this scratch buffer rather than from the team (ABC). That is why
    // the row shows "AB", with the blank third character kept as a blank.
    p.ScratchTeamAbbreviation[0] = 'A';
    p.ScratchTeamAbbreviation[1] = 'B';
    p.ScratchTeamAbbreviation[2] = ' ';
    const LeaderList& list = *FindLeaderList(*FindLeaderCategory(kLeaderBatting, 0), 10);  // Games
    struct Case {
        int place;
        const char* row;
    };
    for (const Case& c : {Case{1, "3  1.   A. Abcdef AB           0   0 "}, Case{10, "3  10.  A. Abcdef AB           0   0 "},
                          Case{100, "3  100. A. Abcdef AB           0   0 "},
                          Case{1000, "3  1000. A. Abcdef AB          0   0 "}}) {
        EXPECT_EQ(LeaderRow(c.place, p, list), std::string(c.row) + "\n") << c.place;
    }
}

// A fifteen-letter last name is written whole, so the abbreviation and figures move right by as
// much as it overruns. The two-letter abbreviation gets a blank in its third place.
TEST_F(LeaderListTest, LongNamePushesTheColumnsRightAndTwoLetterAbbreviationShowsABlank) {
    CopyToFixedBuffer("AB", Team(1).Abbreviation);
    CPlayer& p = NewPlayer(1, "Al", "Abcdefghijklmno");
    p.SeasonBatting.Games = 7;
    lists_.StatIndex = 10;  // Games: no minimum
    const auto rows = Rows(Build());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "3  1.   A. Abcdefghijklmno AB   7   0 ");
}

// Player i gets i + 1 games. Descending with the default cut of fifteen rows therefore runs from
// Player39 (40 games) down to Player25 (26 games).
TEST_F(LeaderListTest, ShowTopCutsTheListAndAscendingReversesIt) {
    for (int i = 0; i < 40; ++i) {
        CPlayer& p = NewPlayer(1 + i % 2, "Al", "Player" + std::to_string(i));
        p.SeasonBatting.Games = static_cast<std::uint8_t>(i + 1);
    }
    lists_.StatIndex = 10;
    auto rows = Rows(Build());
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_NE(rows.front().find("Player39"), std::string::npos);
    EXPECT_NE(rows.back().find("Player25"), std::string::npos);

    g_SortDescending = 0;
    lists_.RowCount = 100;
    rows = Rows(Build());
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_NE(rows.front().find("Player0 "), std::string::npos);
    EXPECT_EQ(rows.back().substr(0, 8), "3  40.  ");
}

// Each sub-league holds one team (FirstTeam = LastTeam = s + 1), so scope 1 sees only ABC and
// scope 2 only XYZ. The combined scope lists Nati (4 games) above Amer (3).
TEST_F(LeaderListTest, SubLeagueScopeGathersItsTeamsOnlyAndNamesItInTheTitle) {
    NewPlayer(1, "Al", "Amer").SeasonBatting.Games = 3;
    NewPlayer(2, "Ned", "Nati").SeasonBatting.Games = 4;
    lists_.StatIndex = 10;
    struct Case {
        int scope;
        const char* title;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{0, "6 Combined League Leaders Games :", {"N. Nati XYZ", "A. Amer ABC"}},
                          Case{1, "6 American League Leaders Games :", {"A. Amer ABC"}},
                          Case{2, "6 National League Leaders Games :", {"N. Nati XYZ"}}}) {
        lists_.LeagueScope = c.scope;
        const auto lines = Build();
        EXPECT_EQ(lines.at(0), c.title);
        const auto rows = Rows(lines);
        ASSERT_EQ(rows.size(), c.names.size()) << c.scope;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NE(rows[i].find(c.names[i]), std::string::npos);
    }
}

TEST_F(LeaderListTest, SubLeagueBeyondTheLeaguesTeamsLoadsNoTeamOutsideThem) {
    g_League.SubLeagues[1].LastTeam = 200;
    // Scope 2 reads the second sub-league. Its LastTeam of 200 is held to the league's TeamCount
    // of 2, giving the range 2 to 2.
    const LeaderTeamRange range = LeaderScopeTeams(g_League, 2);
    EXPECT_EQ(range.First, 2);
    EXPECT_EQ(range.Last, 2);
    g_League.SubLeagues[0].FirstTeam = 3;
    g_League.SubLeagues[0].LastTeam = 1;
    EXPECT_TRUE(Rows(Build()).empty());
}

TEST_F(LeaderListTest, NoQualifiedPlayerLeavesTitleBlankAndHeader) {
    NewPlayer(1, "Al", "Short").SeasonBatting.PlateAppearances = 10;
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Batting Average :");
}

// Batting has no list 42, so BuildText gives only the scope title, ending in a blank and with no
// newline. The teams are saved by hand because Build is not called.
TEST_F(LeaderListTest, StatIndexWithoutListLeavesTheScopeTitleAlone) {
    NewPlayer(1, "Al", "Abcdef");
    lists_.StatIndex = 42;
    for (int n = 1; n <= 2; ++n) Team(n).Save(n);
    EXPECT_EQ(lists_.BuildText(), "6 Combined League Leaders ");
}

TEST_F(LeaderListTest, SelectionWithoutCategoryEmptiesTheFile) {
    NewPlayer(1, "Al", "Abcdef");
    // The first build leaves lines in the file, so the empty result below shows the file rewritten
    // empty rather than left holding the earlier list.
    Build();
    lists_.Group = kLeaderBatting;
    lists_.Category = 99;
    EXPECT_TRUE(Build().empty());
}

TEST_F(LeaderListTest, TeamAbbreviationIsCopiedIntoEveryGatheredPlayer) {
    CPlayer& p = NewPlayer(2, "Al", "Abcdef");
    Build();
    // Gathering copies the team's abbreviation into the five-character scratch buffer and pads it
    // with blanks; the row later prints from that buffer.
    EXPECT_EQ(std::string(p.ScratchTeamAbbreviation, 5), "XYZ  ");
}

namespace {

int HomeGames(const CTeam& team) { return team.HomeWins + team.HomeLosses; }
std::string PositionTail(const CLeaderLists& lists) { return " (position " + std::to_string(lists.PositionFilter) + ") :"; }

// The single column prints the split pitching ERA with two decimals. The test's 2.50 for a
// HomePitching.Era of 2.5 shows that the section's fill step puts the home line there before the
// column is read.
const LeaderList kHomeEraLists[] = {
    {0, "Earned Run Average :", "6  Pos  Player                ERA", ComparePlayersBySplitEarnedRunAverage, 28,
     {{5, LeaderDecimal<&CPlayer::SplitPitching, &SplitPitchingLine::Era, 2>}}},
};
// The home section supplies HomeGames as its games base (6 + 4 = 10 below). The road section gives
// none, so the season's 25 team games stay its base.
const LeaderSection kLeadingSections[] = {
    {" at Home ", LeaderFillPitching<&CPlayer::HomePitching>, true, HomeGames},
    {" on the Road ", LeaderFillPitching<&CPlayer::AwayPitching>, true},
};

} // namespace

TEST_F(LeaderListTest, SectionNameMayLeadTheTitleAndSetTheGamesBaseAndATitleEndFollows) {
    CPlayer& p = NewPlayer(1, "Al", "Arm");
    p.IsPitcher = 1;
    p.HomePitching.Innings = 10;
    p.HomePitching.Era = 2.5;
    p.AwayPitching.Innings = 10;
    p.AwayPitching.Era = 4.25;
    Team(1).HomeWins = 6;
    Team(1).HomeLosses = 4;  // 10 home games of 25
    for (int n = 1; n <= 2; ++n) Team(n).Save(n);
    lists_.Group = kLeaderPitching;
    lists_.Category = 5;
    // The player keeps the fixture's Position 3. Pitching lists ignore the filter, so here it only
    // feeds PositionTail.
    lists_.PositionFilter = 2;
    const LeaderCategory category{kLeaderPitching, 5, kHomeEraLists, kLeadingSections, nullptr, false, PositionTail};
    std::istringstream text(lists_.BuildCategoryText(category));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const std::vector<std::string> expected = {
        "6 Combined League Leaders  at Home Earned Run Average : (position 2) :",
        "",
        "6  Pos  Player                ERA",
        "3  1.   A. Arm ABC           2.50 ",  // 10 innings meet 10 home games
        "~",
        "6 Combined League Leaders  on the Road Earned Run Average : (position 2) :",
        "",
        "6  Pos  Player                ERA",  // 10 innings fall short of 25 games
    };
    EXPECT_EQ(lines, expected);
}
