/*
 * Scores recent game-log entries and keeps the best one. The result points into the winning
 * player's log. Each log is read newest first, and the scan stops at the first game that is too
 * old.
 */
#include "teams/LineOfTheWeek.h"

#include "records/Player.h"
#include "records/ScheduleDay.h"

namespace {

constexpr int kDaysBack = 6;

int LogDayOfYear(int day, int month) {
    if (day < 1 || day > GetDaysInMonth(month)) return 0;
    return GetDayOfYear(day, month);
}

double Score(const BattingGameLogEntry& e) { return e.Hits + 0.5 * e.Runs + e.RunsBattedIn + 0.7 * e.HomeRuns; }

double Score(const PitchingGameLogEntry& e) {
    return e.Innings - 1.2 * e.Runs - 0.2 * e.Hits + 0.1 * e.Strikeouts + (e.Decision == DECISION_WIN ? 1 : 0);
}

// Walks a log from its newest entry while the games are recent enough.
template <typename Entry, typename Take>
void ScanRecent(const Entry* log, int count, int today, Take take) {
    for (int i = count - 1; i >= 0; --i) {
        // For example, with today at 100, games on days 95..100 count and a game on day 94 ends
        // the scan. A date that does not exist maps to day 0, so it also ends the scan once today
        // is 6 or later.
        if (LogDayOfYear(log[i].Day, log[i].Month) <= today - kDaysBack) return;
        take(log[i]);
    }
}

} // namespace

SLineOfTheWeek FindLineOfTheWeek(const std::vector<const CPlayer*>& players, int today) {
    SLineOfTheWeek best;
    for (const CPlayer* p : players) {
        if (!p) continue;
        if (p->IsPitcher) {
            ScanRecent(p->PitchingGameLog, p->PitchingGameLogSize(), today, [&](const PitchingGameLogEntry& e) {
                if (Score(e) > best.Score) best = {p, nullptr, &e, Score(e)};
            });
        } else {
            ScanRecent(p->BattingGameLog, p->BattingGameLogSize(), today, [&](const BattingGameLogEntry& e) {
                if (Score(e) > best.Score) best = {p, &e, nullptr, Score(e)};
            });
        }
    }
    return best;
}
