// Base advances: the three moves that push the runners ahead first and stop
// extra runs once the winning run is in, and the runners' decisions on a
// caught fly or a hit with their throw-out chances.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

namespace {
// These are the event codes ReportEvent receives for a runner reaching second, third and home.
constexpr int kAdvanceToSecond = 131000;
constexpr int kAdvanceToThird = 132000;
constexpr int kAdvanceHome = 133000;
} // namespace

// Ends scoring once the home side, batting in the ninth or later, leads after counting runners
// already in ScoredRunners. A home run is exempt, so all its runners score. Example: tied 3–3 in
// the bottom of the ninth, one scored runner makes 3 + 1 > 3, so the next runner stays.
bool CGame::IsWalkOffStop() const {
    return Inning >= 9 && BattingSide == SIDE_HOME && Outcome != PA_HOME_RUN &&
           HomeRuns + static_cast<int>(ScoredRunners.size()) > AwayRuns;
}

// A scoring runner goes into ScoredRunners and counts as earned unless ErrorOnPlay is set. A home
// run reports no separate advance event.
void CGame::ScoreRunnerFromThird() {
    if (!RunnerOnThird || IsWalkOffStop()) return;
    CPlayer* runner = RunnerOnThird;
    ScoredRunners.push_back(runner);
    runner->EarnedRunner = ErrorOnPlay ? 0 : 1;
    LastMovedRunner = runner;
    if (Outcome != PA_HOME_RUN) ReportEvent(kAdvanceHome);
    RunnerOnThird = nullptr;
}

void CGame::MoveRunnerFromSecond(int bases) {
    CPlayer* runner = RunnerOnSecond;
    if (!runner) return;
    // For a one-base move, third is cleared first. If the walk-off stop leaves that runner there,
    // this runner stays on second.
    if (bases <= 1) {
        ScoreRunnerFromThird();
        // Only a runner held on third by the walk-off stop can block him.
        if (RunnerOnThird) return;
        RunnerOnThird = runner;
        LastMovedRunner = runner;
        ReportEvent(kAdvanceToThird);
    } else {
        if (RunnerOnThird) ScoreRunnerFromThird();
        if (!IsWalkOffStop()) {
            ScoredRunners.push_back(runner);
            LastMovedRunner = runner;
            if (Outcome != PA_HOME_RUN) ReportEvent(kAdvanceHome);
        } else {
            if (RunnerOnThird) return;
            RunnerOnThird = runner;
            LastMovedRunner = runner;
            ReportEvent(kAdvanceToThird);
        }
    }
    RunnerOnSecond = nullptr;
}

// Each move first clears the bases ahead, so a runner never lands on an occupied base. If the
// walk-off stop keeps a base full, he stays and RunnerOnFirst is not cleared.
void CGame::MoveRunnerFromFirst(int bases) {
    CPlayer* runner = RunnerOnFirst;
    if (!runner) return;
    if (bases <= 1) {
        if (RunnerOnSecond) MoveRunnerFromSecond(1);
        if (RunnerOnSecond) return;
        RunnerOnSecond = runner;
        LastMovedRunner = runner;
        ReportEvent(kAdvanceToSecond);
    } else if (bases == 2) {
        if (RunnerOnThird) ScoreRunnerFromThird();
        if (RunnerOnSecond) MoveRunnerFromSecond(2);
        if (RunnerOnThird) return;
        RunnerOnThird = runner;
        LastMovedRunner = runner;
        ReportEvent(kAdvanceToThird);
    } else {
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(2);
        ScoredRunners.push_back(runner);
        LastMovedRunner = runner;
        if (Outcome != PA_HOME_RUN) ReportEvent(kAdvanceHome);
        RunnerOnSecond = RunnerOnThird = nullptr;
    }
    RunnerOnFirst = nullptr;
}

// Runners move lead first, so each base is vacated before the trailing runner arrives. For three
// or more bases, the runner from second needs only 2 to score.
void CGame::AdvanceAllRunners(int bases) {
    if (bases >= 3) {
        ScoreRunnerFromThird();
        MoveRunnerFromSecond(2);
        MoveRunnerFromFirst(3);
        return;
    }
    ScoreRunnerFromThird();
    MoveRunnerFromSecond(bases);
    MoveRunnerFromFirst(bases);
}

bool CGame::AskRunnerDecision(int base, bool isTagUp) {
    // The runner goes automatically unless the batting side has HumanBaserunning, and a tag from
    // third on a depth-3 fly always goes. Otherwise the View decides.
    if (!HumanBaserunning[BattingSide] || (base == 3 && isTagUp && FlyBallDepth == 3)) return true;
    return View->AskRunnerDecision(*this, base, isTagUp);
}

namespace {
// The infielder who takes the relay from an outfielder on a deep ball.
int RelayMan(int outfielder) {
    switch (outfielder) {
        case POS_LEFT_FIELD: return POS_SHORTSTOP;
        case POS_CENTER_FIELD: return CoinFlip() ? POS_SECOND_BASE : POS_SHORTSTOP;
        case POS_RIGHT_FIELD: return POS_SECOND_BASE;
        default: return 0;
    }
}
} // namespace

// Returns true only for a tag-up that is not thrown out, which CatchAirBall books as a sacrifice
// fly.
bool CGame::RunnerFromThirdTriesToScore(bool isTagUp) {
    if (!RunnerOnThird || IsWalkOffStop() || !AskRunnerDecision(3, isTagUp)) return false;
    CPlayer* runner = RunnerOnThird;
    const CPlayer& fielder = FielderOrBlank(PlayFielder);
    // b runs from 1 to 1000. The runner is out when b < d, a chance of (d − 1)/1000. Above 600 the
    // result is 1; otherwise it is 0. Example: arm 3 and speed 4 give 105 − 80 + 55 = 80, or 55 in
    // right field.
    const int b = RandomInt(1000);
    int d = 35 * fielder.OutfieldArm - 20 * runner->Speed + 55;
    if (PlayFielder == POS_CENTER_FIELD) d -= 5;
    if (PlayFielder == POS_RIGHT_FIELD) d -= 25;
    d = std::max(d, 0);
    int e = b < d ? 2 : (b > 600 ? 1 : 0);
    LastMovedRunner = runner;
    // On a tag-up, no throw can get him on a depth-3 fly, on a hard play of any depth but 1, or on
    // half of the depth-0 flies.
    if (isTagUp) {
        if (FlyBallDepth == 3 || (PlayDifficulty != 0 && FlyBallDepth != 1))
            e = 0;
        else if (CoinFlip() && FlyBallDepth == 0)
            e = 0;
    }
    bool injured = false;
    // Result 1 gives the fielder a chance at a throwing error; if that takes over, nothing else
    // here runs. It also rolls a catcher injury, which is handled only after the runners settle.
    if (e == 1) {
        if (TryFieldingError(PlayFielder, false, 4)) return false;
        injured = RollInjury(GetFielder(POS_CATCHER), INJURY_SITUATION_CATCHER_AT_PLATE, INJURY_PART_CATCHER);
    }

    if (isTagUp) {
        CoveringFielder = 0;
        ReportEvent(MakeEventCode(EVT_TAG_UP, e, 0, 1, 0));
        if (e == 2) {
            RecordFielding(PlayFielder, 1, 0, 0, 1);
            RecordFielding(POS_CATCHER, 0, 1, 0, 1);
            RecordPitching(SPitchingEvent{.outs = 1});
            ++Outs;
        } else {
            // The catch's booking, after this, counts no at bat: none is
            // booked and taken back, so no refresh between the two sees the
            // at bats one short (a line without any would read 65,535).
            ScoredRunners.push_back(runner);
            RecordBatting(SBattingEvent{.sf = 1});
        }
        RunnerOnThird = nullptr;
        if (Outs < 3) {
            ThrowInProgress = true;
            // After a result other than 0, the runner from second follows to third while
            // ThrowInProgress is set.
            if (e != 0) MoveRunnerFromSecond(1);
        }
    } else {
        int relay = 0;
        // A relay man is used only on a deep ball whose throw is contested.
        if (e != 0 && FlyBallDepth == 3) relay = RelayMan(PlayFielder);
        if (relay) CoveringFielder = relay;
        if (e == 2) {
            if (relay) RecordFielding(relay, 1, 0, 0, 0);
            RecordFielding(PlayFielder, 1, 0, 0, 0);
            RecordFielding(POS_CATCHER, 0, 1, 0, 0);
            RecordPitching(SPitchingEvent{.outs = 1});
            ++Outs;
        } else {
            ScoredRunners.push_back(runner);
        }
        RunnerOnThird = nullptr;
        // When a trailing runner is played on, that play reports its own event in place of the tag
        // event.
        if (!TryThrowOutTrailingRunner(e)) ReportEvent(MakeEventCode(EVT_TAG_UP, e, 0, 0, 0));
        if (Outs < 3) {
            ThrowInProgress = true;
            if (e != 0) MoveRunnerFromFirst(1);
        }
    }
    // ThrowInProgress is cleared before the injury is handled, so the replacement sees the runners
    // where they ended.
    ThrowInProgress = false;
    if (injured) HandleFieldInjury(INJURY_SITUATION_CATCHER_AT_PLATE, &CGame::ReplaceInjuredFielder);
    return isTagUp && e != 2;
}

bool CGame::TryThrowOutTrailingRunner(int result) {
    // Runs one time in four, only after result 1, with a runner on first, second empty and no
    // InjuryOnPlay.
    if (RandomInt(4) != 1 || RunnerOnSecond || InjuryOnPlay || result != 1 || !RunnerOnFirst) return false;
    int relay = POS_SECOND_BASE;
    if (PlayFielder == POS_LEFT_FIELD)
        relay = POS_SHORTSTOP;
    else if (PlayFielder == POS_CENTER_FIELD)
        relay = CoinFlip() ? POS_SECOND_BASE : POS_SHORTSTOP;
    // The middle infielder who is not relaying takes the throw at second.
    const int covering = relay == POS_SHORTSTOP ? POS_SECOND_BASE : POS_SHORTSTOP;
    if (CoinFlip()) {
        ReportEvent(MakeEventCode(EVT_RUNNERS_ON_THROW, 0, 0, covering, 2));
        ++Outs;
        RunnerOnFirst = nullptr;
        RecordFielding(PlayFielder, 1, 0, 0, 0);
        RecordFielding(relay, 1, 0, 0, 0);
        RecordFielding(covering, 0, 1, 0, 0);
        RecordPitching(SPitchingEvent{.outs = 1});
    } else {
        ReportEvent(MakeEventCode(EVT_RUNNERS_ON_THROW, 0, 0, covering, 1));
        RunnerOnSecond = RunnerOnFirst;
        RunnerOnFirst = nullptr;
    }
    return true;
}

// Needs third to be empty. On a ball to left field, a coin holds the runner before he is asked.
void CGame::RunnerFromSecondTriesForThird(bool isTagUp) {
    if (!RunnerOnSecond || RunnerOnThird) return;
    if (PlayFielder == POS_LEFT_FIELD && CoinFlip()) return;
    if (!AskRunnerDecision(2, isTagUp)) return;
    CPlayer* runner = RunnerOnSecond;
    LastMovedRunner = runner;
    const CPlayer& fielder = FielderOrBlank(PlayFielder);
    // Example: arm 3 and speed 4 give d = 69 − 40 + 60 = 89, or 29 in right field. A draw above
    // 700 gives result 1, 300 chances in 1000.
    const int b = RandomInt(1000);
    int d = 23 * fielder.OutfieldArm - 10 * runner->Speed + 60;
    if (PlayFielder == POS_CENTER_FIELD) d -= 20;
    if (PlayFielder == POS_RIGHT_FIELD) d -= 60;
    d = std::max(d, 0);
    int e = b < d ? 2 : (b > 700 ? 1 : 0);
    if (isTagUp && PlayDifficulty != 0) e = 0;
    bool injured = false;
    if (e == 1) {
        if (TryFieldingError(PlayFielder, false, 3)) return;
        injured = RollInjury(runner, INJURY_SITUATION_RUNNER_TO_THIRD, INJURY_PART_RUNNER);
    }

    if (isTagUp) {
        CoveringFielder = 0;
        if (!HumanBaserunning[BattingSide]) {
            // A computer runner may hold on a tag-up. He holds when his speed is below 3 and
            // RandomInt(speed + 1) is 1 (1 in 2 at speed 1), or when his speed is below 4 on a
            // ball to left field.
            const bool stays = (runner->Speed < 3 && RandomInt(runner->Speed + 1) == 1) ||
                               (runner->Speed < 4 && PlayFielder == POS_LEFT_FIELD);
            if (stays) {
                // A runner who stays put cannot have been hurt running.
                InjuryOnPlay = false;
                return;
            }
        }
        if (e == 2) {
            RecordFielding(PlayFielder, 1, 0, 0, 1);
            RecordFielding(POS_THIRD_BASE, 0, 1, 0, 1);
            RecordPitching(SPitchingEvent{.outs = 1});
            ++Outs;
        } else {
            RunnerOnThird = runner;
        }
        ReportEvent(MakeEventCode(EVT_TAG_UP, e, 0, 1, 1));
        RunnerOnSecond = nullptr;
        if (Outs < 3) {
            ThrowInProgress = true;
            // The runner from first tags to second only when both coins succeed, after a throw
            // with a result other than 0.
            if (e != 0 && CoinFlip() && CoinFlip()) MoveRunnerFromFirst(1);
            ThrowInProgress = false;
            if (injured) HandleFieldInjury(INJURY_SITUATION_RUNNER_TO_THIRD, &CGame::ReplaceInjuredRunner);
        }
        return;
    }

    int relay = 0;
    if (FlyBallDepth == 3 && PlayFielder != POS_LEFT_FIELD) relay = RelayMan(PlayFielder);
    if (relay) CoveringFielder = relay;
    if (e == 2) {
        if (relay) RecordFielding(relay, 1, 0, 0, 0);
        RecordFielding(PlayFielder, 1, 0, 0, 0);
        RecordFielding(POS_THIRD_BASE, 0, 1, 0, 0);
        RecordPitching(SPitchingEvent{.outs = 1});
        ++Outs;
    } else {
        RunnerOnThird = runner;
    }
    ReportEvent(MakeEventCode(EVT_TAG_UP, e, 0, 0, 1));
    if (Outs < 3) {
        ThrowInProgress = true;
        // A runner from first faster than 3 takes second when two coins succeed and the result is
        // not 0. The early return skips clearing second, which now holds him, and the check on
        // injured keeps it from skipping the injury handling.
        if (!InjuryOnPlay && !injured && RunnerOnFirst && RunnerOnFirst->Speed > 3) {
            const bool first = CoinFlip();
            const bool both = first && CoinFlip();
            if (both && e != 0) {
                RunnerOnSecond = RunnerOnFirst;
                RunnerOnFirst = nullptr;
                ThrowInProgress = false;
                return;
            }
        }
        if (injured) {
            InjuryOnPlay = true;
            HandleFieldInjury(INJURY_SITUATION_RUNNER_TO_THIRD, &CGame::ReplaceInjuredRunner, true);
        }
    }
    RunnerOnSecond = nullptr;
    ThrowInProgress = false;
}
