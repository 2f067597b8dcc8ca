/*
 * Keeps the postseason series table in the league record: wins per side for each series and round,
 * and when one side has clinched. RecordPostseasonWin adds a win in the current round, asks
 * IsSeriesDecided (through SeriesWinner) whether that win clinched, takes the winner's next games
 * off the schedule through RemoveDecidedSeriesGames, and then saves the league. TakeNextGameId
 * hands out schedule game ids from a counter in the league record.
 */
#include "records/PostseasonSeries.h"

#include "records/League.h"
#include "records/ScheduleDay.h"

namespace {

constexpr int kSidesFirst = 0, kSidesSecond = 1;
constexpr int kDaysSearched = 5;

bool IsRound(int round) { return round >= 1 && round <= kMaxPlayoffRounds; }

} // namespace

int RoundBestOf(const CLeagueRecord& league, int round) {
    return IsRound(round) ? league.PlayoffBestOf[round - 1] : 0;
}

bool IsSeriesDecided(const CLeagueRecord& league, int series, int round) {
    return SeriesWinner(league, series, round) != 0;
}

int SeriesWinner(const CLeagueRecord& league, int series, int round) {
    if (!IsRound(round) || series < 0 || series >= kPlayoffSeries) return 0;
    // Integer half of the best-of: best of 7 gives 3, so the fourth win decides; best of 5 gives
    // 2, so the third does.
    const int half = RoundBestOf(league, round) / 2;
    const int r = round - 1;
    if (league.PlayoffWins[series][kSidesFirst][r] > half) return league.PlayoffTeams[series][kSidesFirst][r];
    if (league.PlayoffWins[series][kSidesSecond][r] > half) return league.PlayoffTeams[series][kSidesSecond][r];
    return 0;
}

void RecordPostseasonWin(CLeague& league, int winner) {
    const int round = league.PlayoffRound;
    if (!IsRound(round) || winner <= 0) return;
    const int r = round - 1;
    for (int s = 0; s < kPlayoffSeries; ++s) {
        for (int side : {kSidesFirst, kSidesSecond}) {
            if (league.PlayoffTeams[s][side][r] != winner) continue;
            ++league.PlayoffWins[s][side][r];
            // Checked after each counted win, so the remaining games come off as soon as the
            // deciding win is recorded.
            if (IsSeriesDecided(league, s, round)) RemoveDecidedSeriesGames(league, winner);
        }
    }
    league.Save();
}

void RemoveDecidedSeriesGames(const CLeagueRecord& league, int team) {
    CScheduleDay day;
    // Only days after the current one, at most five of them and never past the year's last day;
    // days below 1 are skipped.
    for (int d = league.CurrentDay + 1; d <= league.CurrentDay + kDaysSearched && d <= kDaysPerYear; ++d) {
        if (d < 1) continue;
        // Each day starts from an empty record, so a slot Load leaves unfilled does not hold the
        // previous day's games.
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        for (CGameSlot& slot : day.Games) {
            if (slot.HomeTeam != team && slot.AwayTeam != team) continue;
            slot.HomeTeam = slot.AwayTeam = 0;
            slot.GameId = 0;
            break;
        }
        day.Save(d);
    }
}

int TakeNextGameId(CLeagueRecord& league) {
    if (league.NextGameId <= 0) league.NextGameId = 1;
    if (league.NextGameId == GAME_KEY_ALL_STAR) ++league.NextGameId;
    const int id = league.NextGameId;
    // The counter is 16-bit, so after INT16_MAX it wraps to 1.
    league.NextGameId = static_cast<std::int16_t>(id == INT16_MAX ? 1 : id + 1);
    return id;
}
