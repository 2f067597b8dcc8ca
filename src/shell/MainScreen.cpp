/*
 * Draws the league's home screen and routes its clicks. Draw repaints everything in one update:
 * the background, the standings in the current View, the menu bar, the title and date, the
 * selector with its label, and the hint box picked by CurrentPhaseHint. Buttons is emptied and
 * refilled on each Draw, so the phase button always matches the phase. HandleClick asks those
 * buttons first, then the main menu bar and the selector. ChangeView rebuilds the selector so its
 * title names the new view, then redraws.
 */
#include "shell/MainScreen.h"

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"
#include "shell/MainMenu.h"
#include "shell/Standings.h"

namespace {

// The selector bar's rectangle; its one menu is as wide as the bar (950 - 855 = 95).
constexpr int kSelectorLeft = 855, kSelectorTop = 69, kSelectorRight = 950, kSelectorBottom = 87;
constexpr int kSelectorWidth = 95;

// s indexes SubLeagues directly, so the caller must pass an existing sub-league.
std::string SubLeagueAbbreviation(int s) { return ReadFixedBuffer(g_League.SubLeagues[s].Abbreviation); }

// Any view not listed, the standard one included, is titled "Standard".
std::string ViewTitle(int view) {
    switch (view) {
    case STANDINGS_EXPANDED_FIRST: return SubLeagueAbbreviation(0) + " expanded";
    case STANDINGS_EXPANDED_SECOND: return SubLeagueAbbreviation(1) + " expanded";
    case STANDINGS_WILDCARD: return "Wildcard";
    default: return "Standard";
    }
}

std::string DateLine() {
    return "DATE: " + GetWeekdayName(g_League.Weekday) + ", " + IntToString(g_League.Month) + "/" +
           IntToString(g_League.Day) + "/" + IntToString(g_League.Year);
}

// Pairs a test of the league's flags with the hint and button shown while that test holds.
struct PhaseRow {
    bool (*applies)();
    PhaseHint shown;
};

constexpr const char* kPreseason = "The preseason is underway!";
constexpr const char* kSeasonOver = "The season is over!";

// The first row that applies wins.
constexpr PhaseRow kPhaseRows[] = {
    {[] { return g_League.InCoachHiring && g_League.CoachSystemOn; },
     {kPreseason, "Coaches/Scouts Hiring", CMD_PERSONNEL}},
    // A career league goes on into its next year from here.
    {[] { return g_League.SeasonOver && !g_League.ReplayMode; },
     {kSeasonOver, "Proceed to Next Year", CMD_NEXT_YEAR}},
    {[] { return g_League.SeasonOver && g_League.ReplayMode; }, {kSeasonOver, "RESET SEASON", CMD_RESET_SEASON}},
    {[] { return g_League.InitialDraft != 0; }, {"Fill your rosters!", "Continue Fantasy Draft", CMD_INITIAL_DRAFT}},
    {[] { return g_League.InFreeAgency != 0; }, {kPreseason, "Free Agent Draft", CMD_PERSONNEL}},
    {[] { return g_League.InDraft != 0; }, {kPreseason, "Amateur Draft", CMD_PERSONNEL}},
    {[] { return g_League.SpringTrainingOpen != 0; }, {kPreseason, "Spring Training", CMD_SPRING_TRAINING}},
};

} // namespace

// The rows are tried in table order, so an earlier row hides any later one that also holds. When
// none holds, the null hint tells Draw to show no hint box at all.
PhaseHint CurrentPhaseHint() {
    for (const PhaseRow& row : kPhaseRows)
        if (row.applies()) return row.shown;
    return {nullptr, nullptr, 0};
}

CMainScreen::CMainScreen() : Ticker(std::make_unique<CNewsTicker>()) { Ticker->Load(); }

// Buttons holds raw pointers made with new, which DeleteAll frees. Selector and Ticker are
// released explicitly in this order.
CMainScreen::~CMainScreen() {
    Selector.reset();
    Buttons.DeleteAll();
    Ticker.reset();
}

// Each item's command is CMD_STANDINGS_VIEW_BASE plus the view, so the chosen view can be
// recovered from the command. With a single sub-league, the second expanded view is left out and
// the menu has three items.
void CMainScreen::BuildDisplaySelector() {
    const std::string title = ViewTitle(View);
    Selector = std::make_unique<CMenuBar>(kSelectorLeft, kSelectorTop, kSelectorRight, kSelectorBottom);
    CPullDownMenu& menu = *Selector->AddMenu(title, kSelectorWidth);
    menu.AddItem("Standard", CMD_STANDINGS_VIEW_BASE + STANDINGS_STANDARD);
    menu.AddItem(ViewTitle(STANDINGS_EXPANDED_FIRST), CMD_STANDINGS_VIEW_BASE + STANDINGS_EXPANDED_FIRST);
    if (g_League.SubLeagueCount > 1)
        menu.AddItem(ViewTitle(STANDINGS_EXPANDED_SECOND), CMD_STANDINGS_VIEW_BASE + STANDINGS_EXPANDED_SECOND);
    menu.AddItem("Wildcard", CMD_STANDINGS_VIEW_BASE + STANDINGS_WILDCARD);
    BuildMainMenu();
}

// The old bar is dropped before View changes, so the rebuilt bar takes its title from the new
// view.
void CMainScreen::ChangeView(int view) {
    Selector.reset();
    View = view;
    BuildDisplaySelector();
    Draw();
}

void CMainScreen::DrawStandings() { LayoutStandings(View, true); }

// Lays out the standings without drawing them (false), then finds the team under the mouse in that
// layout.
int CMainScreen::HitTestStandings() { return FindStandingsTeam(LayoutStandings(View, false), MouseX(), MouseY()); }

void CMainScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Deletes the previous phase button before the hint below adds a new one, so buttons never
    // pile up across draws.
    Buttons.DeleteAll();
    DrawStandings();
    if (g_MenuBar) g_MenuBar->Draw();

    SelectPanelTile(14);
    DrawPanel(15, 50, 990, 55, 190);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(0);
    PaintShadowText(35, 62, ReadFixedBuffer(g_League.Name) + " STANDINGS");
    SetFontNumber(5);
    SetTextColourIndex(10);
    PaintShadowText(540, 70, DateLine());

    // The label is painted 5 pixels left of the bar's left edge.
    if (Selector) {
        Selector->Draw();
        SetTextAnchor(2);
        SetTextColourIndex(7);
        PaintText(Selector->Left - 5, Selector->Top + 2, "DISPLAY:");
    }

    const PhaseHint phase = CurrentPhaseHint();
    // A null hint draws no box; a null caption draws the box without a button.
    if (phase.hint) {
        SelectPanelTile(0);
        DrawPanel(360, 650, 300, 80, 200);
        SetFontNumber(14);
        SetTextColourIndex(COLOUR_WHITE);
        SetTextAnchor(6);
        PaintText(510, 658, phase.hint);
        if (phase.caption) Buttons.Add(new CScreenButton(370, 685, 650, 720, phase.command, phase.caption));
    }
    // Buttons are drawn after every panel, so no panel covers them.
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

// The first button under the mouse takes the click and ends the handling, so neither menu sees
// that click. Otherwise the main menu bar and the selector each get a chance to take it.
void CMainScreen::HandleClick() {
    for (int i = 0; i < Buttons.GetSize(); ++i) {
        if (Buttons[i]->Contains(MouseX(), MouseY())) {
            Buttons[i]->TrackClick();
            return;
        }
    }
    if (g_MenuBar) g_MenuBar->TakeChoice();
    if (Selector) Selector->TakeChoice();
}
