/*
 * These tests check the standings pass and the standings screens on teams written into the
 * temporary league. ComputeGamesBehind sorts the teams that LoadGroup puts in the global
 * g_StandingsTeams and gives each games behind, a division position and a magic number. It writes
 * these to the team records only when passed true. LayoutStandings draws the standard, wildcard,
 * expanded or bracket view and returns hit boxes, which FindStandingsTeam searches by pixel.
 * StandingsScreenTest first writes two sub-leagues with three divisions in all, and each fixture
 * empties the global list in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "display/Drawing.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "shell/Standings.h"
#include "ShellFixture.h"
#include "support/Headless.h"

namespace {

class StandingsTest : public ShellFixture {
protected:
    // Loads the teams into the standings list, as a division table does.
    static void LoadGroup(std::initializer_list<int> numbers) {
        // The list is emptied before it is filled, so teams from an earlier group never stay in
        // it; the teams added are allocated here with new.
        g_StandingsTeams.DeleteAll();
        for (int n : numbers) {
            auto* team = new CTeam;
            team->Load(n);
            g_StandingsTeams.Add(team);
        }
    }
    // The team numbers in the list's current order, which is the order the pass sorted them into.
    static std::vector<int> GroupOrder() {
        std::vector<int> order;
        for (int i = 0; i < g_StandingsTeams.GetSize(); ++i) order.push_back(g_StandingsTeams[i]->TeamNumber);
        return order;
    }
    void TearDown() override {
        g_StandingsTeams.DeleteAll();
        ShellFixture::TearDown();
    }
};

TEST_F(StandingsTest, GamesBehindAreMeasuredFromTheLeaderAndSaved) {
    WriteTeam({1, 8, 7});
    // Team 2 at 10-5 leads. Team 3 at 9-5 is (1 win + 0 losses) / 2 = 0.5 behind, and team 1 at
    // 8-7 is (2 + 2) / 2 = 2 behind.
    WriteTeam({2, 10, 5});
    WriteTeam({3, 9, 5});
    for (int descending : {0, 1}) {  // the first sort's direction does not matter
        g_SortDescending = descending;
        LoadGroup({1, 2, 3});
        ComputeGamesBehind(true);
        EXPECT_EQ(GroupOrder(), (std::vector<int>{2, 3, 1}));
        // Whichever direction was set before, the pass leaves g_SortDescending at 0.
        EXPECT_EQ(g_SortDescending, 0);
        // The list is emptied before reading back, so the values checked below come from the saved
        // records and not from the teams in memory.
        g_StandingsTeams.DeleteAll();

        const auto leader = ReadTeam(2), half = ReadTeam(3), two = ReadTeam(1);
        EXPECT_EQ(leader->GamesBehind, 0.0);
        EXPECT_EQ(half->GamesBehind, 0.5);
        EXPECT_EQ(two->GamesBehind, 2.0);
        // A leader shows "-", a half game shows without a leading zero, and whole games show
        // without decimals.
        EXPECT_EQ(FormatGamesBehind(leader->GamesBehind), "-");
        EXPECT_EQ(FormatGamesBehind(half->GamesBehind), ".5");
        EXPECT_EQ(FormatGamesBehind(two->GamesBehind), "2");
        // 162 - 15 played - the second team's 0.5 rounded up.
        EXPECT_EQ(leader->MagicNumber, 146);
        // Only the leader is given a magic number; the teams behind it get kNoMagicNumber.
        EXPECT_EQ(half->MagicNumber, kNoMagicNumber);
        EXPECT_EQ(two->MagicNumber, kNoMagicNumber);
        EXPECT_EQ(leader->DivisionPosition, 1);
        EXPECT_EQ(half->DivisionPosition, 2);
        EXPECT_EQ(two->DivisionPosition, 3);
    }
}

TEST_F(StandingsTest, TiedLeadersShareFirstPlaceAndTheNextTeamKeepsItsIndex) {
    WriteTeam({1, 5, 5});
    WriteTeam({2, 8, 4});  // .667
    WriteTeam({3, 10, 6}); // .625, level in games behind with team 2
    LoadGroup({1, 2, 3});
    ComputeGamesBehind(true);
    EXPECT_EQ(GroupOrder(), (std::vector<int>{2, 3, 1}));  // the higher percentage first
    g_StandingsTeams.DeleteAll();
    // Team 3 at 10-6 is ((8 - 10) + (6 - 4)) / 2 = 0 behind team 2, so both are first. Team 1 at
    // 5-5 is 2 behind and takes position 3, its index in the sorted list, not 2.
    EXPECT_EQ(ReadTeam(2)->DivisionPosition, 1);
    EXPECT_EQ(ReadTeam(3)->DivisionPosition, 1);
    EXPECT_EQ(ReadTeam(1)->DivisionPosition, 3);
    // Each tied leader gets 162 less its own games played (12 and 16), since the other leader is 0
    // games behind and adds nothing.
    EXPECT_EQ(ReadTeam(2)->MagicNumber, 162 - 12);
    EXPECT_EQ(ReadTeam(3)->MagicNumber, 162 - 16);
}

TEST_F(StandingsTest, LoneTeamKeepsItsMagicNumberAndUnsavedPassWritesNothing) {
    WriteTeam({1, 3, 2});
    {
        auto team = ReadTeam(1);
        team->MagicNumber = 42;
        team->Save(1);
    }
    LoadGroup({1});
    // With one team there is no second team to measure from, so its magic number of 42 is kept
    // while its position is set to 1.
    ComputeGamesBehind(true);
    g_StandingsTeams.DeleteAll();
    EXPECT_EQ(ReadTeam(1)->MagicNumber, 42);
    EXPECT_EQ(ReadTeam(1)->DivisionPosition, 1);

    WriteTeam({2, 1, 4});
    LoadGroup({1, 2});
    // Team 2 at 1-4 is (2 + 2) / 2 = 2 behind team 1 at 3-2, but with false the pass only changes
    // the teams in memory.
    ComputeGamesBehind(false);
    EXPECT_EQ(g_StandingsTeams[1]->GamesBehind, 2.0);
    g_StandingsTeams.DeleteAll();
    EXPECT_EQ(ReadTeam(2)->GamesBehind, 0.0);  // not written back
    EXPECT_EQ(ReadTeam(2)->DivisionPosition, 0);
}

TEST(StandingsFormats, NumbersOfTheTables) {
    struct GbCase {
        double value;
        const char* text;
    };
    for (const GbCase& c : {GbCase{0.0, "-"}, GbCase{0.5, ".5"}, GbCase{1.0, "1"}, GbCase{2.0, "2"},
                            GbCase{10.0, "10"}, GbCase{12.5, "12.5"}})
        EXPECT_EQ(FormatGamesBehind(c.value), c.text) << c.value;
    EXPECT_EQ(FormatStreak(3), "W3");
    EXPECT_EQ(FormatStreak(-2), "L2");
    // A zero streak formats as a single space.
    EXPECT_EQ(FormatStreak(0), " ");
    EXPECT_EQ(FormatMagicNumber(1000), "-");
    // A magic number of 0 or below shows "*", and 1000 shows "-".
    EXPECT_EQ(FormatMagicNumber(0), "*");
    EXPECT_EQ(FormatMagicNumber(-4), "*");
    EXPECT_EQ(FormatMagicNumber(17), "17");
    // The six entries of 2 and the two of 1 give "6-2"; the two 0 entries count for neither side.
    const unsigned char lastTen[10] = {0, 0, 2, 1, 2, 2, 1, 2, 2, 2};
    EXPECT_EQ(FormatLastTen(lastTen), "6-2");
}

class StandingsScreenTest : public StandingsTest {
protected:
    void SetUp() override {
        StandingsTest::SetUp();
        NameSubLeague(0, "American League", "AL");
        NameSubLeague(1, "National League", "NL");
        // AL East is led by Boston at 10-5, AL West by Seattle at 7-7 and NL Central by St. Louis
        // at 9-5.
        AddDivision(0, 0, "East", {{1, 10, 5, "Boston"}, {2, 8, 7, "New York"}, {3, 9, 5, "Toronto"}});
        AddDivision(0, 1, "West", {{4, 7, 7, "Seattle"}, {5, 6, 8, "Oakland"}});
        AddDivision(1, 0, "Central", {{6, 5, 9, "Chicago"}, {7, 9, 5, "St. Louis"}});
    }
    const DrawnText* TextAt(const HeadlessDisplay& screen, const std::string& text) {
        return screen.FindText(text);
    }
};

TEST_F(StandingsScreenTest, StandardViewShowsDivisionsTopDownAndTheSeasonColumn) {
    HeadlessDisplay& screen = StartDisplay();
    const auto boxes = LayoutStandings(STANDINGS_STANDARD, true);
    // One box for each of the seven teams.
    ASSERT_EQ(boxes.size(), 7u);
    // The last division is drawn on top.
    const DrawnText* west = screen.FindText("West");
    const DrawnText* east = screen.FindText("East");
    ASSERT_TRUE(west && east);
    EXPECT_LT(west->Y, east->Y);
    EXPECT_EQ(west->X, 25 + 235);
    const DrawnText* central = screen.FindText("Central");
    ASSERT_TRUE(central);
    EXPECT_EQ(central->X, 525 + 235);
    // West: its name at y 150, the header at 179, rows from 196; East after it.
    EXPECT_EQ(west->Y, 150);
    // Seattle, West's leader, fills the first row at y 196.
    EXPECT_EQ(boxes[0].top, 196);
    EXPECT_EQ(boxes[0].team, 4);
    EXPECT_EQ(boxes[2].team, 1);  // East leader
    // West's two rows of 21 end at 238, and a gap of 30 more puts East's first row at 268.
    EXPECT_EQ(boxes[2].top, 196 + 21 + 30 + 21);
    EXPECT_EQ(boxes[2].right - boxes[2].left, 470);

    // The column titles stand over their numbers.
    const DrawnText* lastTen = screen.FindText("Last 10");
    ASSERT_TRUE(lastTen);
    EXPECT_EQ(lastTen->Font, 11);
    EXPECT_EQ(lastTen->Y, 179);
    EXPECT_EQ(lastTen->Anchor, 2);
    // ".5" is Toronto's distance at 9-5 behind Boston at 10-5.
    const DrawnText* half = screen.FindText(".5");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->X, 25 + 350);
    EXPECT_EQ(half->Anchor, 2);
    EXPECT_FALSE(screen.HasText("Magic #"));

    // The division tables saved their positions and magic numbers.
    EXPECT_EQ(ReadTeam(3)->DivisionPosition, 2);
    EXPECT_EQ(ReadTeam(1)->MagicNumber, 162 - 15 - 1);

    // From month 9 the table shows the magic number column in place of "Last 10", and Boston's 146
    // stands in it.
    g_League.Month = 9;
    screen.ClearTexts();
    LayoutStandings(STANDINGS_STANDARD, true);
    EXPECT_TRUE(screen.HasText("Magic #"));
    EXPECT_FALSE(screen.HasText("Last 10"));
    const DrawnText* magic = screen.FindText("146");
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->X, 25 + 450);
    screen.SaveScreen("standings-standard");
}

TEST_F(StandingsScreenTest, HitTestFindsRowsAndNotTheGapsBetweenThem) {
    const auto boxes = LayoutStandings(STANDINGS_STANDARD, false);
    ASSERT_FALSE(boxes.empty());
    const StandingsHitBox& row = boxes[0];
    EXPECT_EQ(FindStandingsTeam(boxes, row.left, row.top), row.team);
    EXPECT_EQ(FindStandingsTeam(boxes, row.right - 1, row.bottom - 1), row.team);
    // A box's bottom row and right column of pixels are outside it, so neighbouring rows never
    // share a pixel.
    EXPECT_EQ(FindStandingsTeam(boxes, row.left, row.bottom), 0);  // the pixel row between two rows
    EXPECT_EQ(FindStandingsTeam(boxes, row.right, row.top), 0);
    EXPECT_EQ(FindStandingsTeam(boxes, 5, 5), 0);
}

TEST_F(StandingsScreenTest, WildcardLeavesOutLeadersAndUnplacedTeams) {
    // Never laid out in a division table: every position is still 0.
    EXPECT_TRUE(LayoutStandings(STANDINGS_WILDCARD, false).empty());
    // The standard layout gives every team its position, which the wildcard view needs before it
    // can leave out the leaders.
    LayoutStandings(STANDINGS_STANDARD, false);
    const auto before = ReadTeam(2)->GamesBehind;
    const auto boxes = LayoutStandings(STANDINGS_WILDCARD, false);
    std::vector<int> teams;
    for (const auto& b : boxes) teams.push_back(b.team);
    // AL non-leaders by standings order (Toronto 9-5, New York 8-7, Oakland 6-8), then NL's Chicago.
    EXPECT_EQ(teams, (std::vector<int>{3, 2, 5, 6}));
    EXPECT_EQ(boxes[0].left, 100);
    EXPECT_EQ(boxes[3].left, 540);
    EXPECT_EQ(ReadTeam(2)->GamesBehind, before);  // the wildcard pass writes nothing
}

TEST_F(StandingsScreenTest, ExpandedViewShowsTheSplitColumnsOfOneSubLeague) {
    HeadlessDisplay& screen = StartDisplay();
    const auto boxes = LayoutStandings(STANDINGS_EXPANDED_SECOND, true);
    ASSERT_EQ(boxes.size(), 2u);
    // Only the National League's two teams are laid out, with St. Louis at 9-5 ahead of Chicago.
    EXPECT_EQ(boxes[0].team, 7);
    EXPECT_EQ(boxes[0].left, 130);
    EXPECT_EQ(boxes[0].right, 880);
    EXPECT_TRUE(screen.HasText("National League"));
    EXPECT_FALSE(screen.HasText("American League"));
    const DrawnText* magic = screen.FindText("-");
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->X, 130 + 707);
    screen.SaveScreen("standings-expanded");
}

TEST_F(StandingsScreenTest, BracketDrawsEachTeamsWinsAndTheChampion) {
    HeadlessDisplay& screen = StartDisplay();
    g_League.InPostseason = 1;
    g_League.PlayoffRoundCount = 2;
    g_League.PlayoffRound = 2;
    g_League.PlayoffBestOf[0] = 5;
    g_League.PlayoffBestOf[1] = 7;
    CopyToFixedBuffer("Semifinal", g_League.PlayoffRoundNames[0]);
    CopyToFixedBuffer("Final", g_League.PlayoffRoundNames[1]);
    // PlayoffTeams and PlayoffWins are indexed by series, by side (0 upper, 1 lower) and by round.
    auto series = [](int k, int r, int a, int aWins, int b, int bWins) {
        g_League.PlayoffTeams[k][0][r] = static_cast<std::uint8_t>(a);
        g_League.PlayoffTeams[k][1][r] = static_cast<std::uint8_t>(b);
        g_League.PlayoffWins[k][0][r] = static_cast<std::uint8_t>(aWins);
        g_League.PlayoffWins[k][1][r] = static_cast<std::uint8_t>(bWins);
    };
    series(0, 0, 1, 3, 2, 1);
    series(1, 0, 6, 0, 7, 3);
    // Series 0 of the final lists St. Louis first, but Boston played series 0 before.
    series(0, 1, 7, 2, 1, 4);
    g_League.SeasonOver = 1;
    g_League.ChampionTeam = 1;

    const auto boxes = LayoutStandings(STANDINGS_STANDARD, true);
    ASSERT_EQ(boxes.size(), 7u);
    // Boston held the upper place in the first round's series 0, so the layout swaps it above St.
    // Louis in the final.
    EXPECT_EQ(boxes[4].team, 1);  // swapped into the upper box
    EXPECT_EQ(boxes[5].team, 7);
    EXPECT_EQ(boxes[6].team, 1);  // the winner box
    EXPECT_TRUE(screen.HasText("WINNER"));
    EXPECT_TRUE(screen.HasText("(Best of 7)"));
    // Boston's 4 final wins stand in its own (upper) box.
    const DrawnText* bostonWins = nullptr;
    for (const DrawnText& t : screen.Texts())
        if (t.Text == "4" && t.Y == boxes[4].top + 8) bostonWins = &t;
    EXPECT_NE(bostonWins, nullptr);
    EXPECT_TRUE(screen.HasText("(Best of 5)"));
    screen.SaveScreen("standings-bracket");
    // Every round's name, length and boxes can be read and stand apart.
    EXPECT_EQ(screen.TextOverlaps(), std::vector<std::string>{});
    EXPECT_EQ(screen.TextsOffScreen(), std::vector<std::string>{});
    EXPECT_EQ(screen.TextsHardToRead(1.5), std::vector<std::string>{});
    // Clicking the winner box gives the champion.
    EXPECT_EQ(FindStandingsTeam(boxes, boxes[6].left + 1, boxes[6].top + 1), 1);
    // The bracket writes nothing.
    EXPECT_EQ(ReadTeam(1)->DivisionPosition, 0);
}

// The places and magic numbers the tables keep reach "Teams.dat" as one
// step: at every file operation of the pass the file is as it was or as the
// pass leaves it. A second pass that changes nothing writes nothing.
TEST_F(StandingsScreenTest, TheTablesWriteBackAsOneStepAndOnlyWhatChanged) {
    const std::string teams = LeaguePath(fname::kTeams);
    const std::string before = ReadWholeFile(teams);
    std::set<std::string> seen;
    // The hook takes a copy of the team file at every file operation. Any copy other than the
    // first or last state would be a partly written file.
    plat::SetFileOperationHook([&](long long) { seen.insert(ReadWholeFile(teams)); });
    LayoutStandings(STANDINGS_STANDARD, false);
    plat::SetFileOperationHook({});
    const std::string after = ReadWholeFile(teams);
    EXPECT_NE(after, before);
    seen.erase(before);
    seen.erase(after);
    EXPECT_TRUE(seen.empty()) << seen.size() << " mixed states of the team file";

    const long long writes = plat::FileWriteCount();
    LayoutStandings(STANDINGS_STANDARD, false);
    // The second pass finds the positions and magic numbers already saved, so the write count
    // stays the same.
    EXPECT_EQ(plat::FileWriteCount(), writes);
    EXPECT_EQ(ReadWholeFile(teams), after);
}

} // namespace
