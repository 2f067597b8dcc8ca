#pragma once
// The ballpark editor: every field of a park (name, type, surface, capacity,
// factors, outfield distances and wall heights, the two pictures and the
// screen points of the field picture and its boxes), a "Select Ballpark"
// drop-down to switch parks, and a test page that lays the boxes over the
// field picture. The park is saved when another is chosen, when a picture
// is accepted and when the editor closes. Shows the main menu bar; a
// main-menu command leaves it.
#include <memory>

#include "records/ItemArray.h"
#include "records/Park.h"

class CMenuBar;

class CBallparkEditorScreen : public CObject {
public:
    CBallparkEditorScreen();
    // Saves the park being edited.
    ~CBallparkEditorScreen() override;
    CBallparkEditorScreen(const CBallparkEditorScreen&) = delete;
    CBallparkEditorScreen& operator=(const CBallparkEditorScreen&) = delete;

    // The "Select Ballpark" drop-down, one item per park (300 + park).
    void SelectBallpark();
    void Draw();
    // Returns on Back, quit or a main-menu command, left in g_ScreenCommand.
    void Run();
    // Saves the current park and loads park n (1 to the park count).
    void ChoosePark(int n);

    CScreenButtonArray Buttons;  // owned
    CPark Park;
    bool TestPage = false;
    std::unique_ptr<CMenuBar> MenuBar;
    int Focus = 0;
    int ParkNumber = 1;

private:
    void DrawEditorPage();
    void DrawTestPage();
    void OnCommand(int command);
    void AskPicture(bool fieldPicture);
};

// Rebuilds the main menu bar, then creates, draws, runs and deletes the editor.
void RunBallparkEditorScreen(void (*buildMainMenu)());
