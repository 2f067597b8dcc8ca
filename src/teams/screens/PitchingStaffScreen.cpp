/*
 * Shows the team's pitching staff beside the pitcher list and maps seventeen numbered spots onto
 * the team's rotation, spot starter and reliever arrays. Slot is the one translation from a spot
 * number to a stored id, and the get, set, clear and move overrides all go through it. kSpotTops
 * and kPanels give the same numbering its screen rows. Setting or clearing spot 6 also sets or
 * zeroes Team.SpotStartPct, so a move that touches that spot prompts for a share.
 */
#include "teams/screens/PitchingStaffScreen.h"

#include <algorithm>
#include <string>

#include "display/Boxes.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Drawing.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int CMD_GENERATE_STAFF = 3;
constexpr int CMD_NEXT_STARTER = 4;
constexpr int CMD_ROTATION_SIZE = 5;

// Rows are 25 apart within a panel, with a gap of 50 where a new panel's heading sits; spot 5 is
// at 265 and spot 6 at 315.
constexpr int kSpotTops[kStaffSpotCount] = {165, 190, 215, 240, 265, 315, 365, 390, 415,
                                            465, 490, 515, 540, 590, 615, 665, 690};

// The six panels: heading, top, height and their spots.
struct StaffPanel {
    const char* Heading;
    int Top, Height;
    int FirstSpot, LastSpot;
};
// The spot ranges match Slot and cover 1 to 17 once each.
constexpr StaffPanel kPanels[] = {
    {"Starting Rotation:", 140, 150, 1, 5}, {"Spot Starter:", 290, 50, 6, 6},
    {"Mopup Reliever:", 340, 100, 7, 9},    {"Middle Reliever:", 440, 125, 10, 13},
    {"Set-Up Reliever:", 565, 75, 14, 15},  {"Closer:", 640, 75, 16, 17},
};

// Closers show saves and the others a win-loss record, both followed by ERA to two decimals.
std::string SeasonRecord(const CPlayer& p, bool closer) {
    const PitchingLine& line = p.SeasonPitching;
    const std::string era = FormatDecimal(line.Era, 2) + " ERA";
    if (closer) return std::to_string(line.Saves) + " SV, " + era;
    return std::to_string(line.Wins) + "-" + std::to_string(line.Losses) + ", " + era;
}

} // namespace

int GetStaffSpotTop(int spot) { return spot >= 1 && spot <= kStaffSpotCount ? kSpotTops[spot - 1] : 0; }

CPitchingStaffScreen::CPitchingStaffScreen(CTeam& team) : CTeamTablePage(team, LIST_PITCHERS, 3) { Draw(); }

// Spot 11 maps to MiddleRelievers[1] and spot 16 to Closers[0]; 0 or 18 gives nullptr, which every
// caller treats as no spot.
std::uint16_t* CPitchingStaffScreen::Slot(int spot) {
    if (spot >= 1 && spot <= 5) return &Team.Rotation[spot - 1];
    if (spot == kSpotStarterSpot) return &Team.SpotStarter;
    if (spot >= 7 && spot <= 9) return &Team.MopupRelievers[spot - 7];
    if (spot >= 10 && spot <= 13) return &Team.MiddleRelievers[spot - 10];
    if (spot >= 14 && spot <= 15) return &Team.SetupRelievers[spot - 14];
    if (spot >= 16 && spot <= 17) return &Team.Closers[spot - 16];
    return nullptr;
}

int CPitchingStaffScreen::GetSpotPlayer(int spot) const {
    // Slot is non-const only because it returns a writable pointer; here the pointer is only read.
    const std::uint16_t* slot = const_cast<CPitchingStaffScreen*>(this)->Slot(spot);
    return slot ? *slot : 0;
}

void CPitchingStaffScreen::SetSpotPlayer(int spot, int playerId) {
    std::uint16_t* slot = Slot(spot);
    if (!slot) return;
    *slot = static_cast<std::uint16_t>(playerId);
    if (spot != kSpotStarterSpot) return;
    // The share is kept to the range the prompt names.
    const auto typed = AskTextUnlessClosed("Enter spot start pct. :", "(1-100)", TypedNumberLength(100));
    // A closed prompt keeps the previous share; a typed 250 is stored as 100 and 0 as 1.
    if (typed) Team.SpotStartPct = static_cast<std::uint8_t>(std::clamp(ReadTypedNumber(*typed), 1, 100));
}

void CPitchingStaffScreen::ClearSpot(int spot) {
    std::uint16_t* slot = Slot(spot);
    if (!slot) return;
    *slot = 0;
    if (spot == kSpotStarterSpot) Team.SpotStartPct = 0;
}

void CPitchingStaffScreen::MoveSpot(int from, int to) {
    const int moved = GetSpotPlayer(from);
    const int occupant = GetSpotPlayer(to);
    // With an occupied target the two ids are exchanged through SetSpotPlayer, so if either spot
    // is 6 the share prompt appears.
    if (occupant != 0) {
        SetSpotPlayer(to, moved);
        SetSpotPlayer(from, occupant);
    } else {
        // The source is cleared first, so moving the spot starter away zeroes the share before the
        // target is set.
        ClearSpot(from);
        SetSpotPlayer(to, moved);
    }
}

int CPitchingStaffScreen::HitTestSpot(int x, int y) const {
    // Bounds are exclusive, so spot 1 takes y 166 to 189 and a row's edge hits nothing.
    if (x <= 675 || x >= 950) return 0;
    for (int spot = 1; spot <= kStaffSpotCount; ++spot) {
        const int top = kSpotTops[spot - 1];
        if (y > top && y < top + 25) return spot;
    }
    return 0;
}

void CPitchingStaffScreen::Draw() {
    BeginScreenUpdate();
    DrawListFrame(90);
    SelectPanelTile(0);
    DrawFramedPanel(675, 50, 330, 90, 200);
    Buttons.Add(new CScreenButton(765, 60, 885, 80, CMD_ROTATION_SIZE, "Rotation Size:"));
    Buttons.Add(new CScreenButton(765, 85, 885, 105, CMD_NEXT_STARTER, "Next Starter:"));
    Buttons.Add(new CScreenButton(700, 110, 980, 135, CMD_GENERATE_STAFF, "Generate Auto-Staff"));
    SetFontNumber(3);
    SetTextAnchor(0);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(900, 56, std::to_string(Team.RotationSize));
    PaintText(900, 81, std::to_string(Team.NextStarter));
    DrawLegend(45);
    SelectPanelTile(0);
    DrawPanel(90, 720, 570, 35, 200);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(375, 722, "Use drag&drop to fill/clear/exchange spots.");
    PaintText(375, 737, "Left-click on any player to open player viewer.");
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    List->Draw();
    // The staff panels are painted after the list.
    DrawStaff();
    EndScreenUpdate();
}

void CPitchingStaffScreen::DrawStaff() {
    for (const StaffPanel& panel : kPanels) {
        SelectPanelTile(0);
        DrawFramedPanel(675, panel.Top, 330, panel.Height, 220);
        SetFontNumber(3);
        SetTextAnchor(0);
        SetTextColourIndex(2);
        PaintText(685, panel.Top + 5, panel.Heading);
        for (int spot = panel.FirstSpot; spot <= panel.LastSpot; ++spot) {
            const int top = kSpotTops[spot - 1];
            g_DrawColour = 8;
            DrawLineSegment(680, top + 24, 1000, top + 24);
            SetFontNumber(1);
            SetTextAnchor(0);
            if (spot != kSpotStarterSpot) {
                SetTextColourIndex(2);
                // Numbers restart in each panel, so spot 11 shows as 2. among the middle
                // relievers; spot 6 has no number.
                PaintText(685, top + 3, std::to_string(spot - panel.FirstSpot + 1) + ".");
            }
            const CPlayer* p = Team.FindPlayer(GetSpotPlayer(spot));
            if (!p) continue;
            SetTextColourIndex(COLOUR_WHITE);
            std::string text = std::string(1, static_cast<char>(p->Throws)) + "  " + ShortPlayerName(*p);
            if (spot == kSpotStarterSpot) text += "  (" + std::to_string(Team.SpotStartPct) + "%)";
            PaintText(705, top + 3, text);
            // Spots 16 and 17 are the closers.
            PaintText(875, top + 3, SeasonRecord(*p, spot >= 16));
        }
    }
}

void CPitchingStaffScreen::OnPageCommand(int command) {
    switch (command) {
    case CMD_ROTATION_SIZE:
        if (CanEditTeam(Team)) {
            // Rotation size cycles 3, 4, 5: 5 or more, or anything below 3, becomes 3.
            Team.RotationSize = static_cast<std::uint8_t>(Team.RotationSize >= 5 || Team.RotationSize < 3
                                                              ? 3
                                                              : Team.RotationSize + 1);
            // Keeps the next starter inside the rotation; going from 5 to 3 with next starter 5
            // leaves 3.
            if (Team.NextStarter > Team.RotationSize) Team.NextStarter = Team.RotationSize;
        }
        Changed = true;
        Draw();
        break;
    case CMD_NEXT_STARTER:
        if (CanEditTeam(Team)) {
            const int next = Team.NextStarter + 1;
            // Cycles from 1 to the rotation size; with size 4, 4 becomes 1.
            Team.NextStarter = static_cast<std::uint8_t>(next > Team.RotationSize ? 1 : next);
        }
        Changed = true;
        Draw();
        break;
    case CMD_GENERATE_STAFF:
        if (!CanEditTeam(Team)) break;
        // Regenerates the staff, then the roster and the list so the left table matches.
        Team.GenerateAutoStaff(true);
        Team.BuildRoster();
        RebuildList();
        Changed = true;
        Draw();
        break;
    default: break;
    }
}
