// A derived or unchanged field: the game's lines or the league fix it, so a
// forgery taken must leave the league as the honest file does.
#include <cstddef>

#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

namespace {

// The lineup spot of the batting game-log entry the game adds is the file's,
// 1 to 9 (docs/FILES.md): the one derived field a forgery may move.
bool IsNewLineupSpot(const STakenForgery& taken) {
    const SForgery& f = taken.Forgery;
    if (f.Team || f.Field->Begin != offsetof(PlayerRecord, BattingGameLog)) return false;
    const PlayerRecord& league = taken.Player(taken.Records.LeagueAfter);
    if (league.BattingGameLogCount < 1) return false;
    const std::size_t entry = static_cast<std::size_t>(league.BattingGameLogCount - 1);
    const std::size_t spot = offsetof(PlayerRecord, BattingGameLog) + entry * sizeof(BattingGameLogEntry) +
                             offsetof(BattingGameLogEntry, LineupSpot);
    return f.Cell == spot && league.BattingGameLog[entry].LineupSpot >= 1 &&
           league.BattingGameLog[entry].LineupSpot <= 9;
}

} // namespace

bool JudgeFixedForgery(const STakenForgery& taken, std::string& why) {
    if (taken.FieldEqual(taken.Records.LeagueAfter, taken.Records.HonestAfter) || IsNewLineupSpot(taken)) return true;
    why = "the league's field differs from what the honest file gives it";
    return false;
}

} // namespace gameimport
