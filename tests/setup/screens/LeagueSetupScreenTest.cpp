// League Setup as the commissioner drives it, on a copy of the shipped
// league: the page and its menu, option edits, passwords, totals, era and
// names.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "display/Input.h"
#include "display/MenuBar.h"
#include "display/ScreenButton.h"
#include "records/Coach.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/CommissionerPassword.h"
#include "setup/screens/LeagueSetupCodes.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "shell/MainMenu.h"
#include "shell/ShippedLeagueScreen.h"
#include "support/ButtonCentre.h"
#include "support/LeagueFolderCrash.h"

namespace {

// Runs League Setup on the shipped league copy. Button positions are found by laying out a
// throwaway page for the league as it stands when the click is scripted. The scripted clicks and
// keys are then played back by RunPage.
class LeagueSetupScreenTest : public ShippedLeagueScreenFixture {
protected:
    // The middle of the page's button with the code, as the page lays it out
    // for the league as it stands now.
    static std::pair<int, int> ButtonAt(int code) {
        // Built without a menu builder and never run; it is drawn only so ButtonCentre can read
        // where the button with the code sits.
        CLeagueSetupScreen page(nullptr);
        page.DrawOptions();
        return ButtonCentre(page, code);
    }
    // Position is taken at scripting time, so a Press made after a league change follows that
    // change's layout.
    void Press(int code) { ClickAt(ButtonAt(code)); }
    // Runs the page until the scripted Escape at the end.
    void RunPage() {
        // Escape goes in last so the page runs every input scripted before it and then leaves with
        // CMD_BACK.
        Screen().Key(KEY_ESCAPE);
        CLeagueSetupScreen page(BuildMainMenu);
        page.Run();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    }
};

TEST_F(LeagueSetupScreenTest, ShowsTheFourHeadingsAndTheLeagueSetupMenu) {
    bool checked = false;
    // Runs while the page waits for input. The flag limits the checks to the first call, and the
    // Escape sent at the end closes the page.
    plat::SetIdleHandler([&] {
        if (checked) return;
        checked = true;
        ASSERT_NE(g_MenuBar, nullptr);
        // Four menus, with League Setup as the fourth (index 3).
        ASSERT_EQ(g_MenuBar->Menus.GetSize(), 4);
        const CPullDownMenu& menu = *g_MenuBar->Menus[3];
        EXPECT_EQ(menu.Title, "League Setup");
        std::vector<std::string> items;
        for (int i = 0; i < menu.Items.GetSize(); ++i) items.push_back(menu.Items[i]->Text);
        EXPECT_EQ(items, (std::vector<std::string>{"Edit League Structure", "Edit Schedule", "Edit Ballpark", "",
                                                   "RESET League", "Run Computer Manager",
                                                   "Reset Injuries & Fatigue", "", "Reset,Release All,Draft",
                                                   "Edit Free Agents"}));
        Screen().SaveScreen("league-setup");
        Screen().Key(KEY_ESCAPE);
    });
    CLeagueSetupScreen page(BuildMainMenu);
    page.Run();
    // Removes the handler so it does not fire in later tests.
    plat::SetIdleHandler({});
    EXPECT_TRUE(checked);
    for (const char* heading : {"League Options:", "League Totals / Era:", "Other Options:", "League(s) / Names:"})
        EXPECT_TRUE(Screen().HasText(heading)) << heading;
    EXPECT_TRUE(Screen().HasText("Player enters Hall of Fame with:"));
    EXPECT_TRUE(Screen().HasText("Set all Teams to HUMAN"));
    // The shipped league is not an internet league, so the password entry stays hidden.
    EXPECT_FALSE(Screen().HasText("Enter New Commissioner Password"));  // not an internet league
    // A league of two sub-leagues puts the play-off round names at x 590.
    const DrawnText* round = Screen().FindText("Play-Off Round 1 Name:");
    ASSERT_NE(round, nullptr);
    EXPECT_GE(round->X, 590);
    EXPECT_LT(round->X, 750);
}

TEST_F(LeagueSetupScreenTest, ChallengeModeHasNoMenuAndHidesTheTeamWideButtons) {
    g_League.ChallengeLeague = 1;
    g_League.FinancesOn = 1;
    // Scripted before the run; with a challenge league this button must leave FinancesOn at 1.
    Press(11);  // "Financial System:" changes nothing
    bool checked = false;
    plat::SetIdleHandler([&] {
        if (checked) return;
        checked = true;
        // A challenge league gets three menus, so the League Setup menu is absent.
        EXPECT_EQ(g_MenuBar->Menus.GetSize(), 3);
        Screen().Key(KEY_ESCAPE);
    });
    CLeagueSetupScreen page(BuildMainMenu);
    page.Run();
    plat::SetIdleHandler({});
    EXPECT_EQ(g_League.FinancesOn, 1);
    for (const char* hidden : {"Adjust Team Markets", "Team Cash Maximum:", "Set all Teams to HUMAN",
                               "Set all Teams to CPU", "Init Spring Training"})
        EXPECT_FALSE(Screen().HasText(hidden)) << hidden;
    EXPECT_TRUE(Screen().HasText("Erase all career stats"));
}

// "Reset,Release All,Draft" releases every player only on the Yes button:
// Escape leaves the league as it is.
TEST_F(LeagueSetupScreenTest, ReleaseAllForADraftTakesOnlyAnExplicitYes) {
    const auto chooseReleaseAll = [&] {
        // Title x is 3 + 450 + 75 = 528, the middle of the fourth 150-wide title; item y is 22 +
        // 18 × 9 + 9 = 193 for the item at index 8.
        constexpr int kTitleX = 3 + 150 * 3 + 75, kItemY = 22 + 18 * 9 + 9;  // League Setup, item 8
        Screen().MoveMouse(kTitleX, 30);
        Click(kTitleX, kItemY);
    };
    // Counts the filled PlayerSlots of team 1; releasing every player drops this to 0.
    const auto organisation = [] {
        CTeam team;
        team.Load(1);
        int filled = 0;
        for (std::uint16_t id : team.PlayerSlots) filled += id != 0;
        return filled;
    };
    const int before = organisation();
    ASSERT_GT(before, 0);
    chooseReleaseAll();
    // Escape answers the "Are you sure?" question and must leave InitialDraft and the roster
    // unchanged.
    Screen().Key(KEY_ESCAPE);
    RunPage();
    EXPECT_TRUE(Screen().HasText("Are you sure?"));
    EXPECT_EQ(g_League.InitialDraft, 0);
    EXPECT_EQ(organisation(), before);

    chooseReleaseAll();
    // Yes releases everyone and starts the draft; the Enter after it closes the notice that
    // follows.
    Click(435, 460);          // Yes
    Screen().Key(KEY_ENTER);  // "You can now start your draft !"
    RunPage();
    EXPECT_EQ(g_League.InitialDraft, 1);
    EXPECT_EQ(organisation(), 0);
}

// A question of the page whose Yes cannot be undone: how it is reached (an
// item of the League Setup menu or a button), what the league looks like
// first, and a measure of the league that its Yes changes.
struct DestroyQuestion {
    // Shown as the test's parameter name, through PrintTo and the name generator of the
    // instantiation.
    const char* name;
    int menuItem;  // -1: the button's instead
    int button;
    // Puts the league into a state where Yes must change the measure.
    void (*prepare)();
    // Read before and after; equal values mean the question did nothing.
    long long (*measure)();
};
// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const DestroyQuestion& q, std::ostream* os) { *os << q.name; }

long long CurrentDay() { return g_League.CurrentDay; }
long long CoachSystem() { return g_League.CoachSystemOn; }
// Counts scouts with either scouting skill other than 5; the question's Yes must change this
// count.
long long ScoutsNotAverage() {
    long long count = 0;
    for (int n = 1; n <= LoadCoachCount(); ++n) {
        CCoach coach;
        coach.Load(n);
        count += coach.Job == COACH_JOB_SCOUT && (coach.ScoutPitchersSkill != 5 || coach.ScoutHittersSkill != 5);
    }
    return count;
}
// Counts batting history entries with a non-zero Year across all players.
long long PastSeasons() {
    long long count = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        for (const BattingHistorySlot& season : g_Players[i]->BattingHistory) count += season.Year != 0;
    return count;
}
// Counts player slots that are not empty; filling the minor leagues must change it.
long long Players() {
    long long count = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) count += !g_Players[i]->IsEmptySlot;
    return count;
}

const DestroyQuestion kDestroyQuestions[] = {
    // A league some days into its season, as its folder holds it.
    {"ResetLeague", 4, 0,
     [] {
         // Five days into the season and saved, so the folder holds the moved day that the reset
         // must undo.
         g_League.CurrentDay = static_cast<std::int16_t>(g_League.SeasonStartDay + 5);
         ASSERT_TRUE(g_League.Save());
     },
     CurrentDay},
    // Ten players with a past season each.
    {"EraseCareerStats", -1, kSetupEraseCareerStats,
     [] {
         // Gives the first ten players one past season each, so erasing career stats has something
         // to remove.
         for (int i = 0; i < 10; ++i) g_Players[i]->BattingHistory[0].Year = 2000;
     },
     PastSeasons},
    {"ScoutsToAverage", -1, kSetupScoutsAverage, [] {}, ScoutsNotAverage},
    {"FillMinorLeagues", -1, kSetupFillMinors, [] {}, Players},
    {"CoachesSystemOff", -1, kSetupCoachSystem, [] { g_League.CoachSystemOn = 1; }, CoachSystem},
};

class LeagueSetupDestroyQuestionTest : public LeagueSetupScreenTest,
                                       public ::testing::WithParamInterface<DestroyQuestion> {
protected:
    // Reaches the question by a page button, or by the League Setup menu item: menuItem 4 gives y
    // = 22 + 18 × 5 + 9 = 121.
    void Open(const DestroyQuestion& q) {
        if (q.menuItem < 0) {
            Press(q.button);
            return;
        }
        constexpr int kTitleX = 3 + 150 * 3 + 75;  // League Setup
        Screen().MoveMouse(kTitleX, 30);
        Click(kTitleX, 22 + 18 * (q.menuItem + 1) + 9);
    }
};

// Escape, or Enter at once, answers No: the league stays as it was, in
// memory and byte for byte in its folder; a click on Yes does it.
TEST_P(LeagueSetupDestroyQuestionTest, OnlyAClickOnYesDoesIt) {
    const DestroyQuestion& q = GetParam();
    CopyNameLists();
    q.prepare();
    const long long before = q.measure();
    // A snapshot of every file in the league folder, compared below so a No is shown to write
    // nothing.
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    // Both keys must answer No: Escape, and Enter pressed at once.
    for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
        SCOPED_TRACE(key);
        Open(q);
        Screen().Key(key);
        RunPage();
        EXPECT_EQ(q.measure(), before);
        EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
    }
    EXPECT_TRUE(Screen().HasText("QUESTION"));
    Open(q);
    Click(435, 460);  // Yes
    RunPage();
    // Only the click on Yes changes the measure.
    EXPECT_NE(q.measure(), before);
}

// The name generator uses each question's name so results list as Questions/…/ResetLeague and so
// on.
INSTANTIATE_TEST_SUITE_P(Questions, LeagueSetupDestroyQuestionTest, ::testing::ValuesIn(kDestroyQuestions),
                         [](const ::testing::TestParamInfo<DestroyQuestion>& info) { return info.param.name; });

TEST_F(LeagueSetupScreenTest, FrequenciesCycleAndAStoredZeroBecomesOne) {
    // A stored 0 lies outside the cycle; the first press turns it into 1.
    g_League.TradeFrequency = 0;
    g_League.InjuryFrequency = 9;
    // Six presses on Trade; one press on Injury takes the out-of-range 9 to 1.
    for (int i = 0; i < 6; ++i) Press(17);
    Press(445);
    RunPage();
    EXPECT_EQ(g_League.TradeFrequency, 1);  // 0 -> 1, 2, 3, 4, 5, 1
    EXPECT_EQ(g_League.InjuryFrequency, 1);
    for (const char* word : {"VERY LOW", "LOW", "NORMAL", "HIGH", "VERY HIGH"}) EXPECT_TRUE(Screen().HasText(word));
}

TEST_F(LeagueSetupScreenTest, NewCommissionerPasswordIsCheckedTwiceAndLimitedToTenCharacters) {
    g_League.InternetLeague = 1;
    // Sets the new password twice. The eleven characters are cut to ten, so "elevenchar" becomes
    // the stored password.
    Press(410);
    Answer("elevenchars");  // the prompts take ten characters and say so
    Answer("elevenchars");
    Screen().Key(KEY_ENTER);
    Press(410);
    // A password is now set, so the old one is asked for first; the mismatch "abc" and "abd" fails
    // verification.
    Answer("elevenchar");  // the old one first from now on
    Answer("abc");
    Answer("abd");
    Screen().Key(KEY_ENTER);
    Press(410);
    Answer("elevenchar");
    Answer("commish");
    Answer("commish");
    Screen().Key(KEY_ENTER);
    // Switching the mode off now asks for it; a wrong one keeps the mode.
    Press(12);
    Answer("wrong");
    Screen().Key(KEY_ENTER);
    RunPage();
    EXPECT_TRUE(Screen().HasText("No more than 10 characters"));
    EXPECT_TRUE(Screen().HasText("Verification failed !"));
    EXPECT_TRUE(Screen().HasText("Please try again."));
    EXPECT_TRUE(Screen().HasText("Password accepted !"));
    EXPECT_TRUE(Screen().HasText("Incorrect Password !"));
    EXPECT_TRUE(IsCommissionerPassword(g_League, "commish"));
    EXPECT_EQ(g_League.InternetLeague, 1);
}

TEST_F(LeagueSetupScreenTest, WithACommissionerPasswordTheScreenAsksOnEntry) {
    g_League.InternetLeague = 1;
    // Sets the password directly so the screen asks for it on entry.
    ASSERT_EQ(ChangeCommissionerPassword(g_League, "commish", "commish"), PasswordChange::Accepted);
    // Wrong in case only, yet refused: the page closes with CMD_BACK and its headings are never
    // drawn.
    Answer("Commish");
    Screen().Key(KEY_ENTER);
    RunLeagueSetupScreen(BuildMainMenu);
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    EXPECT_TRUE(Screen().HasText("Incorrect Password !"));
    EXPECT_FALSE(Screen().HasText("League Options:"));

    Screen().ClearTexts();
    Answer("commish");
    Screen().Key(KEY_ESCAPE);
    RunLeagueSetupScreen(BuildMainMenu);
    EXPECT_TRUE(Screen().HasText("League Options:"));
}

TEST_F(LeagueSetupScreenTest, RecalculateTotalsKeepsThemWithoutAtBatsAndUsesATenthForMissingStrikeouts) {
    // Every player's last-year batting is cleared and two slots are made non-empty, so no at-bats
    // exist anywhere.
    for (int i = 0; i < g_Players.GetSize(); ++i) g_Players[i]->LastYearBatting = BattingLine{};
    g_Players[0]->IsEmptySlot = g_Players[1]->IsEmptySlot = 0;
    g_League.NormAtBats = 5555;
    g_League.NormStrikeouts = 1111;
    Press(28);
    RunPage();
    // With no at-bats the recalculation keeps the totals held before.
    EXPECT_EQ(g_League.NormAtBats, 5555);
    EXPECT_EQ(g_League.NormStrikeouts, 1111);

    g_Players[0]->LastYearBatting.AtBats = 400;
    g_Players[1]->LastYearBatting.AtBats = 100;
    g_Players[1]->LastYearBatting.Hits = 25;
    Press(28);
    RunPage();
    // 400 + 100 at-bats give 500. With no strikeouts recorded, a tenth of that, 50, is used, and
    // 25 hits over 500 at-bats give 0.05.
    EXPECT_EQ(g_League.NormAtBats, 500);
    EXPECT_EQ(g_League.NormStrikeouts, 50);
    EXPECT_DOUBLE_EQ(g_League.NormAverage, 0.05);
}

TEST_F(LeagueSetupScreenTest, ChangeEraAndDesignatedHitterReachEveryTeam) {
    // The eras file is copied into the program folder so era 1 can be loaded here and by the page.
    std::filesystem::copy_file(std::filesystem::path(BuiltProgramFolder()) / fname::kEras,
                               std::filesystem::path(ProgramFolder()) / fname::kEras);
    CEra first;
    first.Load(1);
    g_League.EraNumber = 5;
    const std::uint8_t dh = g_League.SubLeagues[1].UsesDh;
    // Button 500 sets era 1 and button 210 flips the designated hitter setting of sub-league 1.
    Press(500);
    Press(210);
    RunPage();
    EXPECT_EQ(g_League.EraNumber, 1);
    ASSERT_TRUE(g_League.CurrentEra);
    EXPECT_STREQ(g_League.CurrentEra->EraName, first.EraName);
    // Only the low byte of TypicalRotation is compared with each team's rotation size.
    const int rotation = g_League.CurrentEra->TypicalRotation & 0xFF;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.RotationSize, rotation) << n;
        // Only teams of sub-league 1 must have their DH setting flipped.
        if (n >= g_League.SubLeagues[1].FirstTeam && n <= g_League.SubLeagues[1].LastTeam) {
            EXPECT_EQ(team.UsesDh, dh ? 0 : 1) << n;
        }
    }
    EXPECT_EQ(g_League.SubLeagues[1].UsesDh, dh ? 0 : 1);
}

TEST_F(LeagueSetupScreenTest, TypedNamesAreCutToTheirFields) {
    g_League.FinancesOn = 1;
    Press(101);
    // 26 letters are cut to 25 for the name.
    Answer("ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 characters
    Press(102);
    Answer("ABCD");
    // Button 413 sets the team cash maximum, so its field is shown because FinancesOn was set;
    // "-5" must be refused and the value kept.
    Press(413);
    Answer("-5");
    const int cash = g_League.TeamCashMaximum;
    RunPage();
    // The abbreviation keeps only its first three characters.
    EXPECT_EQ(ReadFixedBuffer(g_League.SubLeagues[0].Name), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(ReadFixedBuffer(g_League.SubLeagues[0].Abbreviation), "ABC");
    EXPECT_EQ(g_League.TeamCashMaximum, cash);
}

} // namespace
