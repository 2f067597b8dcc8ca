#pragma once
// The commentary window of a displayed game: the panel in the lower middle of
// the game screen that holds the lines of the current play, each line drawn,
// shown at once and followed by the pause of the league's play-by-play speed.
#include <string>

#include "game/commentary/CommentaryLine.h"

class CGame;

// Geometry and colours of the window (pixels of the 1024x768 picture).
constexpr int COMMENTARY_BOX_X = 335;
constexpr int COMMENTARY_BOX_Y = 500;
constexpr int COMMENTARY_BOX_WIDTH = 360;
constexpr int COMMENTARY_BOX_HEIGHT = 260;
constexpr int COMMENTARY_BOX_TILE = 17;
constexpr int COMMENTARY_TEXT_X = 340;
constexpr int COMMENTARY_ROW_TOP = 490;     // row r is drawn at 490 + 17 r
constexpr int COMMENTARY_ROW_HEIGHT = 17;
constexpr int COMMENTARY_FILL_ROWS = 13;    // rows an empty window fills before it scrolls
constexpr int COMMENTARY_SCROLL_ROWS = 14;  // lines shown once it scrolls
constexpr int COMMENTARY_COLOUR = 100;      // white
constexpr int COMMENTARY_PROMPT_COLOUR = 6; // yellow
constexpr int COMMENTARY_PROMPT_Y = 743;

// An opening half-sentence of the current event held back to be joined with
// the line that follows it, and the switches around it. The dispatcher clears
// both flags before every event.
extern std::string g_PendingCommentary;
extern bool g_HasPendingCommentary;
extern bool g_NoPendingCommentary;

// The pause after each line (on unless a test turns it off).
extern bool g_CommentaryPacing;

// The lines of the game's current window, oldest first.
CCommentaryLineArray& CommentaryLinesOf(const CGame& game);
// Deletes the stored lines (a new window, the key prompt's clean-up, the end
// of the game).
void DeleteCommentaryLines(const CGame& game);

// The commentary half of reporting an event: nothing for a hidden game;
// otherwise the first event of a play clears the box and the stored lines,
// the event is commented and the window marked as holding this play.
void ReportToCommentary(CGame& game, int code);

// Draws the empty panel into the back buffer; the first clearing after a full
// draw of the game screen fades the screen first.
void ClearCommentaryBox(CGame& game);

// Appends one line, draws it (scrolling from the 14th line on), presents the
// screen and pauses 1200 - 200 x speed milliseconds. The line keeps the text
// colour the caller selected; the colour is white again afterwards.
void AddCommentaryLine(CGame& game, std::string text);

// Milliseconds of the pause after a line at the league's play-by-play speed.
int CommentaryPauseMilliseconds();

// Shows an opening phrase, or on a true CoinFlip (and unless the writer
// forbids it) holds it back without its closing "..." for the next line.
void AddOpeningPhrase(CGame& game, const std::string& phrase);
// Shows a direction text joined behind a held opening when the two make
// fewer than 50 characters, else the held text with "..." and then the
// direction on the next line; the direction alone when nothing is held.
void AddJoinedDirection(CGame& game, const std::string& text);
