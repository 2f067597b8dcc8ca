// The lineup and pitcher screen: drawing, the loop and the leave checks.
// The editing rules are in LineupEditing.cpp.
#include "game/screens/LineupScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/Game.h"
#include "players/screens/PlayerScreen.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

// The column command of the last sort. It persists for the whole run, so the next lineup screen
// starts sorted the same way.
int g_LastLineupSortColumn = kFirstSortCommand;

namespace {

// Each legend entry is a caption, its place in the bottom-left panel and the colour index its text
// is painted in.
struct Legend {
    const char* Text;
    int X, Y, Colour;
};
constexpr Legend kLegend[] = {
    {"WHITE: Available", 35, 697, COLOUR_WHITE}, {"YELLOW: Tired", 165, 697, 6},
    {"RED: Injured", 305, 697, 2},                {"ORANGE: Day-to-Day", 445, 697, 12},
    {"GREEN: In Lineup", 35, 717, 9},            {"LIGHT RED: Unavailable", 165, 717, 13},
    {"LIGHT BLUE: Ejected", 305, 717, 7},
};
constexpr int kSubstituteColour = 9;  // "GREEN: In Lineup"

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }
std::string ShortName(const CPlayer& p) {
    const std::string first = ReadFixedBuffer(p.FirstName);
    return (first.empty() ? std::string() : first.substr(0, 1) + ". ") + ReadFixedBuffer(p.LastName);
}

} // namespace

// SideIndex is fixed here from the team the screen opened with. Show Opponent later changes Team
// but not SideIndex, so the leave checks still concern the original side.
CLineupScreen::CLineupScreen(CGame& game, CTeam& team, bool showPitchers)
    : Team(&team), Game(game), SideIndex(&team == game.TeamOfSide(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME),
      ShowPitchers(showPitchers) {
    RefreshStatuses();
    BuildList();
}

// The button array owns its buttons and deletes them here.
CLineupScreen::~CLineupScreen() { Buttons.DeleteAll(); }

// ShownSide follows Team as it is switched, so CanEdit allows editing the opponent too when the
// human makes that side's substitutions.
int CLineupScreen::ShownSide() const { return Team == Game.TeamOfSide(SIDE_HOME) ? SIDE_HOME : SIDE_AWAY; }
bool CLineupScreen::CanEdit() const { return Game.HumanSubstitutions[ShownSide()]; }
bool CLineupScreen::InPregame() const { return Game.SettingUp; }

// The list is rebuilt whenever the team or the list kind changes. View 3 is used for pitchers and
// view 1 for batters, and the game's scouting setting is applied.
void CLineupScreen::BuildList() {
    PlayerList.reset();
    PlayerList = std::make_unique<CPlayerList>(30, 300, 30 + 580, 15, ShowPitchers ? LIST_PITCHERS : LIST_POSITION_PLAYERS,
                                               Team, false, 0);
    PlayerList->View = ShowPitchers ? 3 : 1;
    PlayerList->ApplyScout(Game.Scout);
}

// The checks run in order: playing hurt becomes day-to-day, injury days make a player injured, and
// an in-lineup player is reset to available. After that, everyone in a spot and the pitcher is
// marked in lineup again. For example, a player just dropped out of spot 4 becomes available.
// Other statuses are left as they are.
void CLineupScreen::RefreshStatuses() {
    // During play the statuses belong to the game.
    if (!InPregame() || !CanEdit()) return;
    for (int i = 0; i < Team->Players.GetSize(); ++i) {
        CPlayer* p = Team->Players[i];
        if (!p) continue;
        if (p->PlayingHurt)
            p->GameStatus = GAME_STATUS_DAY_TO_DAY;
        else if (p->InjuryDays > 0)
            p->GameStatus = GAME_STATUS_INJURED;
        else if (p->GameStatus == GAME_STATUS_IN_LINEUP)
            p->GameStatus = GAME_STATUS_AVAILABLE;
    }
    for (int spot = 0; spot < 9; ++spot)
        if (CPlayer* p = CGame::SpotPlayer(Team, spot)) p->GameStatus = GAME_STATUS_IN_LINEUP;
    if (CPlayer* pitcher = Team->GameFielders[POS_PITCHER]) pitcher->GameStatus = GAME_STATUS_IN_LINEUP;
}

// The buttons are rebuilt on every draw. Buttons[0] is always Show Opponent, and it takes the
// focus.
void CLineupScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    const std::string teamName = ReadFixedBuffer(Team->Name);
    SelectPanelTile(0);
    DrawPanel(20, 80, 570, 110, 200);
    DrawTeamLogo(Team->TeamNumber, 25, 85, 100, 100);
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(128, 85, 128, 185);
    SetFontNumber(2);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(360, 100, teamName + " Lineup and Pitcher");

    Buttons.DeleteAll();
    Buttons.Add(new CScreenButton(260, 150, 460, 170, CMD_LINEUP_SHOW_OPPONENT, "Show Opponent"));
    AddPlayerListButtons(*PlayerList, Buttons);

    SelectPanelTile(0);
    DrawPanel(20, 620, 570, 40, 200);
    Buttons.Add(new CScreenButton(120, 630, 490, 650, CMD_LINEUP_SWITCH_LIST,
                                  ShowPitchers ? "SHOW BATTER LIST" : "SHOW PITCHER LIST"));
    DrawPanel(20, 670, 570, 70, 200);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(305, 675, "Meaning of player name colors:");
    SetTextAnchor(0);
    for (const Legend& l : kLegend) {
        SetTextColourIndex(l.Colour);
        PaintText(l.X, l.Y, l.Text);
    }
    DrawPanel(675, 670, 330, 70, 200);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(840, 680, "Use drag&drop to fill/clear/exchange spots.");
    PaintText(840, 700, "Use right mouse button on spot to change defense.");
    PaintText(840, 720, "Left-click on any player to open player viewer.");
    DrawPanel(675, 630, 330, 30, 200);
    Buttons.Add(new CScreenButton(705, 635, 975, 655, CMD_BACK, InPregame() ? "CONTINUE GAME" : "CONTINUE"));
    DrawPanels();

    FocusIndex = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    PlayerList->Draw();
    EndScreenUpdate();
}

// The panel areas drawn here match the hit areas of IsOnPitcherArea, BullpenSlotAt and
// LineupSpotAt.
void CLineupScreen::DrawPanels() {
    const std::string teamName = ReadFixedBuffer(Team->Name);
    const int side = ShownSide();
    SelectPanelTile(0);
    DrawFramedPanel(675, 80, 330, 110, 200);
    g_DrawColour = COLOUR_WHITE;
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    const CPlayer* pitcher = Team->GameFielders[POS_PITCHER];
    // Before the first pitch, or without the warm-up rule, the panel shows one pitcher with his
    // record. Otherwise it shows the current pitcher and the two bullpen slots.
    if (!Game.WarmupRule || InPregame()) {
        DrawLineSegment(680, 120, 1000, 120);
        PaintText(840, 92, teamName + (InPregame() ? " Starter" : " Pitcher"));
        if (pitcher) {
            PaintText(840, 139, std::string(1, static_cast<char>(pitcher->Throws)) + " " + FullName(*pitcher));
            PaintText(840, 165, "Record: " + std::to_string(pitcher->SeasonPitching.Wins) + "-" +
                                    std::to_string(pitcher->SeasonPitching.Losses) + ", " +
                                    FormatDecimal(pitcher->SeasonPitching.Era, 2) + " ERA");
        }
    } else {
        PaintText(840, 90, "Pitching: " + (pitcher ? FullName(*pitcher) : std::string()));
        DrawLineSegment(680, 110, 1000, 110);
        DrawLineSegment(680, 130, 1000, 130);
        PaintText(840, 112, "BULLPEN");
        SetTextAnchor(0);
        for (int slot = 0; slot < 2; ++slot) {
            const CPlayer* p = Team->FindPlayer(Game.Bullpen[side][slot]);
            // Empty slots and ids not found on the team are skipped.
            if (!Game.Bullpen[side][slot] || !p) continue;
            const char* state = p->WarmedUp ? "  (warm)" : p->WarmingUp ? "  (warming up)" : "";
            PaintText(700, slot == 0 ? 135 : 165, std::to_string(slot + 1) + ")  " + FullName(*p) + state);
        }
        DrawLineSegment(680, 160, 1000, 160);
    }

    DrawFramedPanel(675, 200, 330, 410, 200);
    g_DrawColour = COLOUR_WHITE;
    for (int i = 0; i < 9; ++i) DrawLineSegment(680, 250 + 40 * i, 1000, 250 + 40 * i);
    SetTextAnchor(6);
    PaintText(840, 215, teamName + " Lineup");
    const bool playing = !InPregame();
    // Row i (spot i+1) has its top at y 250+40i, and the current batter's row is shaded during
    // play.
    for (int i = 0; i < 9; ++i) {
        const int top = 250 + 40 * i;
        if (playing && Game.BattingOrderIndex[side] == i) ShadePanel(680, top, 320, 40, 90);
        SetTextAnchor(0);
        SetFontNumber(1);
        SetTextColourIndex(COLOUR_WHITE);
        PaintText(685, top + 9, std::to_string(i + 1) + ")");
        const CPlayer* p = CGame::SpotPlayer(Team, i);
        if (!p) continue;
        // A pinch hitter or runner still needs a fielding position: his row
        // takes the colour of a player brought into the lineup.
        const int position = Team->GameLineup[i].Position;
        // The colour is reset to white at the top of each row, so the green does not carry over to
        // the next row.
        if (position == POS_PINCH_HITTER || position == POS_PINCH_RUNNER) SetTextColourIndex(kSubstituteColour);
        PaintText(715, top + 2, std::string(1, static_cast<char>(p->Bats)) + "  " + ShortName(*p));
        PaintText(955, top + 2, GetPositionAbbreviation(Team->GameLineup[i].Position));
        const BattingLine& s = p->SeasonBatting;
        PaintText(715, top + 25, FormatDecimal(s.Average, 3) + " AVG    " + std::to_string(s.HomeRuns) + " HR    " +
                                     std::to_string(s.RunsBattedIn) + " RBI    " + std::to_string(s.StolenBases) + " SB");
        // During play, a box beside the row shows the base the player is on.
        const char* base = p == Game.RunnerOnFirst ? "1B" : p == Game.RunnerOnSecond ? "2B" : p == Game.RunnerOnThird ? "3B" : nullptr;
        if (playing && base) {
            DrawFramedPanel(630, top + 5, 45, 30, 220);
            SetTextAnchor(6);
            PaintText(652, top + 12, base);
        }
    }
}

// A right click on a spot changes its position. A left click is first handled by the scrollbar and
// the buttons. If they set no command and nothing was dragged, the click opens the viewer for the
// player under the mouse in the list, a spot or the pitcher panel.
void CLineupScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollRightClick()) {
            WaitRightRelease();
            if (const int spot = LineupSpotAt(MouseX(), MouseY())) {
                ChangeSpotPosition(spot);
                Draw();
            }
        }
        if (PollLeftClick()) {
            HandleClick();
            if (g_ScreenCommand == 0 && !DragPlayer()) {
                int id = PlayerList->HitTestPlayer();
                // Away from the spots SpotUnderMouse gives 0, so the index is -1 and
                // GetSpotPlayerId returns 0.
                if (!id) id = GetSpotPlayerId(SpotUnderMouse() - 1);
                if (!id && IsOnPitcherArea(Game, MouseX(), MouseY()) && Team->GameFielders[POS_PITCHER])
                    id = Team->GameFielders[POS_PITCHER]->PlayerId;
                if (id) OpenPlayerViewer(id);
            }
        }
        TakeButtonPageKey(Buttons, FocusIndex);
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        if (command == CMD_QUIT) {
            if (LeaveOnClose()) return;
            Draw();
            g_ScreenCommand = 0;
            continue;
        }
        if (command == CMD_LINEUP_SHOW_OPPONENT) {
            // This switches to the other side's team. Edits there are allowed only if that side is
            // human-managed.
            Team = Game.TeamOfSide(ShownSide() == SIDE_HOME ? SIDE_AWAY : SIDE_HOME);
            BuildList();
            Draw();
        } else if (command == CMD_LINEUP_SWITCH_LIST) {
            ShowPitchers = !ShowPitchers;
            BuildList();
            Draw();
        } else if (command == CMD_BACK) {
            // If a close was held back, it is raised again here, now that the lineup is legal.
            if (MayLeave()) {
                g_ScreenCommand = 0;
                if (closeWaiting_) RequestClose();
                return;
            }
            Draw();
        } else {
            // Every other command belongs to the player list, and a sort updates the remembered
            // column.
            const PlayerListCommandResult result = HandlePlayerListCommand(*PlayerList, command, g_LastLineupSortColumn);
            if (result == PlayerListCommandResult::RedrawPage) Draw();
        }
        g_ScreenCommand = 0;
    }
}

// The checks always concern the side the screen opened for. Before the first pitch with the
// pitcher list shown, the lineup is not checked and a missing pitcher is reported once, through
// the first check; with the batter list shown, the last check reports it. During play both the
// lineup and the pitcher are required.
std::vector<CLineupScreen::Refusal> CLineupScreen::LeaveRefusals() const {
    std::vector<Refusal> refusals;
    auto refuse = [&](const char* first, const char* second) { refusals.push_back({first, second}); };
    // The lineup of the side the screen was opened for, whichever is shown.
    const CTeam* own = Game.TeamOfSide(SideIndex);
    const bool pregame = InPregame();
    const CPlayer* pitcher = own->GameFielders[POS_PITCHER];
    bool reportedNoPitcher = false;
    if ((!pregame || !ShowPitchers) && !Game.IsLineupComplete(own, false)) refuse("Lineup incomplete !", "");
    if (pregame && ShowPitchers && !pitcher) {
        refuse("No pitcher selected !", "");
        reportedNoPitcher = true;
    }
    if (pregame && ShowPitchers && pitcher && pitcher->GameStatus == GAME_STATUS_INJURED)
        refuse("Pitcher is injured !", "Select a different pitcher.");
    if (!pregame && !pitcher) refuse("No pitcher selected !", "");
    if (pregame && !pitcher && !reportedNoPitcher) refuse("No pitcher selected !", "");
    return refusals;
}

// One notice is shown for each refusal, in order.
bool CLineupScreen::MayLeave() {
    const std::vector<Refusal> refusals = LeaveRefusals();
    for (const Refusal& r : refusals) ShowNotice(r.First, r.Second);
    return refusals.empty();
}

bool CLineupScreen::LeaveOnClose() {
    // Before the first pitch the close cancels the game (pre-game screen),
    // so the lineup need not be finished.
    if (InPregame() || LeaveRefusals().empty()) return true;
    // During play the game must not go on with an illegal lineup: the close
    // is held, the checks say what is missing, and it goes on up with the
    // leave once the lineup is legal.
    TakeCloseRequest();
    // The next Continue that passes the checks raises the held close.
    closeWaiting_ = true;
    MayLeave();
    return false;
}

// The screen is redrawn after the viewer, whether or not the player was found.
void CLineupScreen::OpenPlayerViewer(int playerId) {
    if (CPlayer* p = Team->FindPlayer(playerId)) ShowPlayerScreen(*p, Team);
    Draw();
}

int CLineupScreen::GetSpotPlayerId(int spotIndex) const {
    if (spotIndex < 0 || spotIndex > 8) return 0;
    return Team->GameLineup[spotIndex].PlayerId;
}

// The band is narrower than LineupSpotAt's, so shared edges belong to no spot. For example, y =
// 290 gives 0 here but spot 1 there. On the other hand, x 676..684 counts here but not there.
int CLineupScreen::SpotUnderMouse() {
    const int x = MouseX(), y = MouseY();
    if (x < 676 || x > 999) return 0;
    for (int i = 1; i <= 9; ++i)
        if (y >= 211 + 40 * i && y <= 249 + 40 * i) return i;
    return 0;
}

void CLineupScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CLineupScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CLineupScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

// The scrollbar is handled before the buttons. Either may set g_ScreenCommand, which Run reads
// next.
void CLineupScreen::HandleClick() {
    PlayerList->HandleScrollbar();
    HandleButtonsMouse(Buttons);
}
