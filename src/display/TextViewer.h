#pragma once
// The text viewer: a popup over the current screen that shows one text file
// in a report page under a title, with Print, HTML Export and Close.
//
//   auto* viewer = new CTextViewer(LeagueSubPath("news", "agentlog.txt"), "Signings Log");
//   viewer->Run();
//   delete viewer;   // then the screen redraws itself
#include <string>

#include "display/PagePopup.h"

class CTextViewer : public CPagePopup {
public:
    // Loads the file and draws the viewer at once.
    CTextViewer(std::string filePath, std::string title);

    std::string FilePath;
    std::string Title;

protected:
    std::string TitleText() const override { return Title; }
    std::span<const SPopupButton> ButtonRow() const override;
};

// Creates the viewer, runs it and deletes it; the caller redraws its screen.
void ShowTextViewer(const std::string& filePath, const std::string& title);
