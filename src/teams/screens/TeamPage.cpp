/*
 * The shared frame of the team pages. Run loops once per pass over menu-bar hover, the subclass's
 * right-button hook, one left click and one window message, then acts on g_ScreenCommand. It opens
 * team news itself, stops on a command EndsLoop accepts, and passes every other non-zero command
 * to OnCommand. The focus helpers and DrawButtons work on the page's Buttons and FocusIndex, so
 * Draw must rebuild Buttons before it calls DrawButtons.
 */
#include "teams/screens/TeamPage.h"

#include <memory>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "players/screens/PlayerScreen.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/screens/TeamNewsPopup.h"

namespace {

// This falls inside 2000..2999, so Run must test for it before EndsLoop, or News would end the
// page instead of opening the popup.
constexpr int kTeamNewsCommand = 2128;

} // namespace

// The page owns its buttons, so they are freed here rather than by the array.
CTeamPage::~CTeamPage() { Buttons.DeleteAll(); }

void CTeamPage::Run() {
    for (;;) {
        if (ClearsCommandAtPassStart()) g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        BeforeLeftClick();
        const bool clicked = PollLeftClick();
        if (clicked) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) HandleClick();
        }
        // A command from the click is acted on before the next message.
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key != 0 && g_ScreenCommand == 0) OnKey(key);
        const int command = g_ScreenCommand;
        // The popup is handled inside the loop and the page redrawn, so every page gets News
        // without overriding OnCommand.
        if (command == kTeamNewsCommand) {
            OpenTeamNews();
            g_ScreenCommand = 0;
            Draw();
            continue;
        }
        if (command == 0) continue;
        if (EndsLoop(command)) break;
        OnCommand(command);
    }
    // OnLeave may set g_ScreenCommand while saving or redrawing, so the ending command is put back
    // for the caller to read.
    const int ending = g_ScreenCommand;
    OnLeave();
    g_ScreenCommand = ending;
}

bool CTeamPage::EndsLoop(int command) const {
    // Main-menu and team-page commands end the loop so the caller can open the next screen, for
    // example 2124 for the roster.
    return (command >= 2000 && command <= 2999) || command == CMD_QUIT || command == CMD_BACK;
}

void CTeamPage::OpenTeamNews() {
    BeforeNews();
    ShowTeamNews(Team.TeamNumber);
}

void CTeamPage::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CTeamPage::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CTeamPage::PressFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CTeamPage::DrawButtons() {
    // Draw rebuilds Buttons, so an older FocusIndex could point past the new list; focus always
    // restarts at button 0.
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
}

void CTeamPage::ClickButtons() { HandleButtonsMouse(Buttons); }

bool CanEditTeam(const CTeam& team) {
    // Outside a challenge league every team is editable; inside one only the team numbered
    // ChallengeTeam.
    return !g_League.ChallengeLeague || team.TeamNumber == g_League.ChallengeTeam;
}

std::string ShortPlayerName(const CPlayer& player) {
    const std::string first = ReadFixedBuffer(player.FirstName);
    // An empty first name gives ". Smith", because substr(0, 1) of an empty string is empty.
    return first.substr(0, 1) + ". " + ReadFixedBuffer(player.LastName);
}

bool OpenPlayerFromTeamPage(CTeam& team, int playerId) {
    CPlayer* player = team.FindPlayer(playerId);
    // An id with no player on the team returns true, so the caller keeps its lists; otherwise the
    // player screen's own result is passed on.
    return !player || ShowPlayerScreen(*player, &team);
}
