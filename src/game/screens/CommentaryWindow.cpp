#include "game/screens/CommentaryWindow.h"

#include <algorithm>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "game/Game.h"
#include "game/commentary/CommentaryLines.h"
#include "records/League.h"

bool g_CommentaryPacing = true;

namespace {

// The darkness of the seven veils of a fade (alpha 30 each), in one.
constexpr int kUnpacedFadeAlpha = 148;

int RowY(int row) { return COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * row; }

} // namespace

void ClearCommentaryBox(CGame& game) {
    if (!game.CommentaryBoxFaded) {
        if (g_CommentaryPacing) {
            FadeScreen();
        } else if (g_Use3D) {
            // Without pacing the screen darkens as much, at once.
            SelectPanelTile(0);
            ShadePanel(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, kUnpacedFadeAlpha);
        }
        game.CommentaryBoxFaded = true;
    }
    SelectPanelTile(COMMENTARY_BOX_TILE);
    DrawPanel(COMMENTARY_BOX_X, COMMENTARY_BOX_Y, COMMENTARY_BOX_WIDTH, COMMENTARY_BOX_HEIGHT, 255);
}

int CommentaryPauseMilliseconds() {
    // A speed from a foreign league file is kept within the five settings.
    const int speed = std::clamp<int>(g_League.PlayByPlaySpeed, 1, 5);
    return 1200 - 200 * speed;
}

void DrawCommentaryLine(CGame& game, const std::string& text) {
    const CCommentaryLineArray& lines = CommentaryLinesOf(game);
    const int callerColour = GetTextColourIndex();
    SetTextAnchor(0);
    SetFontNumber(1);
    const int row = game.CommentaryRow;
    if (row <= COMMENTARY_FILL_ROWS) {
        PaintShadowText(COMMENTARY_TEXT_X, RowY(row), text);
    } else {
        // The rows are found by the line count, so only the newest line keeps
        // the caller's colour; the older ones are drawn again in white.
        SetTextColourIndex(COMMENTARY_COLOUR);
        ClearCommentaryBox(game);
        int r = 1;
        for (int i = row - COMMENTARY_SCROLL_ROWS; i <= row - 1; ++i, ++r) {
            SetTextAnchor(0);
            SetFontNumber(1);
            if (i == row - 1) SetTextColourIndex(callerColour);
            if (const CCommentaryLine* stored = lines.GetAt(i)) PaintShadowText(COMMENTARY_TEXT_X, RowY(r), stored->Text);
        }
    }
    PresentBackBuffer();
    if (g_CommentaryPacing) WaitMilliseconds(CommentaryPauseMilliseconds());
    SetTextColourIndex(COMMENTARY_COLOUR);
}

void DrawCommentaryPrompt(const std::string& text) {
    SetTextAnchor(0);
    SetTextColourIndex(COMMENTARY_PROMPT_COLOUR);
    PaintShadowText(COMMENTARY_TEXT_X, COMMENTARY_PROMPT_Y, text);
    SetTextColourIndex(COMMENTARY_COLOUR);
    PresentBackBuffer();
}
