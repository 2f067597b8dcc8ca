#pragma once
// The story of a batter's big hitting game (kind 2: six or more hits, or
// five with ten or more total bases, in a win) or of his cycle (kind 3).
class CGame;
class CPlayer;

constexpr int HITTING_STORY_BIG_GAME = 2;
constexpr int HITTING_STORY_CYCLE = 3;

void WriteHittingStory(int kind, CGame& game, CPlayer& player);
