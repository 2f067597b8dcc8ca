// What a farm game leaves behind: each event is added to the player's game
// line and to his season line of the farm level, whose rates are recomputed
// once as the game ends (nothing reads them during the game);
// the pitchers of record follow the lead; the end of the game credits wins,
// losses, saves, complete games and shutouts.
#include <algorithm>

#include "game/farm/MinorLeagueGame.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Team.h"

namespace {

// Adds with the width of the field: adding -1 to a count takes one away.
template <typename T>
void Add(T& field, int amount) {
    // The sum is cast to the field's own type, so a field too narrow for the result wraps around.
    field = static_cast<T>(field + amount);
}

void AddBatting(SplitBattingLine& l, int pa, int ab, int h, int singles, int doubles, int triples, int hr, int rbi,
                int bb, int k, int hbp, int sh, int sf) {
    Add(l.PlateAppearances, pa);
    Add(l.AtBats, ab);
    Add(l.Hits, h);
    Add(l.Doubles, doubles);
    Add(l.Triples, triples);
    Add(l.HomeRuns, hr);
    Add(l.RunsBattedIn, rbi);
    Add(l.Walks, bb);
    Add(l.Strikeouts, k);
    Add(l.HitByPitch, hbp);
    Add(l.SacrificeHits, sh);
    Add(l.SacrificeFlies, sf);
    // Total bases come from the singles, doubles, triples and homers passed in, so a homer adds 4
    // and a single 1. The singles count is stored nowhere else.
    Add(l.TotalBases, singles + 2 * doubles + 3 * triples + 4 * hr);
}

void AddPitching(SplitPitchingLine& l, int bf, int ab, int outs, int h, int doubles, int triples, int hr, int r,
                 int er, int bb, int k, int hbp) {
    Add(l.BattersFaced, bf);
    Add(l.AtBats, ab);
    Add(l.Hits, h);
    // Outs are carried into whole innings: two thirds plus two outs make 4, so one inning is added
    // and one third is kept.
    const int thirds = l.Thirds + outs;
    Add(l.Innings, thirds / 3);
    l.Thirds = static_cast<std::uint8_t>(thirds % 3);
    Add(l.Doubles, doubles);
    Add(l.Triples, triples);
    Add(l.HomeRuns, hr);
    Add(l.Runs, r);
    Add(l.EarnedRuns, er);
    Add(l.Walks, bb);
    Add(l.Strikeouts, k);
    Add(l.HitBatsmen, hbp);
}

} // namespace

void RecomputeMinorBattingRates(CPlayer& player) {
    for (SplitBattingLine& l : player.MinorLeagueBatting) {
        // Total bases are rebuilt as hits plus the extra bases. For 10 hits including 2 doubles
        // and 1 homer, that is 10+2+0+3 = 15.
        l.TotalBases = static_cast<std::uint16_t>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns);
        // A line with no at-bats, or no plate appearances, keeps its earlier rates.
        if (l.AtBats != 0) {
            l.Average = static_cast<double>(l.Hits) / l.AtBats;
            l.SluggingPct = static_cast<double>(l.TotalBases) / l.AtBats;
        }
        if (l.PlateAppearances != 0)
            l.OnBasePct = static_cast<double>(l.Hits + l.Walks + l.HitByPitch + l.SacrificeFlies) / l.PlateAppearances;
    }
}

void RecomputeMinorPitchingRates(CPlayer& player, int level) {
    // Levels outside 1 to 3 are ignored.
    if (level < 1 || level > 3) return;
    SplitPitchingLine& l = player.MinorLeaguePitching[level - 1];
    if (l.Innings != 0 || l.Thirds != 0) l.Era = l.EarnedRuns * 9.0 / ExactInnings(l.Innings, l.Thirds);
    if (l.AtBats != 0) {
        l.OpponentAverage = static_cast<double>(l.Hits) / l.AtBats;
        l.OpponentSluggingPct = static_cast<double>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns) / l.AtBats;
    }
    if (l.BattersFaced != 0)
        l.OpponentOnBasePct = static_cast<double>(l.Hits + l.Walks + l.HitBatsmen) / l.BattersFaced;
}

void CMinorLeagueGame::RecordBattingEvent(int pa, int ab, int h, int singles, int doubles, int triples, int hr,
                                          int rbi, int bb, int k, int hbp, int sh, int sf) {
    if (!Batter) return;
    // The hits also go into the line score for the current inning.
    HitsByInning[LineScoreRow(Inning)][BattingSide] += h;
    AddBatting(Batter->GameBattingLine, pa, ab, h, singles, doubles, triples, hr, rbi, bb, k, hbp, sh, sf);
    AddBatting(Batter->MinorLeagueBatting[Level - 1], pa, ab, h, singles, doubles, triples, hr, rbi, bb, k, hbp, sh,
               sf);
    // The batter is listed so that his rates are recomputed once, at the end of the game.
    NoteChangedLine(battingLinesChanged_, Batter);
}

void CMinorLeagueGame::RecordPitchingEvent(CPlayer* pitcher, int bf, int ab, int outs, int h, int doubles, int triples,
                                           int hr, int r, int er, int bb, int k, int hbp, int wp, int bk) {
    if (!pitcher) return;
    AddPitching(pitcher->GamePitchingLine, bf, ab, outs, h, doubles, triples, hr, r, er, bb, k, hbp);
    // Wild pitches and balks are added to the game line only, not to the season line.
    Add(pitcher->GamePitchingLine.WildPitches, wp);
    Add(pitcher->GamePitchingLine.Balks, bk);
    AddPitching(pitcher->MinorLeaguePitching[Level - 1], bf, ab, outs, h, doubles, triples, hr, r, er, bb, k, hbp);
    NoteChangedLine(pitchingLinesChanged_, pitcher);
}

void CMinorLeagueGame::NoteChangedLine(std::vector<CPlayer*>& players, CPlayer* player) {
    // Each player is listed once, found by a linear search.
    if (std::find(players.begin(), players.end(), player) == players.end()) players.push_back(player);
}

void CMinorLeagueGame::RecomputeChangedRates() {
    for (CPlayer* p : battingLinesChanged_) RecomputeMinorBattingRates(*p);
    for (CPlayer* p : pitchingLinesChanged_) RecomputeMinorPitchingRates(*p, Level);
    // The lists are emptied, so a second call recomputes nothing.
    battingLinesChanged_.clear();
    pitchingLinesChanged_.clear();
}

void CMinorLeagueGame::RecordRunOrSteal(CPlayer* runner, int runs, int sb, int cs) {
    if (!runner) return;
    // Runs, steals and caught-stealings go to both the game line and the level's season line.
    for (SplitBattingLine* l : {&runner->GameBattingLine, &runner->MinorLeagueBatting[Level - 1]}) {
        Add(l->Runs, runs);
        Add(l->StolenBases, sb);
        Add(l->CaughtStealing, cs);
    }
}

void CMinorLeagueGame::RecordFielding(int /*position*/, int errors) {
    // The position is ignored; only the inning's error count for the fielding side changes.
    ErrorsByInning[LineScoreRow(Inning)][FieldingSide] += errors;
}

void CMinorLeagueGame::UpdatePitchersOfRecord() {
    const int old = LeadState;
    // LeadState is 0 or 1 for the side ahead and 2 for a tie. Nothing changes unless the lead
    // changed on this play.
    LeadState = Runs[0] > Runs[1] ? 0 : 1;
    if (Runs[0] == Runs[1]) LeadState = 2;
    if (LeadState == old) return;
    CPlayer* goAhead = nullptr;
    if (LeadState != 2) {
        // The run that broke the tie, counted among the runs of this play.
        const int margin = Runs[BattingSide] - Runs[FieldingSide];
        // For example, a 3-3 tie broken by two runs on this play gives a margin of 2 and a
        // ScoredCount of 2, so index 0: the first runner home put the batting side ahead.
        const int index = ScoredCount - margin;
        if (index >= 0 && index < ScoredCount) goAhead = ScoredRuns[static_cast<std::size_t>(index)]->ResponsiblePitcher;
        if (!goAhead) goAhead = CurrentPitcher;
    }
    // Any change of lead clears the current pitcher's save flag.
    if (CurrentPitcher) CurrentPitcher->SaveCandidate = 0;
    if (LeadState == 2) {
        WinningPitcher = LosingPitcher = nullptr;
    } else {
        // The winner is the leading side's current pitcher. The loser is the pitcher responsible
        // for the go-ahead runner, or the current pitcher when no such runner is known.
        WinningPitcher = Teams[LeadState]->GameFielders[POS_PITCHER];
        LosingPitcher = goAhead;
    }
}

void CMinorLeagueGame::RecordGameEnd() {
    ReportEvent(0);
    for (int side : {0, 1}) {
        const auto& used = PitchersUsed[side];
        // A starter who holds the win with fewer than five innings gives it to the second pitcher
        // used.
        if (WinningPitcher && used.size() > 1 && WinningPitcher == used.front() && WinningPitcher->GamePitchingLine.Innings < 5)
            WinningPitcher = used[1];
    }
    const int level = Level - 1;
    if (WinningPitcher) Add(WinningPitcher->MinorLeaguePitching[level].Wins, 1);
    if (LosingPitcher) Add(LosingPitcher->MinorLeaguePitching[level].Losses, 1);
    for (int side : {0, 1}) {
        CPlayer* current = Teams[side]->GameFielders[POS_PITCHER];
        if (!current) continue;
        const bool won = Runs[side] > Runs[1 - side];
        const SplitPitchingLine& g = current->GamePitchingLine;
        // A pitcher who is the only one used by his side gets a complete game, and a shutout if he
        // allowed no runs.
        if (PitchersUsed[side].size() == 1) {
            Add(current->MinorLeaguePitching[level].CompleteGames, 1);
            if (g.Runs == 0) Add(current->MinorLeaguePitching[level].Shutouts, 1);
        } else if (won && current != WinningPitcher && g.Innings >= 3 && g.EarnedRuns < 2 && g.Hits <= g.Innings) {
            current->SaveCandidate = 1;
        }
        if (current->SaveCandidate && won && current != WinningPitcher)
            Add(current->MinorLeaguePitching[level].Saves, 1);
    }
}
