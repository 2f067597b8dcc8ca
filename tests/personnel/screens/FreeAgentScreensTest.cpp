// The free-agent page of the period and the free-agent pool screen, driven
// as a user drives them on a copy of the shipped league.
#include <gtest/gtest.h>

#include "display/Input.h"
#include "import/DatabaseFixture.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "personnel/screens/CoachHiringScreen.h"
#include "personnel/screens/FreeAgentAdminScreen.h"
#include "personnel/screens/FreeAgentScreen.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/TextHelpers.h"
#include "records/Team.h"
#include "shell/Commands.h"
#include "shell/EngineViews.h"
#include "shell/MainMenu.h"
#include "shell/ScreenCommands.h"
#include "support/FileErrorLog.h"
#include "support/Headless.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/Contracts.h"
#include "teams/TradeProposal.h"

namespace {

constexpr int kBottomY = 725;
// The period's buttons.
constexpr int kComputerOffersX = 105, kFinishRoundX = 269, kFinishAllX = 433;
// The pool's buttons.
constexpr int kCreatePlayerX = 142, kDeleteAllX = 636;
// The first row of the list.
constexpr int kRowX = 200, kFirstRowY = 215;

int CountFreeAgents() {
    int count = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) count += g_Players[i]->IsFreeAgent && !g_Players[i]->IsEmptySlot;
    return count;
}

class FreeAgentScreensTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(38);
        InstallEngineViews();
        g_League.ComputerTradesOn() = 0;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            team.IsHumanControlled = 0;
            team.Save(n);
        }
        for (int i = 0; i < g_Players.GetSize(); ++i)
            if (CPlayer* p = g_Players[i]; p->IsFreeAgent && p->YearsOfService == 0) p->YearsOfService = 2;
        BuildMainMenu();
    }
    void TearDown() override {
        // The screen views ask and tell on a display the next tests lack.
        RemoveEngineViews();
        ShippedLeagueCopy::TearDown();
    }

    void OpenPeriod() {
        g_League.InFreeAgency = 1;
        g_League.FreeAgentRound = 1;
        g_League.ComputerOffersMade = 0;
        g_League.InDraft = 1;
        BuildMainMenu();
    }

    HeadlessDisplay screen_;
};

TEST_F(FreeAgentScreensTest, ThePeriodPageShowsTheRoundAndRefusesToSettleBeforeTheComputerOffers) {
    OpenPeriod();
    screen_.Click(kFinishRoundX, kBottomY);
    screen_.Key(KEY_ENTER);  // the notice
    screen_.Key(KEY_ESCAPE);
    FindScreenCommand(CMD_PERSONNEL)->run();
    EXPECT_TRUE(screen_.HasText("FREE AGENT DRAFT"));
    EXPECT_TRUE(screen_.HasText("Round : 1/5"));
    EXPECT_TRUE(screen_.HasText("CURRENT OFFERING TEAM"));
    EXPECT_TRUE(screen_.HasText("TEAM WEAKNESSES"));
    EXPECT_TRUE(screen_.HasText("Available Money:"));
    EXPECT_TRUE(screen_.HasText("Computer Offers"));
    EXPECT_TRUE(screen_.HasText("Finish All Rounds"));
    EXPECT_TRUE(screen_.HasText("Right-click on player to make offer."));
    EXPECT_TRUE(screen_.HasText("Computer offers not made yet !"));
    EXPECT_EQ(g_League.FreeAgentRound, 1);
    EXPECT_EQ(g_FreeAgentPool.GetSize(), 0);  // emptied when the page closes
    screen_.SaveScreen("free_agent_period");
}

TEST_F(FreeAgentScreensTest, AfterTheComputerOffersAManagerCanNoLongerOffer) {
    OpenPeriod();
    screen_.Click(kComputerOffersX, kBottomY);
    screen_.Click(435, 460);  // Yes to "made their offers?"
    screen_.RightClick(kRowX, kFirstRowY);
    screen_.Key(KEY_ENTER);
    screen_.Click(kComputerOffersX, kBottomY);
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ESCAPE);
    screen_.QuitWhenIdle();
    RunFreeAgentScreen();
    EXPECT_TRUE(screen_.HasText("Have all human controlled teams"));
    EXPECT_TRUE(screen_.HasText("The computer has already placed his offers."));
    EXPECT_TRUE(screen_.HasText("Computer has already offered !"));
    EXPECT_EQ(g_League.ComputerOffersMade, 1);
}

TEST_F(FreeAgentScreensTest, FinishAllRoundsEndsThePeriodAndOffersTheAmateurDraft) {
    OpenPeriod();
    screen_.Click(kFinishAllX, kBottomY);
    screen_.Click(435, 460);  // Yes to "ARE YOU SURE?"
    screen_.Key(KEY_ENTER);   // "The free agent period is over!"
    screen_.Click(305, 655);  // "Amateur Draft"
    screen_.QuitWhenIdle();
    RunFreeAgentScreen();
    EXPECT_TRUE(screen_.HasText("ARE YOU SURE?"));
    EXPECT_TRUE(screen_.HasText("The free agent period is over!"));
    EXPECT_TRUE(screen_.HasText("Finished !"));
    EXPECT_TRUE(screen_.HasText("Free Agent Period is over!"));
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(g_ScreenCommand, CMD_PERSONNEL);  // the main loop opens the draft
    screen_.SaveScreen("free_agent_period_over");
}

// Escape, or Enter at once, at "Finish All Rounds"' question keeps the
// period and the round, and at "Computer Offers"' the human teams' time to
// offer; the folder stays byte for byte as it was.
TEST_F(FreeAgentScreensTest, FinishAllRoundsAndComputerOffersTakeOnlyAClickOnYes) {
    OpenPeriod();
    ASSERT_TRUE(g_League.Save());
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    const struct {
        int x;
        const char* question;
    } questions[] = {{kFinishAllX, "ARE YOU SURE?"}, {kComputerOffersX, "Have all human controlled teams"}};
    for (const auto& q : questions) {
        for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
            SCOPED_TRACE(q.question);
            SCOPED_TRACE(key);
            screen_.ClearTexts();
            screen_.Click(q.x, kBottomY);
            screen_.Key(key);
            screen_.Key(KEY_ESCAPE);
            screen_.QuitWhenIdle();
            RunFreeAgentScreen();
            EXPECT_TRUE(screen_.HasText(q.question));
            EXPECT_FALSE(screen_.HasText("The free agent period is over!"));
            EXPECT_EQ(g_League.InFreeAgency, 1);
            EXPECT_EQ(g_League.FreeAgentRound, 1);
            EXPECT_EQ(g_League.ComputerOffersMade, 0);
            EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
        }
    }
}

// Every notice of "Finish All Rounds" stands over the round as it is now,
// the last over the finished period, not the round the button was pressed in.
TEST_F(FreeAgentScreensTest, TheRoundsNoticesShowNoStaleRound) {
    OpenPeriod();
    g_League.FreeAgentRound = 2;
    screen_.Click(kFinishAllX, kBottomY);
    screen_.Click(435, 460);  // Yes to "ARE YOU SURE?"
    std::vector<std::string> stale;
    bool over = false;
    screen_.SetIdleInput([&] {
        if (over) return false;
        for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts()) {
            if (t.Drawn.Text == "Round : 2/5") stale.push_back(t.Drawn.Text);
            over = over || t.Drawn.Text == "The free agent period is over!";
        }
        if (over) screen_.SaveScreen("free-agent-period-over-notice");
        screen_.Key(KEY_ENTER);  // a notice
        return true;
    });
    screen_.QuitWhenIdle();
    RunFreeAgentScreen();
    screen_.SetIdleInput({});
    EXPECT_TRUE(over);
    EXPECT_EQ(stale, std::vector<std::string>{});
}

TEST_F(FreeAgentScreensTest, ThePoolScreenDeletesAFreeAgent) {
    const int before = CountFreeAgents();
    ASSERT_GT(before, 1);
    screen_.Click(kRowX, kFirstRowY);
    screen_.Click(kRowX + 2 + 147, kFirstRowY + 2 + 50);  // "Delete"
    screen_.Key(KEY_ESCAPE);
    FindScreenCommand(CMD_FREE_AGENTS)->run();
    EXPECT_TRUE(screen_.HasText("SIGN FREE AGENTS"));
    EXPECT_TRUE(screen_.HasText("CURRENT SIGNING TEAM"));
    EXPECT_TRUE(screen_.HasText("Import Player from Database"));
    EXPECT_TRUE(screen_.HasText("Left-click on player to choose between VIEW and DELETE."));
    EXPECT_TRUE(screen_.HasText("View / Edit"));
    EXPECT_EQ(CountFreeAgents(), before - 1);
    screen_.SaveScreen("free_agent_pool");
}

// The pool's sort is the column "Reverse Order" takes on the coach hiring
// screen too, and the other way round.
TEST_F(FreeAgentScreensTest, ThePoolAndTheCoachHiringScreenShareTheLastSortColumn) {
    constexpr int kColumn = 30;
    std::pair<int, int> head{-1, -1};
    {
        CFreeAgentAdminScreen probe;
        probe.Draw();
        for (int i = 0; i < probe.Buttons.GetSize(); ++i)
            if (const CScreenButton& b = *probe.Buttons[i]; b.Command == kColumn)
                head = {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
    }
    ASSERT_NE(head.first, -1) << "no column head " << kColumn;
    g_LastSortColumn = 20;
    screen_.Click(head.first, head.second);
    screen_.MoveMouse(head.first, head.second);
    screen_.Key(KEY_ESCAPE);
    RunFreeAgentAdminScreen();
    EXPECT_EQ(g_LastSortColumn, kColumn);
}

TEST_F(FreeAgentScreensTest, ThePoolScreenDeletesAllFreeAgentsOnlyWhenConfirmed) {
    const int before = CountFreeAgents();
    // "No", then Escape: both keep every free agent.
    for (const bool escape : {false, true}) {
        screen_.Click(kDeleteAllX, kBottomY);
        if (escape) screen_.Key(KEY_ESCAPE);
        else screen_.Click(585, 460);  // "No"
        screen_.Key(KEY_ESCAPE);
        RunFreeAgentAdminScreen();
        EXPECT_TRUE(screen_.HasText("This will delete ALL free agents!"));
        EXPECT_EQ(CountFreeAgents(), before) << escape;
    }

    screen_.Click(kDeleteAllX, kBottomY);
    screen_.Click(435, 460);  // "Yes"
    screen_.Key(KEY_ESCAPE);
    RunFreeAgentAdminScreen();
    EXPECT_EQ(CountFreeAgents(), 0);
}

// "Sign ... ?" in a league without finances, whose step cannot be
// committed (a folder where its journal goes): the file is named, the
// league folder stays as it was and the player in the pool; committed, he
// is signed.
TEST_F(FreeAgentScreensTest, APoolSigningWhoseCommitFailsLeavesThePlayerInThePool) {
    g_League.FinancesOn = 0;
    ASSERT_TRUE(CommitLeague());
    const std::filesystem::path league = LeagueFolderPath(), journal = league / fname::kCommitJournal;
    const FolderFiles before = FolderFilesOf(league, CrashScope::EveryFile);
    const int agents = CountFreeAgents();
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failing" : "committed");
        if (fails) std::filesystem::create_directory(journal);
        FileErrorLog errors;
        screen_.RightClick(kRowX, kFirstRowY);
        screen_.Key(KEY_ESCAPE);  // Yes to "Sign ... ?"
        screen_.Key(KEY_ESCAPE);
        RunFreeAgentAdminScreen();
        EXPECT_EQ(errors.Mentions(fname::kCommitJournal), fails);
        std::filesystem::remove(journal);
        EXPECT_EQ(FolderFilesOf(league, CrashScope::EveryFile) == before, fails);
        EXPECT_EQ(CountFreeAgents(), fails ? agents : agents - 1);
    }
}

// A contract signed in the offer popup of the pool screen, whose step cannot
// be committed: the file is named, the league folder stays as it was and
// the player in the pool, read back; committed, he is signed.
TEST_F(FreeAgentScreensTest, APoolContractWhoseCommitFailsLeavesThePlayerInThePool) {
    constexpr int kSignMinorX = 510, kSignMinorY = 497;  // "SIGN CONTRACT" of a minor-league offer
    g_League.FinancesOn = 1;
    g_League.InFreeAgency = 0;
    // A pool of one player, who is offered a minor-league deal.
    int id = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        if (!p->IsFreeAgent || p->IsEmptySlot) continue;
        if (id == 0 && QualifiesForMinorLeagueContract(*p)) {
            id = p->PlayerId;
        } else {
            p->IsFreeAgent = 0;
            p->IsEmptySlot = 1;
        }
    }
    ASSERT_NE(id, 0);
    ASSERT_TRUE(CommitLeague());
    const std::filesystem::path league = LeagueFolderPath(), journal = league / fname::kCommitJournal;
    const FolderFiles before = FolderFilesOf(league, CrashScope::EveryFile);
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failing" : "committed");
        if (fails) std::filesystem::create_directory(journal);
        FileErrorLog errors;
        screen_.ClearTexts();
        screen_.RightClick(kRowX, kFirstRowY);
        screen_.Click(kSignMinorX, kSignMinorY);
        screen_.Key(KEY_ESCAPE);
        RunFreeAgentAdminScreen();
        EXPECT_TRUE(screen_.HasText("SIGN CONTRACT"));
        EXPECT_EQ(errors.Mentions(fname::kCommitJournal), fails);
        std::filesystem::remove(journal);
        EXPECT_EQ(FolderFilesOf(league, CrashScope::EveryFile) == before, fails);
        EXPECT_EQ(g_Players[id - 1]->IsFreeAgent, fails ? 1 : 0);
    }
}

TEST_F(FreeAgentScreensTest, ThePoolScreenCreatesAPlayer) {
    const int before = g_Players.GetSize();
    screen_.Click(kCreatePlayerX, kBottomY);
    screen_.Key(KEY_ESCAPE);     // a youngster
    screen_.Click(392, 420);     // shortstop
    screen_.Key(KEY_ESCAPE);     // into the rookie draft
    screen_.Key(KEY_ENTER);      // "Created: "
    screen_.Key(KEY_ESCAPE);
    screen_.QuitWhenIdle();
    RunFreeAgentAdminScreen();
    EXPECT_TRUE(screen_.HasText("SELECT POSITION"));
    EXPECT_TRUE(screen_.HasText("Created: "));
    ASSERT_EQ(g_Players.GetSize(), before + 1);
    EXPECT_EQ(g_Players[before]->IsFreeAgent, 1);
    EXPECT_EQ(g_Players[before]->Position, POS_SHORTSTOP);
}

TEST_F(FreeAgentScreensTest, ThePoolScreenImportsAPlayerFromTheDatabase) {
    TempFolder database;
    SDatabaseFixture db;
    db.Master.push_back("kingbo01,KING,BOB,L,L,10,5,1936,1955");
    db.Batting.push_back(BattingRow("kingbo01", 1962, "NY", "A", {150, 560, 90, 170, 260, 30, 5, 20, 90}, "O"));
    db.WriteTo(database.Path());
    std::pair<int, int> button{-1, -1};
    {
        CFreeAgentAdminScreen probe;
        probe.Draw();
        for (int i = 0; i < probe.Buttons.GetSize(); ++i)
            if (const CScreenButton& b = *probe.Buttons[i]; b.Command == CMD_POOL_IMPORT_PLAYER)
                button = {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
    }
    ASSERT_NE(button.first, -1);
    const int before = CountFreeAgents();
    const int players = g_Players.GetSize();
    screen_.Click(button.first, button.second);
    screen_.Type(database.Path());
    screen_.Key(KEY_ENTER);
    screen_.Type("KingBo01");
    screen_.Key(KEY_ENTER);
    screen_.Type("1962");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ESCAPE);
    RunFreeAgentAdminScreen();
    EXPECT_TRUE(screen_.HasText("Enter path of database :"));
    EXPECT_TRUE(screen_.HasText("Enter Player ID :"));
    EXPECT_TRUE(screen_.HasText("Enter import year :"));
    ASSERT_EQ(g_Players.GetSize(), players + 1);
    EXPECT_EQ(ReadFixedBuffer(g_Players[players]->LastName), "King");
    EXPECT_EQ(CountFreeAgents(), before + 1);
    EXPECT_EQ(LoadPlayerCount(), players + 1);
    screen_.SaveScreen("free_agent_pool_import");
}

TEST_F(FreeAgentScreensTest, AChallengeLeagueKeepsTheSigningTeamAndHidesTheEditing) {
    g_League.ChallengeLeague = 1;
    screen_.Key(KEY_ESCAPE);
    RunFreeAgentAdminScreen();
    EXPECT_FALSE(screen_.HasText("Create Player"));
    EXPECT_FALSE(screen_.HasText("Delete all Players"));
    EXPECT_TRUE(screen_.HasText("Free Agents Report"));
}

} // namespace
