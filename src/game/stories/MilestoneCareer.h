#pragma once
// The milestone stories' closing words: the player's quote and a look back
// at his career, appended to the story being written.
class CPlayer;

// One of ten quotes (RandomInt(10)); the batter's serve the hit and the
// home-run milestones, the pitcher's the win milestone.
void AppendMilestoneHitQuote(const CPlayer& player);
void AppendMilestoneWinQuote(const CPlayer& player);

// One career sentence of a batter (RandomInt(3)).
void AppendCareerSummaryForHits(const CPlayer& player);
// One career sentence of a batter (RandomInt(3)), then his power seasons.
void AppendCareerSummaryForHomeRuns(const CPlayer& player);
// His seasons of 30 and of 40 home runs.
void AppendPowerSeasonsSentence(const CPlayer& player);
// His best history season of wins and his 20-win seasons.
void AppendCareerSummaryForWins(const CPlayer& player);

// History seasons with n or more home runs (wins), and the current season
// when it has as many.
int CountSeasonsWithHomeRuns(const CPlayer& player, int n);
int CountSeasonsWithWins(const CPlayer& player, int n);
