#pragma once
// The story of a batter's game of three or more home runs in a win.
class CGame;
class CPlayer;

void WriteMultiHomerStory(CGame& game, int winningSide, CPlayer& hitter);
