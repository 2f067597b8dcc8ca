#pragma once
// The frame every team page shares: the page's buttons and keyboard focus,
// the modal loop (menu bar hover, one left click, one window message with
// Escape, Enter and the arrow keys, then the command), the team news popup
// on "News and Reports", and the end of the loop on a main-menu or
// team-page command, a window close or Escape. A page supplies its drawing,
// its clicks and its own commands.
#include <string>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"
#include "records/TextHelpers.h"  // ReadTypedNumber, for the pages' prompts

class CTeam;
class CPlayer;

class CTeamPage : public CObject {
public:
    explicit CTeamPage(CTeam& team) : Team(team) {}
    ~CTeamPage() override;
    CTeamPage(const CTeamPage&) = delete;
    CTeamPage& operator=(const CTeamPage&) = delete;

    // The whole page, presented once.
    virtual void Draw() = 0;
    // The page's loop; g_ScreenCommand holds the command that ended it.
    void Run();

    void FocusNext();
    void FocusPrevious();
    void PressFocused();

    CScreenButtonArray Buttons;  // owned; rebuilt by Draw
    int FocusIndex = 0;
    CTeam& Team;                 // loaded, saved and deleted by the main loop

protected:
    // Draws every button with the focus on the first.
    void DrawButtons();
    // The first button under the mouse tracks the click.
    void ClickButtons();
    // Start of a pass, before the command is cleared; false keeps the
    // command of the pass before (the overview looks at how it was opened).
    virtual bool ClearsCommandAtPassStart() { return true; }
    // Once per pass before the left click (the right mouse button).
    virtual void BeforeLeftClick() {}
    // A key other than Escape: Enter presses the focused button, the arrows
    // move the focus.
    virtual void OnKey(int key) { HandleButtonKey(Buttons, FocusIndex, key); }
    // A left click the menu bar did not take.
    virtual void HandleClick() { ClickButtons(); }
    // A non-zero command that does not end the loop.
    virtual void OnCommand(int /*command*/) {}
    virtual bool EndsLoop(int command) const;
    // After the loop, with the ending command saved and put back afterwards.
    virtual void OnLeave() {}
    // Before the news popup opens (a page may save its team first).
    virtual void BeforeNews() {}
    void OpenTeamNews();
};

// Whether the user may change this team here: in a challenge league only his
// own team.
bool CanEditTeam(const CTeam& team);
// "J. Smith".
std::string ShortPlayerName(const CPlayer& player);
// The team's player with this id opened in the player screen on its first
// page; the caller redraws. False when a step of it failed and the league
// and the team were read back: the page builds its lists again.
bool OpenPlayerFromTeamPage(CTeam& team, int playerId);
