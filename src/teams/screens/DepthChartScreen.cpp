/*
 * Shows the roster's position players in the inherited table beside the depth chart of the page's
 * Variant and Position, filled through the table page's spot hooks. Spot 1 to 5 maps through Entry
 * to Team.DepthCharts[Variant].Positions[Position][spot - 1], and Entry gives null for any spot,
 * position or variant out of range, so a bad index reads as player 0 or changes nothing. Utility
 * spots 3 to 5 also hold a starting percentage, asked whenever a player is set there.
 */
#include "teams/screens/DepthChartScreen.h"

#include <algorithm>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "teams/screens/VariantButtons.h"

namespace {

constexpr int CMD_GENERATE_DEPTH = 3;
// Position buttons send 300 plus the position: 302 for catcher to 310 for the designated hitter.
constexpr int CMD_POSITION_BASE = 300;  // + position 2..10

// Spot 1 sits in the starter band from 140, spot 2 in the replacement band from 230, and spots 3
// to 5 stack 40 apart in the utility band from 320; HitTest takes each row as 40 pixels tall.
constexpr int kSpotTops[kDepthSpotCount] = {180, 270, 360, 400, 440};
constexpr int kFirstUtilitySpot = 3;

constexpr const char* kPositionNames[] = {"Catcher",   "First Base", "Second Base", "Third Base", "Shortstop",
                                          "Leftfield", "Centerfield", "Rightfield", "DH"};

struct PositionButton {
    const char* Caption;
    int Position;
    int Left, Top, Width;
};
// The first row shares its 310 pixels by the captions' lengths, so that
// "Shortstop" keeps a margin inside its button.
constexpr PositionButton kPositionButtons[] = {
    {"Catcher", 2, 685, 500, 55},    {"1st Base", 3, 742, 500, 60},    {"2nd Base", 4, 804, 500, 62},
    {"3rd Base", 5, 868, 500, 60},   {"Shortstop", 6, 930, 500, 65},   {"Leftfield", 7, 685, 533, 75},
    {"Centerfield", 8, 762, 533, 75}, {"Rightfield", 9, 839, 533, 75}, {"DH", 10, 916, 533, 78},
};

} // namespace

int GetDepthSpotTop(int spot) { return spot >= 1 && spot <= kDepthSpotCount ? kSpotTops[spot - 1] : 0; }

CDepthChartScreen::CDepthChartScreen(CTeam& team) : CTeamTablePage(team, LIST_POSITION_PLAYERS, 1) { Draw(); }

CDepthChartEntry* CDepthChartScreen::Entry(int spot) {
    if (spot < 1 || spot > kDepthSpotCount || Position < 2 || Position > 10 || Variant < 0 || Variant > 3) return nullptr;
    return &Team.DepthCharts[Variant].Positions[Position][spot - 1];
}

const CDepthChartEntry* CDepthChartScreen::Entry(int spot) const {
    return const_cast<CDepthChartScreen*>(this)->Entry(spot);
}

int CDepthChartScreen::GetSpotPlayer(int spot) const {
    const CDepthChartEntry* e = Entry(spot);
    return e ? e->PlayerId : 0;
}

void CDepthChartScreen::SetSpotPlayer(int spot, int playerId) {
    CDepthChartEntry* e = Entry(spot);
    // An id of 0 is ignored; emptying a spot goes through ClearSpot.
    if (!e || playerId == 0) return;
    // The player is stored before the prompt, so closing it keeps him with the spot's old
    // percentage.
    e->PlayerId = static_cast<std::uint16_t>(playerId);
    if (spot < kFirstUtilitySpot) return;
    const CPlayer* p = Team.FindPlayer(playerId);
    const std::string last = p ? ReadFixedBuffer(p->LastName) : std::string();
    // The share is kept to the range the prompt names.
    const auto typed = AskTextUnlessClosed("Enter starting percentage for " + last + ":", "(0-100)",
                                             TypedNumberLength(100));
    // A typed 150 is kept as 100 and -5 as 0.
    if (typed) e->StartPct = static_cast<std::uint8_t>(std::clamp(ReadTypedNumber(*typed), 0, 100));
}

void CDepthChartScreen::ClearSpot(int spot) {
    if (CDepthChartEntry* e = Entry(spot)) {
        e->PlayerId = 0;
        e->StartPct = 0;
    }
}

void CDepthChartScreen::MoveSpot(int from, int to) {
    // Both ids are read before either spot changes. Into an occupied spot the players exchange,
    // and each utility spot among the two asks its share again; into an empty one the source is
    // cleared, its share reset to 0, before the target is set.
    const int moved = GetSpotPlayer(from);
    const int occupant = GetSpotPlayer(to);
    if (occupant != 0) {
        SetSpotPlayer(to, moved);
        SetSpotPlayer(from, occupant);
    } else {
        ClearSpot(from);
        SetSpotPlayer(to, moved);
    }
}

int CDepthChartScreen::HitTest(int x, int y, int right) const {
    // Bounds are exclusive: with right 950, x must lie in 676..949, and y = 375 hits spot 3 while
    // y = 400, the edge between spots 3 and 4, hits none.
    if (x <= 675 || x >= right) return 0;
    for (int spot = 1; spot <= kDepthSpotCount; ++spot) {
        const int top = kSpotTops[spot - 1];
        if (y > top && y < top + 40) return spot;
    }
    return 0;
}

int CDepthChartScreen::HitTestSpot(int x, int y) const { return HitTest(x, y, 950); }
int CDepthChartScreen::HitTestSpotForViewer(int x, int y) const { return HitTest(x, y, 980); }

void CDepthChartScreen::Draw() {
    BeginScreenUpdate();
    DrawListFrame(90);
    SelectPanelTile(0);
    DrawFramedPanel(675, 50, 330, 90, 200);
    AddVariantButtons(Buttons);
    SelectPanelTile(0);
    DrawPanel(675, 620, 330, 40, 200);
    Buttons.Add(new CScreenButton(685, 628, 995, 655, CMD_GENERATE_DEPTH, "Generate Auto-Depth"));
    DrawPanel(675, 490, 330, 80, 200);
    for (const PositionButton& b : kPositionButtons)
        Buttons.Add(new CScreenButton(b.Left, b.Top, b.Left + b.Width, b.Top + 30, CMD_POSITION_BASE + b.Position,
                                      b.Caption));
    DrawLegend(70);
    SelectPanelTile(0);
    DrawPanel(675, 670, 330, 70, 200);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(840, 678, "Use drag&drop to fill/clear/exchange spots.");
    PaintText(840, 698, "Use right mouse button on spot to change percentage.");
    PaintText(840, 718, "Left-click on any player to open player viewer.");
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    List->Draw();
    DrawChart();
    EndScreenUpdate();
}

void CDepthChartScreen::DrawChart() {
    // kPositionNames is indexed by Position minus 2, so any other position draws no chart.
    if (Position < 2 || Position > 10) return;
    struct Band {
        int Top, Height;
        const char* Heading;
    };
    // The title lives through the function because the band keeps only its character pointer.
    const std::string title = std::string(kPositionNames[Position - 2]) + " " + VariantName(Variant);
    const Band bands[] = {{140, 80, title.c_str()}, {230, 80, "Defensive Replacement:"}, {320, 160, "Utility Players:"}};
    for (const Band& band : bands) {
        SelectPanelTile(0);
        DrawFramedPanel(675, band.Top, 330, band.Height, 220);
        SetFontNumber(3);
        SetTextAnchor(0);
        SetTextColourIndex(2);
        PaintText(685, band.Top + 8, band.Heading);
    }
    SetTextAnchor(2);
    PaintText(995, 328, "(Starting Pct.)");
    for (int spot = 1; spot <= kDepthSpotCount; ++spot) {
        const CPlayer* p = Team.FindPlayer(GetSpotPlayer(spot));
        // Empty spots and ids the team does not find leave their row blank.
        if (!p) continue;
        const int top = kSpotTops[spot - 1];
        SetFontNumber(3);
        SetTextAnchor(0);
        SetTextColourIndex(COLOUR_WHITE);
        PaintText(705, top + 10, ShortPlayerName(*p));
        if (spot >= kFirstUtilitySpot) PaintText(940, top + 10, JoinText("(", std::to_string(Entry(spot)->StartPct), "%)"));
    }
}

void CDepthChartScreen::BeforeLeftClick() {
    // A right click on a utility spot re-enters its share: setting the same player again runs only
    // the prompt.
    if (!PollRightClick()) return;
    if (!CanEditTeam(Team)) return;
    WaitRightRelease();
    const int spot = HitTestSpot(MouseX(), MouseY());
    // A miss gives 0, so it is turned away together with spots 1 and 2.
    if (spot < kFirstUtilitySpot) return;
    if (const int id = GetSpotPlayer(spot)) SetSpotPlayer(spot, id);
    Changed = true;
    Draw();
}

void CDepthChartScreen::OnPageCommand(int command) {
    if (IsVariantCommand(command)) {
        Variant = command - CMD_VARIANT_BASE;
        Draw();
    } else if (command >= CMD_POSITION_BASE + 2 && command <= CMD_POSITION_BASE + 10) {
        Position = command - CMD_POSITION_BASE;
        Draw();
    } else if (command == CMD_GENERATE_DEPTH && CanEditTeam(Team)) {
        Team.GenerateAutoDepthChart(true);
        // The roster is rebuilt from the new chart and the table's list made again from it.
        Team.BuildRoster();
        RebuildList();
        Changed = true;
        Draw();
    }
}
