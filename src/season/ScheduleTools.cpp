// Preparing "schedule.dat" for a season.
#include "season/ScheduleTools.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "records/League.h"
#include "records/PostseasonSeries.h"
#include "records/Random.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/LeagueTeams.h"

namespace {

struct STeamMapEntry {
    int OldTeam = 0;
    int NewTeam = 0;
};
std::array<STeamMapEntry, kNewSeasonTeamMapSize> g_NewSeasonTeamMap{};

void ClearResults(CGameSlot& slot) {
    slot.WinningPitcher = slot.LosingPitcher = 0;
    slot.TimesCompleted = slot.HomeRuns = slot.AwayRuns = slot.Innings = 0;
    slot.Started = slot.Played = 0;
}

// Each team of the division takes over the schedule of a team of the same
// division drawn at random; the pairs go into the table from `next` on.
void MapDivision(std::vector<int> from, std::size_t& next) {
    std::vector<int> to = from;
    while (!from.empty()) {
        const int x = RandomInt(static_cast<int>(from.size())) - 1;
        const int y = RandomInt(static_cast<int>(to.size())) - 1;
        if (next < g_NewSeasonTeamMap.size()) g_NewSeasonTeamMap[next++] = {from[x], to[y]};
        from.erase(from.begin() + x);
        to.erase(to.begin() + y);
    }
}

} // namespace

int MapTeamNumber(int oldTeam) {
    if (oldTeam == 0) return 0;
    for (const STeamMapEntry& entry : g_NewSeasonTeamMap)
        if (entry.OldTeam == oldTeam) return entry.NewTeam;
    return 0;
}

void CLeague::ClearSchedule() {
    CScheduleDay day;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        // A day the file does not hold yet starts from nothing rather than
        // from the day before.
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        std::fill(std::begin(day.Games), std::end(day.Games), CGameSlot{});
        day.Reserved500 = 0;
        day.ExtraDay = 0;
        day.Year = Year;
        day.Save(d);
    }
    NextGameId = 1;
}

void CLeague::CleanScheduleForNewSeason() {
    NextGameId = 1;
    CScheduleDay day;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        for (CGameSlot& slot : day.Games) {
            // Tie-break and postseason games are last season's alone.
            if (day.ExtraDay) slot.GameId = slot.HomeTeam = slot.AwayTeam = 0;
            // Numbered as new games are, never with the all-star game's id.
            if (slot.GameId > 0 && d != AllStarDay) slot.GameId = TakeNextGameId(*this);
            ClearResults(slot);
        }
        day.ExtraDay = 0;
        day.Save(d);
    }
}

void CLeague::ShuffleScheduleForNewSeason() {
    CleanScheduleForNewSeason();
    g_NewSeasonTeamMap.fill({});
    std::size_t next = 0;
    for (int s = 0; s < ValidSubLeagueCount(); ++s)
        for (int d = 0; d < DivisionCountOf(*this, s); ++d) MapDivision(DivisionTeamNumbers(*this, s, d), next);
    CScheduleDay day;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        day.Year = Year;
        for (CGameSlot& slot : day.Games) {
            slot.HomeTeam = static_cast<std::uint8_t>(MapTeamNumber(slot.HomeTeam));
            slot.AwayTeam = static_cast<std::uint8_t>(MapTeamNumber(slot.AwayTeam));
            // The all-star squads are put in when the game is prepared.
            if (slot.GameId == GAME_KEY_ALL_STAR) slot.HomeTeam = slot.AwayTeam = 0;
            ClearResults(slot);
        }
        day.Save(d);
    }
}
