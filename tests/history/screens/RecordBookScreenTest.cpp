#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "HistoryScreenFixture.h"
#include "display/Boxes.h"
#include "history/screens/RecordBookScreen.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "teams/TeamLookups.h"

namespace {

class RecordBookScreenTest : public HistoryScreenTest {
protected:
    static std::string RecordsFile() { return ReadWholeFile(LeaguePath(fname::kRecords)); }
    static std::int32_t IntAt(const std::string& bytes, std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
    // The label button of row `field` (0 "Record :" to 3 "Year :") of the panel at c, r.
    static int LabelX(int c) { return 110 + 200 * c + 40; }
    static int LabelY(int r, int field) { return 190 + 110 * r + 30 + 20 * field; }
    // Runs a screen over the scripted input and deletes it (which writes the file).
    static int RunScreen() {
        {
            CRecordBookScreen screen;
            screen.Draw();
            screen.Run();
        }
        return g_ScreenCommand;
    }
};

TEST_F(RecordBookScreenTest, WithoutRecordsEveryPanelShowsZerosAndClosingWritesTheFile) {
    if (!Loaded()) return;
    std::filesystem::remove(LeaguePath(fname::kRecords));
    Screen().Key(KEY_ESCAPE);
    EXPECT_EQ(RunScreen(), CMD_BACK);
    Screen().SaveScreen("record-book-empty");
    EXPECT_TRUE(Screen().HasText(ReadFixedBuffer(g_League.SubLeagues[0].Name) + " Records"));
    EXPECT_TRUE(Screen().HasText("BATTING AVERAGE"));
    EXPECT_TRUE(Screen().HasText(".000"));
    EXPECT_TRUE(Screen().HasText("ROOKIE RBI"));
    EXPECT_EQ(RecordsFile(), std::string(kRecordBookFileSize, '\0'));
}

// "Date :" of "AT BATS 9 INNINGS" (entry 36 of the first sub-league), then
// "Player :" of "BATTING AVERAGE" with a name five characters too long.
TEST_F(RecordBookScreenTest, HandEntryStoresTheDateAndCutsTheName) {
    if (!Loaded()) return;
    std::filesystem::remove(LeaguePath(fname::kRecords));
    ClickAndSettle(505, 164);  // "Single Game Records"
    ClickAndSettle(LabelX(0), LabelY(0, 3));
    Answer("4,13,1951");
    ClickAndSettle(505, 126);  // "Batting Records"
    ClickAndSettle(LabelX(0), LabelY(0, 1));
    Answer(std::string(40, 'a') + "bbbbb");
    ClickAndSettle(505, 164);  // "Single Game Records" again, to be looked at
    Screen().Key(KEY_ESCAPE);
    EXPECT_EQ(RunScreen(), CMD_BACK);
    EXPECT_TRUE(Screen().HasText("Enter Date (M,D,Y) :"));
    EXPECT_TRUE(Screen().HasText("Example : 4,13,1951"));
    EXPECT_TRUE(Screen().HasText("4/13/1951"));
    const std::string bytes = RecordsFile();
    ASSERT_EQ(bytes.size(), kRecordBookFileSize);
    const std::size_t entry = 96 * REC_AT_BATS_IN_GAME;
    EXPECT_EQ(IntAt(bytes, entry + 76), 13);
    EXPECT_EQ(IntAt(bytes, entry + 80), 4);
    EXPECT_EQ(IntAt(bytes, entry + 84), 1951);
    EXPECT_EQ(bytes.substr(16, 40), std::string(40, 'a'));
    EXPECT_EQ(bytes[56], '\0');  // the team field after it is untouched
}

TEST_F(RecordBookScreenTest, ClearingLeavesAnAllZeroBookAndTheReportShowsTheFile) {
    if (!Loaded()) return;
    CRecordBook book;
    book.SubLeagueSections[0][REC_HOME_RUNS].CountValue = 61;
    CopyToFixedBuffer("Roger Maris", book.SubLeagueSections[0][REC_HOME_RUNS].HolderName);
    ASSERT_TRUE(book.Save());
    ClickAndSettle(210, 660);  // "Clear Recordbook"
    ClickAndSettle(435, 460);  // Yes
    ClickAndSettle(810, 660);  // "Records Report": still the file's records
    Screen().Key(KEY_ESCAPE);  // the viewer
    Screen().Key(KEY_ESCAPE);
    EXPECT_EQ(RunScreen(), CMD_BACK);
    EXPECT_TRUE(Screen().HasText("Do you want to clear"));
    EXPECT_TRUE(Screen().HasText("RECORDS"));
    EXPECT_TRUE(Screen().HasText("   Homeruns        : 61, Roger Maris (0, ) "));
    EXPECT_EQ(RecordsFile(), std::string(kRecordBookFileSize, '\0'));
}

// The clear question is reachable; a window closed while it is asked ends
// the screen with the close, and the book stays as it was.
TEST_F(RecordBookScreenTest, AWindowCloseAtTheClearQuestionClearsNothing) {
    if (!Loaded()) return;
    CRecordBook book;
    book.SubLeagueSections[0][REC_HOME_RUNS].CountValue = 61;
    ASSERT_TRUE(book.Save());
    const std::string before = RecordsFile();
    ClickAndSettle(210, 660);  // "Clear Recordbook"
    Screen().CloseWindow();
    EXPECT_EQ(RunScreen(), CMD_QUIT);
    EXPECT_TRUE(Screen().HasText("the entire record book ?"));
    EXPECT_TRUE(CloseRequested());
    TakeCloseRequest();
    EXPECT_EQ(RecordsFile(), before);
}

// A close at a hand entry's prompt stores nothing, not an empty answer.
TEST_F(RecordBookScreenTest, AWindowCloseAtAHandEntryStoresNothing) {
    if (!Loaded()) return;
    CRecordBook book;
    book.SubLeagueSections[0][REC_AT_BATS].CountValue = 700;
    ASSERT_TRUE(book.Save());
    const std::string before = RecordsFile();
    ClickAndSettle(LabelX(0), LabelY(1, 0));  // "Record :" of "AT BATS"
    Screen().CloseWindow();
    EXPECT_EQ(RunScreen(), CMD_QUIT);
    EXPECT_TRUE(Screen().HasText("Enter Record :"));
    TakeCloseRequest();
    EXPECT_EQ(RecordsFile(), before);
}

// "Team Records" lists the teams by name, each choosing 500 + its number; a
// team's page has no single-game group.
TEST_F(RecordBookScreenTest, TeamRecordsAreByNameAndShowTheTeamsSection) {
    if (!Loaded()) return;
    CRecordBookScreen screen;
    const CPullDownMenu& menu = *screen.TeamMenu->Menus[0];
    ASSERT_EQ(menu.Items.GetSize(), g_League.ValidTeamCount());
    for (int i = 1; i < menu.Items.GetSize(); ++i)
        EXPECT_LE(menu.Items[i - 1]->Text, menu.Items[i]->Text);
    for (int i = 0; i < menu.Items.GetSize(); ++i)
        EXPECT_EQ(GetTeamNameById(menu.Items[i]->Command - 500), menu.Items[i]->Text);
    screen.RecordBook->TeamSections[2][REC_STRIKEOUTS_IN_GAME].CountValue = 19;
    screen.Group = 2;
    screen.Team = 3;
    screen.Scope = RECORDS_TEAM;
    screen.Draw();
    EXPECT_FALSE(Screen().HasText("Single Game Records"));
    EXPECT_FALSE(Screen().HasText("BATTING AVERAGE"));
    EXPECT_TRUE(Screen().HasText(GetTeamNameById(3) + " Records"));
    Screen().ClearTexts();
    ClickAndSettle(505, 145);  // "Pitching Records"
    Screen().Key(KEY_ESCAPE);
    screen.Run();
    EXPECT_TRUE(Screen().HasText("K's IN ONE GAME"));
    EXPECT_TRUE(Screen().HasText("19"));
    Screen().SaveScreen("record-book-team-pitching");
}

} // namespace
