// Bunts, played in place of the drawn outcome when the offense asks for one:
// the sacrifice, the bunt for a hit and the squeeze. One bunt settles the
// plate appearance, or ends the step with the batter still up after two
// fouled bunts or a missed squeeze.
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

enum EBuntKind { BUNT_SACRIFICE = 0, BUNT_FOR_HIT = 1, BUNT_SQUEEZE = 2 };

// Who fields the bunt: RandomInt(100) below each bound gives the position.
struct SFielderBand {
    int Below;
    int Position;
};
constexpr SFielderBand kSacrificeFielders[] = {{20, POS_CATCHER}, {60, POS_PITCHER}, {85, POS_THIRD_BASE}, {101, POS_FIRST_BASE}};
constexpr SFielderBand kBuntForHitFielders[] = {{20, POS_CATCHER}, {40, POS_PITCHER}, {85, POS_THIRD_BASE}, {101, POS_FIRST_BASE}};
constexpr SFielderBand kSqueezeFielders[] = {{20, POS_PITCHER}, {65, POS_THIRD_BASE}, {101, POS_FIRST_BASE}};

template <std::size_t N>
int DrawFielder(const SFielderBand (&bands)[N]) {
    const int b = RandomInt(100);
    for (const SFielderBand& band : bands)
        if (b < band.Below) return band.Position;
    return bands[N - 1].Position;
}

bool InfieldDrawnIn(int alignment) { return alignment == TACTIC_CORNERS_IN || alignment == TACTIC_INFIELD_IN; }

bool IsCorner(int position) { return position == POS_FIRST_BASE || position == POS_THIRD_BASE; }

// Units digit of the sacrifice events by the runners: 0 a runner on first,
// 1 a runner on second only, 2 both.
int RunnerUnits(const CGame& g) {
    if (g.RunnerOnFirst && g.RunnerOnSecond) return 2;
    return g.RunnerOnSecond ? 1 : 0;
}

void RecordSingle(CGame& g) {
    ++g.HitsOf(g.BattingSide);
    g.RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
    g.RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .h = 1, .single = 1});
}

// The batter is out on the play: an at-bat for him, an out for the pitcher.
void RecordBatterOut(CGame& g) {
    g.RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    g.RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
}

// Two fouled bunts leave the batter up with two strikes.
bool FoulsOff(CGame& g, int sacrificeRating, int factor) {
    if (g.Strikes >= 2 || RandomInt(100) <= factor * sacrificeRating + 30) return false;
    g.AddToCount(0, 2);
    g.ReportEvent(MakeEventCode(EVT_BUNT_FOULS));
    g.PlayEndedStep = true;
    return true;
}

void Sacrifice(CGame& g) {
    const CPlayer& batter = *g.Batter;
    const int fielder = DrawFielder(kSacrificeFielders);
    const int f = RandomInt(100);
    int l = 5 * batter.SacrificeBunt + 75 - 3 * g.FielderOrBlank(fielder).FieldingRange[fielder];
    if (g.RunnerOnFirst && g.RunnerOnSecond) l -= 15;
    int o = 2 * batter.Speed;
    if (!InfieldDrawnIn(g.DefensiveAlignment) && IsCorner(fielder)) {
        l += 10;
        o += 5;
    }
    if (FoulsOff(g, batter.SacrificeBunt, 8)) return;

    const int units = RunnerUnits(g);
    g.PlayFielder = fielder;
    if (f > l) {
        // The lead runner is thrown out.
        g.CoveringFielder = POS_SHORTSTOP;
        g.ReportEvent(MakeEventCode(EVT_BUNT_FIELDERS_CHOICE, 0, 0, 0, units));
        if (units == 0) {
            g.RunnerOnFirst = nullptr;
        } else {
            g.RunnerOnSecond = nullptr;
            if (units == 2) {
                g.RunnerOnSecond = g.RunnerOnFirst;
                g.RunnerOnFirst = nullptr;
            }
        }
        g.RunnerOnFirst = g.Batter;
        g.RecordFielding(fielder, 1, 0, 0, 0);
        g.RecordFielding(POS_SHORTSTOP, 0, 1, 0, 0);
        ++g.Outs;
        RecordBatterOut(g);
    } else {
        g.CoveringFielder = fielder != POS_FIRST_BASE && CoinFlip() ? POS_FIRST_BASE : POS_SECOND_BASE;
        const bool single = f < o;
        g.ReportEvent(MakeEventCode(EVT_SACRIFICE_BUNT, 0, 0, single ? 1 : 0, units));
        // The runner on third of a first-and-third stays.
        g.MoveRunnerFromSecond(1);
        g.MoveRunnerFromFirst(1);
        if (single) {
            g.RunnerOnFirst = g.Batter;
            RecordSingle(g);
        } else {
            g.RecordFielding(fielder, 1, 0, 0, 0);
            g.RecordFielding(g.CoveringFielder, 0, 1, 0, 0);
            ++g.Outs;
            g.RecordBatting(SBattingEvent{.pa = 1, .sh = 1});
            g.RecordPitching(SPitchingEvent{.bf = 1, .outs = 1});
        }
        g.CreditRuns(true);
    }
    g.AddToCount(0, 1);
}

void BuntForHit(CGame& g) {
    const CPlayer& batter = *g.Batter;
    const int fielder = DrawFielder(kBuntForHitFielders);
    const int e = RandomInt(100);
    int chance = 5 * batter.BuntForHit + 10 - 3 * g.FielderOrBlank(fielder).FieldingRange[fielder];
    if (!InfieldDrawnIn(g.DefensiveAlignment) && IsCorner(fielder)) chance += 20;
    if (FoulsOff(g, batter.SacrificeBunt, 7)) return;

    g.PlayFielder = fielder;
    g.CoveringFielder = POS_SECOND_BASE;
    if (e <= chance) {
        g.ReportEvent(MakeEventCode(EVT_BUNT_FOR_HIT));
        RecordSingle(g);
        g.AdvanceAllRunners(1);
        g.RunnerOnFirst = g.Batter;
        // Runs that score on the bunt count like those of any single.
        g.CreditRuns(true);
        return;
    }
    g.ReportEvent(MakeEventCode(EVT_BUNT_FOR_HIT, 0, 0, 0, 1));
    g.RecordFielding(fielder, 1, 0, 0, 0);
    g.RecordFielding(POS_SECOND_BASE, 0, 1, 0, 0);
    RecordBatterOut(g);
    ++g.Outs;
    if (g.Outs < 3) {
        g.AdvanceAllRunners(1);
        g.CreditRuns(true);
    }
    g.AddToCount(0, 1);
}

void Squeeze(CGame& g) {
    const CPlayer& batter = *g.Batter;
    CPlayer* runner = g.RunnerOnThird;
    const int fielder = DrawFielder(kSqueezeFielders);
    const int e = RandomInt(100);
    const int missed = 7 * batter.SacrificeBunt + 30;
    int scores = 3 * runner->Speed + 4 * batter.SacrificeBunt + 70 - 3 * g.FielderOrBlank(fielder).FieldingRange[fielder];
    if (InfieldDrawnIn(g.DefensiveAlignment) || fielder == POS_PITCHER) scores -= 15;

    if (e <= missed) {
        // The bunt is missed and the runner is caught off third.
        g.PlayFielder = POS_CATCHER;
        g.ReportEvent(MakeEventCode(EVT_SQUEEZE, 0, 0, 0, 2));
        g.RecordFielding(POS_CATCHER, 0, 1, 0, 0);
        ++g.Outs;
        g.RunnerOnThird = nullptr;
        if (g.Outs >= 3) {
            RecordBatterOut(g);
        } else {
            g.RecordPitching(SPitchingEvent{.outs = 1});
            g.MoveRunnerFromSecond(1);
            g.MoveRunnerFromFirst(1);
            g.PlayEndedStep = true;
        }
    } else if (e <= scores) {
        g.PlayFielder = fielder;
        g.CoveringFielder = POS_CATCHER;
        g.ReportEvent(MakeEventCode(EVT_SQUEEZE));
        ++g.HitsOf(g.BattingSide);
        g.RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
        g.RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .h = 1, .single = 1});
        const bool runnerOnSecond = g.RunnerOnSecond != nullptr;
        g.MoveRunnerFromSecond(1);
        g.MoveRunnerFromFirst(1);
        if (!runnerOnSecond && g.RunnerOnThird == runner) {
            runner->EarnedRunner = 1;
            g.ScoredRunners.push_back(runner);
            g.RunnerOnThird = nullptr;
        }
        g.RunnerOnFirst = g.Batter;
        // The scored runners stay listed until the step ends, so that the
        // lead change of this step finds the pitcher charged with the run.
        g.CreditRuns(true);
    } else {
        ++g.Outs;
        g.PlayFielder = fielder;
        g.CoveringFielder = POS_CATCHER;
        g.ReportEvent(MakeEventCode(EVT_SQUEEZE, 0, 0, 0, 1));
        g.RecordFielding(fielder, 1, 0, 0, 0);
        g.RecordFielding(POS_CATCHER, 0, 1, 0, 0);
        RecordBatterOut(g);
        g.RunnerOnThird = nullptr;
        if (g.Outs < 3) {
            g.MoveRunnerFromSecond(1);
            g.MoveRunnerFromFirst(1);
        }
        g.RunnerOnFirst = g.Batter;
    }
    g.AddToCount(0, 1);
}

} // namespace

bool CGame::Bunt(int kind) {
    if (!Batter || !Pitcher) return false;
    // Nobody to squeeze home: the plate appearance is played as drawn.
    if (kind == BUNT_SQUEEZE && !RunnerOnThird) return false;
    if (Balls == 0 && Strikes == 0) {
        PitchBalls = RandomInt(2) - 1;
        PitchStrikes = RandomInt(2) - 1;
        AddToCount(PitchBalls, PitchStrikes);
    }
    View->DrawLineScore(*this);
    if (Strikes == 2 && kind != BUNT_SQUEEZE && 5 * Batter->SacrificeBunt + 30 < RandomInt(100)) {
        // The third strike is bunted foul.
        ReportEvent(MakeEventCode(EVT_BUNT_STRIKEOUT));
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .k = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .k = 1});
        // The catcher takes the foul bunt for the putout, as on any strikeout.
        RecordFielding(POS_CATCHER, 0, 1, 0, 0);
        RecordPitching(SPitchingEvent{.outs = 1});
        ++Outs;
        ++Pitcher->PitchesThrown;
        ++Pitcher->StrikesThrown;
        return true;
    }
    switch (kind) {
        case BUNT_SACRIFICE: Sacrifice(*this); break;
        case BUNT_FOR_HIT: BuntForHit(*this); break;
        default: Squeeze(*this); break;
    }
    return true;
}
