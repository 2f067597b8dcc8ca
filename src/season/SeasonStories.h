#pragma once
// Where the season engine hands the newspaper its award stories
// (game/stories/PeriodAwardStory.h and SeasonAwardStory.h).
class CPlayer;

constexpr int SEASON_STORY_BATTER = 1;
constexpr int SEASON_STORY_PITCHER = 2;
constexpr int SEASON_STORY_ROOKIE = 3;

constexpr int PERIOD_STORY_PLAYER_OF_WEEK = 1;
constexpr int PERIOD_STORY_BATTER_OF_MONTH = 2;
constexpr int PERIOD_STORY_PITCHER_OF_MONTH = 3;

// WriteSeasonAwardStory (kind, winner of sub-league 1, of sub-league 2, their
// team numbers); a null winner is a sub-league without one.
void CallWriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam);
// WritePeriodAwardStory, the same for the awards of the week and the month.
void CallWritePeriodAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam);
