#pragma once
// The story of a career milestone reached in the game being played: the
// 2000th, 3000th ... hit (kind 1), the 500th, 600th ... home run (kind 2)
// and the 300th, 400th ... win (kind 3). Milestones count only in the
// regular season's league games: the callers check MilestonesCount first.
class CGame;
class CPlayer;

constexpr int MILESTONE_STORY_HITS = 1;
constexpr int MILESTONE_STORY_HOME_RUNS = 2;
constexpr int MILESTONE_STORY_WINS = 3;

// Not in an exhibition, on the all-star day or in the postseason, whose
// counts do not enter the season line the career totals add up.
bool MilestonesCount(const CGame& game);

// player: the batter (kinds 1 and 2) or the winning pitcher (kind 3);
// pitcher: the one who gave up the hit or home run (kinds 1 and 2), else
// null. Kind 1 reads the milestone hit the caller kept in the batter
// (CPlayer::MilestoneHit), kind 2 the at-bat log entry of this home run.
void WriteMilestoneStory(int kind, CGame& game, CPlayer& player, CPlayer* pitcher);
