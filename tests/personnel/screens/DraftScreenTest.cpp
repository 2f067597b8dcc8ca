// The draft page driven as a user drives it, on a copy of the shipped
// league set up for its fantasy draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "display/Input.h"
#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "personnel/screens/DraftScreen.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "season/FantasyDraft.h"
#include "shell/Commands.h"
#include "shell/EngineViews.h"
#include "shell/ScreenCommands.h"
#include "support/DestroyAnswers.h"
#include "support/FileErrorLog.h"
#include "support/Headless.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"
#include "teams/TradeProposal.h"

namespace {

// The bottom buttons of the pre-draft and draft pages.
constexpr int kBottomY = 725;
constexpr int kRandomOrderX = 105, kCustomOrderX = 269, kReportX = 597, kResetX = 761, kContinueX = 925;
constexpr int kFinishX = 433, kComputerPickX = 95;
// The first row of the draftable players.
constexpr int kRowX = 200, kFirstRowY = 215;

class DraftScreenTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(5);
        g_League.CoachSystemOn = 0;
        StartOffseason();
    }

    void RunScreen() {
        screen_.QuitWhenIdle();
        RunDraftScreen();
    }

    // Queues a two-round initial draft finished at once, with Yes to "Are
    // you sure ?": the draft then asks whether to fill the minor leagues.
    void FinishATwoRoundDraft() {
        screen_.Click(310, 110);  // "Number of Rounds"
        screen_.Type("2");
        screen_.Key(KEY_ENTER);
        screen_.Click(kContinueX, kBottomY);
        screen_.Click(kFinishX, kBottomY);
        screen_.Click(435, 460);  // Yes to "Are you sure ?"
    }

    bool AsksToFillTheMinors() {
        for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts())
            if (t.Drawn.Text == "Fill each team's minor leagues") return true;
        return false;
    }

    HeadlessDisplay screen_;
};

TEST_F(DraftScreenTest, CoachSigningsComeFirst) {
    g_League.InCoachHiring = 1;
    screen_.Key(KEY_ENTER);
    FindScreenCommand(CMD_INITIAL_DRAFT)->run();
    EXPECT_TRUE(screen_.HasText("Finish coaches signings first!"));
}

TEST_F(DraftScreenTest, TheOrderCanBeDrawnAgainOrChosenPickByPick) {
    CDraftState before;
    ASSERT_TRUE(before.Load());
    screen_.Click(kRandomOrderX, kBottomY);
    RunScreen();
    // The same teams in another order.
    CDraftState drawn;
    ASSERT_TRUE(drawn.Load());
    const int teams = g_League.ValidTeamCount();
    std::vector<int> oldOrder(before.Order, before.Order + teams), newOrder(drawn.Order, drawn.Order + teams);
    EXPECT_NE(newOrder, oldOrder);
    std::sort(oldOrder.begin(), oldOrder.end());
    std::sort(newOrder.begin(), newOrder.end());
    EXPECT_EQ(newOrder, oldOrder);

    // Choosing pick by pick starts from an empty order.
    screen_.Click(kCustomOrderX, kBottomY);
    screen_.Key(KEY_ESCAPE);  // ignored on the custom-order page
    RunScreen();
    EXPECT_TRUE(screen_.HasText("FANTASY DRAFT"));
    EXPECT_TRUE(screen_.HasText("DRAFT ORDER"));
    EXPECT_TRUE(screen_.HasText("Choose Pick 1 :"));
    screen_.SaveScreen("draft_custom_order");
    CDraftState chosen;
    ASSERT_TRUE(chosen.Load());
    EXPECT_EQ(std::count(chosen.Order, chosen.Order + teams, 0), teams);
}

// The order stays once the draft has begun; a finished draft says that it
// is over, not that it has started.
TEST_F(DraftScreenTest, TheOrderOfADraftUnderWayOrOverStaysAndSaysWhy) {
    const struct {
        bool Over;
        const char* Word;
        const char* NotWord;
    } cases[] = {{false, "Draft has already started !", "The draft is over !"},
                 {true, "The draft is over !", "Draft has already started !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        CDraftState state;
        ASSERT_TRUE(state.Load());
        state.IsStarted = 1;
        state.IsOver = c.Over ? 1 : 0;
        ASSERT_TRUE(state.Save());
        screen_.ClearTexts();
        screen_.Click(kRandomOrderX, kBottomY);
        screen_.Key(KEY_ENTER);  // the notice
        RunScreen();
        EXPECT_TRUE(screen_.HasText(c.Word));
        EXPECT_FALSE(screen_.HasText(c.NotWord));
        CDraftState after;
        ASSERT_TRUE(after.Load());
        EXPECT_EQ(std::vector<int>(after.Order, after.Order + g_League.ValidTeamCount()),
                  std::vector<int>(state.Order, state.Order + g_League.ValidTeamCount()));
    }
}

TEST_F(DraftScreenTest, TheAvailablePlayersReportListsTheFreeAgents) {
    screen_.Click(kReportX, kBottomY);
    screen_.Key(KEY_ESCAPE);  // closes the viewer
    RunScreen();
    EXPECT_TRUE(screen_.HasText("Available Players Report"));
    EXPECT_TRUE(screen_.HasText("Free Agents"));
    EXPECT_TRUE(screen_.HasText("  FREE AGENTS : "));  // the page draws a blank behind each line
    EXPECT_TRUE(screen_.HasText("  BATTERS :  "));
    screen_.SaveScreen("draft_available_players");
}

TEST_F(DraftScreenTest, AManagerPicksByRightClickAndTheComputerFinishes) {
    screen_.Click(kContinueX, kBottomY);
    screen_.RightClick(kRowX, kFirstRowY);
    screen_.Key(KEY_ESCAPE);  // Escape answers Yes to "Sign ... ?"
    screen_.Click(kFinishX, kBottomY);
    screen_.Click(435, 460);  // Yes to "Are you sure ?"
    RunScreen();
    EXPECT_TRUE(screen_.HasText("Right-click on player to pick."));
    // The player right-clicked is the first pick, made for the team first on the clock.
    std::string signed_;
    for (const DrawnText& t : screen_.Texts())
        if (signed_.empty() && t.Text.starts_with("Sign ") && t.Text.ends_with(" ?"))
            signed_ = t.Text.substr(5, t.Text.size() - 7);
    ASSERT_FALSE(signed_.empty()) << "no pick was asked for";
    const std::string log = ReadWholeFile(LeagueSubPath(fname::kNewsFolder, "draftlog.txt"));
    const std::size_t firstPick = log.find(" pick:  ");
    ASSERT_NE(firstPick, std::string::npos);
    const std::string line = log.substr(firstPick, log.find('\n', firstPick) - firstPick);
    EXPECT_TRUE(line.ends_with(" " + signed_)) << line << " is not " << signed_;
    CDraftState state;
    ASSERT_TRUE(state.Load());
    EXPECT_TRUE(state.IsOver);
    EXPECT_EQ(g_League.InitialDraft, 0);
    screen_.SaveScreen("draft_over");

    // The finished draft's page: its last round and nothing to continue.
    screen_.ClearTexts();
    CDraftScreen over;
    over.Draw();
    EXPECT_TRUE(screen_.HasText("Current Round :  " + std::to_string(state.Rounds)));
    EXPECT_FALSE(screen_.HasText("Current Round :  " + std::to_string(state.Rounds + 1)));
    for (int i = 0; i < over.Buttons.GetSize(); ++i) EXPECT_NE(over.Buttons[i]->Command, CMD_DRAFT_CONTINUE);
}

// "Finish" makes every pick left, the human teams' too: only a click on
// Yes does. Escape, once or twice, Enter and No leave the league folder as
// it was.
TEST_F(DraftScreenTest, FinishTakesOnlyAClickOnYes) {
    const std::filesystem::path league = LeagueFolderPath();
    const FolderFiles before = FolderFilesOf(league, CrashScope::EveryFile);
    for (const SDestroyAnswer& a : DestroyAnswers()) {
        SCOPED_TRACE(a.Name);
        const bool yes = a.Yes;
        screen_.ClearTexts();
        screen_.Click(kContinueX, kBottomY);
        screen_.Click(kFinishX, kBottomY);
        QueueDestroyAnswer(screen_, a);
        RunScreen();
        EXPECT_TRUE(screen_.HasText("Are you sure ?"));
        CDraftState state;
        ASSERT_TRUE(state.Load());
        EXPECT_EQ(state.IsOver, yes ? 1 : 0);
        EXPECT_EQ(FolderFilesOf(league, CrashScope::EveryFile) == before, !yes);
    }
}

// "Computer Pick" whose step cannot be committed (a folder where its journal
// goes): the file is named, no pick is told, and the league folder stays as
// it was; committed, the pick is told.
TEST_F(DraftScreenTest, AComputerPickWhoseCommitFailsTellsNoPick) {
    const std::filesystem::path league = LeagueFolderPath(), journal = league / fname::kCommitJournal;
    const FolderFiles before = FolderFilesOf(league, CrashScope::EveryFile);
    const auto toldPicks = [this] {
        for (const DrawnText& t : screen_.Texts())
            if (t.Text.ends_with(" picks")) return true;
        return false;
    };
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failing" : "committed");
        if (fails) std::filesystem::create_directory(journal);
        FileErrorLog errors;
        screen_.ClearTexts();
        screen_.Click(kContinueX, kBottomY);
        screen_.Click(kComputerPickX, kBottomY);
        if (!fails) screen_.Key(KEY_ENTER);  // the notice of the pick
        RunScreen();
        EXPECT_EQ(errors.Mentions(fname::kCommitJournal), fails);
        EXPECT_EQ(toldPicks(), !fails);
        std::filesystem::remove(journal);
        EXPECT_EQ(FolderFilesOf(league, CrashScope::EveryFile) == before, fails);
    }
}

// "Finish" of a short draft: the question at its end ("Fill each team's
// minor leagues") stands over the finished draft, not the round it was
// pressed in.
TEST_F(DraftScreenTest, TheEndOfTheDraftAsksOverTheFinishedDraft) {
    const EngineViewsForTheRun views;
    FinishATwoRoundDraft();
    std::vector<std::string> under;
    bool asked = false;
    screen_.SetIdleInput([&] {
        if (asked || !AsksToFillTheMinors()) return false;
        asked = true;
        for (const HeadlessDisplay::PlacedText& t : screen_.VisibleTexts())
            if (t.Drawn.Text.starts_with("Round : ") || t.Drawn.Text == "Finished !") under.push_back(t.Drawn.Text);
        screen_.SaveScreen("draft-end-question");
        screen_.Click(585, 460);  // No
        return true;
    });
    RunScreen();
    screen_.SetIdleInput({});
    EXPECT_TRUE(asked);
    ASSERT_FALSE(under.empty());
    for (const std::string& text : under) EXPECT_EQ(text, "Finished !");
}

// The question at the end of the initial draft fills every team's minor
// leagues over its farm rosters only on a click on Yes: Escape, or Enter at
// once, makes no player.
struct FillAnswer {
    const char* name;
    int key;  // 0: a click on Yes
};

class DraftEndFillTest : public DraftScreenTest, public ::testing::WithParamInterface<FillAnswer> {};

TEST_P(DraftEndFillTest, OnlyAClickOnYesFillsTheMinorLeagues) {
    const auto players = [] {
        int count = 0;
        for (int i = 0; i < g_Players.GetSize(); ++i) count += !g_Players[i]->HoldsNoPlayer();
        return count;
    };
    const int before = players();
    const EngineViewsForTheRun views;
    FinishATwoRoundDraft();
    bool asked = false;
    screen_.SetIdleInput([&] {
        if (asked || !AsksToFillTheMinors()) return false;
        asked = true;
        if (GetParam().key != 0) screen_.Key(GetParam().key);
        else screen_.Click(435, 460);  // Yes
        return true;
    });
    RunScreen();
    screen_.SetIdleInput({});
    ASSERT_TRUE(asked);
    EXPECT_EQ(g_League.InitialDraft, 0);
    if (GetParam().key != 0) EXPECT_EQ(players(), before);
    else EXPECT_GT(players(), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, DraftEndFillTest,
                         ::testing::Values(FillAnswer{"Escape", KEY_ESCAPE}, FillAnswer{"Enter", KEY_ENTER},
                                          FillAnswer{"Yes", 0}),
                         [](const ::testing::TestParamInfo<FillAnswer>& info) { return std::string(info.param.name); });

// "Reset Draft" releases every drafted player and starts over only on the
// question's Yes button; Escape keeps the draft.
struct ResetAnswer {
    const char* name;
    bool yes;
};

class DraftResetTest : public DraftScreenTest, public ::testing::WithParamInterface<ResetAnswer> {};

TEST_P(DraftResetTest, OnlyAnExplicitYesResetsTheDraft) {
    CDraftState state;
    ASSERT_TRUE(state.Load());
    const CPlayer* drafted = nullptr;
    {
        CDraftPicks picks(state);
        picks.BuildPool();
        drafted = picks.MakePick();
    }
    ASSERT_NE(drafted, nullptr);
    ASSERT_TRUE(state.Save());
    screen_.Click(kResetX, kBottomY);
    if (GetParam().yes) screen_.Click(435, 460);
    else screen_.Key(KEY_ESCAPE);
    RunScreen();
    EXPECT_TRUE(screen_.HasText("Release every player and"));
    CDraftState after;
    ASSERT_TRUE(after.Load());
    EXPECT_EQ(after.IsStarted, GetParam().yes ? 0 : 1);
    EXPECT_EQ(drafted->IsFreeAgent, GetParam().yes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, DraftResetTest,
                         ::testing::Values(ResetAnswer{"Escape", false}, ResetAnswer{"Yes", true}),
                         [](const ::testing::TestParamInfo<ResetAnswer>& info) { return std::string(info.param.name); });

// During the amateur draft only an amateur draft on file is shown: a fantasy
// draft's file, or none, is refused with a notice and left as it is (its
// "Reset Draft" would release every player of every team).
TEST_F(DraftScreenTest, TheAmateurDraftRefusesAnotherDraftOnFile) {
    g_League.InitialDraft = 0;
    g_League.InDraft = 1;
    const std::string path = LeaguePath(fname::kDraft);
    const std::string fantasy = ReadWholeFile(path);
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        if (missing) std::filesystem::remove(plat::ResolvePath(path));
        screen_.ClearTexts();
        screen_.Key(KEY_ENTER);  // the notice
        RunScreen();
        EXPECT_TRUE(screen_.HasText("\"draft.dat\" does not hold the"));
        EXPECT_TRUE(screen_.HasText("amateur draft."));
        EXPECT_FALSE(screen_.HasText("FANTASY DRAFT"));
        EXPECT_FALSE(screen_.HasText("DRAFT ORDER"));
        EXPECT_EQ(plat::FileExists(path), !missing);
        if (!missing) {
            EXPECT_EQ(ReadWholeFile(path), fantasy);
        }
    }
}

} // namespace
