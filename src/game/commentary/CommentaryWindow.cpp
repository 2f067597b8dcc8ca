#include "game/commentary/CommentaryWindow.h"

#include <algorithm>
#include <unordered_map>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "game/Game.h"
#include "game/commentary/CommentaryDispatch.h"
#include "records/League.h"
#include "records/Random.h"

std::string g_PendingCommentary;
bool g_HasPendingCommentary = false;
bool g_NoPendingCommentary = false;
bool g_CommentaryPacing = true;

namespace {

// The lines of each game's window. A store outlives nothing: a game's lines
// are deleted whenever a new window opens and when the game asks for it.
struct LineStore {
    CCommentaryLineArray Lines;
    LineStore() = default;
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;
    ~LineStore() { Lines.DeleteAll(); }
};

std::unordered_map<const CGame*, LineStore>& Stores() {
    static std::unordered_map<const CGame*, LineStore> stores;
    return stores;
}

int RowY(int row) { return COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * row; }

} // namespace

CCommentaryLineArray& CommentaryLinesOf(const CGame& game) { return Stores()[&game].Lines; }

void DeleteCommentaryLines(const CGame& game) {
    auto& stores = Stores();
    if (auto it = stores.find(&game); it != stores.end()) stores.erase(it);
}

void ReportToCommentary(CGame& game, int code) {
    if (game.NoDisplay) return;
    if (!game.CommentaryWindowOpen) {
        // A new play: the engine set the row back to 1 when it closed the last window.
        ClearCommentaryBox(game);
        CommentaryLinesOf(game).DeleteAll();
    }
    ShowEventCommentary(game, code);
    game.CommentaryWindowOpen = true;
}

void ClearCommentaryBox(CGame& game) {
    if (!game.CommentaryBoxFaded) {
        FadeScreen();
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

void AddCommentaryLine(CGame& game, std::string text) {
    CCommentaryLineArray& lines = CommentaryLinesOf(game);
    auto* line = new CCommentaryLine;
    line->Text = text;
    lines.Add(line);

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
    ++game.CommentaryRow;
    SetTextColourIndex(COMMENTARY_COLOUR);
}

void AddOpeningPhrase(CGame& game, const std::string& phrase) {
    if (CoinFlip() && !g_NoPendingCommentary) {
        std::string held = phrase.size() > 3 ? phrase.substr(0, phrase.size() - 3) : phrase;
        g_PendingCommentary = held + " ";
        g_HasPendingCommentary = true;
        return;
    }
    AddCommentaryLine(game, phrase);
}

void AddJoinedDirection(CGame& game, const std::string& text) {
    if (!g_HasPendingCommentary) {
        AddCommentaryLine(game, text);
    } else if (g_PendingCommentary.size() + text.size() < 50) {
        AddCommentaryLine(game, g_PendingCommentary + text);
    } else {
        AddCommentaryLine(game, g_PendingCommentary + "...");
        AddCommentaryLine(game, text);
    }
}
