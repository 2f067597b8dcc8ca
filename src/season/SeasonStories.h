#pragma once
// Where the season engine hands the newspaper its season stories. Until the
// periodic stories arrive the call point writes nothing.
class CPlayer;

constexpr int SEASON_STORY_BATTER = 1;
constexpr int SEASON_STORY_PITCHER = 2;
constexpr int SEASON_STORY_ROOKIE = 3;

// WriteSeasonAwardStory (kind, winner of sub-league 1, of sub-league 2, their
// team numbers); a null winner is a sub-league without one.
void CallWriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam);
