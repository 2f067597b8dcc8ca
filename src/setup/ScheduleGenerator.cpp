/*
 * Fills the year's day records with a regular season played in series. Generate checks the
 * league's structure, clears the schedule and walks the days from the season's start. At each
 * series start it fixes a length and calls PairTeams, which asks PickSubLeague and PickPair for
 * unpaired teams until every team has a partner. On each day of the series PlaceGame writes every
 * pair into that day. HomeGames, AwayGames, TotalGames and Meetings grow with each placed game and
 * steer later pairings, while GamesScheduled holds the games each team is due to have by the end
 * of the current series.
 */
#include "setup/ScheduleGenerator.h"

#include <algorithm>

#include "records/League.h"
#include "records/PostseasonSeries.h"
#include "records/Random.h"
#include "records/ScheduleDay.h"

namespace {
constexpr int kAllStarBreakDays = 3;  // off day, all-star day, off day

const CSubLeague* SubLeague(int s) { return g_League.GetSubLeague(s); }

} // namespace

CScheduleGenerator::~CScheduleGenerator() { Buttons.DeleteAll(); }

// Each sub-league must be a range of at least two teams inside 1..TeamCount with an even count, so
// every team can get a partner, and together the ranges must cover every team; e.g. teams 1-6
// pass, 1-5 are refused as odd.
bool CScheduleGenerator::CanSchedule() const {
    const int teams = g_League.TeamCount;
    const int subLeagues = g_League.SubLeagueCount;
    if (NumberOfGames < 1 || teams < 2 || teams > kMaxTeams || subLeagues < 1 || subLeagues > kMaxSubLeagues)
        return false;
    bool covered[kTeamTable] = {};
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague* sub = SubLeague(s);
        const int first = sub->FirstTeam;
        const int last = sub->LastTeam;
        if (first < 1 || last > teams || last <= first || (last - first + 1) % 2 != 0) return false;
        for (int t = first; t <= last; ++t) covered[t] = true;
    }
    for (int t = 1; t <= teams; ++t)
        if (!covered[t]) return false;
    return true;
}

void CScheduleGenerator::PlaceGame(int home, int away, CScheduleDay& day) {
    for (CGameSlot& slot : day.Games) {
        if (slot.GameId != 0) continue;
        slot.GameId = TakeNextGameId(g_League);
        slot.HomeTeam = static_cast<std::uint8_t>(home);
        slot.AwayTeam = static_cast<std::uint8_t>(away);
        return;
    }
}

// Only sub-leagues 0 and 1 are looked at: the first of them with a team still unpaired this
// series, else 0.
int CScheduleGenerator::PickSubLeague() const {
    if (g_League.SubLeagueCount < 2) return 0;
    for (int s = 0; s < 2; ++s) {
        const CSubLeague* sub = SubLeague(s);
        for (int t = sub->FirstTeam; t <= sub->LastTeam && t < kTeamTable; ++t)
            if (!Paired[t]) return s;
    }
    return 0;
}

bool CScheduleGenerator::PickPair(int subLeague, int& away, int& home) {
    const CSubLeague* sub = SubLeague(subLeague);
    if (!sub) return false;
    const int first = std::max<int>(sub->FirstTeam, 1);
    const int last = std::min<int>(sub->LastTeam, kTeamTable - 1);
    // Starting the best at kMeetingLimit admits only pairs that have met at most that often.
    int best = kMeetingLimit;
    int ci = 1;
    int cj = 2;
    bool found = false;
    auto consider = [&](int i, int j, bool fewerHomeGamesFirst) {
        if (i == j || Paired[i] || Paired[j]) return;
        if (fewerHomeGamesFirst && HomeGames[i] >= HomeGames[j]) return;
        // On a tie the pair scanned last wins, so the coin flip between forward and backward scans
        // decides among equally rare pairings.
        if (Meetings[i][j] <= best) {
            best = Meetings[i][j];
            ci = i;
            cj = j;
            found = true;
        }
    };
    // With fewer than 10 games left, first only pairs whose first team has fewer home games than
    // the second count; if none qualifies, the unrestricted scan follows.
    if (NumberOfGames - GamesScheduled < 10)
        for (int i = first; i <= last; ++i)
            for (int j = first; j <= last; ++j) consider(i, j, true);
    if (!found) {
        if (CoinFlip()) {
            for (int i = first; i <= last; ++i)
                for (int j = first; j <= last; ++j) consider(i, j, false);
        } else {
            for (int i = last; i >= first; --i)
                for (int j = last; j >= first; --j) consider(i, j, false);
        }
    }
    if (!found) return false;
    // The team with fewer home games is at home, ci on a tie; e.g. 40 home games for ci and 38 for
    // cj put cj at home.
    home = HomeGames[cj] < HomeGames[ci] ? cj : ci;
    away = home == ci ? cj : ci;
    return true;
}

bool CScheduleGenerator::AreAllTeamsPaired() const {
    for (int t = 1; t <= g_League.TeamCount && t < kTeamTable; ++t)
        if (!Paired[t]) return false;
    return true;
}

bool CScheduleGenerator::IsSeasonComplete() const {
    for (int t = 1; t <= g_League.TeamCount && t < kTeamTable; ++t)
        if (TotalGames[t] < NumberOfGames) return false;
    return true;
}

// The pairing is rebuilt from scratch at each series start; it fails when more than kPairSlots
// pairs would be needed or PickPair finds no pair, e.g. one team left over.
bool CScheduleGenerator::PairTeams() {
    std::fill(std::begin(SeriesPairs), std::end(SeriesPairs), Pair{});
    std::fill(std::begin(Paired), std::end(Paired), std::uint8_t{0});
    for (int next = 0; !AreAllTeamsPaired(); ++next) {
        int away = 0;
        int home = 0;
        if (next >= kPairSlots || !PickPair(PickSubLeague(), away, home)) return false;
        Paired[away] = 1;
        Paired[home] = 1;
        SeriesPairs[next] = {home, away};
    }
    return true;
}

bool CScheduleGenerator::Generate(const std::function<void(const char* text)>& showWaitBox) {
    if (!CanSchedule()) {
        Refusal[0] = "Every league needs an even number";
        Refusal[1] = "of teams and a number of games.";
        return false;
    }
    if (showWaitBox) showWaitBox("GENERATING SCHEDULE");
    // Kept so that a refusal after ClearSchedule can restore the all-star date.
    const std::int32_t previousAllStarDay = g_League.AllStarDay;
    g_League.ClearSchedule();

    // A season start in the past is moved to the league's current day.
    int D = g_League.SeasonStartDay;
    if (D < g_League.CurrentDay) {
        D = g_League.CurrentDay;
        g_League.SeasonStartDay = g_League.CurrentDay;
    }
    GamesScheduled = 0;
    int L = 0;
    bool allStarWritten = false;
    const int half = NumberOfGames / 2;
    CScheduleDay day;

    // Every pass moves on at least one day; nothing is written past the year.
    while (D <= kDaysPerYear) {
        if (L == 0) {
            if (AllStarBreak && half == GamesScheduled) D += kAllStarBreakDays;
            // A new series: the typical length, one shorter when RandomInt(5) gives 1, at least 1;
            // then 2 when fewer than 20 games remain and 1 when fewer than 7.
            L = TypicalSeriesLength;
            if (RandomInt(5) == 1) --L;
            if (L < 1) L = 1;
            const int remaining = NumberOfGames - GamesScheduled;
            if (remaining < 20) L = 2;
            if (remaining < 7) L = 1;
            if (AllStarBreak) {
                const int toHalf = half - GamesScheduled;
                // A series that would cross the half is cut to end on it when 1 to 5 games remain:
                // 79 scheduled, half 81 and L 3 give L 2.
                if (toHalf < L && toHalf > 0 && toHalf < 6) L = toHalf;
            }
            const int before = GamesScheduled;
            GamesScheduled += L;
            // The last series is cut to fit: 161 scheduled and L 2 give L 1 and 162.
            if (GamesScheduled > NumberOfGames) {
                L = NumberOfGames - before;
                GamesScheduled = NumberOfGames;
            }
            if (!PairTeams()) {
                Refusal[0] = "The teams cannot be paired";
                Refusal[1] = "for every series.";
                g_League.ClearSchedule();
                g_League.AllStarDay = previousAllStarDay;
                return false;
            }
            if (D > kDaysPerYear) break;
        }

        day.Record() = CScheduleDayRecord{};
        day.Load(D);
        // The pairs chosen at the series start play on each of its days.
        for (const Pair& pair : SeriesPairs) {
            if (pair.Home == 0 || pair.Away == 0) continue;
            PlaceGame(pair.Home, pair.Away, day);
            ++TotalGames[pair.Home];
            ++HomeGames[pair.Home];
            ++TotalGames[pair.Away];
            ++AwayGames[pair.Away];
            ++Meetings[pair.Home][pair.Away];
            ++Meetings[pair.Away][pair.Home];
        }
        day.Save(D);
        --L;

        // Once the half is reached, the all-star game goes into slot 0 two days later, written
        // only with exactly two sub-leagues, and D skips past that day.
        if (AllStarBreak && half == GamesScheduled && !allStarWritten) {
            D += 2;
            if (D <= kDaysPerYear) {
                day.Record() = CScheduleDayRecord{};
                day.Load(D);
                if (g_League.SubLeagueCount == 2) {
                    day.Games[0].GameId = GAME_KEY_ALL_STAR;
                    g_League.AllStarDay = D;
                }
                day.Save(D);
            }
            allStarWritten = true;
            D += 1;
        }
        D += 1;
        // At a series end, with off days allowed, one more day is skipped when RandomInt(3) gives
        // 1.
        if (L == 0 && AddOffDays && RandomInt(3) == 1) D += 1;
        if (IsSeasonComplete()) break;
    }
    // A season that does not fit into the year is not kept in part.
    if (!IsSeasonComplete()) {
        Refusal[0] = "The season does not fit into the year.";
        Refusal[1] = "Fewer games or shorter series, please.";
        g_League.ClearSchedule();
        g_League.AllStarDay = previousAllStarDay;
        return false;
    }
    g_League.GamesPerTeam = static_cast<std::int16_t>(NumberOfGames);
    return true;
}
