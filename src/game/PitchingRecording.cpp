// Every piece of a play that changes a pitcher's figures: batters faced,
// outs, hits, runs (earned or not), walks, strikeouts, wild pitches, balks,
// with the fielders' defensive innings, inherited runners, run support,
// career highs in a game and the derived rates.
#include <algorithm>

#include "game/Game.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"

namespace {

// Casts the sum back to the field's own type, so one helper serves counters of any width; a narrow
// field keeps only what its type holds.
template <typename Count>
void Add(Count& field, int value) {
    field = static_cast<Count>(field + value);
}

// Thirds above two carry into a whole inning.
template <typename Whole, typename Thirds>
bool AddOuts(Whole& innings, Thirds& thirds, int outs) {
    // Carries at most one inning per call: thirds 2 plus 2 outs make 4, so innings gain 1 and
    // thirds drop to 1; the result tells whether an inning carried.
    Add(thirds, outs);
    if (thirds < 3) return false;
    Add(innings, 1);
    Add(thirds, -3);
    return true;
}

// keepsInnings is false for lines that hold no innings, whose Innings and Thirds stay untouched.
void AddToLine(SplitPitchingLine& l, const SPitchingEvent& e, bool keepsInnings) {
    Add(l.BattersFaced, e.bf);
    Add(l.AtBats, e.ab);
    Add(l.Hits, e.h);
    Add(l.Doubles, e.dbl);
    Add(l.Triples, e.triple);
    Add(l.HomeRuns, e.homer);
    Add(l.Runs, e.r);
    Add(l.EarnedRuns, e.er);
    Add(l.Walks, e.bb);
    Add(l.Strikeouts, e.k);
    Add(l.HitBatsmen, e.hbp);
    Add(l.WildPitches, e.wp);
    Add(l.Balks, e.bk);
    if (keepsInnings) AddOuts(l.Innings, l.Thirds, e.outs);
}

// Slugging counts total bases as hits plus one for each double, two per triple and three per
// homer: 10 hits with 2 doubles, 1 triple and 1 homer give 17. A rate keeps its old value while
// its divisor is zero.
template <typename Line>
void RefreshOpponentRates(Line& l, int hitBatsmen) {
    if (l.AtBats != 0) {
        l.OpponentAverage = static_cast<double>(l.Hits) / l.AtBats;
        l.OpponentSluggingPct = static_cast<double>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns) / l.AtBats;
    }
    if (l.BattersFaced != 0)
        l.OpponentOnBasePct = static_cast<double>(l.Hits + l.Walks + hitBatsmen) / l.BattersFaced;
}

void RefreshSplitLine(SplitPitchingLine& l) {
    // Skipped while both innings and thirds are zero.
    if (l.Innings != 0 || l.Thirds != 0) l.Era = l.EarnedRuns * 9.0 / ExactInnings(l.Innings, l.Thirds);
    RefreshOpponentRates(l, l.HitBatsmen);
}

} // namespace

void CGame::RecordPitchingEvent(int bf, int ab, int outs, int h, int single, int dbl, int triple, int homer, int r,
                                int er, int bb, int k, int hbp, int /*spare*/, int wp, int bk, CPlayer* pitcher) {
    RecordPitching(SPitchingEvent{bf, ab, outs, h, single, dbl, triple, homer, r, er, bb, k, hbp, wp, bk}, pitcher);
}

void CGame::RecordPitching(const SPitchingEvent& e, CPlayer* pitcher) {
    // The game line is updated first because the career-high checks below read its running totals.
    if (!pitcher) return;
    AddToLine(pitcher->GamePitchingLine, e, true);

    struct SHigh {
        bool Applies;
        int Value;
        std::uint8_t& Best;
        std::uint8_t& Flag;
        int Bound;
        const char* Text;
    };
    const SplitPitchingLine& game = pitcher->GamePitchingLine;
    const SHigh highs[] = {
        {e.k > 0, game.Strikeouts, pitcher->MostStrikeoutsInGame, pitcher->StrikeoutsHighThisGame, 5,
         " sets a career high for K's in a game!"},
        {e.bb > 0, game.Walks, pitcher->MostWalksAllowedInGame, pitcher->WalksAllowedHighThisGame, 4,
         " gives up a career high number of walks in this game."},
        {e.h > 0, game.Hits, pitcher->MostHitsAllowedInGame, pitcher->HitsAllowedHighThisGame, 10,
         " gives up a career high number of hits in this game."},
    };
    for (const SHigh& high : highs) {
        // A high counts only if this event added to that figure and the game total passes the
        // stored best. The note is written once per game and only above the bound: a best of 7
        // strikeouts passed by an 8th gives a note, while a later 9th raises the best silently.
        if (!high.Applies || high.Value <= high.Best) continue;
        high.Best = static_cast<std::uint8_t>(high.Value);
        if (high.Value > high.Bound && high.Flag == 0) AddGameNote(FullName(*pitcher) + high.Text);
        high.Flag = 1;
    }

    AddToLine(pitcher->ThisWeekPitching, e, true);
    const bool home = FieldingSide == SIDE_HOME;
    // Postseason play goes only into the game, week and postseason lines; season totals, splits,
    // fielders and record checks are skipped.
    if (IsPostseason()) {
        AddToLine(pitcher->PostseasonPitching, e, true);
        RefreshPitchingAverages(*pitcher, home);
        return;
    }

    PitchingLine& season = pitcher->SeasonPitching;
    Add(season.BattersFaced, e.bf);
    Add(season.AtBats, e.ab);
    // Season thirds carry by hand below so the starter's innings can count with the same carry.
    Add(season.Thirds, e.outs);
    // Each fielder present from pitcher through right field gets the outs as defensive innings
    // there.
    if (e.outs != 0)
        for (int position = POS_PITCHER; position <= POS_RIGHT_FIELD; ++position)
            if (CPlayer* fielder = GetFielder(position)) {
                FieldingLine& line = fielder->FieldingByPosition[position];
                AddOuts(line.Innings, line.Thirds, e.outs);
            }
    if (season.Thirds >= 3) {
        Add(season.Innings, 1);
        // While the fielding side has used one pitcher, the carried inning is also a starter
        // inning.
        if (PitchersUsed[FieldingSide].size() == 1) Add(season.StarterInnings, 1);
        Add(season.Thirds, -3);
    }
    Add(season.Hits, e.h);
    Add(season.Singles, e.single);
    Add(season.Doubles, e.dbl);
    Add(season.Triples, e.triple);
    Add(season.HomeRuns, e.homer);
    Add(season.TotalBases, e.h + e.dbl + 2 * e.triple + 3 * e.homer);
    Add(season.Runs, e.r);
    Add(season.EarnedRuns, e.er);

    CPlayer* current = Pitcher;
    // A charged pitcher other than the one now pitching gave up runs by runners he left: they go
    // to his runners left that scored, and the current pitcher's inherited runners scored rise by
    // one.
    if (current && pitcher != current) {
        Add(season.RunnersLeftScored, e.r);
        Add(current->SeasonPitching.InheritedRunnersScored, 1);
        if (current->SeasonPitching.InheritedRunners != 0)
            current->SeasonPitching.InheritedRunnersScoredPct =
                static_cast<double>(current->SeasonPitching.InheritedRunnersScored) / current->SeasonPitching.InheritedRunners;
        if (season.RunnersLeft != 0)
            season.RunnersLeftScoredPct = static_cast<double>(season.RunnersLeftScored) / season.RunnersLeft;
    }
    // While the batting side has used one pitcher, runs charged here are run support for its
    // pitcher, averaged per nine over his starter innings.
    if (PitchersUsed[BattingSide].size() == 1) {
        if (CPlayer* starter = BattingTeam()->GameFielders[POS_PITCHER]) {
            PitchingLine& line = starter->SeasonPitching;
            Add(line.RunSupport, e.r);
            if (line.StarterInnings != 0) line.RunSupportPer9 = line.RunSupport * 9.0 / line.StarterInnings;
        }
    }
    Add(season.Walks, e.bb);
    Add(season.Strikeouts, e.k);
    Add(season.HitBatsmen, e.hbp);
    Add(season.WildPitches, e.wp);
    Add(season.Balks, e.bk);

    if (!IsExhibition) CheckPitchingRecords(e, pitcher);

    AddToLine(BatterHitsRight ? pitcher->PitchingVsRight : pitcher->PitchingVsLeft, e, false);
    AddToLine(home ? pitcher->HomePitching : pitcher->AwayPitching, e, true);
    AddToLine(pitcher->MonthPitching[MonthIndex], e, true);

    RefreshPitchingAverages(*pitcher, home);
}

CPlayer& RefreshPitchingAverages(CPlayer& player, bool isHome) {
    PitchingLine& s = player.SeasonPitching;
    if (s.Innings != 0 || s.Thirds != 0) {
        const double x = ExactInnings(s.Innings, s.Thirds);
        s.Era = s.EarnedRuns * 9.0 / x;
        s.HitsPer9 = s.Hits * 9.0 / x;
        s.StrikeoutsPer9 = s.Strikeouts * 9.0 / x;
        s.HomeRunsPer9 = s.HomeRuns * 9.0 / x;
        s.WalksPer9 = s.Walks * 9.0 / x;
        s.RunnersPer9 = (s.Hits + s.Walks + s.HitBatsmen) * 9.0 / x;
    }
    RefreshOpponentRates(s, s.HitBatsmen);
    RefreshOpponentRates(player.PitchingVsLeft, player.PitchingVsLeft.HitBatsmen);
    RefreshOpponentRates(player.PitchingVsRight, player.PitchingVsRight.HitBatsmen);
    // Component ERA needs whole innings and batters faced; it divides by whole innings only, so
    // the thirds are ignored, unlike in the rates above.
    if (s.Innings != 0 && s.BattersFaced != 0) {
        const double h = s.Hits, hr = s.HomeRuns, bb = s.Walks, hbp = s.HitBatsmen;
        s.ComponentEra = ((1.255 * (h - hr) + 4 * hr) * 0.89 + 0.475 * (bb + hbp)) * (h + bb + hbp) / s.BattersFaced *
                             9 / s.Innings -
                         0.56;
    }
    RefreshSplitLine(isHome ? player.HomePitching : player.AwayPitching);
    RefreshSplitLine(player.ThisWeekPitching);
    RefreshSplitLine(player.MonthPitching[LeagueMonthIndex()]);
    RefreshSplitLine(player.PostseasonPitching);
    return player;
}
