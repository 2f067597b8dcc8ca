#include <gtest/gtest.h>

#include <string>

#include "HistoryScreenFixture.h"
#include "display/Boxes.h"
#include "history/screens/HallOfFameScreen.h"
#include "history/screens/RetiredPlayersScreen.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/TextHelpers.h"
#include "support/LeagueFolderCrash.h"

namespace {

class HallOfFameScreenTest : public HistoryScreenTest {
protected:
    void TearDown() override {
        g_RetiredPlayers.DeleteAll();
        HistoryScreenTest::TearDown();
    }
    // Retired players 1..count in "retired.dat"; the first `members` are in
    // the Hall of Fame. Player n is "First<n> Last<n>", an outfielder whose
    // last season was 2000 + n.
    static void WriteRetired(int count, int members) {
        for (int n = 1; n <= count; ++n) {
            CPlayer p;
            p.PlayerId = static_cast<std::int16_t>(n);
            CopyToFixedBuffer("First" + std::to_string(n), p.FirstName);
            CopyToFixedBuffer("Last" + std::to_string(n), p.LastName);
            p.Position = 8;
            p.IsRetired = 1;
            p.InHallOfFame = n <= members ? 1 : 0;
            p.BattingHistory[0].Year = 1990;
            p.BattingHistory[1].Year = static_cast<std::uint16_t>(2000 + n);
            p.BattingHistory[1].AtBats = 500;
            p.BattingHistory[1].Hits = 150;
            ASSERT_TRUE(SaveRetiredPlayer(n, p));
        }
        ASSERT_TRUE(SaveRetiredCount(count));
    }
    // A retired player in memory only: a batter (role 0) or a pitcher of the role.
    static CPlayer* AddRetired(const char* last, int position, int role) {
        auto* p = new CPlayer;
        g_RetiredPlayers.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_RetiredPlayers.GetSize());
        CopyToFixedBuffer(last, p->LastName);
        p->Position = static_cast<std::uint16_t>(position);
        p->PitcherRole = static_cast<std::uint8_t>(role);
        p->IsPitcher = role != 0;
        return p;
    }
    static CPlayer Stored(int n) {
        CPlayer p;
        EXPECT_TRUE(LoadRetiredPlayer(n, p));
        return p;
    }
    // The tile k of a page: its View and Delete buttons.
    static int TileX(int k) { return 50 + 310 * (k / 3); }
    static int TileY(int k) { return 230 + 160 * (k % 3); }
    void ClickDelete(int k) { ClickAndSettle(TileX(k) + 45, TileY(k) + 131); }
    void ClickView(int k) { ClickAndSettle(TileX(k) + 255, TileY(k) + 131); }
};

TEST_F(HallOfFameScreenTest, MembersShowNineToAPageAndTheTenthAlone) {
    if (!Loaded()) return;
    WriteRetired(12, 10);
    {
        CHallOfFameScreen screen;
        EXPECT_EQ(g_RetiredPlayers.GetSize(), 12);
        ASSERT_EQ(screen.Members.GetSize(), 10);
        screen.Draw();
        Screen().SaveScreen("hall-of-fame");
        EXPECT_TRUE(Screen().HasText("VELK HALL OF FAME"));
        EXPECT_TRUE(Screen().HasText("First9 Last9"));
        EXPECT_FALSE(Screen().HasText("First10 Last10"));
        EXPECT_TRUE(Screen().HasText("AVG : .300, Hits : 150, HR : 0"));
        EXPECT_TRUE(Screen().HasText("Inducted : 2002"));
        Screen().ClearTexts();
        ClickAndSettle(250, 202);  // "Next Page"
        ClickAndSettle(250, 202);  // nothing beyond
        Screen().Key(KEY_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
        EXPECT_EQ(screen.Page, 1);
        EXPECT_TRUE(Screen().HasText("First10 Last10"));
        EXPECT_FALSE(Screen().HasText("First9 Last9"));
        // The tenth member's buttons carry his member index.
        EXPECT_EQ(screen.Buttons.GetAt(3)->Command, CMD_HOF_VIEW_BASE + 9);
        EXPECT_EQ(screen.Buttons.GetAt(4)->Command, CMD_HOF_DELETE_BASE + 9);
    }
    EXPECT_TRUE(g_RetiredPlayers.IsEmpty());
}

// The year after the last season of the history the tile shows: pitching
// for a pitcher, batting for anyone else; none gives 0 (the tile shows "-").
TEST(InductionYearTest, FollowsTheLastSeasonOfTheTilesHistory) {
    CPlayer p;
    EXPECT_EQ(InductionYear(p), 0);
    p.BattingHistory[0].Year = 1999;
    p.BattingHistory[1].Year = 2005;
    p.PitchingHistory[0].Year = 2003;
    EXPECT_EQ(InductionYear(p), 2006);
    p.IsPitcher = 1;
    EXPECT_EQ(InductionYear(p), 2004);
}

// Delete clears the flag; closing writes every retired player back.
TEST_F(HallOfFameScreenTest, DeleteTakesAMemberOutAndClosingSavesIt) {
    if (!Loaded()) return;
    WriteRetired(3, 3);
    ClickDelete(1);            // the second member
    ClickAndSettle(435, 460);  // "Are you sure ?" Yes
    ClickDelete(0);
    ClickAndSettle(585, 460);  // No
    Screen().Key(KEY_ESCAPE);
    RunHallOfFameScreen();
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("Are you sure ?"));
    EXPECT_EQ(LoadRetiredCount(), 3);
    EXPECT_EQ(Stored(1).InHallOfFame, 1);
    EXPECT_EQ(Stored(2).InHallOfFame, 0);
    EXPECT_EQ(Stored(3).InHallOfFame, 1);
    EXPECT_EQ(ReadFixedBuffer(Stored(2).LastName), "Last2");
}

// Escape, or Enter at once, at Delete's question keeps the member: the
// league folder stays byte for byte as it was.
TEST_F(HallOfFameScreenTest, EscapeOrEnterAtDeleteKeepsTheMember) {
    if (!Loaded()) return;
    WriteRetired(2, 2);
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
        SCOPED_TRACE(key);
        ClickDelete(0);
        Screen().Key(key);
        Screen().Key(KEY_ESCAPE);
        RunHallOfFameScreen();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
        EXPECT_TRUE(Screen().HasText("Are you sure ?"));
        EXPECT_EQ(Stored(1).InHallOfFame, 1);
        EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
    }
}

// A right click in the list inducts the player; back on the Hall of Fame he
// is a member, and the file has him so once the screen closes.
TEST_F(HallOfFameScreenTest, InductionFromTheRetiredList) {
    if (!Loaded()) return;
    WriteRetired(3, 0);
    ClickAndSettle(770, 202);  // "View all retired Players"
    Screen().RightClick(400, 240);  // the first row (position order: all are outfielders, by last name)
    Screen().MoveMouse(400, 240);
    Screen().Key(KEY_ENTER);        // the notice
    ClickAndSettle(510, 712);       // "Return to HoF"
    Screen().Key(KEY_ESCAPE);
    RunHallOfFameScreen();
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("has been inducted to the HoF !"));
    EXPECT_TRUE(Screen().HasText("Right-click on player to induct him to the HoF."));
    EXPECT_TRUE(Screen().HasText("Inducted : 2002"));
    EXPECT_EQ(Stored(1).InHallOfFame, 1);
    EXPECT_EQ(Stored(2).InHallOfFame, 0);
}

// Viewing a member shows the player screen and never writes him into
// "players.dat", where his id names an active player.
TEST_F(HallOfFameScreenTest, ViewingAMemberLeavesThePlayersFileAlone) {
    if (!Loaded()) return;
    WriteRetired(2, 2);
    const std::string players = ReadWholeFile(LeaguePath(fname::kPlayers));
    ClickView(1);
    Screen().Key(KEY_ESCAPE);  // the player screen
    Screen().Key(KEY_ESCAPE);
    RunHallOfFameScreen();
    EXPECT_TRUE(Screen().HasText("General"));
    EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kPlayers)), players);
}

// A count beyond the file's records is refused by name, and the file is left
// as it is.
TEST_F(HallOfFameScreenTest, ADamagedRetiredFileIsRefusedAndNotWritten) {
    if (!Loaded()) return;
    WriteRetired(2, 2);
    ASSERT_TRUE(SaveRetiredCount(7));
    const std::string before = ReadWholeFile(LeaguePath(fname::kRetired));
    Screen().Key(KEY_ENTER);  // the notice
    Screen().Key(KEY_ESCAPE);
    RunHallOfFameScreen();
    EXPECT_TRUE(Screen().HasText("retired.dat counts 7 players but holds 2"));
    EXPECT_EQ(ReadWholeFile(LeaguePath(fname::kRetired)), before);
}

// A window closed at the question of Delete ends the screen with the close
// and takes no member out.
TEST_F(HallOfFameScreenTest, AWindowCloseAtDeleteGoesOnUp) {
    if (!Loaded()) return;
    WriteRetired(1, 1);
    ClickDelete(0);
    Screen().CloseWindow();
    RunHallOfFameScreen();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(TakeCloseRequest());
    EXPECT_EQ(Stored(1).InHallOfFame, 1);
}

// Sorting and filtering the list: "Reverse Order" before any header sorts
// by position, a first click on "Era" puts the highest ERA on top and a
// non-pitcher never rises past a pitcher; a filter rebuilds the list in
// position order in the batting view.
TEST_F(HallOfFameScreenTest, RetiredListSortsAndFilters) {
    if (!Loaded()) return;
    const auto add = [](const char* last, int position, int role, int earnedRuns) {
        CPlayer* p = AddRetired(last, position, role);
        p->PitchingHistory[0].Innings = role != 0 ? 90 : 0;
        p->PitchingHistory[0].EarnedRuns = static_cast<std::uint8_t>(earnedRuns);
        return p;
    };
    const CPlayer* outfielder = add("Alpha", 8, 0, 0);
    add("Bravo", 3, 0, 0);
    const CPlayer* good = add("Charlie", 1, 1, 20);  // ERA 2.00
    const CPlayer* bad = add("Delta", 1, 1, 50);     // ERA 5.00
    g_RetiredListSortColumn = 20;
    CRetiredPlayersScreen list;
    list.Draw();
    EXPECT_EQ(list.List->Players.GetAt(0), good);  // position order: the pitchers first
    const auto run = [&](std::initializer_list<std::pair<int, int>> clicks) {
        for (const auto& [x, y] : clicks) ClickAndSettle(x, y);
        Screen().Key(KEY_ESCAPE);
        list.Run();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    };
    run({{515, 174}});  // "Reverse Order"
    EXPECT_EQ(list.List->Players.GetAt(0), outfielder);
    run({{647, 149}, {390, 209}});  // "Career Pitching Stats", "Era"
    EXPECT_EQ(list.List->View, 12);
    EXPECT_EQ(list.List->Players.GetAt(0), bad);
    EXPECT_EQ(list.List->Players.GetAt(1), good);
    Screen().SaveScreen("retired-players-pitching");
    run({{515, 174}});  // "Reverse Order": the lowest ERA on top
    EXPECT_EQ(list.List->Players.GetAt(0), good);
    EXPECT_EQ(g_RetiredListSortColumn, 54);
    run({{685, 120}});  // "SP"
    EXPECT_EQ(list.PositionFilter, 11);
    EXPECT_EQ(list.List->Count(), 2);
    EXPECT_EQ(list.List->View, 11);
    EXPECT_EQ(g_RetiredListSortColumn, 54);
}

// An induction rebuilds the list with the position filter it had: the
// starters shown before are the ones shown after, the inducted one among them.
TEST_F(HallOfFameScreenTest, AnInductionKeepsTheListsPositionFilter) {
    if (!Loaded()) return;
    AddRetired("Alpha", 8, 0);
    AddRetired("Bravo", 3, 0);
    const CPlayer* charlie = AddRetired("Charlie", 1, 1);
    const CPlayer* delta = AddRetired("Delta", 1, 1);
    CRetiredPlayersScreen list;
    list.Draw();
    ClickAndSettle(685, 120);  // "SP"
    Screen().RightClick(400, 240);  // the first row
    Screen().MoveMouse(400, 240);
    Screen().Key(KEY_ENTER);  // the notice
    Screen().Key(KEY_ESCAPE);
    list.Run();
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("has been inducted to the HoF !"));
    EXPECT_EQ(charlie->InHallOfFame + delta->InHallOfFame, 1);
    EXPECT_EQ(list.PositionFilter, 11);
    ASSERT_EQ(list.List->Count(), 2);
    for (int row = 0; row < 2; ++row) EXPECT_EQ(list.List->Players.GetAt(row)->PitcherRole, 1) << row;
}

} // namespace
