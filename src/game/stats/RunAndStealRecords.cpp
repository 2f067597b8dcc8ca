// The record rows of runs scored and stolen bases, run for the runner after
// each run or steal of a regular-season game (an exhibition's count nothing).
#include "game/Game.h"
#include "game/stats/RecordRowFactories.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

using namespace record_rows;

constexpr auto X = RecordFlag::Never;

const SRecordRow kStolenBasesRow = SeasonRow(REC_STOLEN_BASES, 30, 30, "-Record for Stolen Bases with ",
                                             " sets a new season Team-Record for Stolen Bases with ", "!!!", X, X);
const SRecordRow kRunsRow =
    SeasonRow(REC_RUNS, 100, 100, "-Record for Runs with ", " sets a new season Team-Record for Runs with ", "!!!", X, X);
const SRecordRow kStolenBasesInGameRow =
    GameRow(REC_STOLEN_BASES_IN_GAME, kGamePrefix, 3, 3, "-Record for Stolen Bases with ", "!!!", X);
const SRecordRow kRunsInGameRow = GameRow(REC_RUNS_IN_GAME, kGamePrefix, 5, 5, "-Record for Runs with ", "!!!", X);

} // namespace

void CGame::CheckRunAndStealRecords(int runs, int stolenBases, CPlayer* runner) {
    CTeam* team = BattingTeam();
    if (!runner || !team || IsExhibition) return;
    if (stolenBases > 0) RunRecordRow(*this, kStolenBasesRow, *runner, *team, runner->SeasonBatting.StolenBases);
    if (runs > 0) RunRecordRow(*this, kRunsRow, *runner, *team, runner->SeasonBatting.Runs);
    if (stolenBases > 0)
        RunRecordRow(*this, kStolenBasesInGameRow, *runner, *team, runner->GameBattingLine.StolenBases);
    if (runs > 0) RunRecordRow(*this, kRunsInGameRow, *runner, *team, runner->GameBattingLine.Runs);
}
