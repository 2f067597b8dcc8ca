/*
 * Turns a batter's and a pitcher's matchup lines into outcome weights on a 300000 scale and draws
 * one plate-appearance result from them. MakeNormsPlayable guards the league totals that every
 * rate is divided by. ComputeOutcomeWeights multiplies each batter rate by the pitcher rate and
 * divides by the league rate, and the Apply functions then scale those weights in place for
 * tactics, fatigue and warm-up. DrawOutcomeFromWeights spends up to three random draws on the
 * weights. CGame::DrawPlateAppearanceOutcome runs that sequence for the current batter and
 * pitcher, then overrides the drawn result for intentional walks, walk-off extra-base hits and a
 * batter who already has two homers.
 */
#include "game/OutcomeModel.h"

#include <algorithm>

#include "game/GameConstants.h"
#include "records/Random.h"

namespace {

// The divisor is floored at 1, so an empty or negative total gives the bare part: Ratio(5, 0) is
// 5.0 and Ratio(0, 0) is 0.0.
double Ratio(int part, int whole) { return static_cast<double>(part) / static_cast<double>(std::max(whole, 1)); }

// Totals of a typical season, per 5500 at-bats.
constexpr SLeagueNorms kTypicalNorms{0.262, 5500, 6080, 1441, 280, 30, 160, 530, 1000, 50};

} // namespace

SLeagueNorms MakeNormsPlayable(const SLeagueNorms& norms) {
    // Without at-bats or hits no rate can be formed, so the whole set is replaced rather than
    // patched.
    if (norms.AtBats <= 0 || norms.Hits <= 0) return kTypicalNorms;
    SLeagueNorms n = norms;
    n.Doubles = std::max(n.Doubles, 1);
    n.Triples = std::max(n.Triples, 1);
    n.HomeRuns = std::max(n.HomeRuns, 1);
    // Raising hits above the extra-base total keeps the singles share 1 - d - t - h above zero.
    // For example, 100 hits with 40 doubles, 10 triples and 60 homers become 111 hits.
    n.Hits = std::max(n.Hits, n.Doubles + n.Triples + n.HomeRuns + 1);
    n.AtBats = std::max(n.AtBats, n.Hits + 1);
    n.Strikeouts = std::max(n.Strikeouts, 1);
    n.Walks = std::max(n.Walks, 1);
    n.HitByPitch = std::max(n.HitByPitch, 1);
    // Plate appearances cannot fall below at-bats plus walks plus hit batsmen, so the walk and
    // hit-by-pitch rates stay below 1.
    n.PlateAppearances = std::max(n.PlateAppearances, n.AtBats + n.Walks + n.HitByPitch);
    // The negated test also catches a NaN average, which is then rebuilt from hits over at-bats.
    if (!(n.Average > 0.0) || n.Average >= 1.0) n.Average = Ratio(n.Hits, n.AtBats);
    return n;
}

SOutcomeWeights ComputeOutcomeWeights(const SMatchupCounts& b, double batterAverage, const SMatchupCounts& p,
                                      double pitcherAverage, const SLeagueNorms& norms) {
    const double scale = kOutcomeScale;
    const double d = Ratio(norms.Doubles, norms.Hits);
    const double t = Ratio(norms.Triples, norms.Hits);
    const double h = Ratio(norms.HomeRuns, norms.Hits);
    const double k = Ratio(norms.Strikeouts, norms.AtBats);
    const double w = Ratio(norms.Walks, norms.PlateAppearances);
    const double hbp = Ratio(norms.HitByPitch, norms.PlateAppearances);
    const double singlesShare = std::max(1.0 - d - t - h, 1e-6);
    const double average = norms.Average > 0.0 ? norms.Average : 1e-6;

    auto singles = [](const SMatchupCounts& m) { return m.Hits - m.Doubles - m.Triples - m.HomeRuns; };

    SOutcomeWeights out;
    // For example, a .300 batter against a pitcher allowing .250 in a .262 league gives .300 x
    // .250 / .262 x 300000, about 85878.
    out.Hits = RoundToInt(batterAverage * pitcherAverage / average * scale);
    // Singles are the hits left after the extra-base hits on each side, measured against the
    // league's singles share.
    out.Singles = RoundToInt(Ratio(singles(p), p.Hits) * Ratio(singles(b), b.Hits) / singlesShare * scale);
    out.Doubles = RoundToInt(Ratio(p.Doubles, p.Hits) * Ratio(b.Doubles, b.Hits) / d * scale);
    out.Triples = RoundToInt(Ratio(p.Triples, p.Hits) * Ratio(b.Triples, b.Hits) / t * scale);
    out.HomeRuns = RoundToInt(Ratio(p.HomeRuns, p.Hits) * Ratio(b.HomeRuns, b.Hits) / h * scale);
    out.Strikeouts = RoundToInt(Ratio(p.Strikeouts, p.AtBats) * Ratio(b.Strikeouts, b.AtBats) / k * scale);
    out.Walks = RoundToInt(Ratio(p.Walks, p.PlateAppearances) * Ratio(b.Walks, b.PlateAppearances) / w * scale);
    out.HitByPitch =
        RoundToInt(Ratio(p.HitByPitch, p.PlateAppearances) * Ratio(b.HitByPitch, b.PlateAppearances) / hbp * scale);
    return out;
}

// The weights are scaled in place before any draw. Pitching around turns a walk weight of 20000
// into 28000 and a hit weight of 80000 into 72000.
void ApplyTacticsToWeights(SOutcomeWeights& w, int pitchingTactic, int offensiveTactic) {
    if (pitchingTactic == TACTIC_PITCH_AROUND) {
        w.Walks = RoundToInt(w.Walks * 1.4);
        w.Hits = RoundToInt(w.Hits * 0.9);
    } else if (pitchingTactic == TACTIC_HOLD_RUNNER) {
        w.Walks = RoundToInt(w.Walks * 1.2);
        w.Hits = RoundToInt(w.Hits * 0.9);
    }
    // Hit and run removes walks here, and DrawOutcomeFromWeights also removes its strikeouts.
    if (offensiveTactic == TACTIC_HIT_AND_RUN) w.Walks = 0;
}

void ApplyFatigueToWeights(SOutcomeWeights& w, int overLimit) {
    // Each pitch over the limit adds 1/40 of the walk and hit weights, up to 30 pitches. For
    // example, 12 pitches over turns walks of 20000 into 26000, and 30 or more add 75%.
    const int n = std::min(overLimit, 30);
    w.Walks += RoundToInt(w.Walks * n / 40.0);
    w.Hits += RoundToInt(w.Hits * n / 40.0);
}

// The same as fatigue at 10 pitches over the limit: walks and hits rise by a quarter.
void ApplyWarmupPenaltyToWeights(SOutcomeWeights& w) {
    w.Walks += RoundToInt(w.Walks * 10 / 40.0);
    w.Hits += RoundToInt(w.Hits * 10 / 40.0);
}

SOutcomeDraw DrawOutcomeFromWeights(SOutcomeWeights w, int offensiveTactic, int balls, int strikes) {
    SOutcomeDraw result;
    // The first draw settles hit by pitch, then walk, on cumulative bands: with HitByPitch 2000
    // and Walks 25000, m up to 2000 is a hit by pitch and m up to 27000 is a walk.
    const int m = RandomInt(kOutcomeScale);
    if (m <= w.HitByPitch) {
        result.Outcome = PA_HIT_BY_PITCH;
        return result;
    }
    if (m <= w.HitByPitch + w.Walks) {
        result.Outcome = PA_WALK;
        return result;
    }
    if (offensiveTactic == TACTIC_HIT_AND_RUN) {
        // The halves taken from doubles and homers move to singles: doubles 10000 and homers 5000
        // become 5000 and 2500, and singles gain 7500.
        w.Singles += RoundToInt(w.Doubles / 2.0) + RoundToInt(w.HomeRuns / 2.0);
        w.HomeRuns = RoundToInt(w.HomeRuns / 2.0);
        w.Doubles = RoundToInt(w.Doubles / 2.0);
    }
    // The count is applied after the first draw, so it changes only the hit chance. Two strikes
    // cut hits to 60%; two or three balls with fewer strikes raise them by a fifth.
    if (strikes == 2)
        w.Hits = RoundToInt(w.Hits * 0.6);
    else if (balls == 2 || balls == 3)
        w.Hits = RoundToInt(w.Hits * 1.2);

    // A second, fresh draw decides hit, strikeout or ball in play on cumulative bands: hits first,
    // strikeouts next, the rest in play.
    const int n = RandomInt(kOutcomeScale);
    if (n <= w.Hits) {
        const int singles = std::max(w.Singles, 0);
        const int doubles = std::max(w.Doubles, 0);
        const int triples = std::max(w.Triples, 0);
        const int homers = std::max(w.HomeRuns, 0);
        // An empty hit-type table still draws once and gives a single.
        const int o = RandomInt(std::max(singles + doubles + triples + homers, 1));
        if (o <= singles)
            result.Outcome = PA_SINGLE;
        else if (o <= singles + doubles)
            result.Outcome = PA_DOUBLE;
        else if (o <= singles + doubles + triples)
            result.Outcome = PA_TRIPLE;
        else
            result.Outcome = PA_HOME_RUN;
        if (singles + doubles + triples + homers == 0) result.Outcome = PA_SINGLE;
        // Recording the drawn hit type lets the caller tell a real extra-base draw apart from
        // results it changes later.
        result.HitKindDrawn = result.Outcome;
        return result;
    }
    const int strikeouts = offensiveTactic == TACTIC_HIT_AND_RUN ? 0 : w.Strikeouts;
    result.Outcome = n <= w.Hits + strikeouts ? PA_STRIKEOUT : PA_BALL_IN_PLAY;
    return result;
}

bool DrawCatcherInterference() { return RandomInt(58666) < 10; }

// ---- The plate appearance of the game in progress ----

#include "game/Game.h"
#include "records/MatchupRates.h"
#include "records/Player.h"

namespace {

// The batter line's plate appearances and hit by pitch fill the same fields as the pitcher line's
// batters faced and hit batsmen, so one formula serves both sides.
SMatchupCounts CountsOf(const SplitBattingLine& l) {
    return SMatchupCounts{l.Average, l.AtBats, l.PlateAppearances, l.Hits, l.Doubles,
                          l.Triples, l.HomeRuns, l.Strikeouts, l.Walks, l.HitByPitch};
}

SMatchupCounts CountsOf(const SplitPitchingLine& l) {
    return SMatchupCounts{l.OpponentAverage, l.AtBats, l.BattersFaced, l.Hits, l.Doubles,
                          l.Triples, l.HomeRuns, l.Strikeouts, l.Walks, l.HitBatsmen};
}

// Form status 1 is worth ten points of average, status 2 costs ten, and any other value has no
// effect. The pitcher's side is subtracted, so good form lowers his opponents' average.
double FormAdjustment(const CPlayer& p) {
    if (p.FormStatus == 1) return 0.01;
    if (p.FormStatus == 2) return -0.01;
    return 0.0;
}

} // namespace

int CGame::DrawPlateAppearanceOutcome() {
    // These per-plate-appearance flags are set before any draw, so they hold even when catcher's
    // interference ends the plate appearance early.
    NoRbi = false;
    RunnersInScoringPosition = RunnerOnSecond || RunnerOnThird;
    LateAndClose = Inning >= 7 && (IsScoreTied() || GetLead(SIDE_HOME) == 1 || GetDeficit(SIDE_HOME) == 1);
    Batter->ResponsiblePitcher = Pitcher;

    MatchupMemo.Compute(*Batter, Pitcher->Throws == 'L', 0, &MatchupPark);
    // A switch hitter (S) bats left only against a right-handed pitcher; the pitcher's split is
    // then chosen by the batter's side.
    const bool batsLeft = Batter->Bats == 'L' || (Batter->Bats == 'S' && Pitcher->Throws == 'R');
    MatchupMemo.Compute(*Pitcher, batsLeft ? 1 : 0, 0, &MatchupPark);
    BatterHitsRight = !batsLeft;

    double batterAverage = Batter->SplitBatting.Average;
    // Each per cent of effectiveness loss moves the average by .0015: a 20% loss takes .030 off
    // the batter or adds .030 to the pitcher's opponents' average.
    if (Batter->PlayingHurt) batterAverage -= 0.0015 * Batter->EffectivenessLoss;
    batterAverage += FormAdjustment(*Batter);
    double pitcherAverage = Pitcher->SplitPitching.OpponentAverage;
    if (Pitcher->PlayingHurt) pitcherAverage += 0.0015 * Pitcher->EffectivenessLoss;
    pitcherAverage -= FormAdjustment(*Pitcher);

    SOutcomeWeights w = ComputeOutcomeWeights(CountsOf(Batter->SplitBatting), batterAverage,
                                              CountsOf(Pitcher->SplitPitching), pitcherAverage, Norms);
    // Catcher's interference is drawn before tactics, fatigue or the count are applied, so none of
    // them change its chance.
    if (DrawCatcherInterference()) return PA_CATCHER_INTERFERENCE;

    ApplyTacticsToWeights(w, PitchingTactic, OffensiveTactic);
    // A limit of 0 means no limit. Otherwise a pitcher past his limit is marked tired and fatigue
    // is applied for the pitches over it.
    if (Pitcher->PitchLimit != 0 && Pitcher->PitchLimit < Pitcher->PitchesThrown) {
        Pitcher->GameStatus = GAME_STATUS_TIRED;
        ApplyFatigueToWeights(w, Pitcher->PitchesThrown - Pitcher->PitchLimit);
    }
    // The warm-up penalty applies only when a human makes the fielding side's substitutions and
    // the warm-up rule is on.
    if (HumanSubstitutions[FieldingSide] && WarmupRule && !Pitcher->WarmedUp) ApplyWarmupPenaltyToWeights(w);

    const SOutcomeDraw draw = DrawOutcomeFromWeights(w, OffensiveTactic, Balls, Strikes);
    int result = draw.Outcome;
    // An intentional walk replaces the result after the draws, so those draws are still taken.
    if (PitchingTactic == TACTIC_INTENTIONAL_WALK) result = PA_WALK;
    // With the winning run in scoring position any extra-base hit ends the game as a single.
    if (Inning >= 9 && BattingSide == SIDE_HOME && IsScoreTied() && (RunnerOnSecond || RunnerOnThird) &&
        (draw.HitKindDrawn == PA_DOUBLE || draw.HitKindDrawn == PA_TRIPLE))
        result = PA_SINGLE;
    // A batter who already has two homers in this game has a homer turned into a double on a coin
    // flip.
    if (result == PA_HOME_RUN && Batter->GameBattingLine.HomeRuns >= 2 && CoinFlip()) result = PA_DOUBLE;
    return result;
}
