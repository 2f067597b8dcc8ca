// The key prompt that a writer ends with when the user should read its
// lines before play goes on (introductions, pinch hitters and runners).
#include "game/Game.h"
#include "game/GameView.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"

void WaitForContinue(CGame& game) {
    game.View->ShowContinuePrompt(game);
    game.View->WaitForKeyOrClick(game);
    // The lines after the wait start an empty window.
    game.CommentaryRow = 1;
    game.View->ClearCommentary(game);
    CommentaryLinesOf(game).DeleteAll();
}
