#include "game/screens/ScreenGameView.h"

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "game/screens/BoxScoreViewer.h"
#include "game/screens/CommentaryWindow.h"

void CScreenGameView::BeginEventCommentary(CGame&) { SetTextColourIndex(COMMENTARY_COLOUR); }
void CScreenGameView::ClearCommentary(CGame& game) { ClearCommentaryBox(game); }
void CScreenGameView::ShowCommentaryLine(CGame& game, const std::string& text) { DrawCommentaryLine(game, text); }
void CScreenGameView::ShowPausePrompt(CGame&) { DrawCommentaryPrompt("Press a key or mouse button to continue...."); }
void CScreenGameView::ShowContinuePrompt(CGame&) { DrawCommentaryPrompt("Press a key or mouse button to continue..."); }

void CScreenGameView::ShowBoxScore(CGame&, int gameKey) {
    CBoxScoreViewer viewer(gameKey, true);
    viewer.Run();
}

void CScreenGameView::ShowWaitBox(const std::string& text) { ::ShowWaitBox(text); }
bool CScreenGameView::AskYesNo(const std::string& first, const std::string& second) { return ::AskYesNo(first, second); }
void CScreenGameView::ShowNotice(const std::string& first, const std::string& second) { ::ShowNotice(first, second); }
