// A drawn strikeout: an ordinary one (called or swinging, rarely with the
// batter thrown out for arguing) or a dropped third strike.
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"

void CGame::PlayStrikeout() {
    ++PitcherStrikeoutsThisInning;
    // The draws come whatever the situation; the conditions are tested after them.
    const bool droppedSafe = RandomInt(600) == 1;
    if (droppedSafe && !RunnerOnFirst && !RunnerOnThird && Balls < 3) {
        CalledThirdStrike = false;
        ReportEvent(MakeEventCode(EVT_STRIKEOUT, 0, 0, 0, 1));
        MoveRunnerFromSecond(1);
        RunnerOnFirst = Batter;
        if (!IsPostseason())
            if (CPlayer* catcher = GetFielder(POS_CATCHER)) ++catcher->FieldingByPosition[POS_CATCHER].PassedBalls;
        return;
    }
    const bool droppedOut = RandomInt(200) == 1;
    if (droppedOut && Outs < 2 && !RunnerOnFirst && !RunnerOnThird && Balls < 3) {
        CalledThirdStrike = false;
        ReportEvent(MakeEventCode(EVT_STRIKEOUT, 0, 0, 0, 2));
        RecordFielding(POS_CATCHER, 1, 0, 0, 0);
        RecordFielding(POS_FIRST_BASE, 0, 1, 0, 0);
        ++Outs;
        RecordPitching(SPitchingEvent{.outs = 1});
        return;
    }
    EjectedForArguing = RandomInt(300) == 1 && !Batter->IsPitcher;
    CalledThirdStrike = RandomInt(10) >= 8 && !EjectedForArguing;
    ReportEvent(MakeEventCode(EVT_STRIKEOUT));
    RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .k = 1});
    RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .k = 1});
    RecordFielding(POS_CATCHER, 0, 1, 0, 0);
    RecordPitching(SPitchingEvent{.outs = 1});
    ++Outs;
    if (EjectedForArguing) {
        ReplaceEjectedBatter(BattingOrderIndex[BattingSide]);
        View->DrawGameScreen(*this);
        CommentaryWindowOpen = false;
        CommentaryRow = 1;
    }
}
