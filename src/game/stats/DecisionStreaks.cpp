/*
 * Moves a pitcher's streaks after a win or a loss. The streak of that decision grows overall and
 * at his venue, the opposite streak ends overall and at that venue only, and each longest mark
 * rises to the current one.
 */
#include "game/stats/DecisionStreaks.h"

#include "game/stats/GameCountSteps.h"

bool KeepWinningStreaks(PlayerRecord& p, bool home) {
    Inc(p.CurrentWinningStreak);
    // Measured before the raise: a career longest of 7 and a new current of 8 give true, while a
    // current of 7 gives false.
    const bool careerHigh = p.LongestCareerWinningStreak < p.CurrentWinningStreak;
    RaiseTo(p.LongestCareerWinningStreak, p.CurrentWinningStreak);
    p.CurrentLosingStreak = 0;
    (home ? p.CurrentHomeLosingStreak : p.CurrentAwayLosingStreak) = 0;
    RaiseTo(p.LongestWinningStreak, p.CurrentWinningStreak);
    std::uint8_t& venue = home ? p.CurrentHomeWinningStreak : p.CurrentAwayWinningStreak;
    Inc(venue);
    RaiseTo(home ? p.LongestHomeWinningStreak : p.LongestAwayWinningStreak, venue);
    return careerHigh;
}

bool KeepLosingStreaks(PlayerRecord& p, bool home) {
    Inc(p.CurrentLosingStreak);
    const bool careerHigh = p.LongestCareerLosingStreak < p.CurrentLosingStreak;
    RaiseTo(p.LongestCareerLosingStreak, p.CurrentLosingStreak);
    p.CurrentWinningStreak = 0;
    (home ? p.CurrentHomeWinningStreak : p.CurrentAwayWinningStreak) = 0;
    RaiseTo(p.LongestLosingStreak, p.CurrentLosingStreak);
    std::uint8_t& venue = home ? p.CurrentHomeLosingStreak : p.CurrentAwayLosingStreak;
    Inc(venue);
    RaiseTo(home ? p.LongestHomeLosingStreak : p.LongestAwayLosingStreak, venue);
    return careerHigh;
}
