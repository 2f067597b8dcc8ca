// The key prompt that a writer ends with when the user should read its
// lines before play goes on (introductions, pinch hitters and runners).
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Text.h"
#include "game/Game.h"
#include "game/commentary/CommentaryWindow.h"
#include "game/commentary/CommentaryWriters.h"

void WaitForContinue(CGame& game) {
    SetTextAnchor(0);
    SetTextColourIndex(COMMENTARY_PROMPT_COLOUR);
    PaintShadowText(COMMENTARY_TEXT_X, COMMENTARY_PROMPT_Y, "Press a key or mouse button to continue...");
    PresentBackBuffer();
    game.WaitForKeyOrClick();
    // The lines after the wait start an empty window.
    game.CommentaryRow = 1;
    ClearCommentaryBox(game);
    CommentaryLinesOf(game).DeleteAll();
    SetTextColourIndex(COMMENTARY_COLOUR);
}
