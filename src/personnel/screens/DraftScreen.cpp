/*
 * Runs the amateur or fantasy draft as a modal screen with three pages: pre-draft settings and
 * order, the draft itself, and a custom-order picker. CDraftState holds the settings, order and
 * progress; it is loaded in the constructor and saved in the destructor. CDraftPicks makes the
 * picks on that same state and supplies the candidate pool and the scout that BuildPool hands to
 * the player list. Run turns mouse and key input into g_ScreenCommand, and OnCommand changes the
 * state. Every Draw then deletes all buttons and rebuilds the current page. While a command runs,
 * a CRedrawingDraftView stands in as the draft view, so the end of the draft is drawn over this
 * screen.
 */
#include "personnel/screens/DraftScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "personnel/screens/FreeAgentCallPoints.h"
#include "players/screens/PlayerScreen.h"
#include "records/TeamNames.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/FreeAgentReports.h"
#include "reports/ReportFile.h"
#include "season/FantasyDraft.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"

namespace {

// The list starts at (25,200), 575 wide and 20 rows tall; kListView is only its first view, since
// RebuildPlayerList carries the view over from one list to the next.
constexpr int kListLeft = 25, kListTop = 200, kListWidth = 575, kListRows = 20, kListView = 8;
constexpr int kBottomButtonsY = 710;
// These are thirteen captions. Index i maps to filter code 0 for "All" and i+1 otherwise, so "C"
// is code 2 and "CL" is code 13, and the buttons send CMD_DRAFT_FILTER_BASE plus that code.
constexpr const char* kFilterCaptions[] = {"All", "C", "1B", "2B", "3B", "SS", "LF", "CF",
                                           "RF",  "DH", "SP", "MR", "CL"};
// The sort column is file-wide, so it outlives one screen; it changes only when the list reports
// Sorted.
int g_DraftSortColumn = kFirstSortCommand;

// A number outside 1..ValidTeamCount, such as an unfilled order slot holding 0, is not loaded, and
// the name is read from a default-constructed CTeam.
std::string TeamName(int n) {
    CTeam team;
    if (n >= 1 && n <= g_League.ValidTeamCount()) team.Load(n);
    return ReadFixedBuffer(team.Name);
}

// The team record is loaded anew on each call. Out-of-range numbers, including 0, count as
// computer teams.
bool IsHumanTeam(int n) {
    CTeam team;
    if (n < 1 || n > g_League.ValidTeamCount()) return false;
    team.Load(n);
    return team.IsHumanControlled != 0;
}

// Font, colour and anchor are global text settings, so each paint sets all three before drawing.
void Paint(int x, int y, const std::string& text, int font, int colour, int anchor) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(anchor);
    PaintShadowText(x, y, text);
}

std::string DraftTitle(const CDraftState& state) { return std::string(state.IsAmateur ? "AMATEUR" : "FANTASY") + " DRAFT"; }

// Returns the x of the first draft-order column by league size. Up to 15 teams need one column, up
// to 30 need two and more need three, with 15 teams per column. For example, 20 teams on the
// pre-draft page start at 325 and wrap to 525.
int OrderColumnX(int teams, int small, int middle, int large) {
    return teams <= 15 ? small : teams <= 30 ? middle : large;
}

// While the screen drafts, the end of the draft tells and asks over the
// page as it stands (the draft finished), then through the view it replaced.
class CRedrawingDraftView : public CDraftView {
public:
    // The constructor installs this view and the destructor restores the one it replaced. This
    // confines it to one command or right-click. Copying is deleted so the restore happens only
    // once.
    explicit CRedrawingDraftView(CDraftScreen& screen) : Previous(GetDraftView()), Screen(screen) {
        SetDraftView(this);
    }
    ~CRedrawingDraftView() override { SetDraftView(Previous); }
    CRedrawingDraftView(const CRedrawingDraftView&) = delete;
    CRedrawingDraftView& operator=(const CRedrawingDraftView&) = delete;

    // The replaced view may be null; in that case the page is only redrawn.
    void AmateurDraftOver() override {
        Redraw();
        if (Previous) Previous->AmateurDraftOver();
    }
    // With no replaced view the answer is false, so the minor leagues are filled only if that view
    // agrees.
    bool FillMinorLeagues() override {
        Redraw();
        return Previous && Previous->FillMinorLeagues();
    }

private:
    // The list's scout is the staff of the team last on the clock, which
    // the picks load anew: the list is made again with the pool (as the
    // pick's record does next) before it is drawn.
    void Redraw() {
        Screen.BuildPool();
        Screen.Draw();
    }

    CDraftView* Previous;
    CDraftScreen& Screen;
};

} // namespace

// Picks is built on the loaded State, and BuildPool needs Picks, so these three steps must run in
// this order. A load that fails with an empty message is passed over silently.
CDraftScreen::CDraftScreen() : State(std::make_unique<CDraftState>()) {
    std::string error;
    if (!State->Load(&error) && !error.empty()) ShowNotice(error, "The draft can be set up again.");
    Picks = std::make_unique<CDraftPicks>(*State);
    BuildPool();
}

// The buttons belong to the screen. The state is saved on every way out of the screen.
CDraftScreen::~CDraftScreen() {
    Buttons.DeleteAll();
    State->Save();
}

// On the first call List is null and the view is kListView. Later rebuilds, after a filter change
// or a pick, keep the scroll view the user had.
void CDraftScreen::RebuildPlayerList() {
    const int view = List ? List->View : kListView;
    List = std::make_unique<CPlayerList>(kListLeft, kListTop, kListLeft + kListWidth, kListRows, LIST_DRAFT_CANDIDATES,
                                         nullptr, false, PositionFilter);
    List->View = view;
}

// The list is made first. The pool is then built, and only after that is the list given Picks'
// scout, so the scout matches the freshly built pool.
void CDraftScreen::BuildPool() {
    RebuildPlayerList();
    Picks->BuildPool();
    List->Scout = Picks->Scout();
}

// The custom-order page hides the menu bar. Because every draw recreates the buttons, focus
// returns to the first button.
void CDraftScreen::DrawButtons() {
    if (g_MenuBar && Page != DRAFT_PAGE_CUSTOM_ORDER) g_MenuBar->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
}

// Only the custom-order page keeps IsFaded. Leaving it clears the flag, so the next visit fades
// the screen once again.
void CDraftScreen::Draw() {
    BeginScreenUpdate();
    Buttons.DeleteAll();
    if (Page != DRAFT_PAGE_CUSTOM_ORDER) IsFaded = false;
    if (Page == DRAFT_PAGE_PRE) DrawPreDraftPage();
    else if (Page == DRAFT_PAGE_DRAFT) DrawDraftPage();
    else DrawCustomOrderPage();
    DrawButtons();
    EndScreenUpdate();
}

void CDraftScreen::DrawPreDraftPage() {
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1000);
    SelectPanelTile(1);
    DrawPanel(210, 60, 600, 90, 200);
    Paint(510, 65, DraftTitle(*State), 2, 6, 6);
    const std::string kind = State->IsCareerLeague ? "Career League" : "Replay League";
    const std::string mode = State->IsSerpentine ? "Serpentine Draft" : "Straight Draft";
    // After the last pick the round counter stands one past the last round.
    const std::string round = "Current Round :  " + std::to_string(std::min(State->Round, State->Rounds));
    // Once the draft has started the settings are shown as plain text. Before that, rounds, league
    // kind and mode are buttons that OnCommand edits or toggles.
    if (State->IsStarted) {
        Paint(250, 100, "Number of Rounds :  " + std::to_string(State->Rounds), 9, COLOUR_WHITE, 0);
        Paint(550, 100, round, 9, COLOUR_WHITE, 0);
        Paint(250, 120, "Draft For :  " + kind, 9, COLOUR_WHITE, 0);
        Paint(550, 120, "Draft Mode :  " + mode, 9, COLOUR_WHITE, 0);
    } else {
        Buttons.Add(new CScreenButton(250, 100, 370, 120, CMD_DRAFT_ROUNDS, "Number of Rounds"));
        Paint(390, 102, std::to_string(State->Rounds), 9, COLOUR_WHITE, 0);
        Paint(550, 102, round, 9, COLOUR_WHITE, 0);
        Buttons.Add(new CScreenButton(250, 122, 370, 142, CMD_DRAFT_LEAGUE_KIND, "Draft For"));
        Paint(390, 124, kind, 9, COLOUR_WHITE, 0);
        Buttons.Add(new CScreenButton(550, 122, 670, 142, CMD_DRAFT_MODE, "Draft Mode"));
        Paint(690, 124, mode, 9, COLOUR_WHITE, 0);
    }
    SelectPanelTile(14);
    DrawPanel(15, 700, 995, 50, 200);
    const std::pair<int, const char*> bottom[] = {{CMD_DRAFT_RANDOM_ORDER, "Random Draft Order"},
                                                  {CMD_DRAFT_CUSTOM_ORDER, "Custom Draft Order"},
                                                  {CMD_DRAFT_LOG, "Draft Log"},
                                                  {CMD_DRAFT_REPORT, "Available Players Report"},
                                                  {CMD_DRAFT_RESET, "Reset Draft"},
                                                  {CMD_DRAFT_CONTINUE, "CONTINUE DRAFT"}};
    // Buttons sit 164 pixels apart. Continue is the last button, so leaving it out shifts no other
    // button.
    int x = 30;
    for (auto [command, caption] : bottom) {
        // A finished draft has nothing to continue.
        if (!(command == CMD_DRAFT_CONTINUE && State->IsOver))
            Buttons.Add(new CScreenButton(x, kBottomButtonsY, x + 150, kBottomButtonsY + 30, command, caption));
        x += 164;
    }
    SelectPanelTile(1);
    DrawPanel(210, 150, 600, 530, 200);
    Paint(510, 155, "DRAFT ORDER", 2, 6, 6);
    const int teams = g_League.ValidTeamCount();
    int column = OrderColumnX(teams, 420, 325, 220);
    // At most kDraftOrderSlots entries are drawn, 32 pixels apart, with a new column every 15
    // teams; human teams are drawn in colour 10.
    for (int n = 1, y = 190; n <= std::min(teams, kDraftOrderSlots); ++n) {
        const int team = State->Order[n - 1];
        SelectPanelTile(14);
        DrawPanel(column, y, 180, 27, 150);
        Paint(column + 5, y + 5, std::to_string(n) + ") " + TeamName(team), 1, IsHumanTeam(team) ? 10 : COLOUR_WHITE, 0);
        y += 32;
        if (n % 15 == 0) {
            column += 200;
            y = 190;
        }
    }
}

// The fade is applied only on first entry, and IsFaded stops later redraws of this page from
// fading again.
void CDraftScreen::DrawCustomOrderPage() {
    if (!IsFaded) {
        FadeScreen();
        IsFaded = true;
    }
    SelectPanelTile(1);
    DrawFramedPanel(310, 170, 400, 390, 220);
    g_DrawColour = 6;
    DrawLineSegment(315, 210, 705, 210);
    // PlacedCount counts the teams already placed, so after three placements the title reads
    // "Choose Pick 4".
    Paint(510, 180, "Choose Pick " + std::to_string(PlacedCount + 1) + " :", 2, 6, 6);
    int x = 360, y = 222, placed = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        if (!State->IsTeamUnplaced(n)) continue;
        // Each button's command is the team's own number, which OnCommand reads as a team while
        // this page is shown. Teams already placed get no button.
        Buttons.Add(new CScreenButton(x, y, x + 140, y + 18, n, TeamName(n)));
        y += 22;
        if (++placed % 15 == 0) {
            x += 155;
            y = 222;
        }
    }
}

void CDraftScreen::DrawDraftPage() {
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1000);
    SelectPanelTile(14);
    DrawPanel(15, 700, 995, 50, 200);
    const struct { int x, width, command; const char* caption; } bottom[] = {
        {30, 130, CMD_DRAFT_COMPUTER_PICK, "Computer Pick"},
        {174, 170, CMD_DRAFT_AUTODRAFT, "Autodraft until Human Team"},
        {358, 150, CMD_DRAFT_FINISH, "Computer finish Draft"},
        {522, 150, CMD_DRAFT_VIEW_LOG, "Draft Log"},
        {686, 150, CMD_DRAFT_REPORT, "Available Players Report"},
        {850, 150, CMD_BACK, "Pre-Draft Screen"},
    };
    for (const auto& b : bottom)
        Buttons.Add(new CScreenButton(b.x, kBottomButtonsY, b.x + b.width, kBottomButtonsY + 30, b.command, b.caption));
    SelectPanelTile(1);
    DrawPanel(15, 70, 570, 120, 200);
    AddPlayerListButtons(*List, Buttons);
    // Filter buttons are 43 pixels apart, and the last one (i == 12, "CL") is narrower. The active
    // filter is marked with a double outline in colour 9.
    for (int i = 0; i < static_cast<int>(std::size(kFilterCaptions)); ++i) {
        const int x = 25 + 43 * i;
        const int code = i == 0 ? 0 : i + 1;
        Buttons.Add(new CScreenButton(x, 80, x + (i == 12 ? 35 : 40), 100, CMD_DRAFT_FILTER_BASE + code, kFilterCaptions[i]));
        if (code == PositionFilter) {
            g_DrawColour = 9;
            DrawBoxOutline(x - 2, 78, x + (i == 12 ? 37 : 42), 102);
            DrawBoxOutline(x - 3, 77, x + (i == 12 ? 38 : 43), 103);
        }
    }
    DrawPanel(15, 620, 570, 45, 200);
    Paint(305, 625, "Right-click on player to pick.", 1, COLOUR_WHITE, 6);
    Paint(305, 645, "Left-click on player to open player viewer.", 1, COLOUR_WHITE, 6);

    DrawFramedPanel(600, 70, 410, 590, 200);
    Paint(805, 80, DraftTitle(*State), 2, 6, 6);
    Paint(805, 110,
          State->IsOver ? "Finished !"
                        : "Round : " + std::to_string(State->Round) + "/" + std::to_string(State->Rounds),
          1, COLOUR_WHITE, 6);
    g_DrawColour = 6;
    DrawLineSegment(610, 128, 1000, 128);
    DrawLineSegment(610, 148, 1000, 148);
    Paint(805, 163, "CURRENT DRAFTING TEAM", 1, 6, 6);
    // The logo uses the team number on the clock, while the name comes from the team record that
    // Picks has loaded.
    const int onClock = State->TeamOnTheClock();
    CTeam& team = Picks->Team();
    DrawTeamLogo(onClock, 730, 183, 150, 150);
    Paint(805, 333, TeamNameWithNickname(team), 1, COLOUR_WHITE, 6);
    DrawLineSegment(610, 353, 1000, 353);
    Buttons.Add(new CScreenButton(630, 355, 980, 375, CMD_DRAFT_SIDE_PANEL,
                                  ShowsDraftOrder ? "Display filled positions" : "Display draft order"));
    DrawLineSegment(610, 377, 1000, 377);
    if (ShowsDraftOrder) {
        Paint(805, 379, "Draft Order:", 1, 6, 6);
        const int teams = std::min(g_League.ValidTeamCount(), kDraftOrderSlots);
        int x = OrderColumnX(teams, 760, 690, 610);
        for (int n = 1, y = 401; n <= teams; ++n) {
            const int t = State->Order[n - 1];
            // The entry at PickIndex, the slot whose turn it is, is drawn in colour 2 and human
            // teams in colour 10.
            Paint(x, y, std::to_string(n) + ") " + TeamName(t), 1, n == State->PickIndex ? 2 : IsHumanTeam(t) ? 10 : COLOUR_WHITE, 0);
            y += 17;
            if (n % 15 == 0) {
                x += 140;
                y = 401;
            }
        }
    } else {
        Paint(805, 379, "Players by Position:", 1, 6, 6);
        // The team's player list is built only to count roster positions 2..13 and is emptied
        // again afterwards. Other codes are not counted.
        team.BuildPlayerList();
        int count[14] = {};
        for (int i = 0; i < team.Players.GetSize(); ++i)
            if (const int code = GetRosterPosition(*team.Players[i]); code >= 2 && code <= 13) ++count[code];
        team.Players.SetSize(0);
        for (int code = 2, y = 401; code <= 13; ++code, y += 18) {
            // No DH row is drawn. A position with no players shows its count in colour 2.
            if (code == POS_DESIGNATED_HITTER) continue;
            Paint(705, y, GetDepthChartPositionName(code), 1, COLOUR_WHITE, 0);
            Paint(835, y, ":  " + std::to_string(count[code]), 1, count[code] == 0 ? 2 : COLOUR_WHITE, 0);
        }
    }
    List->Draw();
}

// Nothing happens on an empty hit, a finished draft, an unknown player or no team on the clock. In
// a challenge league only a human team on the clock may be picked for. The "full" notice appears
// only when the step went through but RecordHumanPick placed no one. The pool is rebuilt even when
// the question is declined.
void CDraftScreen::OnRightClick() {
    const int id = List->HitTestPlayer();
    if (id == 0 || State->IsOver) return;
    CPlayer* player = LeaguePlayer(id);
    const int onClock = State->TeamOnTheClock();
    if (!player || onClock == 0) return;
    if (!IsHumanTeam(onClock) && g_League.ChallengeLeague) return;
    if (AskYesNo("Sign " + ReadFixedBuffer(player->FirstName) + " " + ReadFixedBuffer(player->LastName) + " ?", "")) {
        // A pick whose commit failed was told by the file layer and undone.
        bool placed = true;
        if (PickAsOneStep(*State, [&] { placed = Picks->RecordHumanPick(*player); }) && !placed)
            ShowNotice("The organisation is full !", "There is no place for him.");
    }
    BuildPool();
}

// DraftResetPending is set only for the duration of StartOffseason. The state is then read back
// from file and the pool rebuilt on it.
void CDraftScreen::ResetDraft() {
    if (!AskYesNoToDestroy("Release every player and", "start the draft again ?")) return;
    ShowWaitBox("RESETTING");
    g_League.DraftResetPending = 1;
    StartOffseason();
    g_League.DraftResetPending = 0;
    State->Load();
    BuildPool();
}

void CDraftScreen::OnCommand(int command) {
    // On the custom-order page a command is a team number. It is taken only if it is in range,
    // still unplaced and a slot remains; anything else is ignored. With 12 teams, the twelfth
    // placement sets PlacedCount to 12 and returns to the pre-draft page.
    if (Page == DRAFT_PAGE_CUSTOM_ORDER) {
        if (command >= 1 && command <= g_League.ValidTeamCount() && State->IsTeamUnplaced(command) &&
            PlacedCount < kDraftOrderSlots) {
            State->Order[PlacedCount++] = command;
            if (PlacedCount >= g_League.ValidTeamCount()) {
                Page = DRAFT_PAGE_PRE;
                BuildPool();
            }
        }
        return;
    }
    // List commands come first. A sort stores its column in g_DraftSortColumn, and every other
    // list result ends the command here.
    int lastSort = g_DraftSortColumn;
    switch (HandlePlayerListCommand(*List, command, lastSort)) {
    case PlayerListCommandResult::Sorted: g_DraftSortColumn = lastSort; return;
    case PlayerListCommandResult::RedrawPage: return;
    case PlayerListCommandResult::NotForList: break;
    }
    // This view stays installed until the command ends, so a pick that ends the draft redraws this
    // screen first.
    const CRedrawingDraftView endOfDraft(*this);
    // Why the order can no longer change: a finished draft is over, not
    // just started.
    const auto orderFixedWord = [](const CDraftState& state) {
        return state.IsOver ? "The draft is over !" : "Draft has already started !";
    };
    switch (command) {
    case CMD_DRAFT_CONTINUE:
        if (State->IsOver) ShowNotice("The draft is over !", "");
        else Page = DRAFT_PAGE_DRAFT;
        break;
    case CMD_DRAFT_RANDOM_ORDER:
        if (State->IsStarted) {
            ShowNotice(orderFixedWord(*State), "");
        } else {
            State->RandomizeOrder();
            BuildPool();
        }
        break;
    // Outside a challenge league the order can be chosen again even after the draft has started.
    // The whole order and the counter are cleared before the picker opens.
    case CMD_DRAFT_CUSTOM_ORDER:
        if (g_League.ChallengeLeague && State->IsStarted) {
            ShowNotice(orderFixedWord(*State), "");
        } else {
            PlacedCount = 0;
            for (std::int32_t& slot : State->Order) slot = 0;
            Page = DRAFT_PAGE_CUSTOM_ORDER;
        }
        break;
    case CMD_DRAFT_LOG:
    case CMD_DRAFT_VIEW_LOG: ShowTextViewer(LeagueSubPath(fname::kNewsFolder, "draftlog.txt"), "Draft Log"); break;
    case CMD_DRAFT_REPORT:
        ShowTextViewer(WriteFreeAgentsReport(State->IsAmateur != 0) ? ReportFilePath() : std::string(), "Free Agents");
        break;
    case CMD_DRAFT_RESET:
        if (State->IsAmateur) ShowNotice("Not allowed in rookie-draft!", "");
        else ResetDraft();
        break;
    case CMD_DRAFT_ROUNDS:
        if (!State->IsStarted) {
            // No answer leaves Rounds unchanged. Text is read with atoi and clamped to 0..1000, so
            // "abc" gives 0 rounds and "1500" gives 1000.
            if (const auto answer = AskTextUnlessClosed("Enter number of rounds:", "", TypedNumberLength(1000)))
                State->Rounds = std::clamp(std::atoi(answer->c_str()), 0, 1000);
        }
        break;
    case CMD_DRAFT_LEAGUE_KIND:
        if (!State->IsStarted) State->IsCareerLeague = !State->IsCareerLeague;
        break;
    case CMD_DRAFT_MODE:
        if (!State->IsStarted) State->IsSerpentine = !State->IsSerpentine;
        break;
    case CMD_DRAFT_COMPUTER_PICK:
        if (!State->IsOver) {
            // The team is read before the pick because the pick moves the clock on. The notice
            // appears only if the step was saved and a player was picked.
            const int onClock = State->TeamOnTheClock();
            std::string picked;  // the pick as the notice tells it, once it is saved
            const bool saved = PickAsOneStep(*State, [&] {
                if (const CPlayer* p = Picks->MakePick())
                    picked = GetPositionAbbreviation(p->Position) + " " + ReadFixedBuffer(p->FirstName) + " " +
                             ReadFixedBuffer(p->LastName);
            });
            if (saved && !picked.empty()) ShowNotice(TeamName(onClock) + " picks", picked);
            BuildPool();
        }
        break;
    case CMD_DRAFT_FINISH:
        // After the computer drafts to the end, with progress shown as a percentage, the screen
        // goes back to the pre-draft page.
        if (!State->IsOver && AskYesNoToDestroy("Are you sure ?", "")) {
            ShowWaitBox("DRAFTING");
            DraftAsOneStep(*State, [this] { Picks->DraftToEnd([](int percent) { ShowProgressBox("DRAFTING", percent); }); });
            BuildPool();
            Page = DRAFT_PAGE_PRE;
        }
        break;
    case CMD_DRAFT_AUTODRAFT:
        if (!State->IsOver) {
            ShowWaitBox("DRAFTING");
            DraftAsOneStep(*State, [this] { Picks->DraftUntilHumanTeam(); });
            BuildPool();
        }
        break;
    case CMD_DRAFT_SIDE_PANEL: ShowsDraftOrder = !ShowsDraftOrder; break;
    default:
        // Filter codes 0..19 are accepted, and the pool is rebuilt with the new filter.
        if (command >= CMD_DRAFT_FILTER_BASE && command < CMD_DRAFT_FILTER_BASE + 20) {
            PositionFilter = command - CMD_DRAFT_FILTER_BASE;
            BuildPool();
        }
        break;
    }
}

// Each pass clears g_ScreenCommand and then offers a left click to the menu bar, the scrollbar,
// the buttons and finally the list. Each one is offered the click only if no earlier one set a
// command. A click on a player opens the player screen.
void CDraftScreen::Run() {
    Draw();
    for (;;) {
        g_ScreenCommand = 0;
        if (g_MenuBar && Page != DRAFT_PAGE_CUSTOM_ORDER) g_MenuBar->Update();
        const bool clicked = PollLeftClick();
        if (clicked) {
            if (g_MenuBar && Page != DRAFT_PAGE_CUSTOM_ORDER) g_MenuBar->TakeChoice();
            if (Page == DRAFT_PAGE_DRAFT && g_ScreenCommand == 0) List->HandleScrollbar();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
            if (Page == DRAFT_PAGE_DRAFT && g_ScreenCommand == 0) {
                if (CPlayer* p = LeaguePlayer(List->HitTestPlayer())) {
                    ShowPlayerScreen(*p, nullptr, 1, 1);
                    // With the coach system on, the player is shown again through the scout of the
                    // current list.
                    if (g_League.CoachSystemOn) ApplyScoutingView(*p, List->Scout);
                    Draw();
                }
            }
        }
        // Right-click picking exists only on the draft page. The continue skips the key handling
        // of this pass.
        if (Page == DRAFT_PAGE_DRAFT && PollRightClick()) {
            WaitRightRelease();
            const CRedrawingDraftView endOfDraft(*this);  // a manager's last pick ends it
            OnRightClick();
            Draw();
            continue;
        }
        // A click that already produced a command skips the message pump, so a key cannot replace
        // that command.
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE && Page != DRAFT_PAGE_CUSTOM_ORDER) g_ScreenCommand = CMD_BACK;
        else if (key == KEY_UP && List) List->ScrollUp();
        else if (key == KEY_DOWN && List) List->ScrollDown();
        else if (key != 0 && g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, key);
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        // Menu commands 2000..2299 and CMD_QUIT leave the loop with the command still in
        // g_ScreenCommand for the caller.
        if ((command >= 2000 && command <= 2299) || command == CMD_QUIT) return;
        // Back from the draft page returns to the pre-draft page, and from the pre-draft page it
        // leaves the screen. Escape and Back are ignored on the custom-order page, which ends only
        // when every team is placed.
        if (command == CMD_BACK && Page != DRAFT_PAGE_CUSTOM_ORDER) {
            if (Page == DRAFT_PAGE_PRE) return;
            Page = DRAFT_PAGE_PRE;
            Draw();
            continue;
        }
        OnCommand(command);
        Draw();
    }
}

void RunDraftScreen() {
    // The draft on file must be the one the league's phase runs: a missing
    // or damaged file is not taken for a fantasy draft (whose reset releases
    // every player) while the amateur draft is on, and stays as it is.
    CDraftState state;
    const bool loaded = state.Load();
    const bool amateurPhase = g_League.InDraft != 0;
    // In the amateur phase anything but a loaded amateur file is refused. During the initial draft
    // an amateur file is refused. A closed notice window becomes CMD_QUIT, and any other answer
    // becomes CMD_BACK.
    if ((amateurPhase && !(loaded && state.IsAmateur)) || (g_League.InitialDraft && loaded && state.IsAmateur)) {
        const int answer = ShowNotice(JoinText("\"", fname::kDraft, "\" does not hold the"),
                                      amateurPhase ? "amateur draft." : "fantasy draft.");
        g_ScreenCommand = answer == CMD_QUIT ? CMD_QUIT : CMD_BACK;
        return;
    }
    // The screen loads the file again on its own; the state checked above is discarded.
    CDraftScreen screen;
    screen.Run();
}
