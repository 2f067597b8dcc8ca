#include "game/commentary/CommentaryLines.h"

#include <unordered_map>

#include "game/Game.h"
#include "game/GameView.h"
#include "game/commentary/CommentaryDispatch.h"
#include "records/Random.h"

std::string g_PendingCommentary;
bool g_HasPendingCommentary = false;
bool g_NoPendingCommentary = false;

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

} // namespace

CCommentaryLineArray& CommentaryLinesOf(const CGame& game) { return Stores()[&game].Lines; }

void DeleteCommentaryLines(const CGame& game) {
    auto& stores = Stores();
    if (auto it = stores.find(&game); it != stores.end()) stores.erase(it);
}

void ReportToCommentary(CGame& game, int code) {
    if (!game.IsDisplayed()) return;
    if (!game.CommentaryWindowOpen) {
        // A new play: the engine set the row back to 1 when it closed the last window.
        game.View->ClearCommentary(game);
        CommentaryLinesOf(game).DeleteAll();
    }
    ShowEventCommentary(game, code);
    game.CommentaryWindowOpen = true;
}

void AddCommentaryLine(CGame& game, std::string text) {
    auto* line = new CCommentaryLine;
    line->Text = text;
    CommentaryLinesOf(game).Add(line);
    game.View->ShowCommentaryLine(game, text);
    ++game.CommentaryRow;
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
