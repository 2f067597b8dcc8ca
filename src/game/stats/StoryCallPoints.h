#pragma once
// Where the game statistics hand a single game's feats to the story writers
// of the newspaper. Until those writers arrive these points write nothing;
// wiring them means replacing the bodies in StoryCallPoints.cpp. (The career
// milestone stories go through CGame::WriteMilestoneStory.)
class CGame;
class CPlayer;

// WritePitchingStory: kind 0 the pitching feat of the winning pitcher (player
// not read), kind 1 a game of three or more homers of the player.
void CallWritePitchingStory(int kind, CGame& game, CPlayer* player);
// WriteHittingStory: kind 2 a big hitting game, kind 3 hitting for the cycle.
void CallWriteHittingStory(int kind, CGame& game, CPlayer& player);
