/*
 * Tests for the player list screen. The fixture adds players to the global pool g_Players and to
 * one team's organisation. Each CPlayerList is built from bounds, a row argument, a mode, an
 * optional team, a compact flag and a filter or view. The tests check which players each mode
 * picks and in what order, the paging, scrolling and scrollbar arithmetic, and hit-testing. They
 * also cover header buttons that sort the list through HandlePlayerListCommand, and the texts,
 * colours and anchors that drawing leaves on the headless screen. The headless screen also queues
 * the keys and clicks that PickPlayer, PumpOneMessage and PollLeftClick consume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/PlayerList.h"
#include "display/PlayerListViews.h"
#include "display/ScreenButton.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"

namespace {

// Left, top and right bounds shared by every list, so row and button positions below are kTop or
// kLeft plus an offset.
constexpr int kLeft = 200, kTop = 200, kRight = 750;

// Players of the league (g_Players) and one team that lists them all in
// its organisation.
class PlayerListScreen : public ::testing::Test {
protected:
    // Each test starts from cleared league state. With the year at 2001, the year button reads
    // "Display 2000 Stats" while this season is shown.
    void SetUp() override {
        ResetLeagueState();
        g_League.Year = 2001;
    }
    void TearDown() override {
        // team_ holds the same player pointers as g_Players. Its list is emptied before the global
        // state is reset.
        team_.Players.SetSize(0);
        ResetLeagueState();
    }

    // The id is set after the player is added to g_Players, so it equals the player's 1-based
    // place in the pool. Every player bats right, throws left and is 25. The reference lets tests
    // change fields after adding.
    CPlayer& Add(const std::string& last, int position = POS_SHORTSTOP, int role = 0) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        CopyToFixedBuffer(last, p->LastName);
        CopyToFixedBuffer("John", p->FirstName);
        p->Position = static_cast<std::int16_t>(position);
        p->IsPitcher = position == POS_PITCHER;
        p->PitcherRole = static_cast<std::uint8_t>(role);
        p->Bats = 'R';
        p->Throws = 'L';
        p->Age = 25;
        team_.Players.Add(p);
        return *p;
    }
    // Players named P000, P001, ... at shortstop.
    void AddMany(int count) {
        // Names are zero-padded to three digits, so name order equals the order of creation. In an
        // empty pool, P000 gets id 1.
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "P%03d", i);
            Add(name);
        }
    }
    // Collects the last names in the list's current order.
    static std::vector<std::string> Names(const CPlayerList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(ReadFixedBuffer(list.Players.GetAt(i)->LastName));
        return names;
    }

    HeadlessDisplay screen_;
    CTeam team_;
};

TEST_F(PlayerListScreen, PagingAHundredPlayersOnNineteenRows) {
    AddMany(100);
    // In the full form the row argument 20 gives 19 visible rows.
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    ASSERT_EQ(list.VisibleRows, 19);
    ASSERT_EQ(list.Count(), 100);
    std::vector<int> firsts;
    for (int i = 0; i < 5; ++i) {
        list.PageDown();
        firsts.push_back(list.FirstVisible);
    }
    // Each page moves 19 rows: 19, 38, 57. After that the list stops at 81 = 100 − 19, the first
    // index that puts the last player on the last row.
    EXPECT_EQ(firsts, (std::vector<int>{19, 38, 57, 81, 81}));  // 76 + 25 reaches 100
    firsts.clear();
    for (int i = 0; i < 5; ++i) {
        list.PageUp();
        firsts.push_back(list.FirstVisible);
    }
    // Pages back 19 at a time from 81 and stop at 0 instead of going to −14.
    EXPECT_EQ(firsts, (std::vector<int>{62, 43, 24, 5, 0}));
    list.FirstVisible = 81;
    list.ScrollDown();  // the last player is in the last row
    EXPECT_EQ(list.FirstVisible, 81);
    list.ScrollUp();
    EXPECT_EQ(list.FirstVisible, 80);
}

// The track is 340 pixels. The thumb is the track scaled by 19 visible of 190 players: 340 × 19 /
// 190 = 34. With 1000 players, 340 × 19 / 1000 gives 6, which is raised to 15.
TEST_F(PlayerListScreen, RowsThumbAndCompactForm) {
    AddMany(190);
    CPlayerList full(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    EXPECT_EQ(full.InnerLength, 340);
    EXPECT_EQ(full.ThumbLength, 34);
    AddMany(810);
    CPlayerList many(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    EXPECT_EQ(many.ThumbLength, 15);  // 6 would be too short to grab
    CPlayerList compact(kLeft, kTop, kRight, 25, LIST_ORGANISATION, &team_, true, 0);
    EXPECT_EQ(compact.VisibleRows, 25);
    team_.Players.SetSize(0);
    // An empty list gets a thumb that fills the whole track from its top. Hit-testing and picking
    // both return 0.
    CPlayerList empty(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    empty.Draw();
    EXPECT_EQ(empty.ThumbLength, empty.InnerLength);
    EXPECT_EQ(empty.ThumbTop(), empty.InnerTop);
    EXPECT_EQ(empty.HitTestPlayer(), 0);
    EXPECT_EQ(empty.PickPlayer(), 0);
}

// Players go into the team's active, AAA and disabled slots. Each mode then lists only the
// matching players.
TEST_F(PlayerListScreen, ModesPickTheirPlayers) {
    CPlayer& active = Add("Active");
    CPlayer& aaa = Add("Triple");
    CPlayer& hurt = Add("Smith");
    CPlayer& pitcher = Add("Arm", POS_PITCHER, 2);
    team_.PlayerSlots[kActiveSlots.First] = active.PlayerId;
    team_.PlayerSlots[kActiveSlots.First + 1] = pitcher.PlayerId;
    team_.PlayerSlots[kLevelAAASlots.First] = aaa.PlayerId;
    team_.PlayerSlots[kDisabledSlots.First] = hurt.PlayerId;
    // The days left are drawn after the name in the disabled list, as "(15)".
    hurt.DlDaysLeft = 15;
    auto names = [&](int mode, int filter = 0) {
        return Names(CPlayerList(kLeft, kTop, kRight, 15, mode, &team_, false, filter));
    };
    using V = std::vector<std::string>;
    // Pitchers come first, then names A to Z. The organisation mode shows the same order.
    EXPECT_EQ(names(LIST_ACTIVE_ROSTER), (V{"Arm", "Active"}));  // pitchers first
    EXPECT_EQ(names(LIST_AAA), (V{"Triple"}));
    EXPECT_EQ(names(LIST_AA), V{});
    EXPECT_EQ(names(LIST_PITCHERS), (V{"Arm"}));
    EXPECT_EQ(names(LIST_POSITION_PLAYERS), (V{"Active"}));
    EXPECT_EQ(names(LIST_ORGANISATION), (V{"Arm", "Active", "Smith", "Triple"}));
    // Filter 12 keeps the pitcher with role 2. Mode 6 lists nobody.
    EXPECT_EQ(names(LIST_ORGANISATION, 12), (V{"Arm"}));  // middle relievers only
    EXPECT_EQ(names(LIST_ORGANISATION, 1), V{});          // a pitcher with a role is not a plain pitcher
    EXPECT_EQ(names(6), V{});

    CPlayerList disabled(kLeft, kTop, kRight, 15, LIST_DISABLED, &team_, false, 0);
    disabled.Draw();
    EXPECT_TRUE(screen_.HasText("J. Smith (15)"));
    CPlayerList roster(kLeft, kTop, kRight, 15, LIST_ACTIVE_ROSTER, &team_, false, 0);
    roster.Draw();
    // Rows show the first initial, the last name and a trailing space.
    EXPECT_TRUE(screen_.HasText("J. Active "));
    // IsInLevel is true only for players in the slots of the list's own level. An organisation
    // list has no level, so it answers false even for an active player.
    EXPECT_TRUE(roster.IsInLevel(active.PlayerId));
    EXPECT_FALSE(roster.IsInLevel(aaa.PlayerId));
    EXPECT_FALSE(CPlayerList(kLeft, kTop, kRight, 15, LIST_ORGANISATION, &team_, false, 0).IsInLevel(active.PlayerId));
}

// Free agents come from the whole pool, so no team is passed. The empty slot and the signed player
// are always left out. Only the amateur, with no years of service, is a draft candidate unless the
// initial draft is on.
TEST_F(PlayerListScreen, FreeAgentsAndDraftCandidates) {
    CPlayer& veteran = Add("Veteran");
    CPlayer& amateur = Add("Amateur");
    CPlayer& gone = Add("Gone");
    CPlayer& signed_ = Add("Signed");
    for (CPlayer* p : {&veteran, &amateur, &gone}) p->IsFreeAgent = 1;
    veteran.YearsOfService = 1;
    gone.IsEmptySlot = 1;
    (void)signed_;
    auto names = [&](int mode) { return Names(CPlayerList(kLeft, kTop, kRight, 15, mode, nullptr, false, 0)); };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(LIST_FREE_AGENTS), (V{"Amateur", "Veteran"}));
    EXPECT_EQ(names(LIST_DRAFT_CANDIDATES), (V{"Amateur"}));
    g_League.InFreeAgency = 1;  // the amateurs wait for the draft
    EXPECT_EQ(names(LIST_FREE_AGENTS), (V{"Veteran"}));
    g_League.InitialDraft = 1;  // everybody may be drafted
    EXPECT_EQ(names(LIST_DRAFT_CANDIDATES), (V{"Amateur", "Veteran"}));
}

// Only "Due" is listed. "Cheap" and "Agreed" also have one year left, but are left out. The filter
// value 13 is kept as the list's view even though it picks nobody.
TEST_F(PlayerListScreen, ExpiringContractsAndRetiredPlayers) {
    CPlayer& due = Add("Due");
    due.Contract.Years = 1;
    due.YearsOfService = 4;
    CPlayer& cheap = Add("Cheap");
    cheap.Contract.Years = 1;
    cheap.Contract.Salary = 100000;
    CPlayer& agreed = Add("Agreed");
    agreed.Contract.Years = 1;
    agreed.Contract.Salary = 900000;
    agreed.Extension.IsMinorLeagueDeal = 1;
    CPlayerList expiring(kLeft, kTop, kRight, 15, LIST_EXPIRING_CONTRACTS, &team_, false, 13);
    EXPECT_EQ(Names(expiring), (std::vector<std::string>{"Due"}));  // the filter does not apply
    EXPECT_EQ(expiring.View, 13);

    // The retired list reads g_RetiredPlayers, so this player is never added to the team.
    auto* retired = new CPlayer();
    CopyToFixedBuffer("Old", retired->LastName);
    g_RetiredPlayers.Add(retired);
    EXPECT_EQ(Names(CPlayerList(kLeft, kTop, kRight, 15, LIST_RETIRED, nullptr, false, 0)),
              (std::vector<std::string>{"Old"}));
}

// Both players sit in the AA, AAA and A slots. Compact lists of 6 rows are drawn and the ">>" and
// "<<" markers are collected with their row y. Row n is drawn at y kTop + 5 + 20 × n.
TEST_F(PlayerListScreen, CompactFarmListsMarkPlayersByTheirLevel) {
    CPlayer& weak = Add("Weak");
    weak.Value = 200;  // short of AA (above 240)
    CPlayer& strong = Add("Strong");
    strong.Value = 280;  // good enough for AAA (above 270)
    for (const CSlotRange range : {kLevelAASlots, kLevelAAASlots, kLevelASlots}) {
        team_.PlayerSlots[range.First] = weak.PlayerId;
        team_.PlayerSlots[range.First + 1] = strong.PlayerId;
    }
    auto markers = [&](int mode) {
        screen_.ClearTexts();
        CPlayerList(kLeft, kTop, kRight, 6, mode, &team_, true, 0).Draw();
        std::vector<std::string> seen;
        for (const DrawnText& t : screen_.Texts())
            if (t.Text == ">>" || t.Text == "<<") seen.push_back(t.Text + std::to_string(t.Y));
        return seen;
    };
    using V = std::vector<std::string>;
    // By name Strong is in the first row (y 205), Weak in the second (225).
    EXPECT_EQ(markers(LIST_AA), (V{"<<205", ">>225"}));
    EXPECT_EQ(markers(LIST_AAA), (V{">>225"}));  // never "<<"
    EXPECT_EQ(markers(LIST_A), (V{"<<205"}));    // never ">>": everyone is ready for A
}

// Rows start at y 205 and are 20 tall, so y 215, 235 and 255 hit players 1 to 3. y 275 is below
// the last player, and y 225 is the border between rows, so both give 0. Across, only x from kLeft
// + 11 to kRight − 41 counts. The mouse move must be pumped before the list can see the position.
TEST_F(PlayerListScreen, HitTestLeavesOutTheRowEnds) {
    AddMany(3);
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    struct Probe {
        int x, y, id;
    };
    for (const Probe p : {Probe{400, 215, 1}, Probe{400, 235, 2}, Probe{400, 255, 3}, Probe{400, 275, 0},
                          Probe{kLeft + 10, 215, 0}, Probe{kLeft + 11, 215, 1}, Probe{kRight - 40, 215, 0},
                          Probe{kRight - 41, 215, 1}, Probe{400, 225, 0}}) {
        screen_.MoveMouse(p.x, p.y);
        PumpOneMessage();
        EXPECT_EQ(list.HitTestPlayer(), p.id) << p.x << "," << p.y;
    }
}

// The buttons are placed so that (kLeft + 177, kTop − 20) is the middle of the "HR" header, which
// spans x kLeft + 162 to kLeft + 192.
TEST_F(PlayerListScreen, HeaderClicksSortAndReverseOrderTurnsThemAround) {
    Add("Mid").SeasonBatting.HomeRuns = 20;
    Add("Most").SeasonBatting.HomeRuns = 40;
    Add("Least").SeasonBatting.HomeRuns = 5;
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    CScreenButtonArray buttons;
    AddPlayerListButtons(list, buttons);
    int lastSort = kFirstSortCommand;
    // A host's loop: the click goes to the buttons, the command to the list.
    auto press = [&](int x, int y) {
        screen_.Click(x, y);
        while (!PollLeftClick()) PumpOneMessage();
        // Cleared so the command read afterwards can only come from this click.
        g_ScreenCommand = 0;
        HandleButtonsMouse(buttons);
        return HandlePlayerListCommand(list, g_ScreenCommand, lastSort);
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(press(kLeft + 177, kTop - 20), PlayerListCommandResult::Sorted);  // "HR"
    EXPECT_EQ(Names(list), (V{"Most", "Mid", "Least"}));
    // The HR header's command, 28, is stored as the last sort.
    EXPECT_EQ(lastSort, 28);
    press(kLeft + 100, kTop - 45);  // "Reverse Order"
    EXPECT_EQ(Names(list), (V{"Least", "Mid", "Most"}));
    press(kLeft + 177, kTop - 20);  // a header sets the direction anew
    EXPECT_EQ(Names(list), (V{"Most", "Mid", "Least"}));
    press(kLeft + 80, kTop - 20);  // "Name": A to Z
    EXPECT_EQ(Names(list), (V{"Least", "Mid", "Most"}));
    press(kLeft + 100, kTop - 45);
    EXPECT_EQ(Names(list), (V{"Most", "Mid", "Least"}));
    buttons.DeleteAll();
}

// With last year's figures, B has .350, A .200 and C none, which gives B, A, C. Sorting moves the
// view back to the top but keeps the highlighted row.
TEST_F(PlayerListScreen, SortByColumnDetails) {
    CPlayer& a = Add("A");
    CPlayer& b = Add("B", POS_PITCHER, 1);
    CPlayer& c = Add("C", POS_PITCHER, 1);
    a.SeasonBatting.Average = 0.300;
    a.LastYearBatting.Average = 0.200;
    b.SeasonBatting.Average = 0.250;
    b.LastYearBatting.Average = 0.350;
    a.SeasonPitching.Era = 1.0;  // not a pitcher: never ahead of one by ERA
    b.SeasonPitching.Era = 4.0;
    c.SeasonPitching.Era = 3.0;
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    int lastSort = kFirstSortCommand;
    using V = std::vector<std::string>;
    list.ShowLastYear = true;
    list.FirstVisible = 1;
    list.HighlightRow = 1;
    HandlePlayerListCommand(list, 30, lastSort);
    EXPECT_EQ(Names(list), (V{"B", "A", "C"}));  // last season's averages
    EXPECT_EQ(list.FirstVisible, 0);
    EXPECT_EQ(list.HighlightRow, 1);
    // Switching years only asks for a redraw and flips ShowLastYear. The order stays as it was.
    EXPECT_EQ(HandlePlayerListCommand(list, CMD_LIST_YEAR_SWITCH, lastSort), PlayerListCommandResult::RedrawPage);
    EXPECT_FALSE(list.ShowLastYear);
    EXPECT_EQ(Names(list), (V{"B", "A", "C"}));  // the year button does not sort again

    HandlePlayerListCommand(list, 54, lastSort);  // "Era": the highest first
    EXPECT_EQ(Names(list)[0], "B");
    HandlePlayerListCommand(list, CMD_LIST_REVERSE_ORDER, lastSort);
    EXPECT_EQ(g_SortDescending, 0);
    EXPECT_EQ(Names(list)[0], "C");  // the lowest of the pitchers; A is no pitcher

    // A command with no column returns unchanged and leaves the order alone.
    EXPECT_EQ(list.SortByColumn(40), 40);  // no column: nothing happens
    EXPECT_EQ(list.SortByColumn(151), 151);
    // Command 16 changes the view to 7 and asks for a redraw. Command 7 is not handled by the
    // list.
    EXPECT_EQ(HandlePlayerListCommand(list, 16, lastSort), PlayerListCommandResult::RedrawPage);
    EXPECT_EQ(list.View, 7);
    EXPECT_EQ(HandlePlayerListCommand(list, 7, lastSort), PlayerListCommandResult::NotForList);
    EXPECT_EQ(PlayerListSortPredicate(90, false), PlayerListSortPredicate(90, true));  // age, views 7 and 10
}

TEST_F(PlayerListScreen, ButtonsOfTheListAndTheYearCaption) {
    Add("A");
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    CScreenButtonArray buttons;
    auto find = [&](int command) -> const CScreenButton* {
        for (int i = 0; i < buttons.GetSize(); ++i)
            if (buttons.GetAt(i)->Command == command) return buttons.GetAt(i);
        return nullptr;
    };
    // 28 buttons in all: 10 views, reverse and year, Pos and Name, and 14 headers for view 1. The
    // HR header is 30 wide and 20 tall.
    AddPlayerListButtons(list, buttons);
    EXPECT_EQ(buttons.GetSize(), 10 + 2 + 2 + 14);  // views, reverse and year, Pos and Name, view 1
    ASSERT_NE(find(19), nullptr);
    EXPECT_EQ(find(19)->Caption, "Salary Info");
    EXPECT_EQ(find(19)->Left, kLeft + 440);
    EXPECT_EQ(find(19)->Top, kTop - 74);
    // While this season is shown, the caption offers the year before g_League.Year, which is 2000.
    // With ShowLastYear set it offers 2001.
    EXPECT_EQ(find(9)->Caption, "Display 2000 Stats");
    const CScreenButton* hr = find(28);
    EXPECT_EQ(hr->Left, kLeft + 162);
    EXPECT_EQ(hr->Right, kLeft + 192);
    EXPECT_EQ(hr->Top, kTop - 31);
    EXPECT_EQ(hr->Bottom, kTop - 11);
    buttons.DeleteAll();

    list.ShowLastYear = true;
    list.View = 12;
    AddPlayerListButtons(list, buttons);
    EXPECT_EQ(find(9)->Caption, "Display 2001 Stats");
    EXPECT_EQ(buttons.GetSize(), 14);  // a career view: only "Pos" and "Name"
    buttons.DeleteAll();

    list.ShowLastYear = false;
    // In replay mode the caption offers real-life figures instead of a year, and view 10 has a
    // button with command 149.
    g_League.ReplayMode = 1;
    list.View = 10;
    AddPlayerListButtons(list, buttons);
    EXPECT_EQ(find(9)->Caption, "Display Real Life Stats");
    EXPECT_EQ(find(149)->Caption, "Extention Salary");
    buttons.DeleteAll();
}

TEST_F(PlayerListScreen, ViewsDrawTheirColumns) {
    CPlayer& p = Add("Smith");
    p.SeasonBatting.Average = 0.3;
    p.SeasonBatting.HomeRuns = 12;
    p.LastYearBatting.HomeRuns = 30;
    p.Speed = 5;
    p.FieldingRange[2] = 0;  // cannot catch
    p.FieldingRange[6] = 4;
    p.BattingTalent[0] = 5;
    p.BattingTalent[3] = 9;  // outside 1..5
    p.BattingRatings[3] = 9;
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    // Redraws the one-player list with a given view and year, after clearing the recorded texts.
    auto drawn = [&](int view, bool lastYear) {
        screen_.ClearTexts();
        list.View = view;
        list.ShowLastYear = lastYear;
        list.Draw();
    };
    // Finds the text drawn on the first row, at y kTop + 5, starting at kLeft + x.
    auto at = [&](int x) -> const DrawnText* {
        for (const DrawnText& t : screen_.Texts())
            if (t.X == kLeft + x && t.Y == kTop + 5) return &t;
        return nullptr;
    };
    // View 1 draws the average ".300" with anchor 2 in white, home runs at 188, the name at 33 and
    // the position "SS" at 5. The "R" at 520 uses colour 6.
    drawn(1, false);
    ASSERT_NE(at(158), nullptr);
    EXPECT_EQ(at(158)->Text, ".300");
    EXPECT_EQ(at(158)->Anchor, 2);
    EXPECT_EQ(at(158)->Colour, COLOUR_WHITE);
    EXPECT_EQ(at(188)->Text, "12");
    EXPECT_EQ(at(520)->Text, "R");
    EXPECT_EQ(at(520)->Colour, 6);
    EXPECT_EQ(at(33)->Text, "J. Smith ");
    EXPECT_EQ(at(5)->Text, "SS");
    drawn(1, true);
    EXPECT_EQ(at(188)->Text, "30");  // last season's line
    drawn(3, false);
    EXPECT_TRUE(at(5) == nullptr || at(5)->Text.empty());  // no pitcher role
    EXPECT_EQ(at(317)->Text, "0.0");
    // A talent of 9, outside 1 to 5, is still printed, in colour 10.
    drawn(5, true);
    EXPECT_EQ(at(290)->Text, "9");
    EXPECT_EQ(at(290)->Colour, 10);
    drawn(7, false);
    EXPECT_EQ(at(230)->Text, "A");
    EXPECT_EQ(at(451)->Text, "*");
    EXPECT_EQ(at(495)->Text, "B");
    EXPECT_EQ(at(495)->Colour, 6);
    EXPECT_EQ(at(440)->Colour, 9);
    drawn(8, false);
    EXPECT_EQ(at(210)->Text, "Brilliant");
    EXPECT_EQ(at(210)->Anchor, 6);
    EXPECT_EQ(at(390)->Text, " ");
    EXPECT_TRUE(screen_.HasText("J. Smith "));
}

// Contracts are set through aggregate initialisation. The fourth field is years and the fifth is
// salary, as the drawn "3 Years" and "$400.000" show.
TEST_F(PlayerListScreen, SalaryInfo) {
    CPlayer& one = Add("One");
    one.Contract = {0, 1, {}, 1, 2500000, 0};
    one.Extension = {0, 0, {}, 1, 300000, 0};
    CPlayer& three = Add("Three");
    three.Contract = {0, 1, {}, 3, 400000, 0};
    three.Extension.IsMinorLeagueDeal = 1;
    CPlayer& minor = Add("Minor");
    minor.Contract = {};
    CPlayer& free = Add("Free");
    free.IsFreeAgent = 1;
    free.Extension = {0, 0, {}, 2, 500000, 0};
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    list.View = 10;
    list.Draw();
    // Only texts right of kLeft + 140 are kept, which skips the name and position columns. Each is
    // given as text@x/colour.
    auto rowTexts = [&](int row) {
        std::vector<std::string> texts;
        for (const DrawnText& t : screen_.Texts())
            if (t.Y == kTop + 5 + 20 * row && t.X > kLeft + 140) texts.push_back(t.Text + "@" + std::to_string(t.X - kLeft) + "/" + std::to_string(t.Colour));
        return texts;
    };
    using V = std::vector<std::string>;
    // By name: Free, Minor, One, Three.
    EXPECT_EQ(rowTexts(0), (V{"25@155/100", "Free Agent@340/100"}));
    EXPECT_EQ(rowTexts(1), (V{"25@155/100", "Minor League Contract@330/100"}));
    // Amounts use dots between thousands. Only "1 Year" on the current contract takes colour 6;
    // the extension's "1 Year" stays colour 100.
    EXPECT_EQ(rowTexts(2), (V{"25@155/100", "$2.500.000@250/100", "1 Year@345/6", "$300.000@440/100", "1 Year@540/100"}));
    EXPECT_EQ(rowTexts(3), (V{"25@155/100", "$400.000@250/100", "3 Years@345/100", "Minor League Contract Extention@540/100"}));
}

TEST_F(PlayerListScreen, FooterNamesTheScout) {
    Add("A");
    // With the coach system on but no scouting director on the staff, Scout is null and the footer
    // reads NONE.
    g_League.CoachSystemOn = 1;
    CPlayerList none(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    EXPECT_EQ(none.Scout, nullptr);
    none.Draw();
    EXPECT_TRUE(screen_.HasText("Scouting by: NONE"));

    auto* scout = new CCoach();
    CopyToFixedBuffer("Bill", scout->FirstName);
    CopyToFixedBuffer("James", scout->LastName);
    scout->CoachId = 9;
    scout->ScoutHittersSkill = 9;
    scout->ScoutPitchersSkill = 4;
    team_.Staff.Add(scout);
    // StaffIds is indexed from 0, so the director's coach id 9 goes at STAFF_SCOUTING_DIRECTOR −
    // 1. The team is made human-controlled before the list is built.
    team_.StaffIds[STAFF_SCOUTING_DIRECTOR - 1] = 9;
    team_.IsHumanControlled = 1;
    CPlayerList seen(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    EXPECT_EQ(seen.Scout, scout);
    seen.Draw();
    // Skill 9 is shown as "Excellent" and skill 4 as "Fair". The footer is drawn at kLeft + 280
    // with anchor 6.
    const DrawnText* footer = screen_.FindText("Scouting by: Bill James,  Skills: Excellent (Hitters), Fair (Pitchers)");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->X, kLeft + 280);
    EXPECT_EQ(footer->Anchor, 6);
}

TEST_F(PlayerListScreen, PickPlayerByKeysAndMouse) {
    AddMany(3);
    CPlayerList list(kLeft, kTop, kRight, 15, LIST_ORGANISATION, &team_, false, 0);
    list.Draw();
    // Escape ends the pick with 0 and sets no screen command.
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(list.PickPlayer(), 0);
    EXPECT_EQ(g_ScreenCommand, 0);

    // Starting from row 0, four Down keys on three players stop at row 2. Enter then returns id 3.
    for (int i = 0; i < 4; ++i) screen_.Key(KEY_DOWN);  // the last player stops the highlight
    screen_.Key(KEY_ENTER);
    EXPECT_EQ(list.PickPlayer(), 3);
    EXPECT_EQ(list.HighlightRow, 2);
    screen_.Key(KEY_UP);
    screen_.Key(KEY_ENTER);
    EXPECT_EQ(list.PickPlayer(), 2);  // the highlight stays from one pick to the next

    screen_.Click(400, kTop - 50);  // above the list: ignored
    // The click on the second row, at y 235, picks id 2. A click below Bottom ends the pick with
    // 0.
    screen_.Click(400, 215 + 20);
    EXPECT_EQ(list.PickPlayer(), 2);
    screen_.Click(400, list.Bottom + 1);  // below the list: out
    EXPECT_EQ(list.PickPlayer(), 0);
}

// 13 Down keys from row 0 would reach row 13. The highlight stops at row 11 and the list scrolls
// by 2 instead, so Enter gives the 14th player, id 14. Thirteen Up keys return to the first player
// and scroll back to 0.
TEST_F(PlayerListScreen, HighlightScrollsAfterTwelveRows) {
    AddMany(30);
    CPlayerList list(kLeft, kTop, kRight, 15, LIST_ORGANISATION, &team_, false, 0);
    list.Draw();
    for (int i = 0; i < 13; ++i) screen_.Key(KEY_DOWN);
    screen_.Key(KEY_ENTER);
    EXPECT_EQ(list.PickPlayer(), 14);
    EXPECT_EQ(list.HighlightRow, 11);
    EXPECT_EQ(list.FirstVisible, 2);
    for (int i = 0; i < 13; ++i) screen_.Key(KEY_UP);
    screen_.Key(KEY_ENTER);
    EXPECT_EQ(list.PickPlayer(), 1);
    EXPECT_EQ(list.FirstVisible, 0);
}

TEST_F(PlayerListScreen, ScrollbarPresses) {
    AddMany(100);
    CPlayerList list(kLeft, kTop, kRight, 20, LIST_ORGANISATION, &team_, false, 0);
    list.Draw();
    const int x = list.TrackLeft + 5;
    // Presses, moves and releases at one x on the track. The click must be seen before
    // HandleScrollbar runs, and leftover messages are pumped afterwards.
    auto press = [&](int pressY, int releaseY) {
        screen_.Press(x, pressY);
        screen_.MoveMouse(x, releaseY);
        screen_.Release(x, releaseY);
        ASSERT_TRUE(PollLeftClick());
        list.HandleScrollbar();
        PumpWindowMessages();
    };
    // A press below the thumb pages down 19 rows. A press on the up arrow, above InnerTop, steps
    // back one row.
    press(list.InnerTop + list.InnerLength - 5, list.InnerTop + list.InnerLength - 5);  // below the thumb
    EXPECT_EQ(list.FirstVisible, 19);
    press(list.InnerTop - 10, list.InnerTop - 10);  // the up arrow
    EXPECT_EQ(list.FirstVisible, 18);
    list.FirstVisible = 0;
    const int top = list.ThumbTop();
    // 68 pixels is 340 / 5, a fifth of the track, so the list moves a fifth of 100 players, to 20.
    press(top + 2, top + 2 + 68);  // drag the thumb down by a fifth of the track
    EXPECT_EQ(list.FirstVisible, 20);
    // Dragging past the track's bottom stops at the last full page, 100 − 19 = 81.
    press(list.ThumbTop() + 2, list.TrackBottom + 40);  // below the track
    EXPECT_EQ(list.FirstVisible, 81);
}

TEST(PaintRatingNumber, ColouredByValue) {
    HeadlessDisplay screen;
    // Values 0 and 1 use colour 2, 2 and 3 colour 12, 4 and 5 colour 6, 6 to 8 colour 9, and 9 and
    // 10 colour 10.
    const int expected[] = {2, 2, 12, 12, 6, 6, 9, 9, 9, 10, 10};
    for (int value = 0; value <= 10; ++value) {
        PaintRatingNumber(100, 100, value);
        EXPECT_EQ(screen.FindText(std::to_string(value))->Colour, expected[value]) << value;
    }
}

// Every header command in views 1 to 10 has a sort predicate, and the listed commands have none.
// View 14 has no columns.
TEST(PlayerListColumns, EveryHeaderCommandSorts) {
    for (int view = 1; view <= 10; ++view)
        for (const ListColumn& column : PlayerListColumns(view))
            EXPECT_NE(PlayerListSortPredicate(column.Command, false), nullptr) << view << " " << column.Heading;
    for (const int none : {0, 36, 49, 61, 69, 98, 99, 131, 139, 151})
        EXPECT_EQ(PlayerListSortPredicate(none, false), nullptr) << none;
    EXPECT_TRUE(PlayerListColumns(14).empty());
}

} // namespace
