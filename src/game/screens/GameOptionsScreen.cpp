/*
 * Runs the game options dialog. Draw lays the backdrop saved for the dialog's area, paints the
 * panels and rebuilds every button from the game's current values. Run then waits for a command,
 * hands it to Act and redraws, until CMD_BACK or CMD_QUIT. Act toggles a role flag for commands 1
 * to 8 and changes the park, the DH rule, the warm-up rule, the scoreboard or the league-wide
 * play-by-play speed for the others. Run redraws only after a command, so Draw comes first, and
 * the CGame is held by reference, so each change lands in the caller's game at once.
 */
#include "game/screens/GameOptionsScreen.h"

#include <algorithm>

#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/Game.h"
#include "records/League.h"
#include "records/Park.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kLeft = 210, kTop = 100, kWidth = 800, kHeight = 600;
constexpr int kRoleCommands = 4;  // offense, defense, substitutions, base running
// Commands 1 to 8 belong to the role buttons, so these start at 9; 13 is the scoreboard command
// declared in the header.
constexpr int CMD_PARK = 9, CMD_USE_DH = 10, CMD_PBP_SPEED = 11, CMD_WARMUP = 12;
constexpr const char* kRoleCaptions[kRoleCommands] = {"Offense:", "Defense:", "Substitutions:", "Base Running:"};
constexpr const char* kSpeedNames[5] = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};

// Roles 0 to 2 are as listed; 3, or any other value, gives the base-running flags. Each returned
// array is indexed by side.
bool* RoleFlags(CGame& game, int role) {
    switch (role) {
    case 0: return game.HumanOffense;
    case 1: return game.HumanDefense;
    case 2: return game.HumanSubstitutions;
    default: return game.HumanBaserunning;
    }
}

const char* YesNo(bool value) { return value ? "Yes" : "No"; }

} // namespace

// Clamped first, so 0 reads "Very Slow" and 8 reads "Very Fast".
std::string PlayByPlaySpeedName(int speed) { return kSpeedNames[std::clamp(speed, 1, 5) - 1]; }

// For example 3 gives 4 and 5 gives 1, and 9 is held to 5 first, so it also gives 1.
int NextPlayByPlaySpeed(int speed) { return std::clamp(speed, 1, 5) % 5 + 1; }

std::string RoleHolderText(const CGame& game, int side, bool human) {
    if (!human) return "Computer";
    const std::string manager = ReadFixedBuffer(game.TeamOfSide(side)->ManagerName);
    return manager.empty() ? "Human" : manager;
}

CGameOptionsScreen::CGameOptionsScreen(CGame& game) : Game(game), backdrop_({kLeft, kTop, kWidth, kHeight}) {}

void CGameOptionsScreen::Draw() {
    // The dialog is always drawn over the screen as it was when it opened.
    backdrop_.Lay();
    BeginScreenUpdate();
    SelectPanelTile(11);
    DrawPanel(210, 100, 600, 570, 220);
    SetTextColourIndex(COLOUR_WHITE);
    SetFontNumber(2);
    SetTextAnchor(6);
    PaintShadowText(510, 110, "GAME OPTIONS");
    DrawLineSegment(220, 145, 800, 145);
    const CTeam* away = Game.TeamOfSide(SIDE_AWAY);
    const CTeam* home = Game.TeamOfSide(SIDE_HOME);
    DrawTeamLogo(away->TeamNumber, 285, 160, 150, 150);
    DrawTeamLogo(home->TeamNumber, 585, 160, 150, 150);
    PaintShadowText(510, 225, "VS");
    SetFontNumber(1);
    PaintShadowText(360, 320, ReadFixedBuffer(away->Name));
    PaintShadowText(660, 320, ReadFixedBuffer(home->Name));

    Buttons.DeleteAll();
    SelectPanelTile(0);
    SetTextAnchor(0);
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const int dx = side == SIDE_AWAY ? 0 : 300;
        DrawPanel(235 + dx, 365, 250, 135, 200);
        for (int role = 0; role < kRoleCommands; ++role) {
            const int y = 385 + 25 * role;
            // The command is 1 + role + 4 x side, and Act reads every command above 4 as the home
            // side's. The home Base Running button is 1 + 3 + 4 = 8, and Act's (8 - 1) % 4 = 3
            // brings back role 3.
            Buttons.Add(new CScreenButton(245 + dx, y, 360 + dx, y + 20, 1 + role + kRoleCommands * side,
                                          kRoleCaptions[role]));
            PaintText(370 + dx, y + 2, RoleHolderText(Game, side, RoleFlags(Game, role)[side]));
        }
    }
    DrawPanel(235, 525, 550, 95, 200);
    Buttons.Add(new CScreenButton(245, 535, 345, 555, CMD_PARK, "Park:"));
    PaintText(360, 537, Game.Park ? ReadFixedBuffer(Game.Park->Name) : std::string());
    Buttons.Add(new CScreenButton(545, 535, 645, 555, CMD_USE_DH, "Use DH:"));
    PaintText(660, 537, YesNo(Game.UseDH));
    Buttons.Add(new CScreenButton(245, 560, 345, 580, CMD_PBP_SPEED, "PbP Speed:"));
    PaintText(360, 562, PlayByPlaySpeedName(g_League.PlayByPlaySpeed));
    Buttons.Add(new CScreenButton(545, 560, 645, 580, CMD_WARMUP, "Warmup Rule:"));
    PaintText(660, 562, YesNo(Game.WarmupRule));
    // The scoreboard choice is offered only outside exhibitions and internet leagues.
    if (!Game.IsExhibition && !g_League.InternetLeague) {
        Buttons.Add(new CScreenButton(245, 590, 410, 610, CMD_GAME_OPTIONS_SCOREBOARD, "Out Of Town Scoreboard:"));
        PaintText(415, 593, Game.ShowScoreboard ? "YES (Todays games will be simulated while playing)"
                                                : "NO (Todays games will not be simulated while playing)");
    }
    Buttons.Add(new CScreenButton(410, 640, 610, 665, CMD_BACK, "CONTINUE"));
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    // Every redraw puts the focus back on the first button, away Offense.
    FocusIndex = 0;
    Buttons[0]->Focus();
    EndScreenUpdate();
}

void CGameOptionsScreen::Run() {
    for (;;) {
        const int command = WaitCommand();
        // A closed window keeps the choices too.
        if (command == CMD_BACK || command == CMD_QUIT) return;
        Act(command);
        Draw();
    }
}

void CGameOptionsScreen::Act(int command) {
    if (command >= 1 && command <= 2 * kRoleCommands) {
        const int side = command > kRoleCommands ? SIDE_HOME : SIDE_AWAY;
        // A challenge league keeps the computer's teams with the computer.
        if (Game.TeamOfSide(side)->IsHumanControlled || !g_League.ChallengeLeague) {
            bool& flag = RoleFlags(Game, (command - 1) % kRoleCommands)[side];
            flag = !flag;
        }
        return;
    }
    switch (command) {
    case CMD_PARK: {
        const int park = ChooseBallpark();
        g_ScreenCommand = 0;
        // A pick outside 1 to the park count leaves the park unchanged.
        if (park >= 1 && park <= LoadParkCount()) Game.UsePark(park);
        break;
    }
    case CMD_USE_DH: Game.UseDH = !Game.UseDH; break;
    // The speed belongs to the league, not the game, so the change outlives this game.
    case CMD_PBP_SPEED: g_League.PlayByPlaySpeed = NextPlayByPlaySpeed(g_League.PlayByPlaySpeed); break;
    case CMD_WARMUP: Game.WarmupRule = !Game.WarmupRule; break;
    case CMD_GAME_OPTIONS_SCOREBOARD: Game.ShowScoreboard = !Game.ShowScoreboard; break;
    default: break;
    }
}

