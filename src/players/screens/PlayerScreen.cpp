/*
 * Runs the player screen's modal loop and draws its frame: the name panel, six page tabs, the
 * chosen page, the contract panel, the team logo and the scouting report. Each pass of Run takes a
 * left click, a right click or one key message, and each of these may set g_ScreenCommand; Run
 * then quits, closes, or passes the command to OnCommand, and most handled commands end in a full
 * Draw. Draw deletes and rebuilds Buttons every time, so the buttons always match the current
 * Page, SubPage and EditorOn. Close applies the scouting view and saves the player as one team
 * step. An extension offer commits its own step, and if the league is read back, Player is looked
 * up again by id and may become null.
 */
#include "players/screens/PlayerScreen.h"

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "players/GameLogFile.h"
#include "players/PlayerEditor.h"
#include "players/ScoutingReport.h"
#include "players/screens/ContractOfferScreen.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Password.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/ScoutingView.h"
#include "teams/RosterLevels.h"
#include "teams/TeamSteps.h"
#include "teams/screens/TeamPage.h"

namespace {

// Passed to Team->FindStaff on closing; the staff member found is handed to ApplyScoutingView.
constexpr int kScoutingDirectorRole = 3;

struct Tab {
    int Command;
    const char* Caption;
};
// DrawTabs lays these out left to right, 100 wide and 103 apart from x 370; their commands fall in
// the page range that OnCommand accepts.
constexpr Tab kPageTabs[] = {
    {PLAYER_PAGE_GENERAL, "General"},
    {PLAYER_PAGE_BATTING_STATS, "Batting Stats"},
    {PLAYER_PAGE_PITCHING_STATS, "Pitching Stats"},
    {PLAYER_PAGE_FIELDING_STATS, "Fielding Stats"},
    {PLAYER_PAGE_BATTING_RATINGS, "Batting Ratings"},
    {PLAYER_PAGE_PITCHING_RATINGS, "Pitching Ratings"},
};

// The sub-page row of the statistics pages, in screen order ("Minors"
// stands between "Postseason" and "Career").
struct SubPageButton {
    int SubPage;
    int Left, Right;
    const char* Caption;
};
// Each SubPage is added to CMD_PLAYER_SUBPAGE_BASE; for example Minors (8) gives command 28, which
// OnCommand maps back to sub-page 8.
constexpr SubPageButton kSubPageRow[] = {
    {PLAYER_SUBPAGE_OVERALL, 370, 430, "Overall"},
    {PLAYER_SUBPAGE_SITUATIONAL, 433, 513, "Situational"},
    {PLAYER_SUBPAGE_GAME_BY_GAME, 516, 626, "Game by Game"},
    {PLAYER_SUBPAGE_POSTSEASON, 629, 709, "Postseason"},
    {PLAYER_SUBPAGE_MINORS, 712, 777, "Minors"},
    {PLAYER_SUBPAGE_CAREER, 780, 845, "Career"},
    {PLAYER_SUBPAGE_STREAKS, 848, 913, "Streaks"},
    {PLAYER_SUBPAGE_RECORDS, 916, 986, "Records"},
};

} // namespace

// Team may be null; then the logo, the scouting view on close and the extension offer are all left
// out.
CPlayerScreen::CPlayerScreen(CPlayer& player, CTeam* team) : Player(&player), Team(team) {}

CPlayerScreen::~CPlayerScreen() { Buttons.DeleteAll(); }

// Both viewers must exist before the first ShowScoutingReport or ChooseSubPage, which call
// LoadFile on them without a null check.
void CPlayerScreen::CreateViewers() {
    ScoutingViewer = std::make_unique<CReportPage>(10, 360, 605, 638);
    LogViewer = std::make_unique<CReportPage>(28, 150, 130, 720);
}

void CPlayerScreen::Run() {
    CreateViewers();
    ShowScoutingReport();
    Draw();
    escapePressed_ = false;
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleMouse();
        // A right click anywhere counts as closing, but only when the left click produced no
        // command.
        if (g_ScreenCommand == 0 && PollRightClick()) g_ScreenCommand = CMD_BACK;
        // A command from a click is acted on before the next message.
        if (g_ScreenCommand == 0) OnKey(PumpOneMessage());
        const int command = g_ScreenCommand;
        if (command == CMD_QUIT) return;  // nothing is saved
        if (command == CMD_BACK) {
            Close();
            return;
        }
        // OnCommand clears g_ScreenCommand first, so any value seen on the next line was set
        // during the command itself.
        if (command != 0) OnCommand(command);
        // A box or the offer popup may have seen the window close.
        if (g_ScreenCommand == CMD_QUIT) return;
        if (!Player) return;  // read back, and no longer in the league
    }
}

namespace {
// A retired player's id is his record number in "retired.dat": the record of
// that number in "players.dat" is another, active player. His changes stay
// in memory for the Hall of Fame screen, which writes "retired.dat".
bool IsRetiredPlayer(const CPlayer* player) {
    // The match is by pointer, not by id, because a retired player's id can equal an active
    // player's record number.
    for (int i = 0; i < g_RetiredPlayers.GetSize(); ++i)
        if (g_RetiredPlayers.GetAt(i) == player) return true;
    return false;
}
} // namespace

void CPlayerScreen::Close() {
    // Cleared so that the caller sees 0 after a normal close.
    g_ScreenCommand = 0;
    // Only with a team and the coach system on; the staff found for the role shapes the stored
    // scouting view.
    if (Team && g_League.CoachSystemOn) ApplyScoutingView(*Player, Team->FindStaff(kScoutingDirectorRole));
    // A commit that fails is told; his changes stay in memory for the next one.
    if (!IsRetiredPlayer(Player)) {
        CPlayer* player = Player;
        // The lambda captures the player pointer by copy; the save runs inside the team step,
        // whose failure keeps the changes in memory.
        SaveAsOneSmallStep(Team, [player] { player->Save(player->PlayerId); });
    }
    // After a right-click close, this waits for the button's release; an Escape close skips the
    // wait.
    if (!escapePressed_) WaitRightRelease();
}

void CPlayerScreen::OnKey(int key) {
    // The arrow and page keys scroll the game log only while the game-by-game sub-page shows;
    // otherwise up and down move the focus and the page keys do nothing.
    const bool logShown = SubPage == PLAYER_SUBPAGE_GAME_BY_GAME && LogViewer;
    switch (key) {
    case 0: break;
    case KEY_ENTER: PressFocused(); break;
    case KEY_ESCAPE:
        g_ScreenCommand = CMD_BACK;
        // Tells Close that no right button is held, so it need not wait.
        escapePressed_ = true;
        break;
    case KEY_LEFT: FocusPrevious(); break;
    case KEY_RIGHT: FocusNext(); break;
    case KEY_UP:
        if (logShown) LogViewer->ScrollUp();
        else FocusPrevious();
        break;
    case KEY_DOWN:
        if (logShown) LogViewer->ScrollDown();
        else FocusNext();
        break;
    case KEY_PAGE_UP:
        if (logShown) LogViewer->PageUp();
        break;
    case KEY_PAGE_DOWN:
        if (logShown) LogViewer->PageDown();
        break;
    default: break;
    }
}

void CPlayerScreen::OnCommand(int command) {
    // Cleared first so that a quit set by a popup during the command can be seen afterward.
    g_ScreenCommand = 0;
    if (command >= PLAYER_PAGE_GENERAL && command <= PLAYER_PAGE_PITCHING_RATINGS) {
        Page = command;
        // Switching pages always resets the sub-page to overall.
        SubPage = PLAYER_SUBPAGE_OVERALL;
    } else if (command == CMD_PLAYER_EDITOR) {
        ToggleEditor();
    } else if (command == CMD_PLAYER_OFFER_EXTENSION) {
        // Ignored unless the offer button would be shown right now.
        if (!ShowsExtensionOffer()) return;
        OfferExtension();
        // Skips Draw when the window closed or the player is gone after a read-back; Run leaves on
        // its next check.
        if (g_ScreenCommand == CMD_QUIT || !Player) return;
    } else if (command > CMD_PLAYER_SUBPAGE_BASE && command <= CMD_PLAYER_SUBPAGE_BASE + 9) {
        ChooseSubPage(command - CMD_PLAYER_SUBPAGE_BASE);
    } else if (command >= CMD_PLAYER_EDIT_BASE && command < CMD_PLAYER_EDIT_BASE + 100) {
        // Edit commands are refused while the editor is off, even if one arrives.
        if (!EditorOn) return;
        EditPlayerField(*Player, command - CMD_PLAYER_EDIT_BASE, AskName);
        // The report is rewritten from the edited record so it matches the change.
        ShowScoutingReport();
    } else {
        return;
    }
    Draw();
}

// Turning the editor off needs nothing. Turning it on in an internet league with a commissioner
// password set asks for that password, and an empty or wrong answer leaves the editor off. When it
// does turn on, the display ratings and player values are recomputed before the next Draw.
void CPlayerScreen::ToggleEditor() {
    if (EditorOn) {
        EditorOn = 0;
        return;
    }
    // In an internet league only the commissioner edits players.
    if (g_League.InternetLeague && g_League.CommissionerPassword[0] != 0) {
        const std::string answer = AskText("Please enter Password :", "", kPasswordMaxLength);
        if (answer.empty() || answer != UnscramblePassword(g_League.CommissionerPassword)) {
            ShowNotice("Incorrect Password !", "");
            return;
        }
    }
    EditorOn = 1;
    ComputeDisplayRatings(*Player);
    ComputePlayerValues(*Player);
}

void CPlayerScreen::ChooseSubPage(int subPage) {
    SubPage = subPage;
    if (SubPage != PLAYER_SUBPAGE_GAME_BY_GAME) return;
    // A log that could not be written leaves the viewer empty, as the
    // scouting report does.
    const bool written =
        Page == PLAYER_PAGE_BATTING_STATS ? WriteBattingGameLog(*Player) : WritePitchingGameLog(*Player);
    LogViewer->LoadFile(written ? LeaguePath(fname::kPlayerGameLog) : std::string());
}

void CPlayerScreen::ShowScoutingReport() {
    // A report that could not be written leaves the viewer empty rather
    // than showing another player's old one.
    const bool written = WriteScoutingReport(*Player);
    ScoutingViewer->LoadFile(written ? LeaguePath(fname::kScoutingReport) : std::string());
}

void CPlayerScreen::OfferExtension() {
    CPlayer* player = Player;
    CTeam* team = Team;
    // The id is kept because after a read-back the old pointer is stale, and the player must be
    // found again by it.
    const int id = Player->PlayerId;
    // The window closed in the talks: nothing of them is written.
    const bool committed = CommitTeamChangeUnlessDropped(team, [player, team] {
        CContractOfferScreen offer(*team, *player, true);
        offer.Draw();
        offer.Run();
        // Returning false drops the step, so neither the talks nor the player's record are
        // written.
        if (g_ScreenCommand == CMD_QUIT) return false;
        player->Save(player->PlayerId);
        return true;
    });
    if (committed) return;
    // The league was read back: the screen goes on with him as the folder holds him.
    readBack_ = true;
    // LeaguePlayer can give null when the folder lacks him; Run then leaves through its !Player
    // check.
    Player = LeaguePlayer(id);
}

void CPlayerScreen::DrawLogViewer() {
    if (LogViewer) LogViewer->Draw();
}

// Focus follows the order in which Draw added the buttons: tabs and the editor toggle, then the
// page's buttons, then the contract panel's.
void CPlayerScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CPlayerScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CPlayerScreen::PressFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CPlayerScreen::HandleMouse() {
    if (ScoutingViewer) ScoutingViewer->HandleScrollbar();
    // The log's scrollbar reacts only on the game-by-game sub-page; both scrollbars are handled
    // before the buttons.
    if (SubPage == PLAYER_SUBPAGE_GAME_BY_GAME && LogViewer) LogViewer->HandleScrollbar();
    HandleButtonsMouse(Buttons);
}

void CPlayerScreen::AddButton(int left, int top, int right, int bottom, int command, const std::string& caption) {
    // Buttons owns the new button until the next Draw's DeleteAll or the destructor frees it.
    Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
}

void CPlayerScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, 1023, 767, 1000);

    SelectPanelTile(1);
    DrawPanel(20, 30, 330, 70, 220);
    SetTextAnchor(6);
    SetFontNumber(2);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(185, 40, ReadFixedBuffer(Player->FirstName) + " " + ReadFixedBuffer(Player->LastName));
    DrawPanel(360, 30, 637, 70, 220);

    // The old buttons are deleted only here, after the name panel, so the tabs, page and contract
    // panel each add theirs in order.
    Buttons.DeleteAll();
    DrawTabs();
    DrawPage();

    if (Team) DrawTeamLogo(Team->TeamNumber, 105, 606, 150, 150);
    DrawContractPanel();
    if (ScoutingViewer) ScoutingViewer->Draw();

    FocusIndex = 0;
    // The first button, the General tab, gets the focus after every redraw.
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    // Buttons are drawn last, so they sit on top of the panels.
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

// Tabs span x 370 to 985: the sixth starts at 370 + 5 × 103 = 885.
void CPlayerScreen::DrawTabs() {
    int left = 370;
    for (const Tab& tab : kPageTabs) {
        AddButton(left, 39, left + 100, 59, tab.Command, tab.Caption);
        left += 103;
    }
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(370, 67, 984, 67);
    SetFontNumber(1);
    const bool editorPage =
        Page == PLAYER_PAGE_GENERAL || Page == PLAYER_PAGE_BATTING_RATINGS || Page == PLAYER_PAGE_PITCHING_RATINGS;
    // The editor toggle shows only on the general and ratings pages and never in a challenge
    // league; ON is drawn in colour 10 and OFF in colour 13.
    if (editorPage && !g_League.ChallengeLeague) {
        AddButton(30, 75, 120, 95, CMD_PLAYER_EDITOR, "Editor :");
        SetFontNumber(5);
        SetTextColourIndex(EditorOn ? 10 : 13);
        SetTextAnchor(6);
        PaintText(145, 77, EditorOn ? "ON" : "OFF");
    }
    SetFontNumber(1);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(267, 78, "(Right-Click closes Viewer)");
}

void CPlayerScreen::DrawPage() {
    switch (Page) {
    case PLAYER_PAGE_GENERAL: DrawGeneralPage(); break;
    case PLAYER_PAGE_BATTING_STATS:
    case PLAYER_PAGE_PITCHING_STATS: DrawStatsPage(); break;
    case PLAYER_PAGE_FIELDING_STATS: DrawFieldingStatsPage(*Player); break;
    case PLAYER_PAGE_BATTING_RATINGS: DrawRatingsPage(false); break;
    // Any other Page value draws the pitching ratings page.
    default: DrawRatingsPage(true); break;
    }
}

void CPlayerScreen::DrawStatsPage() {
    const bool batting = Page == PLAYER_PAGE_BATTING_STATS;
    if (SubPage == PLAYER_SUBPAGE_CAREER) {
        if (batting) DrawCareerBattingTable(*Player);
        else DrawCareerPitchingTable(*Player);
    } else if (SubPage == PLAYER_SUBPAGE_GAME_BY_GAME) {
        DrawLogViewer();
    } else if (batting) {
        DrawBattingStatsSubPage(*Player, SubPage);
    } else {
        DrawPitchingStatsSubPage(*Player, SubPage);
    }
    // The sub-page row is added after the page, so its buttons come after the page's in focus
    // order.
    for (const SubPageButton& b : kSubPageRow)
        AddButton(b.Left, 75, b.Right, 95, CMD_PLAYER_SUBPAGE_BASE + b.SubPage, b.Caption);
}

bool CPlayerScreen::ShowsExtensionOffer() const {
    // Only for a team the user may act for (in a challenge league his own).
    return Team && CanEditTeam(*Team) && Player->HasMajorContract() && Player->ExtensionSalary() == 0 &&
           !Player->Extension.IsMinorLeagueDeal && !g_League.InFreeAgency;
}

void CPlayerScreen::DrawContractPanel() {
    const CPlayer& p = *Player;
    SelectPanelTile(100);
    DrawPanel(20, 605, 330, 153, 200);
    SetTextAnchor(0);
    SetFontNumber(9);
    auto row = [](int y, const std::string& label, const std::string& value) {
        SetTextColourIndex(1);
        PaintText(30, y, label);
        SetTextColourIndex(0);
        PaintText(180, y, value);
    };
    // With the editor on, this caption becomes an edit button even for a free agent, before the
    // early return below.
    if (EditorOn) AddButton(30, 615, 170, 635, CMD_PLAYER_EDIT_BASE + EDIT_CONTRACT_TYPE, "Contract Type:");
    if (p.IsFreeAgent && !g_League.InitialDraft) {
        row(615, "Contract Type:", "NONE");
        return;
    }
    row(615, "Contract Type:", p.HasMajorContract() ? "Big League Contract" : "Minor League Contract");
    int y = 640;
    if (p.HasMajorContract()) {
        if (EditorOn) {
            AddButton(30, 635, 170, 655, CMD_PLAYER_EDIT_BASE + EDIT_SALARY, "Yearly Salary:");
            AddButton(30, 655, 170, 675, CMD_PLAYER_EDIT_BASE + EDIT_YEARS_LEFT, "Signed Through:");
        }
        row(635, "Yearly Salary:", "$ " + FormatThousands(p.Salary()));
        // The last year covered: league year Y with 3 years left shows Y + 2.
        row(655, "Signed Through:", IntToString(g_League.Year + p.YearsLeft() - 1));
        y = 680;
    }
    // With the editor on, the offer button and the extension lines are not shown.
    if (EditorOn) return;
    // y is 640 under a minor-league contract and 680 under the salary rows; the lines below stack
    // 25 apart.
    if (ShowsExtensionOffer()) {
        AddButton(80, y, 270, y + 20, CMD_PLAYER_OFFER_EXTENSION, "Offer Extention");
        y += 25;
    }
    if (p.ExtensionSalary() > 0 || p.Extension.IsMinorLeagueDeal) {
        SetTextColourIndex(1);
        PaintText(30, y, "EXTENTION");
        y += 25;
        if (p.Extension.IsMinorLeagueDeal) {
            SetTextColourIndex(1);
            PaintText(30, y, "Minor League Contract");
        } else {
            row(y, "Yearly Salary:", "$ " + FormatThousands(p.ExtensionSalary()));
            row(y + 20, "Number of Years:", IntToString(p.ExtensionYears()));
        }
    }
}

// Page and SubPage are set before Run so that the first Draw shows them; returns false when a step
// read the league back.
bool ShowPlayerScreen(CPlayer& player, CTeam* team, int page, int subPage) {
    CPlayerScreen screen(player, team);
    screen.Page = page;
    screen.SubPage = subPage;
    screen.Run();
    return !screen.ReadBack();
}
