// A run scored, a stolen base or a runner caught stealing, for the runner.
#include "game/Game.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

// The sum is converted back to the field's own type, so a narrow count field keeps its type.
template <typename Count>
void Add(Count& field, int value) {
    field = static_cast<Count>(field + value);
}

template <typename Line>
void AddToLine(Line& l, int runs, int steals, int caught) {
    Add(l.Runs, runs);
    Add(l.StolenBases, steals);
    Add(l.CaughtStealing, caught);
}

} // namespace

// A null runner changes nothing. The week and game lines always get the counts. A postseason game
// then goes only to the postseason line. A regular-season game also reaches the season line, the
// pitcher's steal counts, the record checks, the month, late-and-close, platoon, pinch-hit and
// home/away splits.
void CGame::RecordRunOrSteal(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    if (!runner) return;
    AddToLine(runner->ThisWeekBatting, runs, stolenBases, caughtStealing);
    AddToLine(runner->GameBattingLine, runs, stolenBases, caughtStealing);
    const int gameRuns = runner->GameBattingLine.Runs;
    // The career high rises whenever the game runs pass it, but the note comes only above 2 runs
    // and while the game flag is unset. With an old high of 2, a third run notes it, and a fourth
    // raises the high to 4 without a second note.
    if (runs > 0 && gameRuns > runner->MostRunsInGame) {
        runner->MostRunsInGame = static_cast<std::uint8_t>(gameRuns);
        if (gameRuns > 2 && runner->RunsHighThisGame == 0)
            AddGameNote(FullName(*runner) + " set a career high for runs in a game!");
        runner->RunsHighThisGame = 1;
    }
    if (IsPostseason()) {
        AddToLine(runner->PostseasonBatting, runs, stolenBases, caughtStealing);
        return;
    }
    AddToLine(runner->SeasonBatting, runs, stolenBases, caughtStealing);
    if (Pitcher) {
        Add(Pitcher->SeasonPitching.StolenBases, stolenBases);
        Add(Pitcher->SeasonPitching.CaughtStealing, caughtStealing);
    }
    CheckRunAndStealRecords(runs, stolenBases, runner);
    AddToLine(runner->MonthBatting[MonthIndex], runs, stolenBases, caughtStealing);
    if (LateAndClose) AddToLine(runner->CloseLateBatting, runs, stolenBases, caughtStealing);
    // With no pitcher set, the counts go to the vs-left split.
    AddToLine(Pitcher && Pitcher->Throws == 'R' ? runner->BattingVsRight : runner->BattingVsLeft, runs, stolenBases,
              caughtStealing);
    if (runner->GamePosition == POS_PINCH_HITTER) AddToLine(runner->PinchHittingBatting, runs, stolenBases, caughtStealing);
    AddToLine(BattingSide == SIDE_HOME ? runner->HomeBatting : runner->AwayBatting, runs, stolenBases, caughtStealing);
}
