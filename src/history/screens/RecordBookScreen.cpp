/*
 * Shows and edits the record book the screen holds. The constructor loads the book and builds the
 * "Team Records" menu. Draw paints the header and rebuilds every button, and DrawPanels adds four
 * buttons for each record panel. OnCommand changes Scope, Group or Team, or edits the book, and
 * then calls FinishHistoryCommand. Scope is either a sub-league index (0 or 1) or the team marker,
 * and Group picks batting, pitching or single-game panels. The destructor writes the book back, so
 * RunRecordBookScreen keeps the screen on its stack and the save happens when it returns.
 */
#include "history/screens/RecordBookScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/TeamMenuItems.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "history/RecordTable.h"
#include "history/screens/HistoryScreenLoop.h"
#include "records/League.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"
#include "reports/HistoryReports.h"
#include "reports/ReportFile.h"
#include "teams/TeamLookups.h"

namespace {

// The text cut to maxWidth (its shadow included) so it stays in its panel.
void PaintAt(int x, int y, int font, int colour, const std::string& text, int maxWidth) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(0);
    // The width is cut by 2 so the shadow drawn beside the text also stays within maxWidth.
    PaintClippedShadowText(x, y, text, maxWidth - 2);
}

// The title's room: from x 120 to the divider at 420, less a margin.
constexpr int kTitleWidth = 295;

std::string SubLeagueName(int s) {
    const CSubLeague* sub = g_League.GetSubLeague(s);
    // An index with no sub-league gives an empty name, so its title reads only " Records" and its
    // button is blank.
    return sub ? ReadFixedBuffer(sub->Name) : std::string();
}

} // namespace

CRecordBookScreen::CRecordBookScreen() : RecordBook(std::make_unique<CRecordBook>()) {
    TeamMenu = std::make_unique<CMenuBar>(720, 137, 900, 155);
    AddTeamItemsByName(*TeamMenu->AddMenu("Team Records", 180), CMD_RECORDS_TEAM_BASE);
    // Sets the shared global sort direction to descending while this screen is open.
    g_SortDescending = 1;
    RecordBook->Load();
}

CRecordBookScreen::~CRecordBookScreen() {
    RecordBook->Save();  // a failure is reported by the file layer
    Buttons.DeleteAll();
}

void CRecordBookScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(100, 100, 820, 580, 200);
    SelectPanelTile(0);
    DrawPanel(110, 110, 800, 70, 200);
    // Scope values 0 and 1 are also the sub-league indices, so they pass straight to
    // SubLeagueName.
    const std::string title = Scope == RECORDS_TEAM ? GetTeamNameById(Team) : SubLeagueName(Scope);
    // A long sub-league or team name takes the smaller title font first.
    SetFontNumber(2);
    // Font 2 is selected above only to measure. The title keeps font 2 if its width is at most
    // 293, the width PaintAt will allow; otherwise it uses font 16.
    const int titleFont = TextWidth(title + " Records") <= kTitleWidth - 2 ? 2 : 16;
    PaintAt(120, 130, titleFont, 6, title + " Records", kTitleWidth);

    // Every button is deleted and made again here and in DrawPanels, so the order of the Add calls
    // is the order the arrow keys walk.
    Buttons.DeleteAll();
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(420, 110, 420, 178);
    Buttons.Add(new CScreenButton(430, 117, 580, 135, CMD_RECORDS_BATTING, "Batting Records"));
    Buttons.Add(new CScreenButton(430, 136, 580, 154, CMD_RECORDS_PITCHING, "Pitching Records"));
    // Team sections have no single-game panels, so team scope gets no button for them.
    if (Scope != RECORDS_TEAM)
        Buttons.Add(new CScreenButton(430, 155, 580, 173, CMD_RECORDS_SINGLE_GAME, "Single Game Records"));
    DrawLineSegment(590, 110, 590, 178);
    Buttons.Add(new CScreenButton(600, 122, 700, 142, CMD_RECORDS_FIRST_SUB_LEAGUE, SubLeagueName(0)));
    // With one sub-league, only the first sub-league button exists.
    if (g_League.SubLeagueCount == 2)
        Buttons.Add(new CScreenButton(600, 147, 700, 167, CMD_RECORDS_SECOND_SUB_LEAGUE, SubLeagueName(1)));
    DrawLineSegment(710, 110, 710, 178);
    SelectPanelTile(14);
    Buttons.Add(new CScreenButton(110, 650, 310, 670, CMD_RECORDS_CLEAR, "Clear Recordbook"));
    Buttons.Add(new CScreenButton(710, 650, 910, 670, CMD_RECORDS_REPORT, "Records Report"));
    // DrawPanels appends the panels' label buttons after the ones above, so the loop below draws
    // them too.
    DrawPanels();

    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    TeamMenu->Draw();
    EndScreenUpdate();
    // Focus returns to "Batting Records" after every redraw, whatever was focused before.
    if (!Buttons.IsEmpty()) Buttons.GetAt(0)->Focus();
    FocusIndex = 0;
}

// A section the book does not have (a team above 40) shows as never set.
void CRecordBookScreen::DrawPanels() {
    // A default RecordEntry stands in for a missing section, so the panel still draws its four
    // lines.
    static const RecordEntry kNeverSet{};
    const bool team = Scope == RECORDS_TEAM;
    for (const RecordPanel& panel : RecordPanels(team, Group)) {
        const RecordEntry* found =
            team ? RecordBook->TeamEntry(Team, panel.Kind) : RecordBook->SubLeagueEntry(Scope, panel.Kind);
        const RecordEntry& entry = found ? *found : kNeverSet;
        // Panels sit on a 200 by 110 grid from (110, 190); column 2, row 1 gives a panel at (510,
        // 300).
        const int x = 110 + 200 * panel.Column;
        const int y = 190 + 110 * panel.Row;
        DrawPanel(x, y, 190, 105, 200);
        const char* labels[] = {"Record :", "Player :", "Team :", panel.ShowsDate ? "Date :" : "Year :"};
        for (int i = 0; i < 4; ++i)
            Buttons.Add(new CScreenButton(x + 5, y + 20 + 20 * i, x + 75, y + 40 + 20 * i, panel.FirstCode + i, labels[i]));
        PaintAt(x + 10, y + 2, 5, 6, panel.Caption, 180 - 10);
        const std::string lines[] = {RecordValueText(entry, panel), ReadFixedBuffer(entry.HolderName),
                                     ReadFixedBuffer(entry.HolderTeam), RecordWhenText(entry, panel.ShowsDate)};
        for (int i = 0; i < 4; ++i) PaintAt(x + 80, y + 22 + 20 * i, 1, COLOUR_WHITE, lines[i], 185 - 80);
    }
}

void CRecordBookScreen::Run() { RunHistoryScreenLoop(*this); }

void CRecordBookScreen::Hover() {
    if (g_MenuBar) g_MenuBar->Update();
    TeamMenu->Update();
}

void CRecordBookScreen::OnCommand(int command) {
    // CMD_RECORDS_REPORT equals CMD_RECORDS_TEAM_BASE (500), and the team range starts above it,
    // so 500 always means the report and team codes run from 501 to 599.
    if (command == CMD_RECORDS_CLEAR) ClearBook();
    else if (command == CMD_RECORDS_FIRST_SUB_LEAGUE) Scope = RECORDS_FIRST_SUB_LEAGUE;
    else if (command == CMD_RECORDS_SECOND_SUB_LEAGUE) Scope = RECORDS_SECOND_SUB_LEAGUE;
    else if (command >= CMD_RECORDS_BATTING && command <= CMD_RECORDS_SINGLE_GAME) Group = command - CMD_RECORDS_BATTING;
    else if (command == CMD_RECORDS_REPORT)
        ShowTextViewer(WriteRecordBookReport() ? ReportFilePath() : std::string(), "RECORDS");
    else if (command > CMD_RECORDS_TEAM_BASE && command <= CMD_RECORDS_TEAM_LAST) {
        // Command 507, for example, selects team 7.
        Team = command - CMD_RECORDS_TEAM_BASE;
        Scope = RECORDS_TEAM;
    } else if (FindHandEntry(command)) EnterByHand(command);
    else return;  // not this screen's: dropped at the next pass
    // Reached only by a handled command, since unknown ones returned above.
    FinishHistoryCommand(*this);
}

// Only a click on Yes clears; the book reaches the file when the screen closes.
void CRecordBookScreen::ClearBook() {
    if (AskYesNoToDestroy("Do you want to clear", "the entire record book ?")) RecordBook->Clear();
}

void CRecordBookScreen::EnterByHand(int code) {
    const std::optional<HandEntry> hand = FindHandEntry(code);
    // Team codes write the team's section, sub-league codes the shown sub-league's.
    if (!hand || hand->TeamSection != (Scope == RECORDS_TEAM)) return;
    const HandEntryPrompt prompt = HandEntryQuestion(*hand);
    const std::optional<std::string> answer = AskNameUnlessClosed(prompt.First, prompt.Second, prompt.MaxLength);
    if (!answer) return;  // a closed window stores nothing
    // With no target nothing is stored, even though the name was already asked for.
    if (RecordEntry* target = HandEntryTarget(*RecordBook, *hand, Scope, Team)) StoreHandEntry(*target, *hand, *answer);
}

void CRecordBookScreen::HandleMouse() {
    if (g_MenuBar) g_MenuBar->TakeChoice();
    // Each later handler runs only while no earlier one has set a command, so one click yields at
    // most one command; the main bar goes first.
    if (g_ScreenCommand == 0) TeamMenu->TakeChoice();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void CRecordBookScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CRecordBookScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CRecordBookScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void RunRecordBookScreen() {
    // The destructor runs when this function returns, which saves the book however Run ended.
    CRecordBookScreen screen;
    screen.Draw();
    screen.Run();
}
