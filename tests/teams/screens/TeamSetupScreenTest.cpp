/*
 * Checks the wording of the team tendencies, then drives the team setup page on a league copy.
 * Clicks and typed answers are scripted on the headless display, the page is built (which draws
 * it) and run, and the team's fields, the drawn texts and the league files are checked afterwards.
 * Editable labels lie in rows 25 pixels apart from y 415, and tendency buttons 35 apart from y
 * 420.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TeamScreenFixture.h"
#include "platform/Files.h"
#include "records/Password.h"
#include "teams/TeamExchange.h"
#include "teams/screens/TeamSetupScreen.h"

namespace {

class TeamSetupScreenTest : public TeamScreenTest {
protected:
    static int LeftRowY(int row) { return 415 + 25 * row; }
    static int TendencyY(int row) { return 420 + 35 * row; }
    void ClickLabel(int row) { Screen().Click(120, LeftRowY(row)); }
};

TEST(TendencyWords, StepThroughTheFiveValues) {
    EXPECT_EQ(TendencyWord(TENDENCY_STEALING, -2), "Almost Never");
    EXPECT_EQ(TendencyWord(TENDENCY_PITCH_AROUND, 1), "Often");
    EXPECT_EQ(TendencyWord(TENDENCY_HOOK, -1), "Slow");
    EXPECT_EQ(TendencyWord(TENDENCY_HOOK, 2), "Very Quick");
    // Values outside -2..2 have no word.
    EXPECT_EQ(TendencyWord(TENDENCY_STEALING, 3), "");
    int value = 0;
    const int expected[] = {1, 2, -2, -1, 0};
    // Each step moves one up, and 2 wraps round to -2: 0, 1, 2, -2, -1, 0.
    for (int want : expected) EXPECT_EQ(value = NextTendencyValue(value), want);
}

TEST_F(TeamSetupScreenTest, StealingCyclesAndTheAbbreviationKeepsThree) {
    if (!Loaded()) return;
    Team().Tendencies[TENDENCY_STEALING] = 0;
    CTeamSetupScreen page(Team());
    // Two clicks from 0 reach 2, which is drawn as "Very Often".
    for (int i = 0; i < 2; ++i) Screen().Click(640, TendencyY(0));
    ClickLabel(2);  // "Abbreviation :"
    Answer("ABCDE");
    ClickLabel(0);
    Answer(std::string(60, 'N'));  // longer than the field
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Very Often"));
    EXPECT_EQ(Team().Tendencies[TENDENCY_STEALING], 2);
    // The abbreviation is cut to three characters and the name to 50.
    EXPECT_EQ(ReadFixedBuffer(Team().Abbreviation), "ABC");
    EXPECT_EQ(ReadFixedBuffer(Team().Name), std::string(50, 'N'));
    EXPECT_NE(ReadFixedBuffer(Team().Nickname).substr(0, 1), "N");  // never runs into the next field
    page.Draw();
    Screen().SaveScreen("team-setup");
}

// The logo path shown is the file the league's logo is read from.
TEST_F(TeamSetupScreenTest, TheLogoFileShownIsTheOneRead) {
    if (!Loaded()) return;
    const std::filesystem::path logos = std::filesystem::path(ProgramDir()) / g_LeagueFolder / "logos";
    std::filesystem::create_directories(logos);
    std::ofstream(logos / ("logo" + std::to_string(Team().TeamNumber) + ".bmp")) << "BM";
    CTeamSetupScreen page(Team());
    std::string shown;
    for (const DrawnText& t : Screen().Texts())
        if (t.Text.rfind("Logo-File: ", 0) == 0) shown = t.Text.substr(11);
    EXPECT_EQ(shown, g_LeagueFolder + "/logos/logo" + std::to_string(Team().TeamNumber) + ".bmp");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ProgramDir()) / shown)) << shown;
}

TEST_F(TeamSetupScreenTest, PasswordMessages) {
    if (!Loaded()) return;
    g_League.InternetLeague = 1;
    CTeamSetupScreen page(Team());
    auto passwordButton = [&] { Screen().Click(250, 565); };
    passwordButton();  // no password yet: only the new one, twice
    // Two different answers give "Verification failed !", and ClickOk dismisses each message.
    Answer("tigers");
    Answer("lions");
    ClickOk();
    passwordButton();
    Answer("longerthanten");  // the prompts take ten characters and say so
    Answer("longerthanten");
    ClickOk();
    passwordButton();  // now the old one is asked first
    // The old password is the ten characters kept from "longerthanten".
    Answer("longerthan");
    Answer("tigers");
    Answer("tigers");
    ClickOk();
    passwordButton();
    // A wrong old password ends with "Incorrect Password !", so "tigers" stays stored.
    Answer("wrong");
    ClickOk();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    for (const char* text : {"Verification failed !", "Please try again.", "No more than 10 characters",
                             "Password accepted !", "Enter old Password:", "Incorrect Password !"})
        EXPECT_TRUE(Screen().HasText(text)) << text;
    EXPECT_EQ(UnscramblePassword(Team().Password), "tigers");
}

TEST_F(TeamSetupScreenTest, ExportThenImportOfAnotherPointOfTheSeasonIsRefused) {
    if (!Loaded()) return;
    const std::string before = TeamsFile();
    CTeamSetupScreen page(Team());
    Screen().Click(145, 590);  // "Export Team"
    ClickOk();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Export done :"));
    ASSERT_TRUE(std::filesystem::exists(TeamExchangePath(kTeam)));
    // The exported file has a fixed size.
    EXPECT_EQ(std::filesystem::file_size(TeamExchangePath(kTeam)), 3028u);

    // One more game played here: the file belongs to another point of the season.
    auto later = LoadTeam(kTeam);
    ++later->GamesPlayed;
    // A byte copy of the record is taken before the import. It is compared at the end to show that
    // the refused import changed nothing in memory, as the teams file check shows on disk.
    const CTeamRecord record = later->Record();
    CTeamSetupScreen again(*later);
    Screen().Click(355, 590);  // "Import Team"
    ClickOk();
    Screen().Key(KEY_ESCAPE);
    again.Run();
    EXPECT_TRUE(Screen().HasText("Invalid file !"));
    EXPECT_TRUE(Screen().HasText("Import not completed !"));
    EXPECT_EQ(std::memcmp(&record, &later->Record(), sizeof record), 0);
    EXPECT_EQ(TeamsFile(), before);
}

} // namespace
