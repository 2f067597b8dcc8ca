// Building and taking down the box-score viewer.
#include "game/boxscore/BoxScoreViewer.h"

#include "display/MainWindow.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

std::string BoxScorePath(int gameKey) {
    return LeagueSubPath(fname::kBoxFolder, "box" + std::to_string(gameKey) + ".txt");
}

std::string GameLogPath(int gameKey) {
    return LeagueSubPath(fname::kBoxFolder, "log" + std::to_string(gameKey) + ".txt");
}

// The popup starts unfaded, so the first Draw darkens the screen and fills saveUnder_, which at
// 1000 by 600 holds the 720-by-585 popup area.
CBoxScoreViewer::CBoxScoreViewer(int gameKey, bool showBoxScore)
    : ShowBoxScore(showBoxScore ? 1 : 0),
      GameKey(gameKey),
      Page(std::make_unique<CReportPage>(30, 155, 150, 700)),
      saveUnder_(CreateVideoSurface(1000, 600)) {
    // The page is loaded before Draw, because Draw paints the page and rebuilds the buttons.
    Page->LoadFile(showBoxScore ? BoxScorePath(gameKey) : GameLogPath(gameKey));
    Draw();
}

// Draw creates the buttons with new and they are released through DeleteAll here; Page is freed by
// its unique_ptr.
CBoxScoreViewer::~CBoxScoreViewer() { Buttons.DeleteAll(); }

// Switches between box score and game log by reloading the page from the matching file; the redraw
// also updates the title.
void CBoxScoreViewer::Show(bool boxScore) {
    ShowBoxScore = boxScore ? 1 : 0;
    Page->LoadFile(boxScore ? BoxScorePath(GameKey) : GameLogPath(GameKey));
    Draw();
}
