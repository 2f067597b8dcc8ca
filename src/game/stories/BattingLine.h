#pragma once
// A batter's line in the game just played, told in newspaper prose while
// his game batting line still holds the game.
#include <string>

class CPlayer;

// A predicate without a subject ("went 3 for 5, going deep twice, scoring
// three times and driving in 4 runs."), always ending with one period.
std::string DescribeBattingLine(const CPlayer& batter);
// A sentence on the same line without the home runs, then on a coin flip a
// season or career sentence and, for a great career, a Hall of Fame line;
// appended to the story being written. Nothing in the postseason.
void AppendBattingSummary(const CPlayer& batter);
