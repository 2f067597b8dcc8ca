#include "season/gameimport/ImportedDerivation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "game/Game.h"
#include "game/stats/DecisionStreaks.h"
#include "game/stats/GameCountSteps.h"
#include "game/stats/GameLogEntries.h"
#include "records/CountFields.h"
#include "season/gameimport/ImportedCounts.h"
#include "season/gameimport/ImportedFieldTable.h"
#include "season/gameimport/ImportedMoney.h"
#include "season/gameimport/ImportedOutcomes.h"
#include "season/gameimport/ImportedStaleRates.h"
#include "season/gameimport/ImportedSplits.h"

namespace {


// A count of single plays the game line does not hold: the file's when it
// grows by no more than the game line allows, else the league's.
template <typename Count>
void TakeWithin(Count& derived, Count exported, Count league, int most) {
    const int grown = static_cast<int>(exported) - static_cast<int>(league);
    derived = grown >= 0 && grown <= std::max(most, 0) ? exported : league;
}

// A value the game may leave as it was or set anew: the file's is taken when
// it is one of them.
template <typename T>
void TakeIfOneOf(T& derived, const T& exported, const T& kept, const T& set) {
    const auto same = [](const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; };
    derived = same(exported, kept) ? kept : set;
}

// A line that counts nothing; an injury flag alone shows no part in the
// game (the engine's roll strikes only one who batted, ran, fielded or
// pitched).
bool LineIsEmpty(const CExportedGameLine& line) {
    const auto* b = reinterpret_cast<const unsigned char*>(&line.Batting);
    const auto* p = reinterpret_cast<const unsigned char*>(&line.Pitching);
    return std::all_of(b, b + sizeof line.Batting, [](unsigned char c) { return c == 0; }) &&
           std::all_of(p, p + sizeof line.Pitching, [](unsigned char c) { return c == 0; });
}

bool Pitched(const PlayerRecord& league, const PlayerRecord& exported, const SplitPitchingLine& g) {
    // A postseason starter's game line counts no game: the week line does.
    return g.Games > 0 || g.BattersFaced > 0 || g.Innings > 0 || g.Thirds > 0 ||
           exported.ThisWeekPitching.Games != league.ThisWeekPitching.Games;
}

bool Started(const PlayerRecord& league, const PlayerRecord& exported, const SplitPitchingLine& g) {
    return g.GamesStarted > 0 || exported.ThisWeekPitching.GamesStarted != league.ThisWeekPitching.GamesStarted;
}

// In the starting lineup (game/GameSetup.cpp): a start at bat, or in the
// field (a pitcher under the designated hitter does not bat).
bool StartedInLineup(const PlayerRecord& league, const PlayerRecord& exported) {
    if (exported.SeasonBatting.GamesStarted != league.SeasonBatting.GamesStarted) return true;
    for (int pos = 1; pos <= 9; ++pos)
        if (exported.FieldingByPosition[pos].GamesStarted != league.FieldingByPosition[pos].GamesStarted) return true;
    return false;
}

// The streaks of a batter, as the end of a game keeps them.
void KeepStreak(std::uint8_t& current, std::uint8_t& longest, bool played, bool feat) {
    if (played && !feat) current = 0;
    if (feat) Inc(current);
    if (longest < current) longest = current;
}

void DeriveBattingStreaks(PlayerRecord& p, const SplitBattingLine& g) {
    if (g.AtBats > 0 && g.Hits == 0) p.CurrentHittingStreak = 0;
    if (g.Hits > 0) {
        Inc(p.CurrentHittingStreak);
        RaiseTo(p.LongestHittingStreak, p.CurrentHittingStreak);
        RaiseTo(p.LongestCareerHittingStreak, p.CurrentHittingStreak);
    }
    KeepStreak(p.CurrentRunStreak, p.LongestRunStreak, g.PlateAppearances > 0, g.Runs > 0);
    KeepStreak(p.CurrentRbiStreak, p.LongestRbiStreak, g.PlateAppearances > 0, g.RunsBattedIn > 0);
    KeepStreak(p.CurrentHomeRunStreak, p.LongestHomeRunStreak, g.AtBats > 0, g.HomeRuns > 0);
}

void DeriveDecisionStreaks(PlayerRecord& p, const SplitPitchingLine& g, bool home) {
    if (g.Wins > 0) KeepWinningStreaks(p, home);
    if (g.Losses > 0) KeepLosingStreaks(p, home);
}

// The three longest home runs take at most one new distance per home run of
// the game, each within the park's reach, and never shrink.
bool LongestHomeRunsFit(const PlayerRecord& league, const PlayerRecord& exported, int homeRuns, int most) {
    std::array<int, 3> before{}, after{};
    for (int i = 0; i < 3; ++i) {
        before[i] = league.LongestHomeRuns[i];
        after[i] = exported.LongestHomeRuns[i];
        if (after[i] < before[i]) return false;
    }
    std::array<int, 3> oldSorted = before, newSorted = after;
    std::sort(oldSorted.begin(), oldSorted.end());
    std::sort(newSorted.begin(), newSorted.end());
    std::array<int, 3> kept{};
    const auto end = std::set_intersection(oldSorted.begin(), oldSorted.end(), newSorted.begin(), newSorted.end(),
                                           kept.begin());
    const int fresh = 3 - static_cast<int>(end - kept.begin());
    if (fresh > homeRuns) return false;
    return std::all_of(after.begin(), after.end(), [&](int feet) {
        return feet <= most || std::find(before.begin(), before.end(), feet) != before.end();
    });
}

constexpr int kMostFielderStarts = 1;

double BattingLine::* const kBattingRates[] = {
    &BattingLine::Average,     &BattingLine::OnBasePct,    &BattingLine::SluggingPct,
    &BattingLine::RunsCreated, &BattingLine::RunsCreatedPer27, &BattingLine::IsolatedPower,
    &BattingLine::TotalAverage, &BattingLine::Ops,          &BattingLine::StolenBasePct,
};

// The fielding a player's file record adds, bounded by what the side did in
// the field: "" when it fits.
bool FieldingFits(const PlayerRecord& league, const PlayerRecord& exported, const SImportSide& side,
                  int gamesEntered) {
    int outs = 0, starts = 0;
    for (int pos = 1; pos <= 9; ++pos) {
        const FieldingLine& a = league.FieldingByPosition[pos];
        const FieldingLine& b = exported.FieldingByPosition[pos];
        outs += 3 * (b.Innings - a.Innings) + (b.Thirds - a.Thirds);
        starts += b.GamesStarted - a.GamesStarted;
        const int chances = (b.Putouts - a.Putouts) + (b.Assists - a.Assists) + (b.Errors - a.Errors);
        const int attempts = b.StolenBaseAttempts - a.StolenBaseAttempts;
        const bool fits = b.TotalChances - a.TotalChances == chances && b.Putouts - a.Putouts <= side.OutsInField &&
                          b.Assists - a.Assists <= 3 * side.OutsInField &&
                          b.Errors - a.Errors <= side.OpponentPlateAppearances + side.OpponentStealAttempts &&
                          b.DoublePlays - a.DoublePlays <= side.OutsInField &&
                          attempts <= side.OpponentStealAttempts &&
                          b.RunnersThrownOut - a.RunnersThrownOut <= attempts &&
                          b.PassedBalls - a.PassedBalls <= side.OpponentPlateAppearances &&
                          // Only the catcher then behind the plate lets a passed ball go.
                          (b.PassedBalls == a.PassedBalls ||
                           (pos == POS_CATCHER && (b.Games != a.Games || b.Innings != a.Innings || b.Thirds != a.Thirds)));
        if (!fits || b.Games - a.Games > gamesEntered) return false;
    }
    // A player moved to another position counts a game there too.
    return outs <= side.OutsInField && starts <= kMostFielderStarts;
}

// The career highs of a game: each raised to this game's count as the play
// that reaches it books it (game/BattingRecording.cpp,
// game/PitchingRecording.cpp, game/RunsRecording.cpp). A run batted in that
// a play takes back again (game/ApplyOutcome.cpp: CreditRuns books it and
// takes it back) leaves the high one above the game's; no other count is
// taken back.
void DeriveCareerHighs(PlayerRecord& d, const PlayerRecord& league, const PlayerRecord& exported,
                       const CExportedGameLine& line) {
    struct SHigh {
        std::uint8_t PlayerRecord::*Best;
        int InGame;
    };
    const SplitBattingLine& b = line.Batting;
    const SplitPitchingLine& p = line.Pitching;
    const SHigh highs[] = {
        {&PlayerRecord::MostRunsInGame, b.Runs},         {&PlayerRecord::MostHitsInGame, b.Hits},
        {&PlayerRecord::MostRbiInGame, b.RunsBattedIn},  {&PlayerRecord::MostHomeRunsInGame, b.HomeRuns},
        {&PlayerRecord::MostWalksAllowedInGame, p.Walks}, {&PlayerRecord::MostStrikeoutsInGame, p.Strikeouts},
        {&PlayerRecord::MostHitsAllowedInGame, p.Hits},
    };
    for (const SHigh& high : highs) {
        const int inGame = std::min(high.InGame, 255);
        d.*high.Best = static_cast<std::uint8_t>(std::max<int>(league.*high.Best, inGame));
    }
    // Only a batter who came to the plate drives runs in.
    const int reached = exported.MostRbiInGame;
    if (b.PlateAppearances > 0 && reached > d.MostRbiInGame && reached == std::min<int>(b.RunsBattedIn, 254) + 1)
        d.MostRbiInGame = exported.MostRbiInGame;
}

// The game-log entries of the game, built from the game lines as the end of
// a game builds them.
void DeriveGameLogs(PlayerRecord& d, const PlayerRecord& exported, const CExportedGameLine& line,
                    const SImportSide& side, bool pitched, bool started) {
    const bool playerOfGame = line.PlayerId == side.PlayerOfGame && side.PlayerOfGame != 0;
    const SGameLogDate date{side.Day, side.Month, side.Opponent};
    const int batting = std::clamp(d.BattingGameLogCount, 0, kBattingGameLogCapacity);
    // Who had a place in the batting order, and which (1-9), is the file's
    // to say: the game logs only the players of its nine spots (a pitcher
    // under the designated hitter has none).
    const std::uint8_t spot =
        batting < kBattingGameLogCapacity ? exported.BattingGameLog[batting].LineupSpot : std::uint8_t{0};
    if (batting < kBattingGameLogCapacity && exported.BattingGameLogCount == batting + 1 && spot >= 1 && spot <= 9) {
        FillBattingLogEntry(d.BattingGameLog[batting], line.Batting, spot, date, playerOfGame);
        d.BattingGameLogCount = batting + 1;
    }
    const int pitching = std::clamp(d.PitchingGameLogCount, 0, kPitchingGameLogCapacity);
    if (pitched && pitching < kPitchingGameLogCapacity) {
        const SplitPitchingLine& g = line.Pitching;
        const std::uint8_t decision =
            g.Wins > 0 ? DECISION_WIN : g.Losses > 0 ? DECISION_LOSS : g.Saves > 0 ? DECISION_SAVE : DECISION_NONE;
        FillPitchingLogEntry(d.PitchingGameLog[pitching], g, decision, date, playerOfGame, started);
        d.PitchingGameLogCount = pitching + 1;
    }
}

// The season batting line the engine's refresh gives the file's counts
// (less `interferenceBack` catcher's interference), from the league's
// rates: a rate the refresh does not set (no plate appearance, no at bat)
// stays the league's, never the file's.
BattingLine RefreshedSeasonBatting(const PlayerRecord& exported, const BattingLine& league, bool home,
                                   int interferenceBack) {
    CPlayer refreshed;
    refreshed.Body() = exported;
    BattingLine& line = refreshed.SeasonBatting;
    Add(line.CatcherInterference, -interferenceBack);
    for (double BattingLine::*rate : kBattingRates) line.*rate = league.*rate;
    RefreshBattingAverages(refreshed, home);
    return line;
}

// The season line: its counts from the game line (checked exactly by
// season/gameimport/ImportedCounts.h), the singles they give, the walks that were
// intentional within the walks, the double plays within the outs, the
// catcher's interference within the plate appearances that were neither at
// bats nor walks; no game-winning hit is counted by a game; the stored rates
// and sums the file's when they are the league's or what the engine computes
// from the new counts.
void DeriveSeasonBatting(PlayerRecord& d, const PlayerRecord& league, const PlayerRecord& exported,
                         const SplitBattingLine& g, bool home) {
    BattingLine& s = d.SeasonBatting;
    const BattingLine& l = league.SeasonBatting;
    s.Singles = l.Singles;
    Add(s.Singles, g.Hits - g.Doubles - g.Triples - g.HomeRuns);
    s.GameWinningHits = l.GameWinningHits;
    TakeWithin(s.IntentionalWalks, exported.SeasonBatting.IntentionalWalks, l.IntentionalWalks, g.Walks);
    TakeWithin(s.GroundedIntoDoublePlays, exported.SeasonBatting.GroundedIntoDoublePlays, l.GroundedIntoDoublePlays,
               g.AtBats - g.Hits);
    TakeWithin(s.CatcherInterference, exported.SeasonBatting.CatcherInterference, l.CatcherInterference,
               g.PlateAppearances - g.AtBats - g.Walks - g.HitByPitch - g.SacrificeHits - g.SacrificeFlies);
    TakeStaleBattingRates(s, l, exported.SeasonBatting, home);
    const BattingLine r = RefreshedSeasonBatting(exported, l, home, 0);
    const BattingLine& e = exported.SeasonBatting;
    TakeIfOneOf(s.Average, e.Average, l.Average, r.Average);
    TakeIfOneOf(s.SluggingPct, e.SluggingPct, l.SluggingPct, r.SluggingPct);
    TakeIfOneOf(s.IsolatedPower, e.IsolatedPower, l.IsolatedPower, r.IsolatedPower);
    TakeIfOneOf(s.OnBasePct, e.OnBasePct, l.OnBasePct, r.OnBasePct);
    TakeIfOneOf(s.Ops, e.Ops, l.Ops, r.Ops);
    // A catcher's interference is counted after the plate appearance's
    // refresh, so the on-base rates may stand as they were before each.
    for (int k = 1; k <= s.CatcherInterference - l.CatcherInterference; ++k) {
        const BattingLine before = RefreshedSeasonBatting(exported, l, home, k);
        if (std::memcmp(&e.OnBasePct, &before.OnBasePct, sizeof e.OnBasePct) == 0 &&
            std::memcmp(&e.Ops, &before.Ops, sizeof e.Ops) == 0) {
            s.OnBasePct = e.OnBasePct;
            s.Ops = e.Ops;
        }
    }
    std::uint16_t grownBases = l.TotalBases;
    Add(grownBases, e.TotalBases - l.TotalBases);
    TakeIfOneOf(s.TotalBases, e.TotalBases, grownBases, r.TotalBases);
    TakeIfOneOf(s.ExtraBaseHits, e.ExtraBaseHits, l.ExtraBaseHits, r.ExtraBaseHits);
}

// A postseason game leaves the season lines' counts alone; it may only
// refresh their stored rates from them, and the end of the game counts a
// hold in the season line in the postseason too, and refreshes the
// percentages of the game's end of every pitcher it used.
void KeepSeasonLines(PlayerRecord& d, const PlayerRecord& league, const PlayerRecord& exported, bool home,
                     bool mayHold, bool pitched) {
    CPlayer refreshed;
    refreshed.Body() = league;
    RefreshBattingAverages(refreshed, home);
    RefreshPitchingAverages(refreshed, home);
    TakeIfOneOf(d.SeasonBatting, exported.SeasonBatting, league.SeasonBatting, refreshed.SeasonBatting);
    PitchingLine kept = league.SeasonPitching, set = refreshed.SeasonPitching;
    TakeWithin(kept.Holds, exported.SeasonPitching.Holds, league.SeasonPitching.Holds, mayHold ? 1 : 0);
    set.Holds = kept.Holds;
    if (pitched) {
        RefreshGameEndPercentages(kept, league.SeasonPitching);
        RefreshGameEndPercentages(set, league.SeasonPitching);
    }
    TakeIfOneOf(d.SeasonPitching, exported.SeasonPitching, kept, set);
}

void DeriveSeasonPitching(PlayerRecord& d, const PlayerRecord& league, const PlayerRecord& exported,
                          const CExportedGameLine& line, bool postseason, bool started, bool mayHold, int sideRuns) {
    const SplitPitchingLine& g = line.Pitching;
    PitchingLine& s = d.SeasonPitching;
    const PitchingLine& l = league.SeasonPitching;
    if (postseason) {
        // A complete game without a run is a shutout in the postseason line,
        // though the game line counts one only in the regular season.
        d.PostseasonPitching.Shutouts = league.PostseasonPitching.Shutouts;
        if (g.CompleteGames > 0 && g.Runs == 0) Inc(d.PostseasonPitching.Shutouts);
        return;
    }
    TakeWithin(s.Holds, exported.SeasonPitching.Holds, l.Holds, mayHold ? 1 : 0);
    s.CompleteGames = l.CompleteGames;
    s.Shutouts = l.Shutouts;
    s.QualityStarts = l.QualityStarts;
    s.GamesStarted = l.GamesStarted;
    s.Games = l.Games;
    Add(s.Games, g.Games);
    Add(s.CompleteGames, g.CompleteGames);
    Add(s.Shutouts, g.Shutouts);
    Add(s.GamesStarted, g.GamesStarted);
    if (started && g.Innings >= 6 && g.EarnedRuns <= 3) Inc(s.QualityStarts);
    // Each whole inning the season line takes while its side has used no
    // other pitcher is one as the starter (game/PitchingRecording.cpp): all
    // of the starter's, none of a reliever's.
    s.StarterInnings = l.StarterInnings;
    if (started) Add(s.StarterInnings, (l.Thirds + 3 * g.Innings + g.Thirds) / 3);
    // The runs of his side while it has used no other pitcher: some of the
    // side's, the starter's alone.
    TakeWithin(s.RunSupport, exported.SeasonPitching.RunSupport, l.RunSupport, started ? sideRuns : 0);
    // The starter comes in as no reliever: no relief appearance, runners
    // inherited, save opportunity or blown save; the game's end counts a
    // game finished only for a side's last pitcher after him
    // (game/manager/PitchingChanges.cpp, game/stats/GameEndPitching.cpp).
    if (started)
        for (std::uint8_t PitchingLine::*relief :
             {&PitchingLine::ReliefAppearances, &PitchingLine::InheritedRunners, &PitchingLine::InheritedRunnersScored,
              &PitchingLine::SaveOpportunities, &PitchingLine::BlownSaves, &PitchingLine::GamesFinished})
            s.*relief = l.*relief;
    TakeStalePitchingRates(s, l, exported.SeasonPitching);
}

} // namespace

bool PlayedInGame(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& line) {
    return !LineIsEmpty(line) || exported.SeasonBatting.Games != league.SeasonBatting.Games ||
           exported.PostseasonBatting.Games != league.PostseasonBatting.Games ||
           exported.ThisWeekBatting.Games != league.ThisWeekBatting.Games ||
           exported.ThisWeekPitching.Games != league.ThisWeekPitching.Games;
}

void AddFieldingGrowth(const PlayerRecord& league, const PlayerRecord& exported, CTeamFielding& sum) {
    for (int pos = 1; pos <= 9; ++pos) {
        const FieldingLine& a = league.FieldingByPosition[pos];
        const FieldingLine& b = exported.FieldingByPosition[pos];
        AddToCount(sum.Assists, b.Assists - a.Assists);
        AddToCount(sum.PutOuts, b.Putouts - a.Putouts);
        AddToCount(sum.Errors, b.Errors - a.Errors);
        AddToCount(sum.DoublePlays, b.DoublePlays - a.DoublePlays);
        AddToCount(sum.TotalChances, b.TotalChances - a.TotalChances);
    }
}

std::string DerivedPlayerProblem(const PlayerRecord& league, const PlayerRecord& exported,
                                 const CExportedGameLine& line, const SImportSide& side, PlayerRecord& given) {
    const std::string who = "player " + std::to_string(league.PlayerId);
    PlayerRecord d = league;
    const bool played = PlayedInGame(league, exported, line);
    const bool pitched = played && Pitched(league, exported, line.Pitching);
    if (played) {
        const bool started = pitched && Started(league, exported, line.Pitching);
        // The counts of single plays the game lines do not carry, bounded by
        // season/gameimport/ImportedCounts.h and below: the season, split and period
        // lines (their counts from the game line are checked there exactly),
        // the fielding and the career highs of a game.
        const auto take = [&](std::size_t begin, std::size_t end) {
            std::memcpy(reinterpret_cast<unsigned char*>(&d) + begin,
                        reinterpret_cast<const unsigned char*>(&exported) + begin, end - begin);
        };
        take(offsetof(PlayerRecord, SeasonBatting), offsetof(PlayerRecord, LastYearBatting));
        take(offsetof(PlayerRecord, BattingVsLeft), offsetof(PlayerRecord, LastYearBattingVsLeft));
        take(offsetof(PlayerRecord, PostseasonBatting), offsetof(PlayerRecord, LastWeekBatting));
        take(offsetof(PlayerRecord, MonthBatting), offsetof(PlayerRecord, MinorLeagueBatting));
        take(offsetof(PlayerRecord, PinchHittingBatting), offsetof(PlayerRecord, PitchingRates));
        // A hold goes to a reliever of the winning side who neither won nor saved it.
        const bool mayHold =
            pitched && !started && side.Won && line.Pitching.Wins == 0 && line.Pitching.Saves == 0;
        if (!side.Postseason) DeriveSeasonBatting(d, league, exported, line.Batting, side.Home);
        if (pitched) {
            take(offsetof(PlayerRecord, SeasonPitching), offsetof(PlayerRecord, LastYearPitching));
            take(offsetof(PlayerRecord, PitchingVsLeft), offsetof(PlayerRecord, LastYearPitchingVsLeft));
            take(offsetof(PlayerRecord, PostseasonPitching), offsetof(PlayerRecord, LastWeekPitching));
            take(offsetof(PlayerRecord, MonthPitching), offsetof(PlayerRecord, MinorLeaguePitching));
            take(offsetof(PlayerRecord, HomePitching), offsetof(PlayerRecord, BattingHistory));
            DeriveSeasonPitching(d, league, exported, line, side.Postseason, started, mayHold, side.Runs);
            // The file's count when the game can give it, else the nearest
            // it can (never the file's, which may be the league's own 0).
            d.PitchesToday = static_cast<std::uint8_t>(PitchesInGame(exported.PitchesToday, line.Pitching, started));
        }
        if (side.Postseason) KeepSeasonLines(d, league, exported, side.Home, mayHold, pitched);
        SSplitGame splitGame;
        splitGame.Postseason = side.Postseason;
        splitGame.Home = side.Home;
        splitGame.Pitched = pitched;
        splitGame.Started = StartedInLineup(league, exported);
        splitGame.PitchersFaced = side.OpponentPitchers;
        splitGame.BattersFaced = SidesOfPlays(side.OpponentBatters, league.Throws);
        splitGame.BattersDrivingIn = SidesOfRunsBattedIn(side.OpponentBatters, league.Throws);
        splitGame.MostCloseLatePlateAppearances = MostCloseLatePlateAppearances(side.Innings, side.PlateAppearances);
        splitGame.Opponents = &side.OpponentLines;
        splitGame.Throws = league.Throws;
        DeriveSplitLines(d, league, exported, line, splitGame);
        DeriveSeasonRates(d, league, splitGame);
        const int gamesEntered = (exported.SeasonBatting.Games - league.SeasonBatting.Games) +
                                 (exported.SeasonPitching.Games - league.SeasonPitching.Games);
        if (!FieldingFits(league, exported, side, gamesEntered))
            return "it gives " + who + " more fielding than the game had";
        DeriveFielding(d, league, exported, side.Postseason);
        DeriveCareerHighs(d, league, exported, line);
        if (LongestHomeRunsFit(league, exported, line.Batting.HomeRuns, side.LongestHomeRun))
            std::copy(std::begin(exported.LongestHomeRuns), std::end(exported.LongestHomeRuns), d.LongestHomeRuns);
        // The engine leaves a position or a substitute's code there, never
        // anything else (the league's own value of a player before his
        // first game included).
        const auto isPosition = [](int code) { return code >= POS_PITCHER && code <= POS_PINCH_RUNNER; };
        d.GamePosition = isPosition(exported.GamePosition) ? exported.GamePosition
                         : isPosition(league.GamePosition) ? league.GamePosition
                                                           : std::uint8_t{POS_PITCHER};

        DeriveBattingStreaks(d, line.Batting);
        DeriveDecisionStreaks(d, line.Pitching, side.Home);
        // A save adds to the run of saves; a blown save in the game ends it.
        std::uint8_t saved = league.ConsecutiveSavesConverted;
        Inc(saved);
        if (line.Pitching.Saves > 0)
            d.ConsecutiveSavesConverted = saved;
        else if (pitched && exported.ConsecutiveSavesConverted == 0)
            d.ConsecutiveSavesConverted = 0;
        if (line.PlayerId == side.PlayerOfGame && side.PlayerOfGame != 0) Inc(d.Awards[AWARD_PLAYER_OF_THE_GAME]);
        DeriveGameLogs(d, exported, line, side, pitched, started);
    }
    // The injury of the game, the collapse it may bring and the game status,
    // as the engine's own code gives them (season/gameimport/ImportedOutcomes.h).
    DeriveGameOutcomes(d, league, exported, line, PartInGame(league, exported, line, played, pitched, side.Postseason),
                       side.View);
    if (const SRecordField* field = FirstDifferingField(PlayerFieldTable(), &d, &exported))
        return "it gives " + who + " other " + field->Name + " than the game";
    given = d;
    return "";
}

namespace {

// The league moves its own rotation on as its engine does after a game,
// from its own next starter: in the postseason and a team's last game from
// the spot of the game's starter among the top ones. The exporter's copy's
// next starter is not read: each manager sets his staff on his own copy.
void MoveRotationOn(CTeamRecord& derived, const SImportTeam& team, bool late) {
    for (int spot = 1; late && spot <= kLateSeasonRotationSpots; ++spot)
        if (team.StarterId != 0 && team.League->Rotation[spot - 1] == team.StarterId) {
            derived.NextStarter = static_cast<std::uint8_t>(spot);
            break;
        }
    AdvanceRotation(derived);
}

void AddFielding(CTeamRecord& d, const CTeamFielding& added) {
    CTeamFielding& f = d.Fielding;
    AddToCount(f.Assists, added.Assists);
    AddToCount(f.PutOuts, added.PutOuts);
    AddToCount(f.Errors, added.Errors);
    AddToCount(f.DoublePlays, added.DoublePlays);
    AddToCount(f.TotalChances, added.TotalChances);
    // Each credit recomputes the percentage, and a side in the field makes
    // its putouts.
    if (f.TotalChances != 0) f.FieldingPct = static_cast<double>(f.PutOuts + f.Assists) / f.TotalChances;
}

// The other side's running, from its game lines and week lines.
SOpponentRunning RunningOf(const SImportTeam& other) {
    SOpponentRunning running;
    for (const CExportedGameLine& line : other.Lines) {
        running.Steals += line.Batting.StolenBases;
        running.Caught += line.Batting.CaughtStealing;
        running.MostStealsOfOne = std::max<int>(running.MostStealsOfOne, line.Batting.StolenBases);
    }
    running.WeekSteals = other.SideFielding.WeekSteals;
    running.WeekCaught = other.SideFielding.WeekCaught;
    running.Batted = other.SideFielding.Batted;
    return running;
}

// The side's fielding against its game in the field and the other side's
// steal attempts, from the game lines.
bool SideFieldingOfGame(const SImportTeam& team, const SImportTeam& other, bool postseason) {
    int outs = 0;
    const SOpponentRunning running = RunningOf(other);
    for (const CExportedGameLine& line : team.Lines) outs += 3 * line.Pitching.Innings + line.Pitching.Thirds;
    return SideFieldingFits(team.SideFielding, postseason, outs, running);
}

} // namespace

std::string DerivedTeamsProblem(const SImportTeam& away, const SImportTeam& home, const CExportedTrailer& trailer,
                                bool postseason, int gamesPerTeam,
                                CTeamRecord (&given)[2]) {
    CTeamRecord derived[2] = {*away.League, *home.League};
    const SImportTeam* teams[2] = {&away, &home};
    long long crowd = 0;
    if (!postseason) {
        crowd = static_cast<long long>(home.Exported->TotalAttendance) - home.League->TotalAttendance;
        STeamBooking booking;
        booking.AwayWon = trailer.AwayRuns > trailer.HomeRuns;
        booking.Innings = trailer.InningsPlayed;
        booking.WinningLead = booking.AwayWon ? trailer.AwayRuns - trailer.HomeRuns : trailer.HomeRuns - trailer.AwayRuns;
        booking.AwayStarterThrowsRight = away.StarterThrowsRight;
        booking.HomeStarterThrowsRight = home.StarterThrowsRight;
        booking.Attendance = static_cast<int>(crowd);
        BookTeamResult(derived[0], derived[1], booking);
        for (int s = 0; s < 2; ++s) {
            for (const CExportedGameLine& line : teams[s]->Lines) AddTeamBattingLine(derived[s], line.Batting);
            for (const CExportedGameLine& line : teams[s]->Lines)
                if (!LineIsEmpty(line) && (line.Pitching.BattersFaced > 0 || line.Pitching.Games > 0 ||
                                           line.Pitching.Innings > 0 || line.Pitching.Thirds > 0))
                    AddTeamPitchingLine(derived[s], line.Pitching);
            AddFielding(derived[s], teams[s]->FieldingAdded);
        }
    }
    for (int s = 0; s < 2; ++s)
        if (!SideFieldingOfGame(*teams[s], *teams[1 - s], postseason))
            return "it gives team " + std::to_string(derived[s].TeamNumber) + " other fielding than the game";
    for (int s = 0; s < 2; ++s)
        if (!StealsAgainstFit(teams[s]->SideFielding, postseason, RunningOf(*teams[1 - s])))
            return "it gives team " + std::to_string(derived[s].TeamNumber) +
                   " other season pitching: steals against than the game";
    for (int s = 0; s < 2; ++s)
        if (const std::string field = PlaysChargedProblem(teams[s]->SideFielding, postseason, RunningOf(*teams[1 - s]));
            !field.empty())
            return "it gives team " + std::to_string(derived[s].TeamNumber) + " other " + field + " than the game";
    for (int s = 0; s < 2; ++s) {
        const CTeamRecord& exported = *teams[s]->Exported;
        MoveRotationOn(derived[s], *teams[s], postseason || teams[s]->League->GamesPlayed >= gamesPerTeam - 1);
        // The file's gate is the copy's ticket price (a setting: its
        // manager's, or the league's before the commissioner changed it)
        // times the crowd. The league books its own price with the draws
        // the file's money was booked with: in the regular season the crowd
        // is the attendance; in the postseason it is the fullest house the
        // playoff money fits, up to 99 fans fuller than the copy's, so at
        // another price than his the league books up to 99 times the
        // difference more or less.
        const SImportMoney money{postseason, s == 1, teams[s]->Salaries, static_cast<int>(crowd), home.ParkCapacity};
        CTeamRecord asCopy = derived[s];
        asCopy.TicketPrice = exported.TicketPrice;
        const SMoneyDraws draws = ImportedMoneyDraws(asCopy, exported, money);
        BookImportedMoney(asCopy, money, draws);
        BookImportedMoney(derived[s], money, draws);
        // The exporter's copy's next starter is his own, and so are the
        // salaries its game booked: from the contracts and staff its own
        // days left it. The league books its own; every other field but the
        // settings is compared (the gate, the copy's ticket price times the
        // crowd, ties the crowd to the game).
        CTeamRecord shown = exported;
        shown.NextStarter = asCopy.NextStarter;
        shown.PlayerExpenses = asCopy.PlayerExpenses;
        if (const SRecordField* field = FirstDifferingField(TeamFieldTable(), &asCopy, &shown))
            return "it gives team " + std::to_string(derived[s].TeamNumber) + " other " + field->Name + " than the game";
    }
    std::copy(std::begin(derived), std::end(derived), given);
    return "";
}
