// The leaders screen driven as a user drives it: its defaults, the cycles of
// its settings, the buttons of each group, the list it shows, Print and HTML
// Export, and Escape or a closed window ending it.
#include <filesystem>

#include "display/Drawing.h"
#include "display/Input.h"
#include "history/LeaderFixture.h"
#include "history/screens/LeagueLeadersScreen.h"
#include "support/ButtonCentre.h"
#include "support/Headless.h"

namespace {

// Where the value of a setting is written: x 270, 2 below its button.
constexpr int kValueX = 270;
constexpr int kDirectionY = 207, kShowTopY = 232, kLeagueY = 257, kQualifyY = 282, kPlayersY = 307;

class LeadersScreenTest : public LeaderListTest {
protected:
    void SetUp() override {
        LeaderListTest::SetUp();
        CopyToFixedBuffer("AML", g_League.SubLeagues[0].Abbreviation);  // three characters, no terminator
        CopyToFixedBuffer("NL", g_League.SubLeagues[1].Abbreviation);
        CPlayer& p = NewPlayer(1, "Al", "Abcdef");
        p.SeasonBatting.Average = 0.345;
        p.SeasonBatting.PlateAppearances = 480;
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
        leaders_ = std::make_unique<CLeagueLeadersScreen>();
        leaders_->BuildLists();
        leaders_->Draw();
    }
    void TearDown() override {
        leaders_.reset();
        LeaderListTest::TearDown();
    }

    // A click on the screen's button with the command, taken by the next pass.
    void Press(int command) {
        const auto [x, y] = ButtonCentre(*leaders_, command);
        screen_.Click(x, y);
        screen_.MoveMouse(x, y);
    }
    // Runs the scripted presses, then Escape.
    void RunUntilEscape() {
        screen_.Key(KEY_ESCAPE);
        leaders_->Run();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    }
    // The texts drawn at a setting's value place, in order.
    std::vector<std::string> ValuesAt(int y) const {
        std::vector<std::string> values;
        for (const DrawnText& t : screen_.Texts())
            if (t.X == kValueX && t.Y == y && t.Font == 5) values.push_back(t.Text);
        return values;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < leaders_->Buttons.GetSize(); ++i) captions.push_back(leaders_->Buttons[i]->Caption);
        return captions;
    }
    bool HasButton(const std::string& caption) const {
        const auto captions = Captions();
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    }

    HeadlessDisplay screen_;
    std::unique_ptr<CLeagueLeadersScreen> leaders_;
};

TEST_F(LeadersScreenTest, OpensOnTheQualifiedBattingAverageLeadersOfTheCombinedLeague) {
    for (const char* text : {"LEAGUE LEADERS", "Current date :  Wednesday, 6/15/2002", "Decending", "15", "Combined",
                             "Yes", "ALL Players", "Batting Categories:", "Choose Leader Board:"})
        EXPECT_TRUE(screen_.HasText(text)) << text;
    EXPECT_EQ(leaders_->Page->Lines[0]->Text, "6 Combined League Leaders Batting Average :\n");
    EXPECT_EQ(leaders_->Page->Lines[3]->Text, "3  1.   A. Abcdef ABC        .345   0   0  0  0  0   0   0   0 \n");
    // "All" is outlined in cyan, one pixel outside the button.
    EXPECT_EQ(screen_.Pixel(379, 215), PaletteColour(7));
    // Batting: 3 groups, 5 settings, 11 positions, 8 categories, 20 boards, Print, HTML Export.
    EXPECT_EQ(leaders_->Buttons.GetSize(), 49);
    EXPECT_EQ(leaders_->Buttons[0]->Caption, "Batting");
    RunUntilEscape();
    screen_.SaveScreen("league_leaders");
}

struct CycleCase {
    const char* name;
    std::vector<int> presses;
    int valueY;
    std::vector<std::string> values;
    int subLeagues = 2;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class LeadersScreenCycles : public LeadersScreenTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(LeadersScreenCycles, EachPressStepsTheSettingAndRedraws) {
    const CycleCase& c = GetParam();
    g_League.SubLeagueCount = static_cast<std::int16_t>(c.subLeagues);
    for (int command : c.presses) Press(command);
    RunUntilEscape();
    EXPECT_EQ(ValuesAt(c.valueY), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LeadersScreenCycles,
    ::testing::Values(
        CycleCase{"ShowTop", {7, 7, 7, 7, 7}, kShowTopY, {"15", "30", "50", "100", "10", "15"}},
        CycleCase{"LeagueWithTwoSubLeagues", {5, 5, 5}, kLeagueY, {"Combined", "AML", "NL", "Combined"}},
        CycleCase{"LeagueWithOneSubLeague", {5, 5}, kLeagueY, {"Combined", "AML", "Combined"}, 1},
        CycleCase{"QualifyInBatting", {6, 6}, kQualifyY, {"Yes", "ALL", "Yes"}},
        CycleCase{"QualifyInPitchingFromTheDefault", {2, 6, 6, 6}, kQualifyY,
                  {"Yes", "Starters", "Relievers", "ALL", "Starters"}},
        CycleCase{"QualifyInFieldingStays", {3, 6}, kQualifyY, {"Yes", "Yes", "Yes"}},
        CycleCase{"RelieversKeptShowAsYesInBatting", {2, 6, 1}, kQualifyY, {"Yes", "Starters", "Relievers", "Yes"}},
        CycleCase{"DirectionAndPitchingAscending", {4, 4, 2, 1, 3}, kDirectionY,
                  {"Decending", "Ascending", "Decending", "Ascending", "Ascending", "Ascending"}},
        CycleCase{"Players", {8, 8}, kPlayersY, {"ALL Players", "Rookies", "ALL Players"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeadersScreenTest, EachGroupOffersItsCategoriesPositionsAndBoards) {
    Press(2);  // Pitching
    RunUntilEscape();
    EXPECT_TRUE(screen_.HasText("Pitching Categories:"));
    EXPECT_FALSE(HasButton("P"));
    for (const char* caption : {"Overall 3", "vs LHB/RHB", "Streaks/Records", "ERA", "OSLG"})
        EXPECT_TRUE(HasButton(caption)) << caption;
    Press(102);  // "Overall 3": no board 209
    RunUntilEscape();
    // Groups, settings, categories, 16 boards, Print and HTML Export; "R/9"
    // is the tenth board: second column, second row.
    EXPECT_EQ(Captions().size(), 3u + 5u + 7u + 16u + 2u);
    EXPECT_EQ(ButtonCentre(*leaders_, 210), std::make_pair(630 + 55 + 25, 230 + 22 + 10));

    Press(3);  // Fielding: pitcher outlined, no "All" nor "DH", no categories
    RunUntilEscape();
    EXPECT_EQ(leaders_->PositionFilter, 1);
    EXPECT_EQ(g_SortPosition, 1);
    EXPECT_FALSE(HasButton("All"));
    EXPECT_FALSE(HasButton("DH"));
    EXPECT_FALSE(HasButton("Overall"));
    EXPECT_FALSE(HasButton("RTO"));
    EXPECT_EQ(screen_.Pixel(379, 215), PaletteColour(7));  // "P" in the first place
    Press(12);  // "C": the catcher's boards join
    Press(208);
    RunUntilEscape();
    EXPECT_TRUE(HasButton("RTO"));
    EXPECT_TRUE(HasButton("PB"));
    EXPECT_EQ(leaders_->StatIndex, 8);
    Press(1);  // back to batting: the catcher stays the filter, from the first list
    RunUntilEscape();
    EXPECT_EQ(leaders_->PositionFilter, 2);
    EXPECT_EQ(leaders_->Group, kLeaderBatting);
    EXPECT_EQ(leaders_->Category, 0);
    EXPECT_EQ(leaders_->StatIndex, 0);
}

TEST_F(LeadersScreenTest, CategoryAndBoardChooseTheListShown) {
    Press(105);  // "C/L + RISP": its first board, two sections
    RunUntilEscape();
    EXPECT_EQ(leaders_->Category, 5);
    EXPECT_EQ(leaders_->Page->Lines[0]->Text, "6 Combined League Leaders Batting Average in Close/Late Situation:\n");
    Press(107);  // "Streaks/Records", then "H/G"
    Press(208);
    RunUntilEscape();
    EXPECT_EQ(leaders_->Page->Lines[0]->Text, "6 Combined League Leaders Most Hits in a Game :\n");
    Press(2);  // Pitching: its first list
    RunUntilEscape();
    EXPECT_EQ(leaders_->Group, kLeaderPitching);
    EXPECT_EQ(leaders_->Page->Lines[0]->Text, "6 Combined League Leaders Earned Run Average :\n");
}

TEST_F(LeadersScreenTest, HtmlExportWritesTheListAndTheScreenGoesOn) {
    Press(CMD_PAGE_HTML_EXPORT);
    screen_.Type("leaders");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the notice
    RunUntilEscape();
    const std::string htm = ReadWholeFile((std::filesystem::path(ProgramDir()) / "export" / "leaders.htm").string());
    EXPECT_NE(htm.find("A. Abcdef ABC"), std::string::npos);
    EXPECT_TRUE(screen_.HasText("LEAGUE LEADERS"));
}

TEST_F(LeadersScreenTest, PrintOpensThePrintBox) {
    Press(CMD_PAGE_PRINT);
    screen_.Key(KEY_ESCAPE);  // cancels the print box
    RunUntilEscape();
    EXPECT_TRUE(screen_.HasText("Save as PDF"));
}

TEST_F(LeadersScreenTest, AClosedWindowEndsTheScreenWithQuit) {
    screen_.CloseWindow();
    leaders_->Run();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    TakeCloseRequest();
}

TEST_F(LeadersScreenTest, KeysScrollThePageAndMoveTheFocus) {
    for (int i = 0; i < 40; ++i) NewPlayer(2, "Bo", "Extra" + std::to_string(i)).SeasonBatting.Games = 1;
    Team(2).Save(2);
    Press(7);  // Show Top 30
    Press(210);  // Games: 41 players, 30 rows
    screen_.Key(KEY_PAGE_DOWN);
    screen_.Key(KEY_UP);
    screen_.Key(KEY_RIGHT);
    screen_.Key(KEY_RIGHT);
    screen_.Key(KEY_LEFT);
    RunUntilEscape();
    EXPECT_EQ(leaders_->Page->Count(), 3 + 30 + 2);
    EXPECT_EQ(leaders_->Page->FirstLine, 15);  // a page down stops at the last line, then one up
    EXPECT_EQ(leaders_->FocusIndex, 1);
}

// The pitching and fielding lists, reached as a user reaches them: a group,
// a category, a leader board, a position.
class PitchingFieldingLeadersScreen : public LeadersScreenTest {
protected:
    void SetUp() override {
        LeadersScreenTest::SetUp();
        CPlayer& ace = NewPlayer(1, "Al", "Ace");
        ace.IsPitcher = 1;
        ace.Position = 1;
        ace.SeasonPitching.BattersFaced = 812;
        ace.SeasonPitching.AtBats = 745;
        ace.HomePitching.Wins = 9;
        ace.AwayPitching.Wins = 6;
        CPlayer& shortstop = NewPlayer(2, "Bo", "Short");
        shortstop.Position = 6;
        shortstop.FieldingByPosition[6].Games = 20;
        shortstop.FieldingByPosition[6].FieldingPct = 0.976;
        for (int n = 1; n <= 2; ++n) Team(n).Save(n);
    }
    // Each press taken by a run of the screen of its own, as the buttons move.
    void PressInTurn(std::initializer_list<int> commands) {
        for (int command : commands) {
            Press(command);
            RunUntilEscape();
        }
    }
    std::string Line(int n) const { return leaders_->Page->Lines[n]->Text; }
};

TEST_F(PitchingFieldingLeadersScreen, BattersFacedFromOverall3) {
    PressInTurn({2, 102, 4});  // "Pitching", "Overall 3" (its first board "BF"), "Direction:" to the most first
    EXPECT_EQ(Line(0), "6 Combined League Leaders Batters Faced:\n");
    EXPECT_EQ(Line(2), "6  Pos  Player                  BF   AB\n");
    EXPECT_EQ(Line(3), "3  1.   A. Ace ABC             812  745 \n");
    screen_.SaveScreen("leaders_batters_faced");
}

TEST_F(PitchingFieldingLeadersScreen, WinsAtHomeAndOnTheRoad) {
    PressInTurn({2, 105, 203});  // "Pitching", "Home/Road", "W"
    EXPECT_EQ(Line(0), "6 Combined League Leaders  at Home Wins :\n");
    EXPECT_EQ(Line(3), "3  1.   A. Ace ABC           9  0  0  0.00   0  0 \n");
    EXPECT_EQ(Line(4), "~\n");
    EXPECT_EQ(Line(5), "6 Combined League Leaders  on the Road Wins :\n");
    EXPECT_EQ(Line(8), "3  1.   A. Ace ABC           6  0  0  0.00   0  0 \n");
}

TEST_F(PitchingFieldingLeadersScreen, FieldingPercentageAtShortstop) {
    PressInTurn({3, 16, 207});  // "Fielding", "SS", "PCT"
    EXPECT_EQ(Line(0), "6 Combined League Leaders Fielding Percentage (Shortstop) :\n");
    EXPECT_EQ(Line(3), "3  1.   B. Short XYZ           .976    0    0   0  0 \n");
    screen_.SaveScreen("leaders_fielding_pct");
}

} // namespace
