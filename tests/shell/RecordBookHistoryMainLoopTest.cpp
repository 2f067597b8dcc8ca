// League > Record Books, History and VELK Hall of Fame from the main menu:
// on the shipped league, and after a simulated season carried into the next
// year, where the record book, the history and the retired players hold
// what that season left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "MainLoopFixture.h"
#include "display/ScreenButton.h"
#include "game/InjuryTable.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"
#include "support/SimulatedSeason.h"
#include "support/TempFolder.h"

namespace {

class RecordBookHistoryMainLoopTest : public MainLoopFixture {
protected:
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
    static void OpenLeagueMenuItem(HeadlessDisplay& screen, const char* item) {
        ChooseMenuItem(screen, 1, ItemIndex(1, item));
    }
    static bool ShowsTextHolding(const HeadlessDisplay& screen, const std::string& part) {
        for (const DrawnText& t : screen.Texts())
            if (t.Text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RecordBookHistoryMainLoopTest, TheLeagueMenuOpensAllThreeScreens) {
    HeadlessDisplay& screen = OpenWithDisplay();
    std::filesystem::remove(LeaguePath(fname::kRecords));
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();
    OpenLeagueMenuItem(screen, "Record Books");
    screen.Key(KEY_ESCAPE);
    OpenLeagueMenuItem(screen, "History");
    screen.Key(KEY_ESCAPE);
    OpenLeagueMenuItem(screen, "VELK Hall of Fame");
    screen.Key(KEY_ESCAPE);
    QuitWithEscapes(screen);
    main.RunMainLoop();
    EXPECT_TRUE(screen.HasText("Clear Recordbook"));
    EXPECT_TRUE(screen.HasText("LEAGUE HISTORY"));
    EXPECT_TRUE(screen.HasText("VELK HALL OF FAME"));
    EXPECT_EQ(std::filesystem::file_size(LeaguePath(fname::kRecords)), kRecordBookFileSize);
}

class SimulatedHistoryMainLoopTest : public RecordBookHistoryMainLoopTest {
protected:
    void SetUp() override {
        RecordBookHistoryMainLoopTest::SetUp();
        if (IsSkipped()) return;
        if (!CopySimulatedLeagueInto(ProgramFolder())) GTEST_SKIP() << "no simulated season";
    }

    // A season is too short for a career worth keeping: the first `count`
    // batters who played get a long career behind them and an injury that
    // ends it, so they retire at the change of year and are kept. The last
    // name of the first of them.
    static std::string EndCareersOfVeterans(int count) {
        std::string first;
        for (int i = 0; i < g_Players.GetSize() && count > 0; ++i) {
            CPlayer* p = g_Players[i];
            if (!p || p->IsEmptySlot || p->IsPitcher || p->SeasonBatting.AtBats < 100) continue;
            const int slot = p->FirstFreeBattingHistorySlot();
            if (slot < 0) continue;
            p->BattingHistory[slot].Year = static_cast<std::uint16_t>(g_League.Year - 1);
            p->BattingHistory[slot].AtBats = 1500;
            p->BattingHistory[slot].Hits = 450;
            p->InjuryDays = kInjuryCareerOver;
            if (first.empty()) first = ReadFixedBuffer(p->LastName);
            --count;
        }
        return first;
    }
};

// The played season carried into the next year: its records in the record
// book, its recap in the history and its retired players in the list.
TEST_F(SimulatedHistoryMainLoopTest, LastSeasonsRecordsRecapAndRetiredPlayersAreShown) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    const std::string retiredName = EndCareersOfVeterans(3);
    ASSERT_FALSE(retiredName.empty());
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    screen.SetIdleLimit(std::chrono::minutes(5), 1 << 30);
    const CScreenButton& proceed = *main.Buttons[0];
    ClickAndSettle(screen, (proceed.Left + proceed.Right) / 2, (proceed.Top + proceed.Bottom) / 2);
    QuitWithEscapes(screen);
    main.RunMainLoop();
    ASSERT_GT(LoadRetiredCount(), 0);

    CRecordBook book;
    book.Load();
    const std::string homeRunHolder = ReadFixedBuffer(book.SubLeagueSections[0][REC_HOME_RUNS].HolderName);
    ASSERT_FALSE(homeRunHolder.empty());
    const auto history = FileLines(LeagueSubPath(fname::kNewsFolder, "lhistory.txt"));
    ASSERT_FALSE(history.empty());
    CPlayer retired;
    ASSERT_TRUE(LoadRetiredPlayer(1, retired));
    EXPECT_EQ(ReadFixedBuffer(retired.LastName), retiredName);

    screen.ClearTexts();
    g_ScreenCommand = 0;
    main.Draw();
    int stop = 0;
    screen.SetIdleInput([&] {
        switch (stop++) {
        case 0: OpenLeagueMenuItem(screen, "Record Books"); return true;
        case 1:
            screen.SaveScreen("program-record-book");
            EXPECT_TRUE(screen.HasText(homeRunHolder));
            screen.Key(KEY_ESCAPE);
            OpenLeagueMenuItem(screen, "History");
            return true;
        case 2:
            screen.SaveScreen("program-history");
            EXPECT_TRUE(ShowsTextHolding(screen, history.front().substr(1)));
            screen.Key(KEY_ESCAPE);
            OpenLeagueMenuItem(screen, "VELK Hall of Fame");
            return true;
        case 3:
            screen.SaveScreen("program-hall-of-fame");
            ClickAndSettle(screen, 770, 202);  // "View all retired Players"
            return true;
        case 4:
            screen.SaveScreen("program-retired-players");
            EXPECT_TRUE(ShowsTextHolding(screen, ". " + retiredName));
            screen.Key(KEY_ESCAPE);  // back to the Hall of Fame
            screen.Key(KEY_ESCAPE);
            QuitWithEscapes(screen);
            return true;
        default: return false;
        }
    });
    main.RunMainLoop();
    screen.SetIdleInput({});
    EXPECT_EQ(stop, 5);
}

} // namespace
