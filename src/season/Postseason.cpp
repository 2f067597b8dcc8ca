/*
 * Seeds, pairs and schedules the playoff series, and ends the postseason. SetUpPlayoffs puts each
 * sub-league's division winners into seed lists, adding a wild card where there are exactly three.
 * StartPlayoffRound sorts those lists by winning percentage, clears the round's entries in
 * PlayoffTeams and PlayoffWins, and pairs the seeds; ScheduleSeries then writes each series into
 * the schedule days as extra-day games. AdvancePlayoffRound collects the round's winners in series
 * order and splits them into two halves as the next seeds. With one winner, or a field it cannot
 * pair, it calls EndPostseason, which closes the season, stores the champion and names the awards.
 * PlayoffRound is one-based and indexes the series tables as round - 1.
 */
#include "season/Postseason.h"

#include <array>
#include <span>
#include <vector>

#include "records/League.h"
#include "records/PostseasonSeries.h"
#include "records/ScheduleDay.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "season/ChallengeScore.h"
#include "season/EndDay.h"
#include "season/LeagueTeams.h"
#include "season/SeasonAwards.h"

namespace {

constexpr int kFirst = 0, kSecond = 1;
constexpr int kWildCardDivisions = 3;

// The seeds of one round: a list per sub-league, best first once sorted.
using SeedLists = std::array<COwnedTeamList, kMaxSubLeagues>;

// One game of a series: its day counted from the series' start day, and whether the second team of
// the pair hosts it.
struct SSeriesGame {
    int DayAfterStart;
    bool AtSecondTeam;  // the higher seed's park
};
// Best of five is played on days 1, 2, 4, 5 and 7, with the second team at home in games 1, 2 and
// 5. Best of seven is played on days 1, 2, 4, 5, 6, 8 and 9, at home in games 1, 2, 6 and 7. The
// skipped days fall where the home park changes.
constexpr std::array<SSeriesGame, 5> kBestOfFive{{{1, true}, {2, true}, {4, false}, {5, false}, {7, true}}};
constexpr std::array<SSeriesGame, 7> kBestOfSeven{
    {{1, true}, {2, true}, {4, false}, {5, false}, {6, false}, {8, true}, {9, true}}};

// The sort reads the global g_SortDescending, so it is set on every call to put the highest
// winning percentage first.
void SortBest(CTeamList& list) {
    g_SortDescending = 1;
    ShellSortArray<CTeam>(list, CompareTeamsByWinningPct);
}

// The best team of the numbers, by winning percentage, or null for none.
std::unique_ptr<CTeam> BestOf(const std::vector<int>& numbers) {
    COwnedTeamList teams;
    teams.AddNumbers(numbers);
    if (teams.Size() == 0) return nullptr;
    SortBest(teams.List);
    // The top team is handed to the returned pointer and removed from the list, so the list no
    // longer holds it.
    std::unique_ptr<CTeam> best(teams[0]);
    teams.List.RemoveAt(0);
    return best;
}

void SetSeries(CLeague& league, int series, int round, int first, int second) {
    // The team numbers are narrowed to bytes; a first team of 0 marks a series as unused for that
    // round.
    league.PlayoffTeams[series][kFirst][round - 1] = static_cast<std::uint8_t>(first);
    league.PlayoffTeams[series][kSecond][round - 1] = static_cast<std::uint8_t>(second);
}

void PairSeries(CLeague& league, int series, int first, int second) {
    const int round = league.PlayoffRound;
    // The round is read from the league, so PlayoffRound must already hold the new round when a
    // series is paired.
    ScheduleSeries(league, first, second, RoundBestOf(league, round));
    SetSeries(league, series, round, first, second);
}

void StartPlayoffRound(CLeague& league, SeedLists& seeds) {
    const int round = league.PlayoffRound;
    if (round < 1 || round > kMaxPlayoffRounds) return;
    for (auto& list : seeds) SortBest(list.List);
    // Every series of the round is cleared first, so any series this format leaves unused reads as
    // empty and IsPlayoffRoundOver skips it.
    for (int s = 0; s < kPlayoffSeries; ++s) {
        SetSeries(league, s, round, 0, 0);
        league.PlayoffWins[s][kFirst][round - 1] = league.PlayoffWins[s][kSecond][round - 1] = 0;
    }
    // A single seed in the first list means one team per sub-league: either round 1 of a
    // one-division league or the round after the sub-league finals.
    if (seeds[0].Size() == 1) {
        // The final: the first sub-league's champion has the home field.
        if (seeds[1].Size() != 1) return;
        PairSeries(league, 0, seeds[1][0]->TeamNumber, seeds[0][0]->TeamNumber);
        return;
    }
    // With two seeds, series i puts the better seed at home as the second team. With four seeds,
    // series 2i is 1 against 4 and series 2i+1 is 2 against 3; for example, sub-league 1 uses
    // series 2 and 3.
    for (int i = 0; i < kMaxSubLeagues; ++i) {
        const COwnedTeamList& seed = seeds[i];
        if (seed.Size() == 2) {
            PairSeries(league, i, seed[1]->TeamNumber, seed[0]->TeamNumber);
        } else if (seed.Size() == 4) {
            PairSeries(league, 2 * i, seed[3]->TeamNumber, seed[0]->TeamNumber);
            PairSeries(league, 2 * i + 1, seed[2]->TeamNumber, seed[1]->TeamNumber);
        }
    }
}

void EndPostseason(CLeague& league, int champion) {
    // The season is marked over and the champion stored (0 for none) before the year awards and
    // the challenge score are worked out.
    league.SeasonOver = 1;
    league.ChampionTeam = static_cast<std::int16_t>(champion);
    AwardRookieOfYear(league);
    AwardPlayersOfYear(league);
    ComputeChallengeScore(league);
}

} // namespace

void SetUpPlayoffs(CLeague& league) {
    // With fewer than two sub-leagues there is no final to play, so the season closes at once with
    // the year awards and no champion is stored.
    if (league.SubLeagueCount < 2) {
        AwardRookieOfYear(league);
        AwardPlayersOfYear(league);
        league.SeasonOver = 1;
        league.InPostseason = 0;
        return;
    }
    SeedLists seeds;
    for (int i = 0; i < kMaxSubLeagues; ++i) {
        for (int d = 0; d < DivisionCountOf(league, i); ++d)
            if (auto winner = BestOf(DivisionTeamNumbers(league, i, d))) seeds[i].Add(std::move(winner));
        // Exactly three division winners get a fourth seed, the best remaining team of the
        // sub-league, so four can be paired; one, two or four winners are used as they are.
        if (seeds[i].Size() != kWildCardDivisions) continue;
        std::vector<int> others;
        for (int n : SubLeagueTeamNumbers(league, i))
            if (IsTeamNotInList(seeds[i].List, n)) others.push_back(n);
        if (auto wildCard = BestOf(others)) seeds[i].Add(std::move(wildCard));
    }
    league.PlayoffRound = 1;
    StartPlayoffRound(league, seeds);
    // InPostseason is set only after round 1 is scheduled, and the league is saved with both.
    league.InPostseason = 1;
    league.Save();
}

bool IsPlayoffRoundOver(const CLeague& league) {
    const int round = league.PlayoffRound;
    if (round < 1 || round > kMaxPlayoffRounds) return true;
    for (int s = 0; s < kPlayoffSeries; ++s)
        if (league.PlayoffTeams[s][kFirst][round - 1] != 0 && !IsSeriesDecided(league, s, round)) return false;
    return true;
}

void AdvancePlayoffRound(CLeague& league) {
    const int round = league.PlayoffRound;
    std::vector<int> winners;
    for (int s = 0; s < kPlayoffSeries; ++s)
        if (const int w = SeriesWinner(league, s, round)) winners.push_back(w);

    SeedLists seeds;
    // Only two or four winners split evenly. With four from series 0..3, series 0 and 1 seed the
    // first sub-league and series 2 and 3 the second; with two, there is one each, which
    // StartPlayoffRound takes as the final.
    const bool nextRound = (winners.size() == 4 || winners.size() == 2) && round < kMaxPlayoffRounds;
    if (nextRound) {
        const std::size_t half = winners.size() / 2;
        for (std::size_t k = 0; k < winners.size(); ++k) seeds[k < half ? 0 : 1].Add(LoadLeagueTeam(winners[k]));
        league.PlayoffRound = static_cast<std::uint8_t>(round + 1);
        StartPlayoffRound(league, seeds);
    } else {
        // The final's winner; a field this format cannot pair any further
        // also ends the postseason, so the season can still be closed.
        EndPostseason(league, winners.size() == 1 ? winners[0] : 0);
    }
    league.Save();
}

void ScheduleSeries(CLeague& league, int first, int second, int bestOf) {
    std::span<const SSeriesGame> games;
    // Any other length leaves the game list empty, so nothing is scheduled.
    if (bestOf == 5) games = kBestOfFive;
    else if (bestOf == 7) games = kBestOfSeven;
    // Round 1 starts a day later than the other rounds. Example: on current day 150, a round-1
    // best of five falls on days 152, 153, 155, 156 and 158, while a later round falls on 151,
    // 152, 154, 155 and 157.
    const int start = league.CurrentDay + (league.PlayoffRound == 1 ? 1 : 0);
    CScheduleDay day;
    for (const SSeriesGame& game : games) {
        const int d = start + game.DayAfterStart;
        // Days past the end of the year are skipped, so a late series can be left with fewer games
        // than it needs.
        if (d < 1 || d > kDaysPerYear) continue;
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        AddGameToFreeSlot(league, game.AtSecondTeam ? first : second, game.AtSecondTeam ? second : first, day);
        // ExtraDay marks the day as holding extra games, which CleanScheduleForNewSeason wipes
        // before the next season.
        day.ExtraDay = 1;
        day.Save(d);
    }
}

bool EndPostseasonWithoutGamesLeft(CLeague& league) {
    // Only a running, unfinished postseason with nothing scheduled from the current day on is
    // ended, and then with no champion.
    if (!league.InPostseason || league.SeasonOver || AnyGameScheduledFrom(league.CurrentDay)) return false;
    EndPostseason(league, 0);
    league.Save();
    return true;
}

bool AddGameToFreeSlot(CLeague& league, int away, int home, CScheduleDay& day) {
    for (CGameSlot& slot : day.Games) {
        // A slot whose game id is 0 is free; the slot filled here takes the league's next game id.
        if (slot.GameId != 0) continue;
        slot = CGameSlot{};
        slot.HomeTeam = static_cast<std::uint8_t>(home);
        slot.AwayTeam = static_cast<std::uint8_t>(away);
        slot.GameId = TakeNextGameId(league);
        return true;
    }
    return false;
}

bool IsTeamNotInList(const CTeamList& list, int team) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i]->TeamNumber == team) return false;
    return true;
}
