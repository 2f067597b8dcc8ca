#pragma once
// The text viewer: a popup over the current screen that shows one text file
// in a report page under a title, with Print, HTML Export and Close.
//
//   auto* viewer = new CTextViewer(LeagueSubPath("news", "agentlog.txt"), "Signings Log");
//   viewer->Run();
//   delete viewer;   // then the screen redraws itself
#include <memory>
#include <string>

#include "display/ReportPage.h"
#include "display/ScreenButton.h"
#include "platform/Surface.h"
#include "records/ItemArray.h"

class CTextViewer : public CObject {
public:
    // Loads the file and draws the viewer at once.
    CTextViewer(std::string filePath, std::string title);
    ~CTextViewer() override;
    CTextViewer(const CTextViewer&) = delete;
    CTextViewer& operator=(const CTextViewer&) = delete;

    void Draw();
    // Returns when the viewer is closed (Close or Escape), g_ScreenCommand 0.
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    std::string FilePath;
    std::string Title;
    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
    std::unique_ptr<CReportPage> Page;
    plat::Surface SaveUnder;  // the screen area under the popup as it was first drawn
    bool DrawnOnce = false;
};

// Creates the viewer, runs it and deletes it; the caller redraws its screen.
void ShowTextViewer(const std::string& filePath, const std::string& title);
