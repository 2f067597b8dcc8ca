// Ground balls: who fields the ball, whether it gets through after all, and
// the ground out, force plays, double and triple plays that follow.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {

// Direction from the fielder who takes the ball: third baseman 2, shortstop 4, second baseman 6,
// first baseman 8, and 5 for the pitcher, catcher or anyone else. PlayGroundBall's hard-chance
// shift then moves it one step either way.
int DirectionOf(int fielder) {
    switch (fielder) {
        case POS_THIRD_BASE: return 2;
        case POS_SHORTSTOP: return 4;
        case POS_SECOND_BASE: return 6;
        case POS_FIRST_BASE: return 8;
        default: return 5;
    }
}

// The middle infielder who takes the throw at second.
int CoveringAtSecond(int fielder) {
    // The shortstop covers for the second or first baseman, a coin flip decides for the pitcher,
    // and the second baseman covers for every other fielder.
    if (fielder == POS_SECOND_BASE || fielder == POS_FIRST_BASE) return POS_SHORTSTOP;
    if (fielder == POS_PITCHER) return CoinFlip() ? POS_SHORTSTOP : POS_SECOND_BASE;
    return POS_SECOND_BASE;
}

} // namespace

// Picks the fielder and may hand the ball back as a converted outcome. Otherwise it ends in
// exactly one call: a triple play, a force, a double play or GroundOut.
void CGame::PlayGroundBall() {
    const bool replay = ReplayingConversion;
    int fielder = 0;
    // A replay keeps its stored fielder only when it is an infield position from pitcher to
    // shortstop.
    if (replay && ConvertedFielderPosition >= POS_PITCHER && ConvertedFielderPosition <= POS_SHORTSTOP) {
        fielder = ConvertedFielderPosition;
    } else {
        // fielder is a position number, compared with the POS_ constants later. The cut-offs
        // differ by batting side: r = 30 gives 6 for a right-handed hitter but 4 for a left-handed
        // one.
        const int r = RandomInt(100) - 1;
        if (BatterHitsRight)
            fielder = r <= 24 ? 5 : r <= 51 ? 6 : r <= 75 ? 4 : r <= 86 ? 3 : r == 87 ? 2 : 1;
        else
            fielder = r == 0 ? 2 : r <= 17 ? 3 : r <= 47 ? 4 : r <= 74 ? 6 : r <= 88 ? 5 : 1;
    }
    int direction = DirectionOf(fielder);
    PlayFielder = fielder;

    // These conversions return before anything is recorded. For hit-and-run the direction test
    // always passes, since a second baseman's direction is still his own 6 at this point.
    if (!replay) {
        if (DefensiveAlignment == TACTIC_GUARD_LINES && (direction == 2 || direction == 8) && CoinFlip()) {
            ConvertOutcome(1, fielder, direction == 2 ? 3 : 7, 0);
            return;
        }
        if (OffensiveTactic == TACTIC_HIT_AND_RUN && fielder == POS_SECOND_BASE && direction >= 6 && direction <= 7) {
            ConvertOutcome(1, fielder, direction, 0);
            return;
        }
    }

    // A replay is always a hard chance and takes ConvertedZone when one was stored. A fresh hard
    // chance to anyone but the pitcher or catcher shifts direction by one, so 4 becomes 3 or 5.
    if (replay) {
        PlayDifficulty = 1;
        if (ConvertedZone > 0) direction = ConvertedZone;
    } else {
        PlayDifficulty = RandomInt(100) < 20 ? 1 : 0;
        if (PlayDifficulty == 1 && fielder != POS_PITCHER && fielder != POS_CATCHER) direction += CoinFlip() ? 1 : -1;
    }
    // Hard chances draw from RandomInt(8) + 3 and easy ones from lower ranges; ForceAtSecond and
    // ForceAtThird send kind 8 and up to GroundOut instead of a force.
    if (PlayDifficulty == 1)
        BattedBallKind = RandomInt(8) + 3;
    else
        BattedBallKind = CoinFlip() ? RandomInt(4) - 1 : RandomInt(8) - 1;
    PlayDirection = direction;

    // With fewer than two outs and the bases loaded, a catcher's ball is given to the pitcher, so
    // it can reach the force at home and the home-to-first double play below.
    if (AreBasesLoaded() && Outs < 2 && fielder == POS_CATCHER) {
        fielder = POS_PITCHER;
        PlayFielder = fielder;
    }
    // Base speed is highest on balls to the first baseman (300) and lowest on the pitcher's with
    // the bases loaded (130). Each point of batter Speed adds 10, and a left-handed batter adds 10
    // more.
    int speed = fielder == POS_FIRST_BASE ? 300 : fielder == POS_THIRD_BASE ? 220
              : (fielder == POS_PITCHER && AreBasesLoaded()) ? 130 : 200;
    speed += 10 * Batter->Speed;
    if (Batter->Bats == 'L') speed += 10;
    const CPlayer& f = FielderOrBlank(fielder);
    const int range = f.FieldingRange[fielder];

    if (fielder == POS_CATCHER) {
        BattedBallKind = 11;
        GroundOut();
        return;
    }
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    // A 1-in-500 triple play: no outs, runners on first and third with second empty, an easy
    // chance and no hit-and-run.
    if (RandomInt(500) == 1 && Outs == 0 && RunnerOnFirst && RunnerOnThird && !RunnerOnSecond && PlayDifficulty == 0 &&
        !hitAndRun) {
        GroundTriplePlay();
        return;
    }
    // The checks run in this order: an infield-in force at home with the bases loaded; a two-out
    // force at third on a ball below direction 3 with second occupied; a two-out force at second
    // by the second baseman, shortstop or third baseman; then the double-play roll. Any other
    // two-out ball is a plain ground out.
    if (RunnerOnFirst) {
        if (AreBasesLoaded() && fielder != POS_PITCHER && Outs < 2 && DefensiveAlignment == TACTIC_INFIELD_IN) {
            ForceAtHome(false);
        } else if (RunnerOnSecond && direction < 3 && Outs == 2) {
            ForceAtThird(false);
        } else if (Outs == 2 &&
                   (fielder == POS_SECOND_BASE || fielder == POS_SHORTSTOP || fielder == POS_THIRD_BASE)) {
            ForceAtSecond(false);
        } else if (Outs < 2) {
            // Hit-and-run always escapes the double play. Example: a shortstop's ball (200) from a
            // right-handed batter of Speed 3 gives 230. With range 4 the draw is RandomInt(210),
            // and only a result above 95 gives a single force instead of a double play.
            if (RandomInt(std::max(speed - 5 * range, 1)) > 95 || hitAndRun) {
                if (RunnerOnSecond && direction < 3 && fielder == POS_THIRD_BASE)
                    ForceAtThird(true);
                else if (AreBasesLoaded() && fielder == POS_PITCHER)
                    ForceAtHome(true);
                else
                    ForceAtSecond(true);
            } else {
                GroundDoublePlay();
            }
        } else {
            GroundOut();
        }
        return;
    }
    GroundOut();
}

void CGame::GroundOut() {
    const int fielder = PlayFielder;
    const bool catcher = fielder == POS_CATCHER;
    ThrowTarget = 3;
    BattedBallKind = PlayDifficulty == 0 ? RandomInt(4) - 1 : RandomInt(8) + 3;
    if (catcher) {
        BattedBallKind = 11;
        PlayDifficulty = 0;
        PlayDirection = 5;
    }
    const bool hardChance = PlayDifficulty > 0;
    // A hard chance may still become a hit. c is 350 for a rating of 0 or less, 85 for 1, 42 for 2
    // and 0 from 3 up, compared with RandomInt(180). Corner infielders convert with code 2 on a
    // 1-in-3 draw; everyone else converts with code 1.
    if (hardChance && !ReplayingConversion && !catcher) {
        const CPlayer* p = GetFielder(fielder);
        const int rating = p ? GetFieldingRating(*p, fielder) : 0;
        const int c = rating <= 0 ? 350 : (rating == 1 ? 85 : (rating == 2 ? 42 : 0));
        if (RandomInt(180) <= c) {
            const bool corner = fielder == POS_FIRST_BASE || fielder == POS_THIRD_BASE;
            ConvertOutcome(corner && RandomInt(3) == 1 ? 2 : 1, fielder, PlayDirection, 0);
            return;
        }
    }
    if (TryFieldingError(fielder, false, 1)) return;

    const int direction = PlayDirection;
    // A rare runner hit by the ball, with fewer than two outs. The runner on third scores first
    // and the hit runner is removed. Then second and first move up in that order, so each base is
    // empty before it is taken. The batter gets an at-bat without a hit.
    if (((direction == 7 && RunnerOnFirst) || (direction == 3 && RunnerOnSecond)) && RandomInt(500) == 1 && Outs < 2) {
        ReportEvent(MakeEventCode(EVT_RUNNER_HIT_BY_BALL, 0, 0, 0, direction == 3 ? 0 : 1));
        BattedBallKind = RandomInt(4) + 4;
        ScoreRunnerFromThird();
        if (direction == 3)
            RunnerOnSecond = nullptr;
        else
            RunnerOnFirst = nullptr;
        MoveRunnerFromSecond(1);
        MoveRunnerFromFirst(1);
        RunnerOnFirst = Batter;
        ++Outs;
        // The runner is out where the ball hit him; the nearest fielder gets the putout.
        RecordFielding(fielder, 0, 1, 0, 0);
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
        return;
    }

    // Both flags are reset first, so a value from an earlier ball to first never carries over. The
    // first baseman tags the batter himself only on kind 8 or more at direction 8 or 9.
    if (fielder == POS_FIRST_BASE) {
        PitcherCoversFirst = FirstBasemanTagsBatter = false;
        const int draw = RandomInt(10);
        if (BattedBallKind >= 8 && direction >= 8)
            FirstBasemanTagsBatter = true;
        else
            PitcherCoversFirst = draw - 1 < 3 || direction < 8 || PlayDifficulty > 0;
    }

    // From PlayGroundBall a catcher meets the bases loaded only at two outs, since with fewer outs
    // the ball goes to the pitcher. So the advance block is skipped, and this force at home ends
    // the inning.
    if (catcher && AreBasesLoaded()) {
        RecordFielding(POS_CATCHER, 0, 1, 0, 0);
        ReportEvent(MakeEventCode(EVT_GROUND_OUT, 0, 0, 0, 2));
        RunnerOnThird = nullptr;
        if (Outs < 2) {
            MoveRunnerFromFirst(1);
            RunnerOnFirst = Batter;
        }
        ++Outs;
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
        return;
    }

    ReportEvent(MakeEventCode(EVT_GROUND_OUT));
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    const bool infieldIn = DefensiveAlignment == TACTIC_INFIELD_IN;
    // Runners move from third to first in turn. The direction-5 test for second therefore sees
    // third empty if its runner just scored. The runner on first, being forced, always moves.
    if (Outs < 2) {
        if ((fielder != POS_PITCHER && !infieldIn &&
             (fielder != POS_THIRD_BASE || (hardChance && BattedBallKind < 8))) ||
            hitAndRun)
            ScoreRunnerFromThird();
        if (((fielder == POS_FIRST_BASE || fielder == POS_SECOND_BASE) && !infieldIn) ||
            (direction == 5 && fielder != POS_PITCHER && !infieldIn && !RunnerOnThird) || hitAndRun)
            MoveRunnerFromSecond(1);
        MoveRunnerFromFirst(1);
    }
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
    // RecordFielding takes assists and then putouts. With the pitcher covering, the first baseman
    // gets the assist and the pitcher the putout.
    if (fielder == POS_FIRST_BASE) {
        if (PitcherCoversFirst) {
            RecordFielding(POS_FIRST_BASE, 1, 0, 0, 0);
            RecordFielding(POS_PITCHER, 0, 1, 0, 0);
        } else {
            RecordFielding(POS_FIRST_BASE, 0, 1, 0, 0);
        }
    } else {
        RecordFielding(fielder, 1, 0, 0, 0);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 0);
    }
    ++Outs;
    if (fielder != POS_PITCHER && fielder != POS_FIRST_BASE &&
        RollInjury(GetFielder(fielder), INJURY_SITUATION_GROUND_OUT_THROW, INJURY_PART_THROWING_FIELDER))
        HandleFieldInjury(INJURY_SITUATION_GROUND_OUT_THROW, &CGame::ReplaceInjuredFielder);
}

// With doublePlayTry the relay to first fails: one out at second, the batter safe at first, the
// runner on third scores and the runner on second moves up. The catcher, hit-and-run and kind 8 or
// more give a plain ground out instead.
void CGame::ForceAtSecond(bool doublePlayTry) {
    const int fielder = PlayFielder;
    const bool hitAndRun = OffensiveTactic == TACTIC_HIT_AND_RUN;
    if (doublePlayTry) {
        if (fielder == POS_CATCHER || hitAndRun || BattedBallKind >= 8) {
            GroundOut();
            return;
        }
        if (TryFieldingError(fielder, true, 2)) return;
        const int cover = CoveringAtSecond(fielder);
        CoveringFielder = cover;
        const int variant = RandomInt(10) <= 4 ? 1 : 0;
        ReportEvent(MakeEventCode(EVT_DP_TRY_AT_SECOND, fielder, cover, variant, 3));
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
        RecordFielding(fielder, 1, 0, 0, 0);
        RecordFielding(cover, 0, 1, 0, 0);
        ++Outs;
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(1);
        RunnerOnFirst = Batter;
        return;
    }
    // Without doublePlayTry this is PlayGroundBall's two-out force, so the out ends the inning and
    // no other runner moves.
    if (fielder == POS_CATCHER || hitAndRun || (fielder == POS_SECOND_BASE && PlayDirection != 5) ||
        ((fielder == POS_THIRD_BASE || fielder == POS_SHORTSTOP) && CoinFlip()) || BattedBallKind >= 8 ||
        PlayDirection == 7) {
        GroundOut();
        return;
    }
    if (TryFieldingError(fielder, true, 2)) return;
    const int cover = CoveringAtSecond(fielder);
    CoveringFielder = cover;
    RecordFielding(fielder, 1, 0, 0, 0);
    RecordFielding(cover, 0, 1, 0, 0);
    ReportEvent(MakeEventCode(EVT_FORCE_AT_SECOND, 0, 0, RandomInt(3) == 1 ? 1 : 0));
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
    ++Outs;
    RunnerOnFirst = Batter;
}

// Bases loaded, no outs, a tie and the home side batting from the ninth on: the force goes home
// instead, so the runner on third cannot score.
void CGame::ForceAtThird(bool doublePlayTry) {
    if (AreBasesLoaded() && Inning >= 9 && IsScoreTied() && BattingSide == SIDE_HOME && Outs == 0) {
        ForceAtHome(doublePlayTry);
        return;
    }
    const int fielder = PlayFielder;
    if (doublePlayTry) {
        if (BattedBallKind > 7) {
            GroundOut();
            return;
        }
        if (TryFieldingError(fielder, false, 1)) return;
        RecordFielding(POS_THIRD_BASE, 0, 1, 0, 0);
        ReportEvent(MakeEventCode(EVT_DP_TRY_AT_SECOND, 0, 0, 4, 0));
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
        RunnerOnSecond = nullptr;
        ScoreRunnerFromThird();
        MoveRunnerFromFirst(1);
    } else {
        // The kind is redrawn here. From PlayGroundBall this branch runs only at two outs, so the
        // Outs < 2 block is skipped.
        BattedBallKind = RandomInt(CoinFlip() ? 12 : 8) - 1;
        if (BattedBallKind > 7) {
            GroundOut();
            return;
        }
        if (TryFieldingError(fielder, true, 0)) return;
        ThrowTarget = 5;
        RecordFielding(POS_THIRD_BASE, 0, 1, 0, 0);
        ReportEvent(MakeEventCode(EVT_FORCE_AT_THIRD, 0, 0, RandomInt(3) == 1 ? 1 : 0));
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
        RunnerOnSecond = nullptr;
        if (Outs < 2) {
            MoveRunnerFromFirst(1);
            ScoreRunnerFromThird();
        }
    }
    RunnerOnFirst = Batter;
    ++Outs;
}

// Each call shown comes with the bases loaded. So the runner on third is out at home, and every
// other runner, then the batter, moves up one base; doublePlayTry changes only the event reported.
void CGame::ForceAtHome(bool doublePlayTry) {
    const int fielder = PlayFielder;
    BattedBallKind = RandomInt(12) - 1;
    if (TryFieldingError(fielder, false, 4)) return;
    RecordFielding(fielder, 1, 0, 0, 0);
    RecordFielding(POS_CATCHER, 0, 1, 0, 0);
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 1});
    if (doublePlayTry) {
        ReportEvent(MakeEventCode(EVT_DP_TRY_AT_SECOND, 0, 0, 5, 0));
    } else {
        ThrowTarget = 2;
        ReportEvent(MakeEventCode(EVT_FORCE_AT_HOME));
    }
    RunnerOnThird = nullptr;
    MoveRunnerFromSecond(1);
    MoveRunnerFromFirst(1);
    RunnerOnFirst = Batter;
    ++Outs;
}

void CGame::GroundDoublePlay() {
    const int fielder = PlayFielder;
    if (fielder == POS_CATCHER || (fielder == POS_SECOND_BASE && PlayDirection == 7)) {
        GroundOut();
        return;
    }
    ThrowTarget = 2;
    const int cover = CoveringAtSecond(fielder);
    CoveringFielder = cover;
    NoRbi = true;
    // The difficulty is redrawn as a 1-in-10 hard chance, which picks the kind range further down.
    PlayDifficulty = RandomInt(10) == 1 ? 1 : 0;
    auto recordDoublePlay = [this] {
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .gdp = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 2});
        if (!IsPostseason()) ++Pitcher->SeasonPitching.DoublePlays;
        Outs += 2;
    };

    // A home-to-first double play. The other runners move up only when fewer than three outs
    // result, that is, when there were none before.
    if (AreBasesLoaded() && (fielder == POS_PITCHER || DefensiveAlignment == TACTIC_INFIELD_IN)) {
        PlayDifficulty = 0;
        CoveringFielder = POS_CATCHER;
        RecordFielding(fielder, 1, 0, 0, 1);
        RecordFielding(POS_CATCHER, 1, 1, 0, 1);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 1);
        BattedBallKind = RandomInt(3) + 3;
        ReportEvent(MakeEventCode(EVT_DOUBLE_PLAY, fielder, 0, 2, 3));
        recordDoublePlay();
        RunnerOnThird = nullptr;
        if (Outs < 3) {
            MoveRunnerFromSecond(1);
            MoveRunnerFromFirst(1);
        }
        return;
    }

    // units 2 or 1 means the fielder turns the play himself, taking both an assist and a putout.
    // It is 2 on a third baseman's ball below direction 2 with a runner on second and a coin flip,
    // and 1 on a 1-in-20 play by the shortstop or second baseman.
    int units = 0;
    if (fielder == POS_THIRD_BASE && PlayDirection < 2 && RunnerOnSecond && CoinFlip())
        units = 2;
    else if ((fielder == POS_SHORTSTOP || fielder == POS_SECOND_BASE) && RandomInt(20) == 1)
        units = 1;
    BattedBallKind = PlayDifficulty == 0 ? RandomInt(8) - 1 : RandomInt(3) + 3;
    if (TryFieldingError(fielder, true, 0)) return;
    if (units == 0) {
        RecordFielding(cover, 1, 1, 0, 1);
        RecordFielding(fielder, 1, 0, 0, 1);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 1);
    } else {
        RecordFielding(fielder, 1, 1, 0, 1);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 1);
    }
    ReportEvent(MakeEventCode(EVT_DOUBLE_PLAY, fielder, 0, 2, units));
    recordDoublePlay();
    // units 2 removes the runner from second; otherwise the runner from first goes. The batter is
    // never placed on a base.
    if (units == 2)
        RunnerOnSecond = nullptr;
    else
        RunnerOnFirst = nullptr;
    if (Outs < 3) {
        ScoreRunnerFromThird();
        if (units == 2)
            MoveRunnerFromFirst(1);
        else
            MoveRunnerFromSecond(1);
    }
}

// Called only with no outs and runners on first and third, so the three outs end the inning. It
// counts as a GIDP for the batter and, outside the postseason, one season double play for the
// pitcher.
void CGame::GroundTriplePlay() {
    const int fielder = PlayFielder;
    if (fielder == POS_CATCHER) {
        GroundOut();
        return;
    }
    BattedBallKind = RandomInt(4) + 3;
    ThrowTarget = 2;
    const int cover = CoveringAtSecond(fielder);
    CoveringFielder = cover;
    ReportEvent(MakeEventCode(EVT_TRIPLE_PLAY, 0, 0, 0, 1));
    RecordFielding(fielder, 1, 0, 0, 1);
    RecordFielding(cover, 1, 1, 0, 1);
    RecordFielding(POS_FIRST_BASE, 1, 1, 0, 1);
    RecordFielding(POS_CATCHER, 0, 1, 0, 1);
    Outs += 3;
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .gdp = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .outs = 3});
    if (!IsPostseason()) ++Pitcher->SeasonPitching.DoublePlays;
    RunnerOnFirst = RunnerOnThird = nullptr;
}
