#pragma once
// The popup that shows one game's box score or game log in a scrolling page,
// with buttons to switch between the two, print, export as HTML and close.
//
//   auto* viewer = new CBoxScoreViewer(gameKey, true);  // loads and draws
//   viewer->Run();
//   delete viewer;   // then the screen redraws itself
#include <cstdint>
#include <string>

#include "display/PagePopup.h"

class CBoxScoreViewer : public CPagePopup {
public:
    // Loads the box score (showBoxScore) or the game log of the game key
    // into the page and draws the viewer. A game without the file (one
    // imported from a result file has neither) is told so over the page.
    CBoxScoreViewer(int gameKey, bool showBoxScore);

    std::uint8_t ShowBoxScore = 1;
    std::int32_t GameKey = 0;

protected:
    std::string TitleText() const override { return ShowBoxScore ? "Box Scores" : "Game Log"; }
    std::span<const SPopupButton> ButtonRow() const override;
    void OnCommand(int command) override;
    void DrawExtras() override;

private:
    void Show(bool boxScore);
};
