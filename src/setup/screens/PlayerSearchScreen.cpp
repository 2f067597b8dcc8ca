/*
 * Runs the two on-screen player searches. The name search's results screen searches once, on its
 * first draw, then keeps that list. The ratings screen has a criteria page (Page 0) and a results
 * page (Page 1) that FindPlayers fills. The criteria page is built from three tables, each tying a
 * button command to a field of PlayerSearchCriteria. Both loops get input from NextCommand, which
 * turns a click on a listed player into the player screen plus a -1 that asks for a faded redraw.
 * Each Draw deletes and rebuilds its buttons and refocuses the first.
 */
#include "setup/screens/PlayerSearchScreen.h"

#include <utility>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "players/screens/PlayerScreen.h"
#include "records/GlobalPools.h"
#include "records/MoneyText.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Position buttons use kPositionBase + code, 12 to 23, clear of Find Players at 1 and of the
// criterion commands from 30 up.
enum : int { kFindPlayers = 1, kPositionBase = 10 };

constexpr int kFirstPositionCode = 2, kLastPositionCode = 13;
// Indexed by code - kFirstPositionCode: code 2 is "C", code 13 is "CL", one caption per code.
constexpr const char* kPositionCaptions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};

enum class Shown { Number, Grade, Money };

// One criterion of the criteria page.
struct CriterionRow {
    int Command;
    const char* Caption;
    // Member pointer into the criteria, so one loop draws and edits every row: Criteria.*Field
    // reads or writes that criterion.
    std::int32_t PlayerSearchCriteria::*Field;
    Shown Kind;
    const char* Prompt;  // null: the value cycles through the grades
};

constexpr CriterionRow kGeneralRows[] = {
    {30, "Minimum Age:", &PlayerSearchCriteria::MinAge, Shown::Number, "Enter minimum age:"},
    {31, "Maximum Age:", &PlayerSearchCriteria::MaxAge, Shown::Number, "Enter maximum age:"},
    {32, "Minimum Speed:", &PlayerSearchCriteria::MinSpeed, Shown::Grade, nullptr},
    {33, "Minimum Stealing:", &PlayerSearchCriteria::MinStealing, Shown::Grade, nullptr},
    {34, "Minimum Fielding:", &PlayerSearchCriteria::MinFielding, Shown::Grade, nullptr},
    {35, "Minimum Catcher Arm:", &PlayerSearchCriteria::MinCatcherArm, Shown::Grade, nullptr},
    {36, "Minimum Salary:", &PlayerSearchCriteria::MinSalary, Shown::Money, "Enter minimum yearly salary:"},
    {37, "Maximum Salary:", &PlayerSearchCriteria::MaxSalary, Shown::Money, "Enter maximum yearly salary:"},
};
// Tops of the general rows. The step widens from 25 to 30 before the two salary rows; the other
// columns have no table and use 270 + 25 * row.
constexpr int kGeneralTops[] = {270, 295, 320, 345, 370, 395, 425, 450};

constexpr CriterionRow kBattingRows[] = {
    {40, "Min AVG:", &PlayerSearchCriteria::MinAvg, Shown::Number, "Enter minimum batting AVG rating:"},
    {41, "Max AVG:", &PlayerSearchCriteria::MaxAvg, Shown::Number, "Enter maximum batting AVG rating:"},
    {42, "Min HR:", &PlayerSearchCriteria::MinHr, Shown::Number, "Enter minimum batting HR rating:"},
    {43, "Max HR:", &PlayerSearchCriteria::MaxHr, Shown::Number, "Enter maximum batting HR rating:"},
    {44, "Min BB:", &PlayerSearchCriteria::MinBattingBb, Shown::Number, "Enter minimum batting BB rating:"},
    {45, "Max BB:", &PlayerSearchCriteria::MaxBattingBb, Shown::Number, "Enter maximum batting BB rating:"},
};

constexpr CriterionRow kPitchingRows[] = {
    {50, "Min ERA:", &PlayerSearchCriteria::MinEra, Shown::Number, "Enter minimum pitching ERA rating:"},
    {51, "Max ERA:", &PlayerSearchCriteria::MaxEra, Shown::Number, "Enter maximum pitching ERA rating:"},
    {52, "Min HA:", &PlayerSearchCriteria::MinHa, Shown::Number, "Enter minimum pitching HA rating:"},
    {53, "Max HA:", &PlayerSearchCriteria::MaxHa, Shown::Number, "Enter maximum pitching HA rating:"},
    {54, "Min BB:", &PlayerSearchCriteria::MinPitchingBb, Shown::Number, "Enter minimum pitching BB rating:"},
    {55, "Max BB:", &PlayerSearchCriteria::MaxPitchingBb, Shown::Number, "Enter maximum pitching BB rating:"},
    {56, "Min K`s:", &PlayerSearchCriteria::MinK, Shown::Number, "Enter minimum pitching K`s rating:"},
    {57, "Max K`s:", &PlayerSearchCriteria::MaxK, Shown::Number, "Enter maximum pitching K`s rating:"},
};

// Grades and money get their own text; a plain number leaves the switch and goes to
// std::to_string.
std::string ShownValue(const CriterionRow& row, int value) {
    switch (row.Kind) {
    case Shown::Grade: return GetLetterGrade(value);
    case Shown::Money: return DollarText(value);
    case Shown::Number: break;
    }
    return std::to_string(value);
}

std::unique_ptr<CPlayerList> NewResultList() {
    return std::make_unique<CPlayerList>(410, 210, 610, 14, LIST_SEARCH_RESULTS, nullptr, true, 0);
}

void DrawHeader(int left, int width, const char* title) {
    SelectPanelTile(1);
    DrawFramedPanel(left, 130, width, 450, 255);
    SelectPanelTile(14);
    DrawPanel(left + 10, 140, width - 20, 50, 220);
    SetText(2, 6, 6);
    PaintShadowText(510, 152, title);
}

// Opens the player screen for a clicked row; true when one was opened.
bool OpenClickedPlayer(const CPlayerList& list) {
    const int id = list.HitTestPlayer();
    // Player ids are 1-based, so id n is g_Players[n - 1]. A miss below 1, an id past the array or
    // an empty slot opens nothing.
    if (id < 1 || id > g_Players.GetSize() || !g_Players[id - 1]) return false;
    ShowPlayerScreen(*g_Players[id - 1], nullptr);
    return true;
}

// One pass of a search screen's loop: the command to act on (0 for none).
// A click on a listed player opens him and asks for a redraw (-1).
int NextCommand(CScreenButtonArray& buttons, int& focus, CPlayerList* list) {
    // Reset each pass so only this pass's input counts. The scrollbar takes the click first, then
    // the buttons, and a player row only if no button set a command. Keys are read only when the
    // click produced no command.
    g_ScreenCommand = 0;
    if (PollLeftClick()) {
        if (list) list->HandleScrollbar();
        HandleButtonsMouse(buttons);
        // -1 is no button command, so the loops can tell a return from the player screen, which
        // covered this one, apart from real commands.
        if (g_ScreenCommand == 0 && list && OpenClickedPlayer(*list)) return -1;
    }
    if (g_ScreenCommand == 0) {
        const int key = PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key != 0) HandleButtonKey(buttons, focus, key);
    }
    return g_ScreenCommand;
}

void FocusFirst(CScreenButtonArray& buttons, int& focus) {
    focus = 0;
    if (!buttons.IsEmpty()) buttons[0]->Focus();
    // Focus is set before drawing so the first button is drawn focused.
    for (int i = 0; i < buttons.GetSize(); ++i) buttons[i]->Draw();
}

} // namespace

CPlayerSearchResultsScreen::CPlayerSearchResultsScreen(std::string searchText)
    : SearchText(std::move(searchText)), List(NewResultList()) {}

CPlayerSearchResultsScreen::~CPlayerSearchResultsScreen() {
    Buttons.DeleteAll();
    // Emptied rather than deleted, because its players are g_Players' own.
    List->Players.SetSize(0);
}

void CPlayerSearchResultsScreen::Draw() {
    // Fades on the first draw and after the player screen only; the loop clears Faded for the
    // latter.
    if (!Faded) {
        FadeScreen();
        Faded = true;
    }
    BeginScreenUpdate();
    DrawHeader(300, 420, "Results");
    Buttons.DeleteAll();
    if (!SearchText.empty()) {
        FindPlayersByName(SearchText, List->Players);
        // Later redraws show the same list without searching again.
        SearchText.clear();
    }
    List->Draw();
    Buttons.Add(new CScreenButton(450, 545, 550, 565, CMD_BACK, "Close"));
    FocusFirst(Buttons, Focus);
    EndScreenUpdate();
}

void CPlayerSearchResultsScreen::Run() {
    for (;;) {
        const int command = NextCommand(Buttons, Focus, List.get());
        // Only its own button ends the screen; the window closing does too.
        if (command == CMD_BACK || command == CMD_QUIT) return;
        // Back from a listed player: fade and redraw the same list without searching again.
        if (command == -1) {
            Faded = false;
            g_ScreenCommand = 0;
            Draw();
        }
    }
}

CPlayerSearchScreen::CPlayerSearchScreen() : List(NewResultList()) {}

CPlayerSearchScreen::~CPlayerSearchScreen() {
    Buttons.DeleteAll();
    // Results and the list both hold g_Players entries, so both are emptied rather than deleted.
    Results.SetSize(0);
    List->Players.SetSize(0);
}

int CPlayerSearchScreen::FindPlayers() {
    // The list copies the results one by one. FirstVisible returns to 0 so a new search starts at
    // the top, not at the old scroll position.
    FindPlayersByRatings(Criteria, Results);
    List->Players.SetSize(0);
    for (int i = 0; i < Results.GetSize(); ++i) List->Players.Add(Results[i]);
    List->FirstVisible = 0;
    return Results.GetSize();
}

void CPlayerSearchScreen::Draw() {
    if (!Faded) {
        FadeScreen();
        Faded = true;
    }
    BeginScreenUpdate();
    DrawHeader(200, 620, Page == 0 ? "Enter Search Criteria" : "Results");
    Buttons.DeleteAll();
    // New Search sends kFindPlayers, like Find Players; OnCommand tells them apart by Page.
    if (Page == 1) {
        List->Draw();
        Buttons.Add(new CScreenButton(410, 520, 610, 540, kFindPlayers, "New Search"));
        Buttons.Add(new CScreenButton(450, 545, 550, 565, CMD_BACK, "Close"));
    } else {
        DrawCriteria();
    }
    FocusFirst(Buttons, Focus);
    EndScreenUpdate();
}

void CPlayerSearchScreen::DrawCriteria() {
    SelectPanelTile(17);
    DrawPanel(210, 205, 600, 30, 220);
    SetText(5, COLOUR_WHITE, 0);
    PaintShadowText(215, 212, "POSITIONS:");
    for (int code = kFirstPositionCode; code <= kLastPositionCode; ++code) {
        // Buttons sit 40 pixels apart: code 2 at 320, code 13 at 320 + 40 * 11 = 760.
        const int left = 320 + 40 * (code - kFirstPositionCode);
        Buttons.Add(new CScreenButton(left, 210, left + 30, 230, kPositionBase + code,
                                      kPositionCaptions[code - kFirstPositionCode]));
        // Criteria.Positions is indexed by the code itself, 2 to 13. A chosen position is outlined
        // in colour 2.
        if (!Criteria.Positions[code]) continue;
        g_DrawColour = 2;
        DrawBoxOutline(left - 1, 209, left + 30, 231);
    }
    auto column = [this](int panelLeft, int width, const char* heading, const auto& rows, const int* tops,
                         int buttonWidth, int valueX) {
        SelectPanelTile(14);
        DrawPanel(panelLeft, 245, width, 240, 200);
        SetText(5, COLOUR_WHITE, 0);
        PaintShadowText(panelLeft + 10, 250, heading);
        int k = 0;
        for (const CriterionRow& row : rows) {
            // Without a tops table rows step by 25: the eighth pitching row sits at 270 + 25 * 7 =
            // 445.
            const int top = tops ? tops[k] : 270 + 25 * k;
            ++k;
            Buttons.Add(new CScreenButton(panelLeft + 10, top, panelLeft + 10 + buttonWidth, top + 20, row.Command,
                                          row.Caption));
            SetText(1, 6, 0);
            PaintText(valueX, top + 2, ShownValue(row, Criteria.*row.Field));
        }
    };
    column(210, 250, "General Info/Ratings:", kGeneralRows, kGeneralTops, 150, 380);
    column(470, 150, "Batting Ratings:", kBattingRows, nullptr, 100, 590);
    column(630, 150, "Pitching Ratings:", kPitchingRows, nullptr, 100, 750);
    Buttons.Add(new CScreenButton(410, 520, 610, 540, kFindPlayers, "Find Players"));
    Buttons.Add(new CScreenButton(460, 545, 560, 565, CMD_BACK, "Cancel"));
}

void CPlayerSearchScreen::Run() {
    for (;;) {
        // The list takes clicks only on the results page.
        const int command = NextCommand(Buttons, Focus, Page == 1 ? List.get() : nullptr);
        if (command == CMD_BACK || command == CMD_QUIT) return;
        if (command == -1) {
            Faded = false;
            g_ScreenCommand = 0;
            Draw();
        } else if (command != 0) {
            OnCommand(command);
        }
    }
}

void CPlayerSearchScreen::OnCommand(int command) {
    // On the criteria page it searches, then shows the results. On the results page it only
    // returns to the criteria, which keep their values.
    if (command == kFindPlayers) {
        if (Page == 0) FindPlayers();
        Page = Page == 0 ? 1 : 0;
    } else if (Page == 0 && command >= kPositionBase + kFirstPositionCode &&
               command <= kPositionBase + kLastPositionCode) {
        // Command 15 is code 5, the "3B" button; each press flips its flag between 0 and 1.
        std::uint8_t& flag = Criteria.Positions[command - kPositionBase];
        flag = flag ? 0 : 1;
    } else {
        const CriterionRow* found = nullptr;
        // Command ids are unique across the three tables, so at most one row matches.
        for (const CriterionRow& row : kGeneralRows)
            if (row.Command == command) found = &row;
        for (const CriterionRow& row : kBattingRows)
            if (row.Command == command) found = &row;
        for (const CriterionRow& row : kPitchingRows)
            if (row.Command == command) found = &row;
        // Criterion commands act only on the criteria page; anything else returns with no redraw.
        if (!found || Page != 0) return;  // not a command of this page
        std::int32_t& value = Criteria.*found->Field;
        // Rows with no prompt are grades, stepped on each press by StepGradeCriterion. The others
        // ask for a number with room for any std::int32_t.
        if (!found->Prompt) value = StepGradeCriterion(value);
        else if (const auto typed = AskTextUnlessClosed(found->Prompt, "", TypedNumberLengthOf<std::int32_t>()))
            value = ReadTypedNumber(*typed);
        else return;  // a close: the criterion stays, the close goes on up
    }
    // Every handled command redraws, which rebuilds the buttons and the shown values.
    g_ScreenCommand = 0;
    Draw();
}

void RunPlayerNameSearch() {
    // A first and a last name with a blank between them at most.
    constexpr std::size_t kLength = sizeof(CPlayer::FirstName) + 1 + sizeof(CPlayer::LastName);
    const auto name = AskTextUnlessClosed("Enter Name: ", "(Or a part of it)", kLength);
    if (!name) return;  // a close searches nothing and goes on up
    auto screen = std::make_unique<CPlayerSearchResultsScreen>(*name);
    screen->Draw();
    screen->Run();
    ClearScreenCommand();
}

void RunPlayerRatingsSearch() {
    auto screen = std::make_unique<CPlayerSearchScreen>();
    screen->Draw();
    screen->Run();
    // Leaves 0 in place of the Back or quit that ended Run.
    g_ScreenCommand = 0;
}
