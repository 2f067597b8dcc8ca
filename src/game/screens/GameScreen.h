#pragma once
// Commands, places and small helpers of the game screen shared by its
// drawing and its input loop.
#include <string>

class CGame;

// Commands of the fixed buttons (the menu items' commands are tactic codes).
constexpr int CMD_GAME_OFFENSIVE_ROSTER = 1;
constexpr int CMD_GAME_DEFENSIVE_ROSTER = 2;
constexpr int CMD_GAME_BOX_SCORE = 5;
constexpr int CMD_GAME_REPLAY = 6;
constexpr int CMD_GAME_SIMULATE = 7;
constexpr int CMD_GAME_QUIT = 11;
// Buttons 0-5 are the fixed ones; the menu items follow.
constexpr int kFixedGameButtons = 6;
constexpr int kOutOfTownSlots = 20;

// Top of the fixed buttons: 10 full-screen, 35 in a window.
int GameScreenTop();
// Top of the line score and the scoreboard: 10 full-screen, 30 in a window.
int LineScoreTop();
// The first inning the nine columns of the line score show, up to inning.
int LineScoreFirstInning(int inning);
// The last inning the line score shows: the game's inning, or the last one
// played once the game is over.
int LineScoreLastInning(const CGame& game);
// ".300" (a whole number keeps its digit: "1.000").
std::string FormatAverage(double average);
// A rating at (x, y) in the current font and anchor, coloured by its value.
void PaintGameRating(int x, int y, int value);
