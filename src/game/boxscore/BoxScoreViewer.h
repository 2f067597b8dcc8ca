#pragma once
// The popup that shows one game's box score or game log in a scrolling page,
// with buttons to switch between the two, print, export as HTML and close.
//
//   auto* viewer = new CBoxScoreViewer(gameKey, true);  // loads and draws
//   viewer->Run();
//   delete viewer;   // then the screen redraws itself
#include <cstdint>
#include <memory>
#include <string>

#include "display/ReportPage.h"
#include "display/ScreenButton.h"
#include "platform/Surface.h"
#include "records/ItemArray.h"

// "box/box" + key + ".txt" and "box/log" + key + ".txt" of the league folder.
std::string BoxScorePath(int gameKey);
std::string GameLogPath(int gameKey);

class CBoxScoreViewer : public CObject {
public:
    // Loads the box score (showBoxScore) or the game log of the game key
    // into the page and draws the viewer.
    CBoxScoreViewer(int gameKey, bool showBoxScore);
    ~CBoxScoreViewer() override;
    CBoxScoreViewer(const CBoxScoreViewer&) = delete;
    CBoxScoreViewer& operator=(const CBoxScoreViewer&) = delete;

    void Draw();
    // Returns when the viewer is closed (Close or Escape), g_ScreenCommand 0.
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned; rebuilt by Draw
    std::uint8_t ShowBoxScore = 1;
    std::uint8_t Faded = 0;
    std::int32_t GameKey = 0;
    std::unique_ptr<CReportPage> Page;
    int FocusIndex = 0;

private:
    void Show(bool boxScore);
    plat::Surface saveUnder_;  // the screen under the popup as the first drawing found it
};
