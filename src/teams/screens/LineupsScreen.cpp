/*
 * Shows one of four batting lineups beside the team's position-player list and applies
 * drag-and-drop and right-click edits to Team.Lineups[Variant]. The spot overrides of the table
 * page take spots 1 to 9, which map to Spots[0..8]. SetSpotPlayer keeps a player to one spot and
 * then asks his position through the position picker, and AskPosition keeps each position code to
 * one spot. The variant buttons choose which lineup is shown and edited.
 */
#include "teams/screens/LineupsScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/screens/PositionPicker.h"
#include "teams/screens/VariantButtons.h"

namespace {

constexpr int CMD_GENERATE_LINEUPS = 5;
// Highest sort command this page takes; OnCommand drops the one after it.
constexpr int kLastLineupSort = 149;

// Spot 1 spans y 200 to 240 and spot 9 spans 520 to 560.
int SpotTop(int spot) { return 160 + 40 * spot; }

} // namespace

void ClearLineupPlayer(CTeam& team, int variant, int playerId) {
    // Only variants 0 to 3 exist; any other value is ignored.
    if (variant < 0 || variant > 3) return;
    for (CLineupSpot& s : team.Lineups[variant].Spots) {
        // Every match is cleared, so an id of 0 also strips the position from every empty spot.
        if (s.PlayerId == playerId) {
            s.PlayerId = 0;
            s.Position = 0;
        }
    }
}

// Called before a spot receives a position, so each code stays on one spot.
void ClearLineupPosition(CTeam& team, int variant, int position) {
    if (variant < 0 || variant > 3) return;
    for (CLineupSpot& s : team.Lineups[variant].Spots)
        if (s.Position == position) s.Position = 0;
}

CTeamLineupsScreen::CTeamLineupsScreen(CTeam& team) : CTeamTablePage(team, LIST_POSITION_PLAYERS, 1) { Draw(); }

int CTeamLineupsScreen::GetSpotPlayer(int spot) const {
    // Out-of-range spots read as empty.
    if (spot < 1 || spot > 9) return 0;
    return Team.Lineups[Variant].Spots[spot - 1].PlayerId;
}

void CTeamLineupsScreen::AskPosition(int spot, const CPlayer& player) {
    // Code 1 is never offered here, and code 10 only for a variant that uses the DH.
    const int position = RunPositionPicker(ShortPlayerName(player), false, VariantUsesDh(Variant));
    // No choice (the window closed) leaves the spot as it was.
    if (position < 2 || position > 10 || (position == 10 && !VariantUsesDh(Variant))) return;
    // The previous holder of this position keeps his spot but loses the code.
    ClearLineupPosition(Team, Variant, position);
    Team.Lineups[Variant].Spots[spot - 1].Position = static_cast<std::uint8_t>(position);
}

void CTeamLineupsScreen::SetSpotPlayer(int spot, int playerId) {
    if (spot < 1 || spot > 9) return;
    // The player first leaves any other spot of this variant, so a drag between spots moves him
    // rather than copying him. His old spot also loses its position.
    ClearLineupPlayer(Team, Variant, playerId);
    Team.Lineups[Variant].Spots[spot - 1].PlayerId = static_cast<std::uint16_t>(playerId);
    // The position is asked only when the id belongs to the team.
    if (const CPlayer* p = Team.FindPlayer(playerId)) AskPosition(spot, *p);
}

void CTeamLineupsScreen::ChangeSpotPosition(int spot) {
    if (const CPlayer* p = Team.FindPlayer(GetSpotPlayer(spot))) AskPosition(spot, *p);
}

void CTeamLineupsScreen::ClearSpot(int spot) {
    if (spot >= 1 && spot <= 9) Team.Lineups[Variant].Spots[spot - 1].PlayerId = 0;
}

void CTeamLineupsScreen::MoveSpot(int from, int to) {
    if (from < 1 || from > 9 || to < 1 || to > 9) return;
    // Whole spots are swapped, so each player keeps his position code.
    std::swap(Team.Lineups[Variant].Spots[from - 1], Team.Lineups[Variant].Spots[to - 1]);
}

int CTeamLineupsScreen::HitTestSpot(int x, int y) const {
    // Bounds are inclusive, so neighbouring spots share an edge. y 240 hits spot 1 because the
    // loop checks lower spots first.
    if (x < 685 || x > 1000) return 0;
    for (int spot = 1; spot <= 9; ++spot)
        if (y >= SpotTop(spot) && y <= SpotTop(spot) + 40) return spot;
    return 0;
}

int CTeamLineupsScreen::HitTestSpotForViewer(int x, int y) const {
    // The viewer area starts further left (x 676) but excludes row edges: y 240 gives 0 here and
    // spot 1 in HitTestSpot.
    if (x <= 675 || x >= 1000) return 0;
    for (int spot = 1; spot <= 9; ++spot)
        if (y > SpotTop(spot) && y < SpotTop(spot) + 40) return spot;
    return 0;
}

void CTeamLineupsScreen::Draw() {
    BeginScreenUpdate();
    DrawListFrame(95);
    SelectPanelTile(0);
    DrawFramedPanel(675, 50, 330, 90, 200);
    AddVariantButtons(Buttons);
    SelectPanelTile(0);
    DrawPanel(675, 620, 330, 40, 200);
    Buttons.Add(new CScreenButton(685, 628, 995, 655, CMD_GENERATE_LINEUPS, "Generate Auto-Lineup"));
    DrawLineup();
    DrawLegend(70);
    SelectPanelTile(0);
    DrawPanel(675, 670, 330, 70, 200);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(840, 680, "Use drag&drop to fill/clear/exchange spots.");
    PaintText(840, 700, "Use right mouse button on spot to change defense.");
    PaintText(840, 720, "Left-click on any player to open player viewer.");
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    List->Draw();
    EndScreenUpdate();
}

void CTeamLineupsScreen::DrawLineup() {
    SelectPanelTile(0);
    DrawFramedPanel(675, 140, 330, 420, 220);
    g_DrawColour = 8;
    // Nine rules, at y 200 to 520, one on each spot's top edge.
    for (int i = 0; i <= 8; ++i) DrawLineSegment(680, 200 + 40 * i, 1000, 200 + 40 * i);
    SetFontNumber(16);
    SetTextAnchor(6);
    SetTextColourIndex(2);
    PaintText(840, 160, std::string("Lineup ") + VariantName(Variant));
    for (int spot = 1; spot <= 9; ++spot) {
        // Two pixels below SpotTop. The name uses the upper half and the season line sits on the
        // strip at top+22.
        const int top = 162 + 40 * spot;
        SetFontNumber(3);
        SetTextAnchor(0);
        SetTextColourIndex(2);
        PaintText(685, top + 7, std::to_string(spot) + ")");
        const CLineupSpot& s = Team.Lineups[Variant].Spots[spot - 1];
        const CPlayer* p = Team.FindPlayer(s.PlayerId);
        if (!p) continue;
        SetTextColourIndex(COLOUR_WHITE);
        // Bats is shown as a single character before the name.
        PaintText(715, top, std::string(1, static_cast<char>(p->Bats)) + "  " + ShortPlayerName(*p));
        SetTextColourIndex(3);
        PaintText(955, top, GetPositionAbbreviation(s.Position));
        // The navy season line on a light strip: the panel is dark.
        SelectPanelTile(100);
        ShadePanel(682, top + 22, 316, 15, 200);
        SetFontNumber(1);
        SetTextColourIndex(1);
        const BattingLine& b = p->SeasonBatting;
        PaintText(715, top + 23,
                  FormatDecimal(b.Average, 3) + " AVG    " + std::to_string(b.HomeRuns) + " HR    " +
                      std::to_string(b.RunsBattedIn) + " RBI    " + std::to_string(b.StolenBases) + " SB");
    }
}

void CTeamLineupsScreen::BeforeLeftClick() {
    // Runs before the left-click handling; the right press is waited out before the spot is read.
    if (!PollRightClick()) return;
    WaitRightRelease();
    // Only the user's own team changes in a challenge league.
    if (!CanEditTeam(Team)) return;
    const int spot = HitTestSpot(MouseX(), MouseY());
    if (spot == 0) return;
    ChangeSpotPosition(spot);
    Draw();
}

void CTeamLineupsScreen::OnCommand(int command) {
    if (command == kLastLineupSort + 1) return;  // this page sorts by 20..149 only
    CTeamTablePage::OnCommand(command);
}

void CTeamLineupsScreen::OnPageCommand(int command) {
    if (IsVariantCommand(command)) {
        // The offset from CMD_VARIANT_BASE is the variant index.
        Variant = command - CMD_VARIANT_BASE;
        Draw();
    } else if (command == CMD_GENERATE_LINEUPS && CanEditTeam(Team)) {
        ShowNotice("Make sure your depth charts are filled properly.", "Otherwise Auto-Lineup will not work.");
        // Rebuilds all four lineups, then the roster and the list so the left table matches.
        // Changed marks the team as edited.
        Team.GenerateAutoLineups(true);
        Team.BuildRoster();
        RebuildList();
        Changed = true;
        Draw();
    }
}
