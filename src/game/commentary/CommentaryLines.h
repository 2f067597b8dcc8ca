#pragma once
// The lines of a displayed game's play-by-play as the engine writes them:
// the store of the current window's lines, the half-sentence held back to be
// joined with the next line, and the entry from the game's event report.
// The view shows each line (game/GameView.h); a hidden game writes none.
#include <string>

#include "game/commentary/CommentaryLine.h"

class CGame;

// An opening half-sentence of the current event held back to be joined with
// the line that follows it, and the switches around it. The dispatcher clears
// both flags before every event.
extern std::string g_PendingCommentary;
extern bool g_HasPendingCommentary;
extern bool g_NoPendingCommentary;

// The lines of the game's current window, oldest first.
CCommentaryLineArray& CommentaryLinesOf(const CGame& game);
// Deletes the stored lines (a new window, the key prompt's clean-up, the end
// of the game).
void DeleteCommentaryLines(const CGame& game);

// The commentary half of reporting an event: nothing for a hidden game;
// otherwise the first event of a play clears the window and the stored
// lines, the event is commented and the window marked as holding this play.
void ReportToCommentary(CGame& game, int code);

// Appends one line and has the view show it on the next row.
void AddCommentaryLine(CGame& game, std::string text);

// Shows an opening phrase, or on a true CoinFlip (and unless the writer
// forbids it) holds it back without its closing "..." for the next line.
void AddOpeningPhrase(CGame& game, const std::string& phrase);
// Shows a direction text joined behind a held opening when the two make
// fewer than 50 characters, else the held text with "..." and then the
// direction on the next line; the direction alone when nothing is held.
void AddJoinedDirection(CGame& game, const std::string& text);
