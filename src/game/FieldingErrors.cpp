// The error chance of fielders on batted balls and on throws, and the
// bookkeeping every error play shares.
#include <algorithm>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

void CGame::BookError() {
    ++ErrorsOf(FieldingSide);
    ScoreRunnerFromThird();
    ErrorOnPlay = true;
    // With two outs the inning is marked, and NoRbi withholds runs batted in on the play.
    if (Outs == 2) TwoOutErrorThisInning = NoRbi = true;
}

bool CGame::TryFieldingError(int position, bool onBattedBall, int kind) {
    // A play with any difficulty set, a replayed conversion or an invalid position never errs; p
    // is the fielding percentage in thousandths, so .975 gives 975.
    if (PlayDifficulty != 0 || ReplayingConversion || position < 1 || position > 9) return false;
    const CPlayer& fielder = FielderOrBlank(position);
    const int p = RoundToInt(1000 * fielder.FieldingPct[position]);
    const bool outfielder = position >= POS_LEFT_FIELD;

    if (outfielder && onBattedBall) {
        int d = 990 - p;
        // A fielder at .990 or better still gets d = 2 when the coin flip comes up true.
        if (d <= 0 && CoinFlip()) d = 2;
        if (d < RandomInt(1000)) return false;
        // The drop goes for two bases only when both flips come up true.
        const bool twoBase = CoinFlip() && CoinFlip();
        RecordFielding(position, 0, 0, 1, 0);
        ReportEvent(MakeEventCode(EVT_DROPPED_BALL_ERROR, twoBase ? 1 : 0));
        const bool twoOuts = Outs == 2;
        BookError();
        if (twoBase) {
            MoveRunnerFromSecond(2);
            MoveRunnerFromFirst(3);
            RunnerOnSecond = Batter;
        } else {
            AdvanceAllRunners(twoOuts ? 2 : 1);
            RunnerOnFirst = Batter;
        }
        Batter->ReachedOnError = 1;
        RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
        RecordPitching(SPitchingEvent{.bf = 1, .ab = 1});
        return true;
    }

    if (outfielder) {
        // For example, .990 gives 200, .975 gives 500, and .950 gives 1000, which is capped at
        // 700; a center fielder then subtracts 60.
        int g = std::clamp(20000 - 20 * p, 100, 700);
        if (position == POS_CENTER_FIELD) g -= 60;
        if (g < RandomInt(1000)) return false;
        RecordFielding(position, 0, 0, 1, 0);
        ReportEvent(MakeEventCode(EVT_THROWING_ERROR, 0, 0, 0, kind));
        // A throwing error counts the error directly rather than through BookError, so no run is
        // scored from third and no two-out flags are set, and the batter is not placed.
        ++ErrorsOf(FieldingSide);
        ErrorOnPlay = true;
        // Kind 3 sends the runner from second two bases and the runner from first one; other kinds
        // move each runner one base.
        if (kind == 3) {
            MoveRunnerFromSecond(2);
            MoveRunnerFromFirst(1);
        } else {
            AdvanceAllRunners(1);
        }
        return true;
    }

    // Kind 3 leaves ThrowTarget as it was.
    if (kind == 1) ThrowTarget = 3;
    if (kind == 2) ThrowTarget = 2;
    if (kind == 4) ThrowTarget = 4;
    int d = 1027 - p;
    // A first baseman's chance is scaled by 1.6: p = 990 gives 37, which becomes 59.
    if (position == POS_FIRST_BASE) d = RoundToInt(1.6 * d);
    if (position == POS_SECOND_BASE) d -= 5;
    if (d < RandomInt(1000)) return false;
    RecordFielding(position, 0, 0, 1, 0);
    // Only an infielder other than the first baseman can make a wild throw, and only on a throw
    // with a draw of 40 or less; kind 4 then always costs two bases, and kind 1 costs two when the
    // coin flip comes up true.
    const bool bobble = RandomInt(100) > 40 || position == POS_FIRST_BASE || onBattedBall;
    int bases = 1;
    if (bobble) {
        ReportEvent(MakeEventCode(EVT_REACH_ON_ERROR, 1));
    } else {
        const bool twoBase = (kind == 1 && CoinFlip()) || kind == 4;
        if (kind == 1) CoveringFielder = POS_FIRST_BASE;
        if (kind == 2) CoveringFielder = PlayFielder == POS_SECOND_BASE ? POS_SHORTSTOP : POS_SECOND_BASE;
        if (kind == 3) CoveringFielder = POS_THIRD_BASE;
        ReportEvent(MakeEventCode(EVT_REACH_ON_ERROR, 2, 0, twoBase ? 1 : 0, kind));
        bases = twoBase ? 2 : 1;
    }
    BookError();
    AdvanceAllRunners(bases);
    if (bases == 2)
        RunnerOnSecond = Batter;
    else
        RunnerOnFirst = Batter;
    Batter->ReachedOnError = 1;
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1});
    return true;
}
