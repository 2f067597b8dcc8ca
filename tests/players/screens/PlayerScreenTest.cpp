/*
 * Tests of the player screen driven headless. Each test scripts clicks, keys or an idle callback
 * on the fixture's display before the screen runs, because the screen's loop consumes that input
 * in order. It then runs ShowPlayerScreen, or a CPlayerScreen's Run, until a scripted escape,
 * right-click or window close ends it. Afterwards it checks the texts drawn, the rectangles laid
 * under them and what "players.dat" and the other league files hold. An idle callback lets checks
 * run while the screen waits with everything drawn; it is cleared after each run. Every test
 * returns at once when the shipped league copy did not load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PlayerScreenFixture.h"
#include "game/InjuryTable.h"
#include "players/screens/PlayerScreen.h"
#include "records/Password.h"
#include "records/TextHelpers.h"
#include "support/FileErrorLog.h"

namespace {

// Where the screen's buttons are.
constexpr int kTabY = 49;
// The tab buttons lie 103 pixels apart, starting at 420 for page 1; page 3, for example, gives 420
// + 2 * 103 = 626.
int TabX(int page) { return 420 + 103 * (page - 1); }
constexpr int kSubPageY = 85;
constexpr int kGameByGameX = 571;
constexpr int kCareerX = 812;
constexpr int kEditorX = 75, kEditorY = 85;

// The panel a text stands on: the last rectangle laid down before it that
// holds it whole.
HeadlessDisplay::PlacedCover PanelUnder(const HeadlessDisplay& screen, const HeadlessDisplay::PlacedText& t) {
    // Stays default-constructed when no earlier rectangle holds the text whole.
    HeadlessDisplay::PlacedCover under;
    // Covers come in the order they were laid down, and each match overwrites the previous one, so
    // the last cover laid before the text wins.
    for (const HeadlessDisplay::PlacedCover& c : screen.Covers())
        if (c.AfterText < t.Serial && c.Left <= t.Left && c.Top <= t.Top && c.Left + c.Width >= t.Left + t.Width &&
            c.Top + c.Height >= t.Top + t.Height)
            under = c;
    return under;
}

class PlayerScreenUse : public PlayerScreenTest {
protected:
    // Matches any part of a drawn text, for texts whose tail varies. The const_cast is needed
    // because Screen() is not const.
    bool DrewTextContaining(const std::string& part) const {
        for (const DrawnText& t : const_cast<PlayerScreenUse*>(this)->Screen().Texts())
            if (t.Text.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Bytes(const void* data, std::size_t size) {
        return std::string(static_cast<const char*>(data), size);
    }
    // The player's in-memory body, the same kPlayerRecordSize bytes that StoredRecord cuts out of
    // "players.dat".
    static std::string BodyOf(const CPlayer& p) { return Bytes(&p.Body(), kPlayerRecordSize); }
};

// The escape is queued before the run, so the screen closes right after its first full draw of the
// General page.
TEST_F(PlayerScreenUse, GeneralPageOfAPitcher) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(true);
    p.PitchesToday = 35;
    p.PitchesLast5Days[4] = 12;
    Screen().Key(KEY_ESCAPE);
    ShowPlayerScreen(p, &Team());
    // Leaving by escape sets no command, unlike a window close, which leaves CMD_QUIT.
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_TRUE(Screen().HasText("(Right-Click closes Viewer)"));
    for (const char* tab : {"General", "Batting Stats", "Pitching Stats", "Fielding Stats", "Batting Ratings",
                            "Pitching Ratings"})
        EXPECT_TRUE(Screen().HasText(tab)) << tab;
    EXPECT_TRUE(Screen().HasText("DEFENSIVE RATINGS"));
    EXPECT_TRUE(Screen().HasText("PITCHER RATINGS"));
    EXPECT_TRUE(Screen().HasText("Pitches thrown last 5 days :   (35 today)"));
    EXPECT_TRUE(Screen().HasText("Role"));
    EXPECT_TRUE(Screen().HasText("Contract Type:"));
    EXPECT_TRUE(Screen().HasText("OFF"));
    EXPECT_FALSE(Screen().HasText("Status"));  // healthy: no injury panel
    // The fifth entry of PitchesLast5Days is expected at (330, 510) on this page.
    const DrawnText* yesterday = nullptr;
    for (const DrawnText& t : Screen().Texts())
        if (t.X == 330 && t.Y == 510) yesterday = &t;
    ASSERT_NE(yesterday, nullptr);
    EXPECT_EQ(yesterday->Text, "12");
    Screen().SaveScreen("player-general");
}

// An EffectivenessLoss of 20 is expected to show as "80 %", and 10 injury days as "1-2 weeks".
TEST_F(PlayerScreenUse, InjuredBatterShowsTheInjuryPanelAndNoPitcherPanels) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    p.GameStatus = GAMESTATUS_DAY_TO_DAY;
    p.EffectivenessLoss = 20;
    p.InjuryDays = 10;
    p.DlDaysLeft = 0;
    Screen().Key(KEY_ESCAPE);
    ShowPlayerScreen(p, &Team());
    EXPECT_TRUE(Screen().HasText("Day-to-Day"));
    EXPECT_TRUE(Screen().HasText("80 %"));
    EXPECT_TRUE(Screen().HasText("1-2 weeks"));
    EXPECT_FALSE(Screen().HasText("PITCHER RATINGS"));
    EXPECT_FALSE(Screen().HasText("Role"));
    EXPECT_FALSE(DrewTextContaining("Pitches thrown"));
}

// The injury panel (with the editor's buttons while it is on) lies below
// the positions. A healthy pitcher with days on the DL left shows his
// workload as well, then between the defensive ratings and the scouting
// report. The panels and the report's pane keep clear of each other, the
// report shows, and no text lies on another.
TEST_F(PlayerScreenUse, TheInjuryAndWorkloadPanelsLieClearOfEachOtherAndTheScoutingReport) {
    if (!Loaded()) return;
    struct Case {
        const char* Name;
        bool Pitcher;
        int Status;
        int DlDaysLeft;
        bool Editor;
        bool Workload;  // the workload panel shows
    };
    // Only the healthy pitcher with DL days left is expected to show the workload panel; the
    // injured pitcher with the same days shows only the injury panel.
    const Case cases[] = {
        {"a healthy pitcher, the editor on", true, 0, 0, true, false},
        {"a batter day-to-day, the editor on", false, GAMESTATUS_DAY_TO_DAY, 0, true, false},
        {"a healthy pitcher with days on the DL left", true, 0, 12, false, true},
        {"an injured pitcher with days on the DL left", true, GAMESTATUS_INJURED, 12, false, false},
    };
    // Top-left corner of the scouting report's pane. A label whose right edge passes kPaneLeft and
    // whose bottom passes kPaneTop lies on it.
    constexpr int kPaneLeft = 360, kPaneTop = 605;
    using Placed = HeadlessDisplay::PlacedText;
    using Cover = HeadlessDisplay::PlacedCover;
    const auto visibleStartingWith = [&](const std::string& start) -> const Placed* {
        for (const Placed& t : Screen().VisibleTexts())
            if (t.Drawn.Text.starts_with(start)) return &t;
        return nullptr;
    };
    const auto panelUnder = [&](const Placed& t) { return PanelUnder(Screen(), t); };
    // What each case shows: the panels, the report, nothing on top of another.
    const auto checkPanels = [&](const Case& c) {
        for (const Placed& t : Screen().VisibleTexts())
            for (const char* text : {"Status", "Diagnosis", "Recovery Time", "Effectiveness", "Days on DL left",
                                     "DL time left", "Pitches thrown last 5 days :   "})
                if (t.Drawn.Text == text && t.Left + t.Width > kPaneLeft && t.Top + t.Height > kPaneTop)
                    ADD_FAILURE() << text << " lies on the scouting report";
        // An empty list means that no two visible texts overlap.
        EXPECT_EQ(Screen().TextOverlaps(), std::vector<std::string>{});
        // "Diagnosis" is searched for because the other labels may be covered by the editor's
        // buttons.
        const Placed* injury = visibleStartingWith("Diagnosis");  // the one row without an edit button
        const Placed* workload = visibleStartingWith("Pitches thrown last 5 days :");
        const Placed* report = visibleStartingWith("Scouting Report on ");
        const Placed* defence = visibleStartingWith("DEFENSIVE RATINGS");
        ASSERT_NE(injury, nullptr) << "no injury panel";
        EXPECT_TRUE(Screen().HasText("Days on DL left"));
        ASSERT_NE(report, nullptr) << "no scouting report";
        ASSERT_NE(defence, nullptr);
        EXPECT_EQ(workload != nullptr, c.Workload);
        // Each rectangle comes from PanelUnder; the workload panel is added below only when it
        // shows.
        std::vector<Cover> panels = {panelUnder(*injury), panelUnder(*report), panelUnder(*defence)};
        if (workload) {
            const Placed* yesterday = nullptr;
            for (const Placed& t : Screen().VisibleTexts())
                if (t.Drawn.Text == "37") yesterday = &t;
            ASSERT_NE(yesterday, nullptr) << "no pitches of yesterday";
            // The 37 written to PitchesLast5Days[4] must stand on the same panel as the workload
            // label.
            EXPECT_EQ(panelUnder(*yesterday).Top, panelUnder(*workload).Top);
            panels.push_back(panelUnder(*workload));
        }
        // The panels keep clear of each other.
        for (std::size_t i = 0; i < panels.size(); ++i)
            for (std::size_t j = i + 1; j < panels.size(); ++j) {
                const Cover &a = panels[i], &b = panels[j];
                // Two rectangles are apart when one lies wholly left of, right of, above or below
                // the other. Touching edges count as apart because of the <=.
                const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                                   a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
                EXPECT_TRUE(apart) << "panels at (" << a.Left << "," << a.Top << ") " << a.Width << "x" << a.Height
                                   << " and (" << b.Left << "," << b.Top << ") " << b.Width << "x" << b.Height
                                   << " overlap";
            }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case reuses the first batter or pitcher, so each field a case depends on is set
        // again here.
        CPlayer& p = TeamPlayer(c.Pitcher);
        p.GameStatus = static_cast<std::uint8_t>(c.Status);
        p.DlDaysLeft = static_cast<std::uint8_t>(c.DlDaysLeft);
        p.EffectivenessLoss = 20;
        p.PitchesLast5Days[4] = 37;
        // Drops the texts of the previous case's run so that checks see only this run.
        Screen().ClearTexts();
        // Queued before the run, so the editor is already on when the idle callback looks.
        if (c.Editor) Screen().Click(kEditorX, kEditorY);
        bool looked = false;
        // The flag makes the check run once, at the first idle; the queued escape then ends the
        // run, and later idle calls return false.
        Screen().SetIdleInput([&] {
            if (looked) return false;
            looked = true;
            checkPanels(c);
            Screen().SaveScreen(std::string("player-injury-panel-") + (c.Editor ? "editor" : "viewer") +
                                (c.Pitcher ? "-pitcher" : "-batter") + (c.Status != 0 ? "-injured" : ""));
            Screen().Key(KEY_ESCAPE);
            return true;
        });
        ShowPlayerScreen(p, &Team());
        // Cleared so that no later run calls this callback, which captures the case by reference.
        Screen().SetIdleInput({});
        // Resets the screen command before the next case runs.
        ClearScreenCommand();
    }
}

// The longest diagnoses of the shipped injury table show whole inside the
// injury panel, wrapped where the panel's value column ends, and the rows
// under them, the panel and the defensive ratings beside it keep clear of
// them, with the editor off and on.
TEST_F(PlayerScreenUse, TheLongestDiagnosesShowWholeInTheInjuryPanel) {
    if (!Loaded()) return;
    // Reads the shipped table into the global injury types, which the screen looks diagnoses up
    // in.
    LoadInjuryTableFrom(std::string(VELK_SOURCE_DIR) + "/data/injury.txt");
    std::vector<const CInjuryType*> longest;
    // Injury numbers are taken from 1 upward until FindInjuryType returns null.
    for (int n = 1; const CInjuryType* type = FindInjuryType(n); ++n) longest.push_back(type);
    // Longest names first. std::sort is not stable, so names of equal length may come in either
    // order.
    std::sort(longest.begin(), longest.end(),
              [](const CInjuryType* a, const CInjuryType* b) { return a->GetName().size() > b->GetName().size(); });
    ASSERT_GE(longest.size(), 4u);
    longest.resize(4);
    // Pins the table's longest name, so any change to the shipped table shows up here first.
    ASSERT_EQ(longest.front()->GetName(), "torn elbow ligament (out for the season)");
    using Placed = HeadlessDisplay::PlacedText;
    using Cover = HeadlessDisplay::PlacedCover;
    const auto panelUnder = [&](const Placed& t) { return PanelUnder(Screen(), t); };
    CPlayer& p = TeamPlayer(false);
    for (const CInjuryType* injury : longest)
        for (bool editor : {false, true}) {
            const std::string name = injury->GetName();
            SCOPED_TRACE(name + (editor ? ", the editor on" : ""));
            p.GameStatus = GAMESTATUS_INJURED;
            p.InjuryType = static_cast<std::uint8_t>(injury->Number);
            p.InjuryDays = 60;
            p.DlDaysLeft = 12;
            Screen().ClearTexts();
            if (editor) Screen().Click(kEditorX, kEditorY);
            bool looked = false;
            const auto check = [&] {
                // The diagnosis: the visible texts after its label and ":"
                // up to the next row's ":", right of the labels (one may lie
                // under an edit button), each after its shadow.
                const Placed* diagnosis = nullptr;
                const Placed* nextColon = nullptr;
                const Placed* defence = nullptr;
                std::vector<const Placed*> rows;
                for (const Placed& t : Screen().VisibleTexts()) {
                    if (t.Drawn.Text == "DEFENSIVE RATINGS" && !defence) defence = &t;
                    if (t.Drawn.Text == "Diagnosis" && !diagnosis) diagnosis = &t;
                    if (!diagnosis || nextColon || t.Drawn.Text == "Diagnosis") continue;
                    if (t.Drawn.Text != ":") {
                        // Only texts right of the label's right edge count, which leaves out the
                        // labels of later rows.
                        if (t.Left > diagnosis->Left + diagnosis->Width) rows.push_back(&t);  // not a label
                    }
                    else if (!rows.empty()) nextColon = &t;
                }
                ASSERT_NE(diagnosis, nullptr);
                ASSERT_NE(nextColon, nullptr);
                ASSERT_NE(defence, nullptr);
                std::string shown;
                // Each piece of text is drawn twice, shadow then text, so repeated neighbours are
                // skipped before the wrapped pieces are joined with spaces to rebuild the name.
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (i == 0 || rows[i]->Drawn.Text != rows[i - 1]->Drawn.Text)
                        shown += (shown.empty() ? "" : " ") + rows[i]->Drawn.Text;
                EXPECT_EQ(shown, name);
                const Cover panel = panelUnder(*diagnosis);
                const Cover defencePanel = panelUnder(*defence);
                // The injury panel must end at or left of where the defensive ratings' panel
                // begins.
                EXPECT_LE(panel.Left + panel.Width, defencePanel.Left) << "the panels overlap";
                for (const Placed* row : rows) {
                    const Cover under = panelUnder(*row);
                    EXPECT_EQ(std::make_pair(under.Left, under.Top), std::make_pair(panel.Left, panel.Top))
                        << row->Drawn.Text << " is not on the injury panel";
                    // Every wrapped line must end above the next row's colon.
                    EXPECT_LT(row->Top + row->Height, nextColon->Top) << row->Drawn.Text << " runs into the next row";
                }
                EXPECT_EQ(Screen().TextOverlaps(), std::vector<std::string>{});
                EXPECT_EQ(Screen().TextsOffScreen(), std::vector<std::string>{});
            };
            Screen().SetIdleInput([&] {
                if (looked) return false;
                looked = true;
                check();
                Screen().SaveScreen(std::string("player-diagnosis-") + std::to_string(injury->Number) +
                                    (editor ? "-editor" : ""));
                Screen().Key(KEY_ESCAPE);
                return true;
            });
            ShowPlayerScreen(p, &Team());
            Screen().SetIdleInput({});
            ClearScreenCommand();
        }
    // Empties the global table so that later tests do not see the loaded injuries.
    g_InjuryTypes.DeleteAll();
}

TEST_F(PlayerScreenUse, EveryTabAndTheCareerAndGameLogSubPages) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    p.BattingGameLogCount = 1;
    p.BattingGameLog[0] = BattingGameLogEntry{3, 4, 1, 2, 0, 0, 1, 1, 2, 0, 0, 7, 4, 1};
    // Visits tabs 2 to 6, then returns to tab 2 and opens its Career and Game-by-Game sub-pages.
    // The right-click closes the viewer.
    for (int page = 2; page <= 6; ++page) Screen().Click(TabX(page), kTabY);
    Screen().Click(TabX(2), kTabY);
    Screen().Click(kCareerX, kSubPageY);
    Screen().Click(kGameByGameX, kSubPageY);
    Screen().RightClick(500, 300);
    ShowPlayerScreen(p, &Team());
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_TRUE(Screen().HasText("AVOIDING RUNS:"));
    EXPECT_TRUE(Screen().HasText("Fielding Stats"));
    EXPECT_TRUE(Screen().HasText("Career Batting Stats:"));
    EXPECT_TRUE(Screen().HasText("Total"));
    EXPECT_TRUE(Screen().HasText("Minors"));
    EXPECT_TRUE(DrewTextContaining("Game-by-Game batting of"));
    // The game log is written to the league's game-log file, so its lines are read back from
    // there.
    const std::string log = ReadFile(LeaguePath(fname::kPlayerGameLog));
    EXPECT_NE(log.find("6  Game-by-Game batting of " + ReadFixedBuffer(p.FirstName)), std::string::npos);
    EXPECT_NE(log.find("3  04/07/"), std::string::npos);
    Screen().SaveScreen("player-game-log");
}

// A game log that could not be written shows nothing, not the file of the
// player viewed before.
TEST_F(PlayerScreenUse, AGameLogThatCouldNotBeWrittenShowsNoOtherPlayersLog) {
    if (!Loaded()) return;
    CPlayer* first = nullptr;
    CPlayer* second = nullptr;
    for (int i = 0; i < Team().Players.GetSize() && !second; ++i)
        if (CPlayer* p = Team().Players.GetAt(i); p && !p->IsPitcher) (first ? second : first) = p;
    ASSERT_TRUE(first && second);
    const auto openGameLog = [&] {
        Screen().Click(TabX(2), kTabY);
        Screen().Click(kGameByGameX, kSubPageY);
        Screen().RightClick(500, 300);
    };
    openGameLog();
    ShowPlayerScreen(*first, &Team());
    const std::string firstLog = "Game-by-Game batting of " + ReadFixedBuffer(first->FirstName);
    ASSERT_TRUE(DrewTextContaining(firstLog));

    FileErrorLog errors;
    bool armed = false;
    Screen().SetIdleInput([&] {
        if (armed) return false;
        armed = true;
        // Armed only once the screen waits, so the first write to fail is the game log's.
        plat::FailNthFileWrite(1);  // the game log's write, once the screen waits
        openGameLog();
        return true;
    });
    // Drops the first player's texts so that a stale log would have to be drawn again to be found.
    Screen().ClearTexts();
    ShowPlayerScreen(*second, &Team());
    Screen().SetIdleInput({});
    EXPECT_TRUE(armed);
    EXPECT_FALSE(errors.Errors().empty());
    EXPECT_FALSE(DrewTextContaining(firstLog));
}

TEST_F(PlayerScreenUse, PitchingCareerTable) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(true);
    Screen().Click(TabX(3), kTabY);
    Screen().Click(kCareerX, kSubPageY);
    Screen().Key(KEY_ESCAPE);
    ShowPlayerScreen(p, &Team());
    EXPECT_TRUE(Screen().HasText("Career Pitching Stats:"));
    EXPECT_TRUE(Screen().HasText("ERA"));
    Screen().SaveScreen("player-career-pitching");
}

TEST_F(PlayerScreenUse, ClosingStoresTheRecordWithItsContractBlocks) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    // Each contract block is 16 bytes. The three are stored back to back at offsets 16 apart,
    // which the substr checks below follow.
    p.Contract = CContractDemand{0, 1, {0, 0}, 2, 1'250'000, 0};
    p.Extension = CContractDemand{0, 1, {0, 0}, 3, 2'000'000, 0};
    p.BestOffer = CContractDemand{0, 1, {0, 0}, 1, 900'000, 7};
    Screen().RightClick(500, 300);
    ShowPlayerScreen(p, &Team());
    const std::string stored = StoredRecord(p.PlayerId);
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kPlayerRecordSize));
    EXPECT_EQ(stored, BodyOf(p));
    EXPECT_EQ(stored.substr(11648, 16), Bytes(&p.Contract, 16));
    EXPECT_EQ(stored.substr(11664, 16), Bytes(&p.Extension, 16));
    EXPECT_EQ(stored.substr(11680, 16), Bytes(&p.BestOffer, 16));
    EXPECT_TRUE(Screen().HasText("EXTENTION"));
    // The extension's 2'000'000 is shown with dots between the thousands.
    EXPECT_TRUE(Screen().HasText("$ 2.000.000"));
}

TEST_F(PlayerScreenUse, ClosingTheWindowWritesNothing) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    const std::string before = StoredRecord(p.PlayerId);
    // The editor's number prompt changes the field in memory (23). A window close then stores
    // nothing, so the file keeps its old record.
    Screen().Click(kEditorX, kEditorY);
    Screen().Click(80, 225);  // "Number"
    Answer("23");
    Screen().CloseWindow();
    ShowPlayerScreen(p, &Team());
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_EQ(p.UniformNumber, 23);
    EXPECT_EQ(StoredRecord(p.PlayerId), before);
}

// Closing stores him with his team's records as one step: a commit that
// fails (a folder at the journal) is told naming it and leaves the files as
// they were, while his changes stay in memory (nothing is read back); the
// next close stores them.
TEST_F(PlayerScreenUse, AFailedCloseIsToldAndKeepsHisChanges) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    const int id = p.PlayerId;
    const std::string before = StoredRecord(id);
    const std::string teams = ReadFile(LeaguePath(fname::kTeams));
    // Picks a number that differs from the current one, so that the change is visible.
    const int changed = p.UniformNumber == 77 ? 78 : 77;
    p.UniformNumber = static_cast<decltype(p.UniformNumber)>(changed);
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    // A folder at the journal's path makes the commit fail.
    std::filesystem::create_directory(journal);
    {
        FileErrorLog errors;
        Screen().RightClick(500, 300);
        EXPECT_TRUE(ShowPlayerScreen(p, &Team()));  // nothing read back
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    std::filesystem::remove(journal);
    EXPECT_EQ(StoredRecord(id), before);
    EXPECT_EQ(ReadFile(LeaguePath(fname::kTeams)), teams);
    // The player in the team is still the same object, so the changed number lives on in memory.
    ASSERT_EQ(Team().FindPlayer(id), &p);
    EXPECT_EQ(p.UniformNumber, changed);
    Screen().RightClick(500, 300);
    EXPECT_TRUE(ShowPlayerScreen(p, &Team()));
    CPlayer stored;
    // Copies the stored bytes into a fresh player so that the field can be read.
    std::memcpy(&stored.Body(), StoredRecord(id).data(), kPlayerRecordSize);
    EXPECT_EQ(stored.UniformNumber, changed);
    // A successful store leaves no journal behind.
    EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(PlayerScreenUse, EditorChangesAFieldThatClosingStores) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    Screen().Click(kEditorX, kEditorY);
    Screen().Click(80, 225);  // "Number"
    // The prompt takes at most two characters, so the third is refused and "23" is the value
    // entered.
    Answer("230");            // two digits at most: "0" is refused
    Screen().Key(KEY_ESCAPE);
    ShowPlayerScreen(p, &Team());
    EXPECT_TRUE(Screen().HasText("ON"));
    EXPECT_TRUE(Screen().HasText("Enter number :"));
    EXPECT_TRUE(Screen().HasText("No more than 2 characters"));
    EXPECT_EQ(p.UniformNumber, 23);
    CPlayer stored;
    std::memcpy(&stored.Body(), StoredRecord(p.PlayerId).data(), kPlayerRecordSize);
    EXPECT_EQ(stored.UniformNumber, 23);
}

TEST_F(PlayerScreenUse, InternetLeagueEditorAsksTheCommissionerPassword) {
    if (!Loaded()) return;
    g_League.InternetLeague = 1;
    ScramblePassword("secret", g_League.CommissionerPassword);
    // Built directly, rather than through ShowPlayerScreen, so that EditorOn can be read after the
    // run.
    CPlayerScreen screen(TeamPlayer(false), &Team());
    Screen().Click(kEditorX, kEditorY);
    // Each refused attempt is answered by escape; "Secret" fails because the comparison is
    // case-sensitive, and only "secret" turns the editor on.
    Screen().Key(KEY_ESCAPE);  // an empty answer
    Screen().Key(KEY_ESCAPE);  // "Incorrect Password !"
    Screen().Click(kEditorX, kEditorY);
    Answer("Secret");          // the case counts
    Screen().Key(KEY_ESCAPE);
    Screen().Click(kEditorX, kEditorY);
    Answer("secret");
    // Ends the run once the scripted input has all been used.
    Screen().QuitWhenIdle();
    screen.Run();
    EXPECT_TRUE(Screen().HasText("Please enter Password :"));
    EXPECT_TRUE(Screen().HasText("Incorrect Password !"));
    EXPECT_EQ(screen.EditorOn, 1);
}

// Without a team, even a major-contract player with no extension out of free agency gets no
// extension-offer button, and the contract texts still show.
TEST_F(PlayerScreenUse, NoTeamMeansNoLogoAndNoExtensionOffer) {
    if (!Loaded()) return;
    CPlayer& p = TeamPlayer(false);
    p.HasMajorContract() = 1;
    p.Extension = CContractDemand{};
    g_League.InFreeAgency = 0;
    CPlayerScreen screen(p, nullptr);
    Screen().Key(KEY_ESCAPE);
    screen.Run();
    for (int i = 0; i < screen.Buttons.GetSize(); ++i)
        EXPECT_NE(screen.Buttons[i]->Command, CMD_PLAYER_OFFER_EXTENSION);
    EXPECT_TRUE(Screen().HasText("Big League Contract"));
    EXPECT_TRUE(Screen().HasText("Signed Through:"));
}

// With the challenge league set to this team, no button carries the editor's command.
TEST_F(PlayerScreenUse, ChallengeModeHidesTheEditor) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam;
    CPlayerScreen screen(TeamPlayer(false), &Team());
    Screen().Key(KEY_ESCAPE);
    screen.Run();
    for (int i = 0; i < screen.Buttons.GetSize(); ++i) EXPECT_NE(screen.Buttons[i]->Command, CMD_PLAYER_EDITOR);
}

} // namespace
