#pragma once
// Hot and cold runs of form, read from a player's game logs.
//
// A batter is measured over his last 5 games against the batting average his
// ratings imply, a pitcher over his last 3 starts against his rated ERA. A
// player found hot or cold has his run widened one game at a time while it
// holds (an equal figure holds it); two worse figures end the search, and a
// run never counts more games than the log holds. The player's
// CPlayer::FormStatus and FormGames take the result and his SplitBatting or
// SplitPitching the sums of the run that is shown.
//
// Games use the rules below before every game, shown or hidden; the team
// overview page asks for a little more before it lists a player. The scan
// reads only the stored entries of the logs and adds each entry once.
#include <cstdint>
#include <string>

class CPlayer;

enum EFormStatus : std::uint16_t { FORM_NORMAL = 0, FORM_HOT = 1, FORM_COLD = 2 };

struct SFormRules {
    int battingMinGames;      // batting log entries needed (at least)
    int batterMinAtBats;      // at-bats over the first 5 games, hot or cold (at least)
    int hotBatterMinRbi;      // runs batted in over the first 5 games (at least)
    int pitchingMinGames;     // pitching log entries needed (at least)
    int coldPitcherMinInnings;  // whole innings over the first 3 games (at least)
};

// Before every game: 8 batting games, 5 pitching games, nothing more.
inline constexpr SFormRules kGameFormRules{8, 0, 0, 5, 0};
// The team overview: also more than 10 at-bats, a hot batter more than 1 RBI,
// a cold pitcher more than 10 innings; more than 3 pitching games.
inline constexpr SFormRules kOverviewFormRules{8, 11, 2, 4, 11};

// The averages the player's ratings imply (his overall rate lines).
double RatedBattingAverage(CPlayer& player);
double RatedEra(CPlayer& player);

// Judge one player; FormStatus and FormGames are set (0 when normal).
void MarkBattingForm(CPlayer& player, double ratedAverage, const SFormRules& rules);
void MarkPitchingForm(CPlayer& player, double ratedEra, const SFormRules& rules);

// The run a hot or cold player is shown with, from his split lines:
// "Last 8 games: 14-32, .438, 2 HR, 9 RBI."
std::string RecentBattingText(const CPlayer& player);
// "Last 4 games: 3-0, 1.75 ERA, 25.2 IP."
std::string RecentPitchingText(const CPlayer& player);
