/*
 * Lists the team's players who leave after this season in a modal box, and each name opens the
 * player screen. Draw rebuilds the owned button array from PlayersLeavingAfterThisSeason on every
 * call, so Draw must come before Run. Run then polls mouse and keyboard through the shared
 * g_ScreenCommand until OK, Escape or a window close. It redraws the box after each player screen.
 */
#include "teams/screens/FreeAgentsPopup.h"

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Text.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/screens/TeamPage.h"

namespace {

// Name buttons send this base plus the player's id, so id 37 sends 137; Run matches commands
// against a freshly built list of the same players.
constexpr int kPlayerCommandBase = 100;  // + player id

} // namespace

std::vector<CPlayer*> PlayersLeavingAfterThisSeason(const CTeam& team) {
    std::vector<CPlayer*> players;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players.GetAt(i);
        if (p && p->YearsLeft() == 1 && p->YearsOfService >= 4 && p->Extension.Years == 0) players.push_back(p);
    }
    return players;
}

CPossibleFreeAgentsPopup::~CPossibleFreeAgentsPopup() { Buttons.DeleteAll(); }

void CPossibleFreeAgentsPopup::Draw() {
    g_DrawColour = 14;
    FillBox(200, 170, 620, 210);
    g_DrawColour = 0;
    FillBox(200, 210, 620, 470);
    g_DrawColour = 8;
    DrawBoxOutline(200, 170, 620, 470);
    SetFontNumber(3);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(410, 180, "Free Agents after this Season");
    Buttons.DeleteAll();
    // Names fill each column downward. y runs 220 to 420 in steps of 25, which gives nine rows,
    // and x takes 210, 345 and 480, so at most 27 names appear.
    int x = 210, y = 220;
    for (CPlayer* p : PlayersLeavingAfterThisSeason(Team)) {
        if (x > 480) break;  // three columns of nine
        Buttons.Add(new CScreenButton(x, y, x + 130, y + 20, kPlayerCommandBase + p->PlayerId, ShortPlayerName(*p)));
        y += 25;
        if (y > 420) {
            y = 220;
            x += 135;
        }
    }
    Buttons.Add(new CScreenButton(325, 445, 500, 465, CMD_BACK, "OK"));
    FocusIndex = 0;
    // Button 0 is the first name, or OK when no player qualifies, so the array is never empty
    // here.
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    PresentBackBuffer();
}

int CPossibleFreeAgentsPopup::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleButtonsMouse(Buttons);
        // A click that has already produced a command skips the message pump, so a key cannot
        // overwrite that command.
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key != 0 && g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, key);
        const int command = g_ScreenCommand;
        // Commands 1 to 3 go back to the caller unhandled.
        if (command >= 1 && command <= 3) return command;
        if (command == CMD_BACK || command == CMD_QUIT) break;
        // Only the box's own name buttons open a player.
        for (CPlayer* p : PlayersLeavingAfterThisSeason(Team)) {
            if (command != kPlayerCommandBase + p->PlayerId) continue;
            OpenPlayerFromTeamPage(Team, p->PlayerId);
            if (g_ScreenCommand != CMD_QUIT) Draw();
            break;
        }
        if (g_ScreenCommand == CMD_QUIT) break;  // the window closed in the player screen
    }
    ClearScreenCommand();  // a close goes on up
    return 0;
}
