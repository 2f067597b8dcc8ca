#pragma once
// Small modal pickers that screens call as functions: a ballpark of the
// league's park file, a team of the league (by sub-league and division), a
// league folder of the program folder, and the "View / Edit" or "Delete"
// popup at the mouse. Each builds and draws its buttons when it is created;
// its loop waits for a command. None restores the screen below but the
// "View / Edit" or "Delete" popup, which puts it back, unfaded, as it closes.
#include <string>
#include <vector>

#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

// The chosen park number (from 1), or another command that arrived
// meanwhile (such as 2010, or CMD_QUIT when the window was closed). 0 when
// the league has no park.
int ChooseBallpark();
// The chosen team number, or another command that arrived meanwhile. A
// chooser with a way out has a "Cancel" button, which Escape presses too: it
// gives 0 (a window close still gives CMD_QUIT).
int ChooseTeam(const std::string& title, bool withCancel = false);
// 1 "View / Edit", 2 "Delete", or another command that arrived (the window
// close included); 0 when the popup was left with Back. g_ScreenCommand is
// 0 afterwards, or CMD_QUIT after a close.
int ChooseViewOrDelete(const std::string& title);

// Owner protocol shared by the four pickers.
class CChooser : public CObject {
public:
    ~CChooser() override;
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;

protected:
    CChooser() = default;
    // One pass of the loop: clears the command, handles a click and one
    // message; returns the command that stands afterwards. Escape gives
    // CMD_BACK where the chooser has a way out.
    int Pass(bool escapeBacks = false);
    void DrawButtons();
};

class CParkChooser : public CChooser {
public:
    // The most parks listed (three columns of 25).
    static constexpr int kMaxParks = 75;

    CParkChooser() = default;
    void Draw();
    // A park number, or another command; never ends on a window close.
    int Run();
};

class CTeamChooser : public CChooser {
public:
    explicit CTeamChooser(std::string title, bool withCancel = false);
    ~CTeamChooser() override;
    void Draw();
    // A team number, 0 for "Cancel", or another command.
    int Run();

    CTeamList Teams;  // the division being laid out; owned, emptied after each
    std::string Title;
    bool WithCancel = false;
};

class CLeagueChooser : public CChooser {
public:
    CLeagueChooser();
    void Draw();
    // The 1-based index into FolderNames, 0 for "Cancel", or another command.
    int Run();

    std::vector<std::string> FolderNames;  // one per league button, in button order
};

class CViewDeleteChoice : public CChooser {
public:
    explicit CViewDeleteChoice(std::string title);
    void Draw();
    int Run();

    std::string Title;
    int Left, Top;
    CPopupBackdrop Backdrop{kWholeScreen};
};
