// A played game's result in its schedule slot: teams, score, innings, the
// pitchers of record, the completion count and the played flag.
#include <algorithm>

#include "game/PostGame.h"
#include "records/League.h"
#include "records/ScheduleDay.h"

namespace {

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

int RecordResultInScheduleDay(const SScheduleResult& result, CScheduleDay& day) {
    int written = 0;
    for (CGameSlot& slot : day.Games) {
        if (slot.GameId != result.GameKey) continue;
        slot.HomeTeam = Byte(result.HomeTeam);
        slot.AwayTeam = Byte(result.AwayTeam);
        slot.HomeRuns = Byte(result.HomeRuns);
        slot.AwayRuns = Byte(result.AwayRuns);
        slot.Innings = Byte(result.Innings);
        slot.WinningPitcher = result.WinningPitcherId;
        slot.LosingPitcher = result.LosingPitcherId;
        ++slot.TimesCompleted;
        slot.Played = 1;
        ++written;
    }
    return written;
}

int RecordResultInSchedule(const SScheduleResult& result) {
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    const int written = RecordResultInScheduleDay(result, day);
    day.Save(g_League.CurrentDay);
    return written;
}
