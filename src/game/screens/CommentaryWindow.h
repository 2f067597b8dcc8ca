#pragma once
// The commentary window of a displayed game: the panel in the lower middle of
// the game screen that holds the lines of the current play, each line drawn,
// shown at once and followed by the pause of the league's play-by-play speed.
// The lines themselves are written by the engine (game/commentary).
#include <string>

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

// The pause after each line and the fade of the screen before a play's
// lines (on unless a test turns it off; the screen then darkens at once).
extern bool g_CommentaryPacing;

// Draws the empty panel into the back buffer; the first clearing after a full
// draw of the game screen fades the screen first.
void ClearCommentaryBox(CGame& game);

// Draws the game's newest commentary line at game.CommentaryRow (scrolling
// from the 14th line on), presents the screen and pauses 1200 - 200 x speed
// milliseconds. The line keeps the text colour the caller selected; the
// colour is white again afterwards.
void DrawCommentaryLine(CGame& game, const std::string& text);

// A key prompt at the foot of the window, in yellow; white again afterwards.
void DrawCommentaryPrompt(const std::string& text);

// Milliseconds of the pause after a line at the league's play-by-play speed.
int CommentaryPauseMilliseconds();
