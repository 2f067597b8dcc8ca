// The create-player dialog driven headless.
#include <gtest/gtest.h>

#include <filesystem>

#include "display/CoveredAreas.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "platform/Random.h"
#include "players/PlayerGeneration.h"
#include "players/screens/CreatePlayerDialog.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "support/FileErrorLog.h"
#include "support/Headless.h"
#include "support/TempLeagueFolder.h"

namespace {

// Centres of the "SELECT POSITION" buttons.
constexpr int kShortstopX = 392, kShortstopY = 420;
constexpr int kPitcherX = 392, kPitcherY = 385;

class CreatePlayerDialogTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.Year = 2001;
        g_League.Month = 11;
        g_League.Day = 1;
        plat::SeedRandom(17);
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    HeadlessDisplay screen_;
};

TEST_F(CreatePlayerDialogTest, AYoungsterPutIntoTheDraftIsAnAmateurAtTheChosenPosition) {
    screen_.Click(kShortstopX, kShortstopY);
    screen_.Key(KEY_ESCAPE);  // Escape answers Yes
    CPlayer* p = CreatePlayerOnRequest(true);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(screen_.HasText("SELECT POSITION"));
    EXPECT_TRUE(screen_.HasText("Random"));
    EXPECT_TRUE(screen_.HasText("Make him available for rookie draft ?"));
    EXPECT_EQ(p->Position, POS_SHORTSTOP);
    EXPECT_EQ(p->YearsOfService, 0);
    EXPECT_EQ(p->IsFreeAgent, 1);
    EXPECT_EQ(p->PlayerId, 1);
    EXPECT_GE(g_League.Year - p->BirthYear, 17);
    EXPECT_LE(g_League.Year - p->BirthYear, 23);
}

TEST_F(CreatePlayerDialogTest, AYoungsterKeptOutOfTheDraftCountsAsAProfessional) {
    screen_.Click(kPitcherX, kPitcherY);
    screen_.Click(585, 460);  // "No"
    CPlayer* p = CreatePlayerOnRequest(true);
    EXPECT_EQ(p->Position, POS_PITCHER);
    EXPECT_EQ(p->IsPitcher, 1);
    EXPECT_EQ(p->YearsOfService, 1);
    screen_.Click(kPitcherX, kPitcherY);
    screen_.Click(585, 460);
    EXPECT_EQ(CreatePlayerOnRequest(false)->PlayerId, 2);  // the next id at the end
}

// The popup is wider than the boxes after it: it puts back the screen it
// faded before them, and nothing of its edges is left beside the question.
TEST_F(CreatePlayerDialogTest, TheQuestionAfterThePopupLiesOnTheScreenAsItWas) {
    constexpr std::uint32_t kScreenColour = 0x336699;
    g_BackBuffer.Fill(kScreenColour);
    ReportCoveredArea(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 255);  // a screen drawn, as screens report it
    screen_.Click(kShortstopX, kShortstopY);
    screen_.Key(KEY_ESCAPE);
    ASSERT_NE(CreatePlayerOnRequest(true), nullptr);
    ASSERT_TRUE(screen_.HasText("Make him available for rookie draft ?"));
    // Beside the question box (360 to 663), where the popup's panel lay
    // (335 to 685), and far from both.
    for (const int x : {340, 680, 100})
        EXPECT_EQ(screen_.Pixel(x, 400), plat::ToRgb(kScreenColour)) << "at x " << x;
}

TEST_F(CreatePlayerDialogTest, AWindowCloseIsNeverTakenAsAPositionAndCreatesNobody) {
    screen_.CloseWindow();
    EXPECT_EQ(ChoosePosition(), 0);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_EQ(CreatePlayerOnRequest(true), nullptr);
    TakeCloseRequest();

    // Nor as an answer to the draft question: the player made is given up.
    screen_.Click(kShortstopX, kShortstopY);
    screen_.CloseWindow();
    EXPECT_EQ(CreatePlayerOnRequest(true), nullptr);
    EXPECT_TRUE(CloseRequested());
    TakeCloseRequest();
    ASSERT_EQ(g_Players.GetSize(), 1);
    EXPECT_EQ(g_Players.GetAt(0)->IsEmptySlot, 1);
    EXPECT_EQ(g_Players.GetAt(0)->IsFreeAgent, 0);
}

// The count, the record and the draft answer are one step: a step that cannot
// be committed (a folder where its journal goes) is told naming the file,
// creates nobody and leaves "players.dat" as it was.
TEST_F(CreatePlayerDialogTest, APlayerWhoseStepCannotBeCommittedIsNotCreated) {
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directories(journal / "inside");
    const bool there = std::filesystem::exists(PlayersFilePath());
    const std::string before = there ? ReadWholeFile(PlayersFilePath()) : "";
    screen_.Click(kShortstopX, kShortstopY);
    screen_.Key(KEY_ESCAPE);
    {
        FileErrorLog errors;
        EXPECT_EQ(CreatePlayerOnRequest(true), nullptr);
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    EXPECT_EQ(std::filesystem::exists(PlayersFilePath()), there);
    if (there) {
        EXPECT_EQ(ReadWholeFile(PlayersFilePath()), before);
    }
    EXPECT_EQ(LoadPlayerCount(), 0);
    std::filesystem::remove_all(journal);
}

} // namespace
