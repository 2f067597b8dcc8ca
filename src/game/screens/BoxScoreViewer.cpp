// The box-score viewer: the page holds the box score or the game log of one
// game, and two buttons switch between them.
#include "game/screens/BoxScoreViewer.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/Text.h"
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

// Each page: its file and what the viewer says when the game left none.
struct SGamePage {
    std::string (*Path)(int gameKey);
    const char* None;
};
const SGamePage kBoxScorePage{BoxScorePath, "No box score: a game imported from a result file has none."};
const SGamePage kGameLogPage{GameLogPath, "No game log: an imported game, or one played with Game Logs off, has none."};

bool HoldsText(const CReportPage& page) {
    for (int i = 0; i < page.Count(); ++i)
        if (const CReportLine* line = page.Lines.GetAt(i);
            line && line->Text.find_first_not_of(" \n") != std::string::npos)
            return true;
    return false;
}

} // namespace

CBoxScoreViewer::CBoxScoreViewer(int gameKey, bool showBoxScore) : CPagePopup({400, 110, 220, 42}), GameKey(gameKey) {
    Show(showBoxScore);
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

// The page stays as the file left it (empty without one); the viewer says
// why over it.
void CBoxScoreViewer::DrawExtras() {
    if (HoldsText(*Page)) return;
    SetText(3, 0, 0);  // as the page's first line
    PaintText(Page->X + 10, Page->Y + 15, (ShowBoxScore ? kBoxScorePage : kGameLogPage).None);
}

void CBoxScoreViewer::Show(bool boxScore) {
    ShowBoxScore = boxScore ? 1 : 0;
    Page->LoadFile((boxScore ? kBoxScorePage : kGameLogPage).Path(GameKey));
    Draw();
}
