#pragma once
// Where the game engine hands work to subsystems that come later: the
// injury story.
// Each call point is one function in GameCallPoints.cpp that does today what
// the program does without that subsystem; wiring a subsystem means calling
// it directly and dropping its call point.

class CGame;
class CPlayer;
class CTeam;

// WriteSeasonEndingInjuryStory (game/stories/InjuryStory.h).
void CallWriteLongInjuryStory(int playType, CPlayer& player, CTeam& team, CGame& game);
