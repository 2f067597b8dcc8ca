/*
 * Rates a player's recent form against the figure his ratings imply and, when he is hot or cold,
 * measures how far back the run reaches. RatedBattingAverage or RatedEra supply that baseline and
 * overwrite the player's overall rate lines in doing so. MarkBattingForm or MarkPitchingForm judge
 * the newest window, widen it with LongestRun and store the run's sums through SumRecentBatting or
 * SumRecentPitching. The text functions read FormGames and the split lines, so they show a run
 * only after a marking call.
 */
#include "players/HotColdForm.h"

#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kFirstBattingWindow = 5;
constexpr int kFirstPitchingWindow = 3;
constexpr int kMissesEndingRun = 2;

// Widens a run from `first` games while its figure holds. `worse` tells
// whether a wider window's figure breaks the run against the best so far;
// `totals` has the newest `first` entries added already, `addEntry` adds the
// entry i (0 the newest) and `figure` reads the running figure.
template <typename Totals, typename AddEntry, typename Figure, typename Worse>
int LongestRun(Totals totals, int first, int games, AddEntry addEntry, Figure figure, Worse worse) {
    double best = figure(totals);
    int bestGames = first;
    int misses = 0;
    // Misses count across the whole scan and are not reset by a better window. Trace with first 5
    // and 9 games: window 6 is worse (1 miss), 7 better (best, 7 games), 8 worse (2 misses); the
    // scan stops and returns 7.
    for (int k = first; misses < kMissesEndingRun && k < games;) {
        addEntry(totals, k);
        ++k;
        const double now = figure(totals);
        if (worse(now, best)) {
            ++misses;
        } else {
            best = now;
            bestGames = k;
        }
    }
    return bestGames;
}

// A normal player always stores 0 games, whatever count is passed.
void SetForm(CPlayer& p, int status, int games) {
    p.FormStatus = static_cast<std::uint16_t>(status);
    p.FormGames = static_cast<std::uint16_t>(status == FORM_NORMAL ? 0 : games);
}

} // namespace

double RatedBattingAverage(CPlayer& p) {
    // Writes the player's overall rate lines as a side effect, which is why the player is not
    // const.
    ComputeMatchupRates(p, 1, 1, nullptr);
    return p.BattingRates.Average;
}

double RatedEra(CPlayer& p) {
    ComputeMatchupRates(p, 1, 1, nullptr);
    return p.PitchingRates.Era;
}

void MarkBattingForm(CPlayer& p, double rated, const SFormRules& rules) {
    SetForm(p, FORM_NORMAL, 0);
    const int games = p.BattingGameLogSize();
    if (games < rules.battingMinGames || games < kFirstBattingWindow) return;
    const BattingGameLogEntry* log = p.BattingGameLog;
    // The log keeps the newest game last, so entry 0 of the window is the array's final element.
    auto add = [&](SRecentBattingTotals& t, int newest) { t.Add(log[games - 1 - newest]); };
    SRecentBattingTotals first;
    for (int i = 0; i < kFirstBattingWindow; ++i) add(first, i);
    const double average = first.Average();
    const bool enoughAtBats = first.atBats >= rules.batterMinAtBats;
    int status = FORM_NORMAL;
    // Hot is tested first. With a rated .250 a batter is hot above .300 and cold below .175; with
    // a zero minimum every window has enough at-bats.
    if (enoughAtBats && first.runsBattedIn >= rules.hotBatterMinRbi && average > 1.2 * rated)
        status = FORM_HOT;
    else if (enoughAtBats && average < 0.7 * rated)
        status = FORM_COLD;
    if (status == FORM_NORMAL) return;
    const bool hot = status == FORM_HOT;
    const int run = LongestRun(
        first, kFirstBattingWindow, games, add, [](const SRecentBattingTotals& t) { return t.Average(); },
        [hot](double now, double best) { return hot ? now < best : now > best; });
    SumRecentBatting(p, run);
    SetForm(p, status, run);
}

void MarkPitchingForm(CPlayer& p, double rated, const SFormRules& rules) {
    SetForm(p, FORM_NORMAL, 0);
    const int games = p.PitchingGameLogSize();
    if (games < rules.pitchingMinGames || games < kFirstPitchingWindow) return;
    const PitchingGameLogEntry* log = p.PitchingGameLog;
    auto add = [&](SRecentPitchingTotals& t, int newest) { t.Add(log[games - 1 - newest]); };
    SRecentPitchingTotals first;
    for (int i = 0; i < kFirstPitchingWindow; ++i) add(first, i);
    const double era = first.Era();
    int status = FORM_NORMAL;
    // Hot needs at least two wins, more wins than losses, and an ERA under both 3.5 and 90% of the
    // rated one: rated 4.00 needs under 3.50, rated 3.00 under 2.70.
    if (first.wins > first.losses && first.wins > 1 && era < 3.5 && era < 0.9 * rated)
        status = FORM_HOT;
    else if (first.innings >= rules.coldPitcherMinInnings && first.losses > first.wins && era > 1.2 * rated)
        status = FORM_COLD;
    if (status == FORM_NORMAL) return;
    const bool hot = status == FORM_HOT;
    const int run = LongestRun(
        first, kFirstPitchingWindow, games, add, [](const SRecentPitchingTotals& t) { return t.Era(); },
        [hot](double now, double best) { return hot ? now > best : now < best; });
    SumRecentPitching(p, run);
    SetForm(p, status, run);
}

std::string RecentBattingText(const CPlayer& p) {
    const SplitBattingLine& s = p.SplitBatting;
    return "Last " + std::to_string(p.FormGames) + " games: " + std::to_string(s.Hits) + "-" +
           std::to_string(s.AtBats) + ", " + FormatDecimal(s.Average, 3) + ", " + std::to_string(s.HomeRuns) +
           " HR, " + std::to_string(s.RunsBattedIn) + " RBI.";
}

// Thirds are always printed, so a total of whole innings reads like "25.0 IP".
std::string RecentPitchingText(const CPlayer& p) {
    const SplitPitchingLine& s = p.SplitPitching;
    return "Last " + std::to_string(p.FormGames) + " games: " + std::to_string(s.Wins) + "-" +
           std::to_string(s.Losses) + ", " + FormatDecimal(s.Era, 2) + " ERA, " + std::to_string(s.Innings) + "." +
           std::to_string(s.Thirds) + " IP.";
}
