/*
 * A full screen of league leaders: the user picks batting, pitching or fielding, a category, a
 * leader board and filters, and each choice rewrites the list file and reloads it into a scrolling
 * report page. Choices live in the screen's fields and in the globals g_SortDescending and
 * g_SortPosition, which are set alongside them. Run reads clicks and keys, ActOn changes one
 * setting, and Rebuild rewrites the list, rewinds the page and redraws. BuildLists runs before the
 * first Draw so the page starts with content.
 */
#include "history/screens/LeagueLeadersScreen.h"

#include <span>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"

namespace {

// Commands of the screen's own buttons.
constexpr int kBattingGroup = 1;
constexpr int kPitchingGroup = 2;
constexpr int kFieldingGroup = 3;
constexpr int kDirection = 4;
constexpr int kLeagueScope = 5;
constexpr int kQualify = 6;
constexpr int kShowTop = 7;
constexpr int kPlayers = 8;
// Positions take commands 10 to 20, below kCategoryBase, so the ranges in ActOn never overlap.
constexpr int kPositionBase = 10;  // + position code 0..10
constexpr int kCategoryBase = 100;
constexpr int kBoardBase = 200;
constexpr int kPageUp = 1001, kLineUp = 1002, kLineDown = 1003, kPageDown = 1004;
// The catcher's position code; his fielding boards add RTO, RTO% and PB.
constexpr int kCatcher = 2;

constexpr const char* kPositionCaptions[] = {"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

constexpr const char* kBattingCategories[] = {"Overall",   "Overall 2",   "vs LHP/RHP",    "Weekly/Monthly ",
                                              "Home/Road", "C/L + RISP", "Pinch Hitting", "Streaks/Records"};
constexpr const char* kPitchingCategories[] = {"Overall",         "Overall 2", "Overall 3",      "vs LHB/RHB",
                                               "Weekly/Monthly ", "Home/Road", "Streaks/Records"};

// Leader-board captions by stat index; null: no board with that index.
constexpr const char* kBattingOverall[] = {"AVG", "AB",  "Hits", "2B", "3B", "HR",  "RBI", "R",  "BB", "SO",
                                           "G",   "PA",  "HBP",  "SF", "SH", "IW",  "GDP", "SB", "CS", "SB%"};
constexpr const char* kBattingOverall2[] = {"GS", "CI", "EBH", "TB", "OBP", "SLG", "RC", "RC/27", "TAVG", "ISO", "OPS"};
// A null keeps later boards at their own stat index: here index 10 has no board, so PA stays 11.
constexpr const char* kBattingSplits[] = {"AVG", "AB", "Hits", "2B",  "3B",  "HR", "RBI", "R",
                                          "BB",  "SO", nullptr, "PA", "OBP", "SLG", "SF", "SH"};
constexpr const char* kBattingStreaks[] = {"LHS",  "CHS",  "LRS", "CRS",  "LRBIS", "CRBIS",
                                           "LHRS", "CHRS", "H/G", "HR/G", "RBI/G", "R/G"};
constexpr const char* kPitchingOverall[] = {"ERA", "G",  "GS", "W",  "L",  "SV", "IP",  "HA",   "R",    "ER",
                                            "BB",  "HP", "K",  "2B", "3B", "HR", "BF",  "OAVG", "OOBP", "OSLG"};
constexpr const char* kPitchingOverall2[] = {"CG",  "CG%", "SHO", "QS", "QS%", "HLD", "SVO", "BSV", "SV%",
                                             "GF",  "RA",  "RL",  "RLS", "RLS%", "IR", "IRS", "IRS%"};
constexpr const char* kPitchingOverall3[] = {"BF",  "AB",  "SF",   "SH",   "WP",  "BK",   "SB",  "CS",  "DP",
                                             nullptr, "R/9", "H/9", "HR/9", "BB/9", "K/9", "CERA", "RS/G"};
constexpr const char* kPitchingHanded[] = {"AVG", "AB", "Hits", "2B", "3B", "HR", "RBI", "BB", "SO", "OBP", "SLG"};
constexpr const char* kPitchingPeriods[] = {"ERA", "G",  "GS", "W", "L",  "SV", "IP",
                                            "HA",  "R",  "ER", "BB", "K", "CG", "SHO"};
constexpr const char* kPitchingStreaks[] = {"LWS",  "CWS",  "LLS",  "CLS",  "LHWS", "CHWS", "LAWS", "CAWS", "LHLS",
                                            "CHLS", "LALS", "CALS", "CSC",  "K/G",  "BB/G", "HA/G", "RLWS", "RLLS"};
constexpr const char* kFielding[] = {"GS", "G", "PO", "A", "TC", "DP", "E", "PCT", "DefIn"};
constexpr const char* kFieldingCatcher[] = {"GS", "G", "PO", "A", "TC", "DP", "E", "PCT", "DefIn", "RTO", "RTO%", "PB"};

// Fielding boards depend on position, pitching on category 0 to 6 (4 and 5 share one list),
// batting on category 0, 1 and 7, with 2 to 6 sharing the splits; any other category gives an
// empty span and no board buttons.
std::span<const char* const> LeaderBoards(int group, int category, int position) {
    if (group == kLeaderFielding) return position == kCatcher ? kFieldingCatcher : std::span<const char* const>(kFielding);
    if (group == kLeaderPitching) {
        switch (category) {
        case 0: return kPitchingOverall;
        case 1: return kPitchingOverall2;
        case 2: return kPitchingOverall3;
        case 3: return kPitchingHanded;
        case 4:
        case 5: return kPitchingPeriods;
        case 6: return kPitchingStreaks;
        default: return {};
        }
    }
    switch (category) {
    case 0: return kBattingOverall;
    case 1: return kBattingOverall2;
    case 7: return kBattingStreaks;
    default: return category >= 2 && category <= 6 ? std::span<const char* const>(kBattingSplits) : std::span<const char* const>{};
    }
}

// Main-menu codes 2000 to 2039 and 2200 to 2299, quit and back end the screen; every other command
// goes to ActOn.
bool EndsScreen(int command) {
    return (command >= 2000 && command <= 2039) || (command >= 2200 && command <= 2299) || command == CMD_QUIT ||
           command == CMD_BACK;
}

// Cycles 10, 15, 30, 50, 100, then back to 10; any other value restarts at 10.
int NextRowCount(int rows) {
    switch (rows) {
    case 10: return 15;
    case 15: return 30;
    case 30: return 50;
    case 50: return 100;
    default: return 10;
    }
}

std::string ScopeLabel(int scope) {
    // 0 is both sub-leagues together; 1 and 2 give the abbreviation of sub-league 0 or 1, and a
    // higher scope or a missing sub-league gives empty text.
    if (scope == 0) return "Combined";
    const CSubLeague* sub = scope == 1 || scope == 2 ? g_League.GetSubLeague(scope - 1) : nullptr;
    return sub ? ReadFixedBuffer(sub->Abbreviation) : std::string();
}

std::string QualifierLabel(int group, int mode) {
    // Batting and fielding have two modes, shown "ALL" and "Yes"; pitching has three, and a mode
    // above 2 shows nothing.
    if (group != kLeaderPitching) return mode != 0 ? "Yes" : "ALL";
    switch (mode) {
    case 0: return "ALL";
    case 1: return "Starters";
    case 2: return "Relievers";
    default: return {};
    }
}

void WhiteLine(int x1, int y1, int x2, int y2) {
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(x1, y1, x2, y2);
}

struct PositionButtonPlace {
    int Left = 0, Top = 0;
};

// "All" (batting only) and P to 3B down the first column, SS to RF and DH
// (batting only) down the second.
PositionButtonPlace PositionButtonAt(int group, int code) {
    constexpr int kThirdBase = 5;
    // Fielding has no "All", so its first column starts at P; e.g. batting code 0 and fielding
    // code 1 both sit at top 205, SS (6) at 415, 205 and DH (10) at 415, 305.
    const int firstInColumn = code <= kThirdBase ? (group == kLeaderBatting ? 0 : 1) : kThirdBase + 1;
    return {code <= kThirdBase ? 380 : 415, 205 + 25 * (code - firstInColumn)};
}

} // namespace

CLeagueLeadersScreen::CLeagueLeadersScreen() : Page(std::make_unique<CReportPage>(20, 160, 420, 700)) {
    // Descending is set again for each new screen, since the global outlives it.
    g_SortDescending = 1;
}

// The buttons are owned here; the page is freed by its unique_ptr.
CLeagueLeadersScreen::~CLeagueLeadersScreen() { Buttons.DeleteAll(); }

void CLeagueLeadersScreen::BuildLists() {
    ShowWaitBox("Sorting Stats");
    // The list file is written first and then read into the page.
    WriteListFile();
    Page->LoadFile(LeaderListFilePath());
}

void CLeagueLeadersScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, 1024, 768, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(150, 60, 720, 695, 200);
    SelectPanelTile(14);
    DrawPanel(160, 70, 700, 120, 200);
    SetText(2, 6, 6);
    PaintShadowText(510, 80, "LEAGUE LEADERS");
    SetText(5, COLOUR_WHITE, 6);
    PaintShadowText(510, 110, DateLine("Current date :  ", g_League.Weekday, g_League.Month, g_League.Day, g_League.Year));
    Buttons.DeleteAll();
    WhiteLine(170, 135, 850, 135);
    auto add = [this](int left, int top, int width, int height, int command, const std::string& caption) {
        Buttons.Add(new CScreenButton(left, top, left + width, top + height, command, caption));
    };

    add(180, 150, 200, 25, kBattingGroup, "Batting");
    add(410, 150, 200, 25, kPitchingGroup, "Pitching");
    add(640, 150, 200, 25, kFieldingGroup, "Fielding");
    DrawPanel(160, 195, 700, 220, 200);

    // Each row is a button naming a setting with its current value printed to its right.
    const std::string settings[][2] = {
        {"Direction:", g_SortDescending == 1 ? "Decending" : "Ascending"},
        {"Show Top:", IntToString(RowCount)},
        {"League:", ScopeLabel(LeagueScope)},
        {"Qualify:", QualifierLabel(Group, QualifierMode)},
        {"Players:", RookiesOnly ? "Rookies" : "ALL Players"},
    };
    // Commands in the same order as the rows above.
    const int settingCommands[] = {kDirection, kShowTop, kLeagueScope, kQualify, kPlayers};
    SetText(5, COLOUR_WHITE, 0);
    for (int i = 0; i < 5; ++i) {
        const int top = 205 + 25 * i;
        add(180, top, 80, 20, settingCommands[i], settings[i][0]);
        PaintText(270, top + 2, settings[i][1]);
    }
    WhiteLine(360, 197, 360, 414);

    // Positions: batting "All" (0) to "DH" (10); fielding "P" (1) to "RF" (9).
    if (Group != kLeaderPitching) {
        // Batting offers positions 0 to 10, fielding 1 to 9; pitching has no position column.
        const int first = Group == kLeaderBatting ? 0 : 1;
        const int last = Group == kLeaderBatting ? 10 : 9;
        for (int code = first; code <= last; ++code) {
            const PositionButtonPlace place = PositionButtonAt(Group, code);
            const int left = place.Left, top = place.Top;
            add(left, top, 30, 20, kPositionBase + code, kPositionCaptions[code]);
            // The chosen position gets an outline one pixel outside its button.
            if (code == PositionFilter) {
                g_DrawColour = 7;
                DrawBoxOutline(left - 1, top - 1, left + 31, top + 21);
            }
        }
    }

    // Without the position column, pitching's categories start further left.
    const int categoryX = Group == kLeaderPitching ? 450 : 485;
    WhiteLine(categoryX - 20, 197, categoryX - 20, 414);
    const std::span<const char* const> categories =
        Group == kLeaderBatting    ? std::span<const char* const>(kBattingCategories)
        : Group == kLeaderPitching ? std::span<const char* const>(kPitchingCategories)
                                   : std::span<const char* const>{};
    if (!categories.empty()) {
        SetText(5, 7, 0);
        PaintText(categoryX, 205, Group == kLeaderBatting ? "Batting Categories:" : "Pitching Categories:");
        for (std::size_t i = 0; i < categories.size(); ++i)
            add(categoryX, 230 + 22 * static_cast<int>(i), 130, 20, kCategoryBase + static_cast<int>(i), categories[i]);
    }

    WhiteLine(categoryX + 150, 197, categoryX + 150, 414);
    const int boardX = categoryX + 180;
    SetText(5, 7, 0);
    PaintText(boardX, 205, "Choose Leader Board:");
    int k = 0;
    const auto boards = LeaderBoards(Group, Category, PositionFilter);
    for (std::size_t stat = 0; stat < boards.size(); ++stat) {
        if (!boards[stat]) continue;
        // Eight board buttons per column, 55 apart; k counts only drawn buttons while the command
        // keeps the stat index. E.g. in the splits, PA (stat 11) is the eleventh drawn, k = 10:
        // column 1, row 2, at boardX + 55, top 274.
        add(boardX + 55 * (k / 8), 230 + 22 * (k % 8), 50, 20, kBoardBase + static_cast<int>(stat), boards[stat]);
        ++k;
    }

    add(165, 730, 90, 20, CMD_PAGE_PRINT, "Print");
    add(265, 730, 90, 20, CMD_PAGE_HTML_EXPORT, "HTML Export");

    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    Page->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
    // Focus starts on the first button, Batting.
    Buttons[0]->Focus();
    FocusIndex = 0;
}

void CLeagueLeadersScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleMouse();
        if (g_MenuBar) g_MenuBar->Update();
        // A command from the click is acted on before the next message.
        switch (clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage()) {
        case KEY_ENTER: ActivateFocused(); break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        case KEY_PAGE_UP: Page->PageUp(); break;
        case KEY_PAGE_DOWN: Page->PageDown(); break;
        case KEY_LEFT: FocusPrevious(); break;
        case KEY_UP: Page->ScrollUp(); break;
        case KEY_RIGHT: FocusNext(); break;
        case KEY_DOWN: Page->ScrollDown(); break;
        default: break;
        }
        if (EndsScreen(g_ScreenCommand)) return;
        // After a command was acted on, only a quit ends the screen here.
        if (g_ScreenCommand != 0) ActOn(g_ScreenCommand);
        // A window closed during a dialog goes on up.
        if (g_ScreenCommand == CMD_QUIT) return;
    }
}

void CLeagueLeadersScreen::HandleMouse() {
    if (g_MenuBar) g_MenuBar->TakeChoice();
    // A menu choice takes the click; the scrollbar and buttons are skipped.
    if (g_ScreenCommand != 0) return;
    Page->HandleScrollbar();
    HandleButtonsMouse(Buttons);
}

void CLeagueLeadersScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CLeagueLeadersScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CLeagueLeadersScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CLeagueLeadersScreen::Rebuild() {
    // The command is cleared before and after, so the check in Run that follows sees none left
    // from this rebuild.
    g_ScreenCommand = 0;
    BuildLists();
    Page->FirstLine = 0;
    Draw();
    g_ScreenCommand = 0;
}

void CLeagueLeadersScreen::ActOn(int command) {
    switch (command) {
    case kBattingGroup:
        Group = kLeaderBatting;
        // A new group starts on its first category and first board.
        Category = StatIndex = 0;
        break;
    case kPitchingGroup:
        Group = kLeaderPitching;
        Category = StatIndex = 0;
        // Pitching also turns the direction to ascending; batting and fielding leave it as it was.
        g_SortDescending = 0;
        break;
    case kFieldingGroup:
        Group = kLeaderFielding;
        // Fielding starts on P (1) since it has no "All"; batting keeps whatever position was set.
        PositionFilter = g_SortPosition = 1;
        Category = StatIndex = 0;
        break;
    case kDirection: g_SortDescending = g_SortDescending == 1 ? 0 : 1; break;
    case kLeagueScope:
        // Cycles 0 up to the number of valid sub-leagues; with two: 0, 1, 2, 0.
        if (++LeagueScope > g_League.ValidSubLeagueCount()) LeagueScope = 0;
        break;
    case kQualify:
        // Fielding leaves the mode alone. Coming from pitching mode 2, batting shows "Yes"; the
        // next press makes 3, above 1, so it wraps to 0.
        if (Group == kLeaderBatting && ++QualifierMode > 1) QualifierMode = 0;
        if (Group == kLeaderPitching && ++QualifierMode > 2) QualifierMode = 0;
        break;
    case kShowTop: RowCount = NextRowCount(RowCount); break;
    case kPlayers: RookiesOnly = !RookiesOnly; break;
    // Scrolling moves the page only, without rewriting the list or redrawing.
    case kPageUp: Page->PageUp(); g_ScreenCommand = 0; return;
    case kLineUp: Page->ScrollUp(); g_ScreenCommand = 0; return;
    case kLineDown: Page->ScrollDown(); g_ScreenCommand = 0; return;
    case kPageDown: Page->PageDown(); g_ScreenCommand = 0; return;
    case CMD_PAGE_HTML_EXPORT:
    case CMD_PAGE_PRINT:
        // The screen is drawn again after printing or exporting, but the list is not rewritten.
        g_ScreenCommand = 0;
        if (command == CMD_PAGE_PRINT) Page->Print();
        else Page->ExportHtml();
        Draw();
        ClearScreenCommand();
        return;
    default:
        if (command >= kPositionBase && command <= kPositionBase + 10) {
            // Commands 10 to 20 give positions 0 to 10, kept in the field and the sort global
            // together.
            PositionFilter = g_SortPosition = command - kPositionBase;
        } else if (command >= kCategoryBase && command < kCategoryBase + 100) {
            // A new category restarts at its first board.
            Category = command - kCategoryBase;
            StatIndex = 0;
        } else if (command >= kBoardBase && command < kBoardBase + 100) {
            StatIndex = command - kBoardBase;
        } else {
            return;  // not a command of this screen
        }
        break;
    }
    Rebuild();
}

void RunLeagueLeadersScreen() {
    auto screen = std::make_unique<CLeagueLeadersScreen>();
    // The list is built before the first Draw, so the screen opens on the batting list.
    screen->BuildLists();
    screen->Draw();
    screen->Run();
}
