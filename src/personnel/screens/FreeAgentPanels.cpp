/*
 * Draws the parts both free-agent pages share and builds their controls. A page calls
 * BeginFreeAgentPage, which opens a screen update, paints the background and rebuilds the button
 * array. It then draws its own panels, such as DrawTeamSidePanel. It ends with
 * FinishFreeAgentPage, which draws the buttons, the menus and the list and closes the update.
 * Buttons are held as raw pointers in an array the page owns, and each page draw deletes the old
 * ones first. The free-agent list and the team menu are built here and returned as owned pointers.
 */
#include "personnel/screens/FreeAgentPanels.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "display/TeamMenuItems.h"
#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/PlayerList.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "records/MoneyText.h"
#include "records/TeamNames.h"
#include "records/League.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"

namespace {

// A position filter: code is added to CMD_FILTER_BASE to form the button's command and is also the
// filter value the list gets.
struct FilterButton {
    int code;
    const char* caption;
};
// Code 0 shows every player and codes 2 to 13 each pick one position or pitching role; no button
// uses code 1.
constexpr FilterButton kFilters[] = {{0, "All"},  {2, "C"},   {3, "1B"},  {4, "2B"},  {5, "3B"},
                                     {6, "SS"},  {7, "LF"},  {8, "CF"},  {9, "RF"},  {10, "DH"},
                                     {11, "SP"}, {12, "MR"}, {13, "CL"}};

// Clamps the 64-bit amount into the int range DollarText takes, so a large cash or income total
// prints as the int limit instead of wrapping.
std::string Money(std::int64_t amount) {
    return DollarText(static_cast<int>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX)));
}

} // namespace

// Sets the text state (font, colour, anchor) before painting, because PaintShadowText paints with
// whatever state was set last.
void PaintShadowed(int x, int y, const std::string& text, int font, int colour, int anchor) {
    SetText(font, colour, anchor);
    PaintShadowText(x, y, text);
}

std::unique_ptr<CPlayerList> MakeFreeAgentList(CTeam& team, int filter, const CPlayerList* previous) {
    auto list = std::make_unique<CPlayerList>(kFreeAgentListLeft, kFreeAgentListTop,
                                              kFreeAgentListLeft + kFreeAgentListWidth, kFreeAgentListRows,
                                              LIST_FREE_AGENTS, &team, false, filter);
    // Carries the replaced list's column view over, so a change of team or filter keeps the view
    // the user picked; a first list starts on view 1.
    list->View = previous ? previous->View : 1;
    return list;
}

void AddPositionFilterButtons(CScreenButtonArray& buttons, int filter) {
    constexpr int y = 80;
    // Each button sits 43 pixels right of the one before it. For example, i = 12 ("CL") gives x =
    // 25 + 516 = 541, and its width of 35 makes it end at 576.
    for (int i = 0; i < static_cast<int>(std::size(kFilters)); ++i) {
        const int x = 25 + 43 * i;
        const int w = kFilters[i].code == 13 ? 35 : 40;
        buttons.Add(new CScreenButton(x, y, x + w, y + 20, CMD_FILTER_BASE + kFilters[i].code, kFilters[i].caption));
        // Only the button whose code equals the current filter gets the two nested outlines in
        // colour 9.
        if (kFilters[i].code != filter) continue;
        g_DrawColour = 9;
        DrawBoxOutline(x - 1, y, x + w - 1, y + 20);
        DrawBoxOutline(x - 2, y - 1, x + w, y + 21);
    }
}

std::unique_ptr<CMenuBar> MakeTeamMenu(const std::string& title) {
    // The bar spans (705, 130) to (905, 147), and its single menu is 200 wide; each team item's
    // command is CMD_CHOOSE_TEAM_BASE plus the team number.
    auto bar = std::make_unique<CMenuBar>(705, 130, 905, 147);
    AddTeamItemsByName(*bar->AddMenu(title, 200), CMD_CHOOSE_TEAM_BASE);
    return bar;
}

// Loads each team in number order until one is human-controlled, so the cost grows with how far
// the first human team is from team 1.
int FirstHumanTeamNumber() {
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) return n;
    }
    return 1;
}

// Draws the side panel from top to bottom with a running y. The weakness lines start at 378, 15
// apart, and the money rows follow below them. For example, three weakness lines leave y at 423;
// the rule goes at 428, the rows land at 438, 456, 474 and 494, and the closing rule is at 519.
void DrawTeamSidePanel(const TeamSidePanel& panel, const CTeam& team, const TeamNeedTable& needs) {
    SelectPanelTile(1);
    DrawFramedPanel(600, 70, 410, 590, 220);
    // The navy title on a light strip: the panel is dark.
    SelectPanelTile(100);
    ShadePanel(606, 78, 398, 30, 210);
    PaintShadowed(805, 80, panel.Title, 2, 1, 6);
    if (!panel.Status.empty()) PaintShadowed(805, 110, panel.Status, 15, COLOUR_WHITE, 6);
    g_DrawColour = 2;
    DrawLineSegment(610, 128, 1000, 128);
    DrawLineSegment(610, 148, 1000, 148);
    // Colour 0 (black) cannot be read on the panel: white instead.
    PaintShadowed(805, 163, panel.TeamLabel, 15, COLOUR_WHITE, 6);
    DrawTeamLogo(team.LoadedRecord, 730, 183, 150, 150);
    PaintShadowed(805, 333, TeamNameWithNickname(team), 1, COLOUR_WHITE, 6);
    g_DrawColour = 4;
    DrawLineSegment(610, 353, 1000, 353);
    PaintShadowed(805, 358, "TEAM WEAKNESSES", 5, COLOUR_WHITE, 6);
    int y = 378;
    for (const std::string& line : TeamWeaknessLines(needs)) {
        PaintShadowed(805, y, line, 1, 2, 6);
        y += 15;
    }
    y += 5;
    g_DrawColour = 4;
    DrawLineSegment(610, y, 1000, y);
    // The first revenue is widened before the additions, so the whole sum is computed in 64 bits.
    const std::int64_t income = std::int64_t{team.AttendanceRevenueLastYear} + team.MerchandisingRevenueLastYear +
                                team.BroadcastingRevenueLastYear;
    // Each row's step is its distance below the previous line, so the gaps come from the table
    // rather than from the loop.
    const struct {
        int step;
        const char* label;
        std::int64_t amount;
    } rows[] = {{10, "Total Payroll:", team.GetPayroll()},
                {18, "Last Year Income:", income},
                {18, "Total Cash:", team.Cash},
                {20, "Available Money:", team.GetSpendingRoom(false)}};
    for (const auto& row : rows) {
        y += row.step;
        PaintShadowed(690, y, row.label, 1, COLOUR_WHITE, 0);
        PaintShadowed(840, y, Money(row.amount), 1, COLOUR_WHITE, 0);
    }
    y += 25;
    g_DrawColour = 4;
    DrawLineSegment(610, y, 1000, y);
}

// Returns false at once outside a challenge league. Inside one it shows the notice and returns
// true, whatever team was asked for.
bool RefuseOtherTeamInChallenge() {
    if (!g_League.ChallengeLeague) return false;
    ShowNotice("This is the challenge mode!", "You cannot control other teams.");
    return true;
}

// Must be paired with a later FinishFreeAgentPage, which ends the screen update begun here.
// Between the two calls, the page adds its own panels and buttons.
void BeginFreeAgentPage(CScreenButtonArray& buttons, std::span<const std::pair<int, const char*>> bottom,
                        int width, int step, CPlayerList& list, int filter) {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1000);
    buttons.DeleteAll();
    SelectPanelTile(14);
    DrawPanel(15, 700, 995, 50, 200);
    constexpr int kBottomY = 710;
    int x = 30;
    // The bottom buttons start at x 30 and move right by step each time. With width 150 and step
    // 164, six buttons start at 30, 194, 358, 522, 686 and 850, and the last ends at 1000.
    for (auto [command, caption] : bottom) {
        buttons.Add(new CScreenButton(x, kBottomY, x + width, kBottomY + 30, command, caption));
        x += step;
    }
    SelectPanelTile(5);
    DrawPanel(15, 70, 570, 120, 200);
    AddPlayerListButtons(list, buttons);
    AddPositionFilterButtons(buttons, filter);
}

// Resets focusIndex to 0 to match the first button, which gets the focus. The emptiness check
// keeps a page with no buttons from indexing an empty array.
void FinishFreeAgentPage(CScreenButtonArray& buttons, int& focusIndex, CMenuBar& teamMenu, CPlayerList& list) {
    focusIndex = 0;
    for (int i = 0; i < buttons.GetSize(); ++i) buttons[i]->Draw();
    if (!buttons.IsEmpty()) buttons[0]->Focus();
    if (g_MenuBar) g_MenuBar->Draw();
    teamMenu.Draw();
    list.Draw();
    EndScreenUpdate();
}
