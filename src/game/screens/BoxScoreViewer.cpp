// The box-score viewer: the page holds the box score or the game log of one
// game, and two buttons switch between them.
#include "game/screens/BoxScoreViewer.h"

#include "display/Boxes.h"
#include "display/Input.h"
#include "game/boxscore/BoxScorePaths.h"
#include "records/League.h"

namespace {

constexpr int CMD_SHOW_BOX_SCORE = 1;
constexpr int CMD_SHOW_GAME_LOG = 2;

constexpr SPopupButton kButtons[] = {
    {160, 620, 280, 645, CMD_SHOW_BOX_SCORE, "Show Box Scores"},
    {290, 620, 410, 645, CMD_SHOW_GAME_LOG, "Show Game Log"},
    {600, 620, 720, 645, CMD_PAGE_PRINT, "Print"},
    {730, 620, 850, 645, CMD_PAGE_HTML_EXPORT, "HTML Export"},
    {450, 655, 560, 675, CMD_BACK, "Close"},
};

} // namespace

CBoxScoreViewer::CBoxScoreViewer(int gameKey, bool showBoxScore)
    : CPagePopup({400, 110, 220, 42}), ShowBoxScore(showBoxScore ? 1 : 0), GameKey(gameKey) {
    Page->LoadFile(showBoxScore ? BoxScorePath(gameKey) : GameLogPath(gameKey));
    Draw();
}

std::span<const SPopupButton> CBoxScoreViewer::ButtonRow() const { return kButtons; }

void CBoxScoreViewer::OnCommand(int command) {
    if (command == CMD_SHOW_BOX_SCORE) Show(true);
    if (command != CMD_SHOW_GAME_LOG) return;
    // With the option off no game writes a log: say so instead of an empty page.
    if (!g_League.GenerateGameLogs) {
        ShowNotice("Game Logs are disabled !", "Check the Sim-Options.");
        Draw();
        return;
    }
    Show(false);
}

void CBoxScoreViewer::Show(bool boxScore) {
    ShowBoxScore = boxScore ? 1 : 0;
    Page->LoadFile(boxScore ? BoxScorePath(GameKey) : GameLogPath(GameKey));
    Draw();
}
